/*
 * Puts a question between the player and the end of the game. StartShowMessage fills the texts,
 * and the dialog then waits for one of two answers: quitting flushes the stored preferences and
 * files a quit request, cancelling only closes the dialog. Update looks for the back key in each
 * frame it runs, so the question can also be answered without a button.
 */
#include "frontend/dialogs/MessageQuitGame.h"

#include <string>

#include "core/DialogBox.h"
#include "frontend/dialogs/DialogTexts.h"
#include "platform/input/Input.h"
#include "platform/loop/QuitRequest.h"
#include "platform/object/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace qv {

void MessageQuitGame::VisitFields(FieldVisitor& v) {
    v("textQuestion", textQuestion);
    v("textButQuit", textButQuit);
    v("textButCancel", textButCancel);
}

OperationTable MessageQuitGame::DeclareOperations() {
    return OperationTable::Of<MessageQuitGame>({
        {"StartShowMessage", &MessageQuitGame::StartShowMessage},
        {"ButtonQuitClick", &MessageQuitGame::ButtonQuitClick},
        {"ButtonCancelClick", &MessageQuitGame::ButtonCancelClick},
    });
}

void MessageQuitGame::StartShowMessage() {
    const std::string fontA = DialogTexts::FontA();
    DialogTexts::Show(textQuestion, "menuQuitQuestion", fontA);
    DialogTexts::Show(textButQuit, "menuQuitGame", fontA);
    DialogTexts::Show(textButCancel, "menuCancel", fontA);
}

void MessageQuitGame::ButtonQuitClick() {
    DialogBox::PlayButtonSound();
    // Flushed before the request, so that saved values are written out while the game is still
    // running.
    Prefs::Flush();
    QuitRequest::Request();
}

void MessageQuitGame::ButtonCancelClick() {
    DialogBox::PlayButtonSound();
    DialogBox::Close(&gameObject());
}

// The back key answers the question as Cancel does.
void MessageQuitGame::Update() {
    if (Input::GetBackKeyDown()) ButtonCancelClick();
}

}  // namespace qv
