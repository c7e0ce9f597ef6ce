/*
 * Shows the share request in the current language and hands a press on the share button to
 * Modules. Sharing and closing both end in ButtonCloseClick, so the dialog goes away either way.
 */
#include "frontend/dialogs/MessageShareFB.h"

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

void MessageShareFB::VisitFields(FieldVisitor& v) {
    v("textTitle", textTitle);
    v("textNote", textNote);
    v("textButton", textButton);
}

OperationTable MessageShareFB::DeclareOperations() {
    return OperationTable::Of<MessageShareFB>({
        {"StartShowMessage", &MessageShareFB::StartShowMessage},
        {"ButtonShareClick", &MessageShareFB::ButtonShareClick},
        {"ButtonCloseClick", &MessageShareFB::ButtonCloseClick},
    });
}

void MessageShareFB::StartShowMessage() {
    AllLanguages::Show(textTitle, "menuShare", AllLanguages::FontA());
    AllLanguages::Show(textNote, "menuNoteShare", AllLanguages::FontB());
    AllLanguages::Show(textButton, "menuButtonShare", AllLanguages::FontA());
}

// Closes straight after the request without looking at a result. The button sound comes from
// ButtonCloseClick, so adding one here would play it twice.
void MessageShareFB::ButtonShareClick() {
    Modules::ClickShareFB();
    ButtonCloseClick();
}

void MessageShareFB::ButtonCloseClick() {
    DialogBox::Close(&gameObject());
    DialogBox::PlayButtonSound();
}

}  // namespace qv
