// Headless script commands of the run's dialogs: `click NAME` presses the active button of that name (the
// revive button, the tap-outside panel, a dialog's apply or cancel); `dump Dialogs` shows the save-me
// offer's countdown and the state of the dialogs that may follow it.
#include "core/Modules.h"
#include "frontend/dialogs/MessageBuyKeys.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "runner/MessageSaveMe.h"

namespace qv {
namespace {

// The returned text is the error, and an empty string means the press went through. Each check
// guards the next step: one argument, an active object, a Button on it, and that button being
// interactable.
std::string ClickCommand(ScriptSession&, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return "click needs the name of a button";
    GameObject* object = GameObject::Find(arguments[0]);
    if (object == nullptr) return "click: no active object named '" + arguments[0] + "'";
    Button* button = object->GetComponent<Button>();
    if (button == nullptr) return "click: '" + arguments[0] + "' is not a button";
    if (!button->interactable) return "click: '" + arguments[0] + "' is not interactable";
    button->OnClick();
    return {};
}

bool Shown(const GameObject* dialog) { return dialog != nullptr && dialog->activeInHierarchy(); }

// An absent box and a box without MessageSaveMe both give {"missing": true}. Otherwise the offer's
// fields are read even while the box is hidden, and an unset image or label gives 0 or an empty
// text.
nlohmann::json DumpSaveMe() {
    const GameObject* box = Modules::mesSaveMeBox;
    const MessageSaveMe* offer = box != nullptr ? box->GetComponent<MessageSaveMe>() : nullptr;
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

// A dialog that does not exist is reported as not shown, with an empty needKeys, so the dump keeps
// the same keys whatever is present. The cost and the key total come straight from Modules, not
// from labels.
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

// Initialising this constant runs the lambda during static initialisation, so the commands
// register themselves without a call from elsewhere. The value itself is not read.
[[maybe_unused]] const bool kDialogCommandsAdded = [] {
    // An existing "click" command is kept, so this one is added only when the name is still free.
    if (ScriptCommands::Find("click") == nullptr) ScriptCommands::Add("click", ClickCommand);
    ScriptCommands::AddDump("Dialogs", DumpDialogs);
    return true;
}();

}  // namespace
}  // namespace qv
