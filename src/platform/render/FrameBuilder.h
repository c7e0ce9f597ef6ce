#pragma once

#include <vector>

#include "platform/render/FrameData.h"

namespace qv {

class Camera;
class Renderer;

// Turns the renderer's enabled components into a FrameData: cameras in depth order, each with its sky,
// fog and bend, and the visible meshes (ahead, within the far clip and the view's sides) sorted into batches: opaque
// ones by mesh and texture, near to far within a batch; transparent ones back to front. Its scratch space is kept
// between frames, so a steady scene allocates nothing.
class FrameBuilder {
public:
    void Build(Renderer& renderer, FrameData& frame);
    // A frame of one camera's view alone, without overlays: pictures drawn apart from the frame.
    void BuildView(Renderer& renderer, const Camera& camera, FrameData& frame);

private:
    struct Item {
        const MeshData* mesh;
        const std::string* texture;
        bool transparent;
        float distance;
        std::uint32_t order;
        FrameData::MeshInstance instance;
    };

    void AddView(Renderer& renderer, const Camera& camera, bool firstOnWindow, FrameData& frame);
    void CollectMeshes(Renderer& renderer, const Camera& camera, FrameData::View& view);
    void AppendBatches(FrameData& frame, FrameData::View& view);
    void AddParticles(Renderer& renderer, const Camera& camera, FrameData& frame, FrameData::View& view);

    std::vector<Camera*> cameras_;
    std::vector<Item> items_;
};

}  // namespace qv
