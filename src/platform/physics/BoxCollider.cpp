#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"

namespace qv {
namespace {
constexpr float kSmallestHalfExtent = 1e-4f;
constexpr float kLargestMargin = 0.04f;
}  // namespace

// A unit box scaled to size, so resizing keeps the same Bullet shape.
BoxCollider::BoxCollider() : Collider(std::make_unique<btBoxShape>(btVector3(1, 1, 1))) {}

void BoxCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor("size", size);
}

Vector3 BoxCollider::HalfExtents(Vector3 scale) const { return Vector3::Scale(size, scale) * 0.5f; }

bool BoxCollider::FitShape(Vector3 scale) {
    const Vector3 wanted = HalfExtents(scale);
    const auto usable = [](float extent) { return std::max(std::abs(extent), kSmallestHalfExtent); };
    const Vector3 half{usable(wanted.x), usable(wanted.y), usable(wanted.z)};
    if (half == fitted_) return false;
    fitted_ = half;
    auto& box = static_cast<btBoxShape&>(shape());
    box.setLocalScaling(ToBullet(half));
    // Bullet keeps its margin inside the box; a thin box needs a thinner one.
    box.setMargin(std::min(kLargestMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return true;
}

}  // namespace qv
