/*
 * Ties a component to the Bullet shape and collision object it owns, entering the physics world on
 * enable and leaving it on disable or destruction. Pose, scale and bounds are worked out from the
 * transform whenever they are asked for.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BulletObjects.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace qv {
namespace {

// Ids start at 1 and are not handed out again, so they can order contact pairs.
std::uint64_t NextColliderId() {
    static std::uint64_t issued = 0;
    return ++issued;
}

Vector3 Absolute(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

}  // namespace

Collider::Collider(std::unique_ptr<btCollisionShape> shape)
    : shape_(std::move(shape)), object_(std::make_unique<btCollisionObject>()), id_(NextColliderId()) {
    object_->setCollisionShape(shape_.get());
    BulletObjects::Tag(*object_, *this);
}

Collider::~Collider() {
    // world_ is still set if the collider dies while registered; the world must not keep a pointer
    // to it.
    if (world_ != nullptr) world_->Remove(*this);
}

void Collider::VisitFields(FieldVisitor& visitor) {
    visitor("isTrigger", isTrigger);
    visitor("center", center);
}

void Collider::OnEnable() { Engine::Current().GetOrCreateSystem<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (world_ != nullptr) world_->Remove(*this);
}

Bounds Collider::bounds() const {
    const Pose pose = WorldPose();
    const Vector3 half = HalfExtents(AbsoluteScale());
    // Each world axis gathers the projections of the rotated half extents.
    const Vector3 x = Absolute(pose.rotation * Vector3{half.x, 0, 0});
    const Vector3 y = Absolute(pose.rotation * Vector3{0, half.y, 0});
    const Vector3 z = Absolute(pose.rotation * Vector3{0, 0, half.z});
    // The sum is half the box, hence the doubling. Half extents of 1 turned 45 degrees about z
    // give a size of about (2.83, 2.83, 2).
    return {pose.position, (x + y + z) * 2.0f};
}

// Outside the world the search also accepts a body that is not in the world itself.
Rigidbody* Collider::attachedRigidbody() const { return inWorld() ? body_ : FindRigidbody(false); }

Collider::Pose Collider::WorldPose() const {
    return {transform().TransformPoint(center), transform().rotation() * ShapeRotation()};
}

Vector3 Collider::AbsoluteScale() const { return Absolute(transform().lossyScale()); }

Rigidbody* Collider::FindRigidbody(bool inWorldOnly) const {
    // Starts at the collider's own object, so the nearest body wins; with inWorldOnly, bodies
    // outside the world are passed over and the climb goes on.
    for (GameObject* at = &gameObject(); at != nullptr; at = at->parentObject()) {
        Rigidbody* body = at->GetComponent<Rigidbody>();
        if (body != nullptr && (!inWorldOnly || body->inWorld())) return body;
    }
    return nullptr;
}

}  // namespace qv
