/*
 * Opens the box first and only then tells it to start, by message, so its type stays unknown here.
 */
#include "frontend/dialogs/SaveMeOffer.h"

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "platform/object/GameObject.h"

namespace qv {

void SaveMeOffer::ShowSaveMeOffer() {
    if (Modules::mesSaveMeBox == nullptr) return;
    DialogBox::Open(Modules::mesSaveMeBox);
    Modules::mesSaveMeBox->SendMessage("StartShowMessage");
}

}  // namespace qv
