/*
 * Switches off its whole game object through one operation registered by name for outside callers.
 */
#include "frontend/hud/DisableMe.h"

#include "platform/object/GameObject.h"

namespace qv {

OperationTable DisableMe::DeclareOperations() {
    return OperationTable::Of<DisableMe>({{"DisableObjects", &DisableMe::DisableObjects}});
}

void DisableMe::DisableObjects() { gameObject().SetActive(false); }

}  // namespace qv
