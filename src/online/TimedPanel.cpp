/*
 * Switches the panel on and has it hidden by name later, so Invoke's "Hide" must match the
 * declared operation.
 */
#include "online/TimedPanel.h"

#include "platform/object/GameObject.h"

namespace qv {

OperationTable TimedPanel::DeclareOperations() {
    return OperationTable::Of<TimedPanel>({{"Hide", &TimedPanel::Hide}});
}

void TimedPanel::ShowForSeconds(float seconds) {
    gameObject().SetActive(true);
    Invoke("Hide", seconds);
}

void TimedPanel::Hide() { gameObject().SetActive(false); }

}  // namespace qv
