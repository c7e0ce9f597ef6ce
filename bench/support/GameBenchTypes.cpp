/*
 * Registers the engine's types first, then the game's own types.
 */
#include "app/GameTypes.h"
#include "platform/EngineTypes.h"
#include "support/BenchTypes.h"

namespace qv::bench {

void RegisterBenchTypes() {
    RegisterEngineTypes();
    RegisterGameTypes();
}

}  // namespace qv::bench
