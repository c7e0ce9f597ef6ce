/*
 * Drives dialogs through animator triggers, and hands sounds and the end of a run on to Modules.
 */
#include "core/DialogBox.h"

#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"

namespace qv {

namespace {
// An Animator with an empty controller counts as none, so Close hides its dialog directly.
Animator* AnimatorOf(GameObject& dialog) {
    Animator* animator = dialog.GetComponent<Animator>();
    return animator != nullptr && !animator->controller.empty() ? animator : nullptr;
}
}  // namespace

void DialogBox::Open(GameObject* dialog) {
    if (dialog == nullptr) return;
    dialog->SetActive(true);
    if (Animator* animator = AnimatorOf(*dialog)) animator->SetTrigger("TriOpen");
}

void DialogBox::Close(GameObject* dialog) {
    if (dialog == nullptr) return;
    // A dialog under an inactive parent is also switched off directly, so it does not reappear
    // with that parent.
    if (Animator* animator = AnimatorOf(*dialog); animator != nullptr && dialog->activeInHierarchy()) {
        animator->SetTrigger("TriClose");
    } else {
        dialog->SetActive(false);
    }
}

void DialogBox::PlaySound(std::string_view clip) { Modules::PlayAudioClipFree(clip, false); }

void DialogBox::EndRun() {
    // A bonusFirst of 0 shows the bonus; from 1 on the run goes straight to game over.
    if (Modules::bonusFirst >= 1) Modules::HandleGameOver();
    else Modules::ShowBonusFirst();
}

}  // namespace qv
