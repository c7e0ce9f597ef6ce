#pragma once

#include <array>

#include "platform/math/Matrix4x4.h"

namespace qv {

// The four sides of a camera's view (left, right, bottom, top), for throwing out what cannot show. The
// curved world moves what lies ahead by curvature * (ahead / 100)^2 before it is projected, so a sphere
// is bent the same way first, and grown by how much the bend can differ across it.
class ViewFrustum {
public:
    ViewFrustum(const Matrix4x4& viewProjection, Vector3 eye, Vector2 curvature);

    // False only when the sphere lies wholly outside a side.
    bool MayShow(Vector3 centre, float radius) const;

private:
    struct Plane {
        Vector3 normal;
        float offset = 0;
    };

    std::array<Plane, 4> sides_;
    Vector3 eye_;
    Vector2 curvature_;
};

}  // namespace qv
