/*
 * Gives the player one more try at a revival that could not be paid for. StartShowMessage has to
 * run at each opening, because it copies the cost and the balance into the labels, which do not
 * follow later changes in Modules. Both buttons hide the dialog as their last step.
 */
#include "frontend/dialogs/MessageBuyKeys.h"

#include <string>

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "frontend/dialogs/DialogTexts.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

void MessageBuyKeys::VisitFields(FieldVisitor& v) {
    v("textNeedKeys", textNeedKeys);
    v("textTotalKeySave", textTotalKeySave);
    v("textButApply", textButApply);
    v("textButCancel", textButCancel);
}

OperationTable MessageBuyKeys::DeclareOperations() {
    return OperationTable::Of<MessageBuyKeys>({
        {"StartShowMessage", &MessageBuyKeys::StartShowMessage},
        {"ButtonApply", &MessageBuyKeys::ButtonApply},
        {"ButtonCancel", &MessageBuyKeys::ButtonCancel},
    });
}

void MessageBuyKeys::StartShowMessage() {
    const std::string fontA = DialogTexts::FontA();
    if (textNeedKeys != nullptr) {
        textNeedKeys->text = DialogTexts::Text("playKeyNeed") + " " + std::to_string(Modules::RevivalCost());
        textNeedKeys->font = fontA;
    }
    DialogTexts::ShowNumber(textTotalKeySave, Modules::totalKey);
    DialogTexts::Show(textButApply, "menuApply", fontA);
    DialogTexts::Show(textButCancel, "menuCancel", fontA);
}

void MessageBuyKeys::ButtonApply() {
    DialogBox::PlayButtonSound();
    // Only a false result ends the run here. The dialog is hidden either way, so one opening
    // allows one retry.
    if (!Modules::HandleReborn()) DialogBox::EndRun();
    gameObject().SetActive(false);
}

void MessageBuyKeys::ButtonCancel() {
    DialogBox::PlayButtonSound();
    DialogBox::EndRun();
    gameObject().SetActive(false);
}

}  // namespace qv
