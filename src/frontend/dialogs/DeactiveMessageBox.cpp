/*
 * Offers two operations that can be called by name: one switches off the object carrying this
 * component, the other plays the message sound.
 */
#include "frontend/dialogs/DeactiveMessageBox.h"

#include "core/DialogBox.h"
#include "platform/object/GameObject.h"

namespace qv {

OperationTable DeactiveMessageBox::DeclareOperations() {
    return OperationTable::Of<DeactiveMessageBox>({
        {"DeactiveBox", &DeactiveMessageBox::DeactiveBox},
        {"PlayAudioShow", &DeactiveMessageBox::PlayAudioShow},
    });
}

void DeactiveMessageBox::DeactiveBox() { gameObject().SetActive(false); }

void DeactiveMessageBox::PlayAudioShow() { DialogBox::PlaySound("audioShowMessage"); }

}  // namespace qv
