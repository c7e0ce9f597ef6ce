// `dump Dialogs` for headless scripts: the save-me offer's countdown and the state of the dialogs that may
// follow it. Scripts answer them with the interface layer's `click NAME`.
#include "frontend/dialogs/DialogsDump.h"

#include "core/Modules.h"
#include "frontend/dialogs/MessageBuyKeys.h"
#include "frontend/dialogs/MessageSaveMe.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {
namespace {

// Tests the whole parent chain, so a dialog that is active itself but sits under a hidden parent
// counts as not shown, as does an absent one.
bool Shown(const GameObject* dialog) { return dialog != nullptr && dialog->activeInHierarchy(); }

nlohmann::json DumpSaveMe() {
    const GameObject* box = Modules::mesSaveMeBox;
    const MessageSaveMe* offer = box != nullptr ? box->GetComponent<MessageSaveMe>() : nullptr;
    // An absent box and a box without the component give the same answer, so a script should look
    // for "missing" before it reads the countdown fields.
    if (offer == nullptr) return {{"missing", true}};
    return {
        {"shown", Shown(box)},
        {"mesShow", offer->mesShow},
        {"tunTime", offer->tunTime},
        {"totalTime", offer->totalTime},
        {"fill", offer->iconCooldown != nullptr ? offer->iconCooldown->fillAmount : 0.0f},
        {"cost", offer->textKey != nullptr ? offer->textKey->text : ""},
        {"balance", offer->totalTextKey != nullptr ? offer->totalTextKey->text : ""},
    };
}

// Absent dialogs and labels fall back to false and empty text, so the dump still answers without
// them. The needKeys entry is the label's whole text, caption included, and not a fresh
// calculation; revivalCost gives the current number.
nlohmann::json DumpDialogs() {
    const GameObject* keys = Modules::mesNotEnoughKey;
    const MessageBuyKeys* buyKeys = keys != nullptr ? keys->GetComponent<MessageBuyKeys>() : nullptr;
    return {
        {"saveMe", DumpSaveMe()},
        {"notEnoughKeys",
         {{"shown", Shown(keys)},
          {"needKeys", buyKeys != nullptr && buyKeys->textNeedKeys != nullptr ? buyKeys->textNeedKeys->text : ""}}},
        {"bonusFirst", {{"shown", Shown(Modules::bonusFirstBox)}}},
        {"revivalCost", Modules::RevivalCost()},
        {"totalKey", Modules::totalKey},
    };
}

}  // namespace

// DumpDialogs is handed over as a function and not called here, so its values are read when a dump
// is asked for.
void DialogsDump::Add(std::string_view owner) { ScriptCommands::AddDump("Dialogs", owner, DumpDialogs); }

}  // namespace qv
