/*
 * Asks for a rating and sends the player to the store page. ButtonRateClick opens the address held
 * by LinkSettings, notes the press in Modules::clickRate, saves it and leaves through
 * ButtonCloseClick, so both buttons close the dialog in the same way.
 */
#include "frontend/dialogs/MessageRate.h"

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/dialogs/LinkSettings.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/SystemBrowser.h"
#include "platform/object/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace qv {

void MessageRate::VisitFields(FieldVisitor& v) {
    v("textTitle", textTitle);
    v("textNote", textNote);
    v("textButton", textButton);
}

OperationTable MessageRate::DeclareOperations() {
    return OperationTable::Of<MessageRate>({
        {"StartShowMessage", &MessageRate::StartShowMessage},
        {"ButtonCloseClick", &MessageRate::ButtonCloseClick},
        {"ButtonRateClick", &MessageRate::ButtonRateClick},
    });
}

void MessageRate::StartShowMessage() {
    AllLanguages::Show(textTitle, "menuRate", AllLanguages::FontA());
    AllLanguages::Show(textNote, "menuNoteRate", AllLanguages::FontB());
    AllLanguages::Show(textButton, "menuButtonRate", AllLanguages::FontA());
}

void MessageRate::ButtonCloseClick() {
    DialogBox::Close(&gameObject());
    DialogBox::PlayButtonSound();
}

void MessageRate::ButtonRateClick() {
    // Once clickRate is 1, a further press skips the browser but still saves and closes. The flag
    // records the press and not a rating given, as it is set without looking at the outcome of
    // Open.
    if (Modules::clickRate != 1) SystemBrowser::Open(LinkSettings::Get().storeUrl);
    Modules::clickRate = 1;
    SavedProgress::SaveRateGame();
    Prefs::Flush();
    // This call also plays the button sound, which is why it is not played separately above.
    ButtonCloseClick();
}

}  // namespace qv
