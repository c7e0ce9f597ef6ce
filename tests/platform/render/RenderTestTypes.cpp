#include "content/ProceduralMeshes.h"
#include "platform/EngineTypes.h"
#include "setup/TestTypes.h"

namespace qv::testing {

// The showcase scenes draw the built-in meshes, which content supplies.
void RegisterTestTypes() {
    RegisterEngineTypes();
    ProceduralMeshes::AddToLibrary("game");
    RegisterTestComponents();
}

}  // namespace qv::testing
