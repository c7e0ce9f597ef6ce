#include "online/TimedPanel.h"

#include "platform/object/GameObject.h"

namespace qv {

OperationTable TimedPanel::DeclareOperations() { return OperationTable::Of<TimedPanel>({{"Hide", &TimedPanel::Hide}}); }

void TimedPanel::ShowForSeconds(float seconds) {
    gameObject().SetActive(true);
    // A panel shown again while it shows gets its full time from now.
    CancelInvoke("Hide");
    Invoke("Hide", seconds);
}

void TimedPanel::Hide() { gameObject().SetActive(false); }

}  // namespace qv
