/*
 * Holds the end of a run behind a notice until the player dismisses it. Switching the object on
 * writes the texts in the current language, and the button hides the notice and passes control to
 * Modules::HandleGameOver.
 */
#include "frontend/dialogs/MessageBonusFirst.h"

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "frontend/dialogs/DialogTexts.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

void MessageBonusFirst::VisitFields(FieldVisitor& v) {
    v("textTitleBonusFirst", textTitleBonusFirst);
    v("textContentBonusFirst", textContentBonusFirst);
    v("textButtonBonusFirst", textButtonBonusFirst);
}

OperationTable MessageBonusFirst::DeclareOperations() {
    return OperationTable::Of<MessageBonusFirst>({{"ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox}});
}

void MessageBonusFirst::OnEnable() {
    const std::string fontA = DialogTexts::FontA();
    DialogTexts::Show(textTitleBonusFirst, "playBonusTitle", fontA);
    DialogTexts::Show(textContentBonusFirst, "playBonusContent", DialogTexts::FontB());
    DialogTexts::Show(textButtonBonusFirst, "playBonusButton", fontA);
}

void MessageBonusFirst::ButtonCloseBox() {
    DialogBox::PlayButtonSound();
    // Hidden first, so the notice is already inactive when the game-over handling runs.
    gameObject().SetActive(false);
    Modules::HandleGameOver();
}

}  // namespace qv
