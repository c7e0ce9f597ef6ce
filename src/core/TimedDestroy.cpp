/*
 * Destroys its object after a delay; the operation name registered here must match the one
 * DestroyAfter passes to Invoke.
 */
#include "core/TimedDestroy.h"

#include "platform/object/GameObject.h"

namespace qv {

OperationTable TimedDestroy::DeclareOperations() {
    return OperationTable::Of<TimedDestroy>({{"DestroyObject", &TimedDestroy::DestroyObject}});
}

void TimedDestroy::DestroyObject() { GameObject::Destroy(&gameObject()); }

}  // namespace qv
