#include "online/TimedPanel.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"

namespace qv {

QV_REGISTER_COMPONENT(TimedPanel);

const OperationTable& TimedPanel::Operations() const {
    static const OperationTable table = OperationTable::Of<TimedPanel>({{"Hide", &TimedPanel::Hide}});
    return table;
}

void TimedPanel::ShowForSeconds(float seconds) {
    gameObject().SetActive(true);
    Invoke("Hide", seconds);
}

void TimedPanel::Hide() { gameObject().SetActive(false); }

}  // namespace qv
