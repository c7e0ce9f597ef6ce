/*
 * Registers the engine's, the game's and the tests' types, then adds ObstacleConveyor by itself
 * under the owner "tests".
 */
#include "app/GameTypes.h"
#include "platform/EngineTypes.h"
#include "platform/object/ComponentRegistry.h"
#include "runner/ObstacleConveyor.h"
#include "setup/TestTypes.h"

namespace qv::testing {

void RegisterTestTypes() {
    RegisterEngineTypes();
    RegisterGameTypes();
    RegisterTestComponents();
    ComponentRegistry::Add<ObstacleConveyor>("tests");
}

}  // namespace qv::testing
