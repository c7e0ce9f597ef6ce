#include "platform/render/ViewFrustum.h"

#include <cmath>

namespace qv {
namespace {

constexpr float kBendScale = 0.01f;  // the bend's distance unit: 100 ahead

}  // namespace

// A side of clip space is w ± x >= 0 (or ± y): a row sum of the view-projection, normalised.
ViewFrustum::ViewFrustum(const Matrix4x4& viewProjection, Vector3 eye, Vector2 curvature)
    : eye_(eye), curvature_(curvature) {
    int side = 0;
    for (const int axis : {0, 1}) {
        for (const float sign : {1.0f, -1.0f}) {
            const Vector3 normal{viewProjection.at(3, 0) + sign * viewProjection.at(axis, 0),
                                 viewProjection.at(3, 1) + sign * viewProjection.at(axis, 1),
                                 viewProjection.at(3, 2) + sign * viewProjection.at(axis, 2)};
            const float offset = viewProjection.at(3, 3) + sign * viewProjection.at(axis, 3);
            const float length = normal.magnitude();
            sides_[static_cast<std::size_t>(side++)] =
                length > 0 ? Plane{normal / length, offset / length} : Plane{{}, 1};
        }
    }
}

bool ViewFrustum::MayShow(Vector3 centre, float radius) const {
    const float ahead = std::fmax(centre.z - eye_.z, 0.0f) * kBendScale;
    const float reach = radius * kBendScale;
    const float bend = ahead * ahead;
    // The bend at the sphere's far end minus the bend at its centre: the most it differs across the sphere.
    const float spread = (ahead + reach) * (ahead + reach) - bend;
    const Vector3 bent{centre.x + curvature_.x * bend, centre.y + curvature_.y * bend, centre.z};
    const float grown = radius + std::hypot(curvature_.x, curvature_.y) * spread;
    for (const Plane& side : sides_) {
        if (Vector3::Dot(side.normal, bent) + side.offset < -grown) return false;
    }
    return true;
}

}  // namespace qv
