/*
 * Keeps a Bullet sphere fitted to the radius field and the object's scale, touching the shape only
 * when the scaled radius changes.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {
constexpr float kSmallestRadius = 1e-4f;
}  // namespace

SphereCollider::SphereCollider() : Collider(std::make_unique<btSphereShape>(radius)) {}

void SphereCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor("radius", radius);
}

Vector3 SphereCollider::HalfExtents(Vector3 scale) const {
    // A radius of 0.5 under a scale of (1, 3, 2) gives 1.5 on all axes.
    const float scaled = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return {scaled, scaled, scaled};
}

bool SphereCollider::FitShape(Vector3 scale) {
    // The lower bound is above fitted_'s starting value of 0, so the first call fits the shape
    // even for a zero radius.
    const float scaled = std::max(HalfExtents(scale).x, kSmallestRadius);
    if (scaled == fitted_) return false;
    fitted_ = scaled;
    static_cast<btSphereShape&>(shape()).setUnscaledRadius(scaled);
    return true;
}

}  // namespace qv
