#pragma once

#include <span>

#include "platform/object/Component.h"
#include "platform/render/DrawList2D.h"

namespace qv {

// Reworks the vertices its object's graphic has just drawn, in canvas pixels (y down), before the next
// graphic draws. alpha is the product of the fades above the graphic, already in the vertices' alpha.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(std::span<DrawList2D::Vertex> vertices, float alpha) const = 0;
};

}  // namespace qv
