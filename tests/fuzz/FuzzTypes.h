#pragma once

#include "platform/EngineTypes.h"
#include "platform/object/ComponentRegistry.h"
#include "support/Wiring.h"

// The engine's types and the test component with a field of every kind, for inputs that name components.
inline void RegisterFuzzTypes() {
    qv::RegisterEngineTypes();
    qv::ComponentRegistry::Add<qv::testing::Wiring>("tests");
}
