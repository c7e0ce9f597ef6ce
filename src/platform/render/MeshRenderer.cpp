/*
 * Resolves a renderer's mesh name to mesh data, caching both variants, and enters it in the
 * renderer's list.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/Renderer.h"

namespace qv {

const MeshData* MeshRenderer::ResolveMesh(float lengthAlongZ) {
    if (mesh != resolvedName_) {
        // Stored before the lookup, so an unknown name is searched for and logged once, not on
        // every call.
        resolvedName_ = mesh;
        resolved_ = MeshLibrary::Find(mesh);
        resolvedLong_ = MeshLibrary::Find(mesh + std::string(MeshLibrary::kLongVariant));
        if (resolved_ == nullptr) {
            Log::Error("MeshRenderer on '" + gameObject().Path() + "': no mesh named '" + mesh + "'");
        }
    }
    // Length 6 still gets the normal mesh; 6.5 gets the long one if it exists.
    return lengthAlongZ > MeshLibrary::kLongLength && resolvedLong_ != nullptr ? resolvedLong_ : resolved_;
}

void MeshRenderer::Attach(Renderer& renderer) { renderer.meshRenderers().Add(this); }
void MeshRenderer::Detach(Renderer& renderer) { renderer.meshRenderers().Remove(this); }

}  // namespace qv
