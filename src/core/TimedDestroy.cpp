#include "core/TimedDestroy.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"

namespace qv {

QV_REGISTER_COMPONENT(TimedDestroy);

const OperationTable& TimedDestroy::Operations() const {
    static const OperationTable table = OperationTable::Of<TimedDestroy>({{"DestroyObject", &TimedDestroy::DestroyObject}});
    return table;
}

void TimedDestroy::DestroyObject() { GameObject::Destroy(&gameObject()); }

}  // namespace qv
