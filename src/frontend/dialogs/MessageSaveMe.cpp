#include "frontend/dialogs/MessageSaveMe.h"

#include <string>

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "frontend/dialogs/DialogTexts.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

void MessageSaveMe::VisitFields(FieldVisitor& v) {
    v("iconCooldown", iconCooldown);
    v("textKey", textKey);
    v("totalTextKey", totalTextKey);
    v("timeCooldown", timeCooldown);
    v("mesShow", mesShow);
    v("totalTime", totalTime);
    v("tunTime", tunTime);
    v("butShareVideo", butShareVideo);
    v("textSaveMe", textSaveMe);
    v("textButUpVideo", textButUpVideo);
}

OperationTable MessageSaveMe::DeclareOperations() {
    return OperationTable::Of<MessageSaveMe>({
        {"StartShowMessage", &MessageSaveMe::StartShowMessage},
        {"ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick},
        {"PanelOutsideClick", &MessageSaveMe::PanelOutsideClick},
    });
}

void MessageSaveMe::SetCooldownFill(float fill) {
    if (iconCooldown != nullptr) iconCooldown->fillAmount = fill;
}

void MessageSaveMe::StartShowMessage() {
    // No run is recorded yet, so there is never a video to share.
    if (butShareVideo != nullptr) {
        if (auto* button = butShareVideo->GetComponent<Button>()) button->interactable = false;
    }
    const std::string fontA = DialogTexts::FontA();
    DialogTexts::Show(textSaveMe, "playSaveMe", fontA);
    DialogTexts::Show(textButUpVideo, "menuUpVideo", fontA);
    DialogTexts::ShowNumber(totalTextKey, Modules::totalKey);
    DialogTexts::ShowNumber(textKey, Modules::RevivalCost());
    SetCooldownFill(1);
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
}

void MessageSaveMe::FixedUpdate() {
    // The offer waits for a player who has left the window, as a run does.
    if (!mesShow || !Input::windowActive()) return;
    if (tunTime < totalTime) {
        ++tunTime;
        SetCooldownFill(1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime));
        return;
    }
    mesShow = false;
    DeclineOffer();
}

void MessageSaveMe::ButtonSaveMeClick() {
    // Once answered the offer is over, also while its close animation still shows it: a second tap must
    // not pay for a second revival.
    if (!mesShow || tunTime >= totalTime) return;
    DialogBox::PlayButtonSound();
    if (!Modules::HandleReborn()) {
        DialogBox::Open(Modules::mesNotEnoughKey);
        if (Modules::mesNotEnoughKey != nullptr) Modules::mesNotEnoughKey->SendMessage("StartShowMessage");
    }
    DialogBox::Close(&gameObject());
    tunTime = 0;
    mesShow = false;
}

void MessageSaveMe::PanelOutsideClick() {
    // A tap outside a closing offer must not end the run that was just revived.
    if (!mesShow) return;
    mesShow = false;
    DeclineOffer();
}

void MessageSaveMe::DeclineOffer() {
    DialogBox::EndRun();
    gameObject().SetActive(false);
}

}  // namespace qv
