#include "frontend/dialogs/DeactiveMessageBox.h"

#include "frontend/dialogs/DialogBox.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"

namespace qv {

QV_REGISTER_COMPONENT(DeactiveMessageBox);

const OperationTable& DeactiveMessageBox::Operations() const {
    static const OperationTable table = OperationTable::Of<DeactiveMessageBox>({
        {"DeactiveBox", &DeactiveMessageBox::DeactiveBox},
        {"PlayAudioShow", &DeactiveMessageBox::PlayAudioShow},
    });
    return table;
}

void DeactiveMessageBox::DeactiveBox() { gameObject().SetActive(false); }

void DeactiveMessageBox::PlayAudioShow() { DialogBox::PlaySound("audioShowMessage"); }

}  // namespace qv
