#include "content/ProceduralMeshes.h"
#include "setup/TestTypes.h"

namespace qv::testing {

// The content tests read the built-in meshes from the library, as the renderer does.
void RegisterTestTypes() {
    ProceduralMeshes::AddToLibrary("game");
    RegisterTestComponents();
}

}  // namespace qv::testing
