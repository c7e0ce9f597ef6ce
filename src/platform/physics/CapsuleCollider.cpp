/*
 * Fits a Bullet capsule to the radius, height and direction fields under the object's scale.
 * HalfExtents works out the sizes in the shape's own frame, FitShape turns them into the scaling
 * of the Bullet shape, and ShapeRotation turns the shape's y onto the chosen axis.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"

namespace qv {
namespace {

constexpr float kSmallestSize = 1e-4f;

float Along(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

// Built along y with unit radius and half height, then scaled; other directions turn the shape's frame.
CapsuleCollider::CapsuleCollider() : Collider(std::make_unique<btCapsuleShape>(1.0f, 2.0f)) {}

void CapsuleCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor("radius", radius);
    visitor("height", height);
    visitor("direction", direction);
}

int CapsuleCollider::Axis() const { return std::clamp(direction, 0, 2); }

Quaternion CapsuleCollider::ShapeRotation() const {
    if (Axis() == 0) return Quaternion::AngleAxis(-90, Vector3::forward());
    if (Axis() == 2) return Quaternion::AngleAxis(90, Vector3::right());
    return Quaternion::identity();
}

// In the shape's frame: x and z across the capsule, y along it.
Vector3 CapsuleCollider::HalfExtents(Vector3 scale) const {
    const int axis = Axis();
    // The two other axes, wrapping round: for axis 1 they are 2 and 0. The larger scale sets the
    // radius, so the capsule stays round under uneven scaling.
    const float across = std::max(Along(scale, (axis + 1) % 3), Along(scale, (axis + 2) % 3));
    const float scaledRadius = std::abs(radius) * across;
    // Never less than the radius: a height below twice the radius leaves just the two caps, a
    // sphere.
    const float halfLength = std::max(std::abs(height) * Along(scale, axis) * 0.5f, scaledRadius);
    return {scaledRadius, halfLength, scaledRadius};
}

bool CapsuleCollider::FitShape(Vector3 scale) {
    const Vector3 half = HalfExtents(scale);
    const float scaledRadius = std::max(half.x, kSmallestSize);
    // half.y includes a cap, the cylinder does not: radius 0.5 and height 2 at scale one give 1 -
    // 0.5 = 0.5.
    const float halfCylinder = std::max(half.y - half.x, kSmallestSize);
    const Vector3 fitted{scaledRadius, halfCylinder, scaledRadius};
    if (fitted == fitted_) return false;
    fitted_ = fitted;
    shape().setLocalScaling(ToBullet(fitted));
    return true;
}

}  // namespace qv
