/*
 * Adds the recorder and wiring components to the registry, in one function that each test set-up
 * can call.
 */
#include "platform/object/ComponentRegistry.h"
#include "setup/TestTypes.h"
#include "support/Recorder.h"
#include "support/Wiring.h"

namespace qv::testing {

void RegisterTestComponents() {
    ComponentRegistry::Add<RecorderBehaviour>("tests");
    ComponentRegistry::Add<Wiring>("tests");
}

}  // namespace qv::testing
