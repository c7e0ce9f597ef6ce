/*
 * Registers the engine's types and the tests' components, without the game's.
 */
#include "platform/EngineTypes.h"
#include "setup/TestTypes.h"

namespace qv::testing {

void RegisterTestTypes() {
    RegisterEngineTypes();
    RegisterTestComponents();
}

}  // namespace qv::testing
