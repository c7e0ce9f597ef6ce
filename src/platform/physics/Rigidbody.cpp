/*
 * Joins one Bullet rigid body to an object's transform, with a shape assembled from the solid
 * colliders attached to it. The public fields are requests: SyncBeforeStep compares them with
 * applied_ and hands differences to Bullet, and WriteBack returns the simulated pose after the
 * step. The pose written last is remembered, so a transform that differs from it before the next
 * step was moved by code. As a lone collider's shape is used without a compound, Bullet's body may
 * sit away from the object's origin, and poses pass through shapeOffset_ in both directions.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletObjects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace qv {
namespace {

// Bullet takes a mass of zero to mean immovable, so a dynamic body with a mass of zero or less is
// given this value instead.
constexpr float kMinimumMass = 1e-4f;
// Bullet's default thresholds (0.8 m/s) would put slowly moving bodies to sleep.
constexpr float kLinearSleepThreshold = 0.05f;
constexpr float kAngularSleepThreshold = 0.05f;

}  // namespace

// There is no motion state, as poses are carried by hand. The empty compound gives the body a
// valid shape before the first collider is attached.
Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>()) {
    const btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setSleepingThresholds(kLinearSleepThreshold, kAngularSleepThreshold);
    BulletObjects::Tag(*body_, *this);
}

Rigidbody::~Rigidbody() {
    // Leaving the world also detaches the colliders, which needs the Bullet objects; they are
    // members and still exist while this body runs. After OnDisable world_ is null and nothing is
    // left to do.
    if (world_ != nullptr) world_->Remove(*this);
}

void Rigidbody::VisitFields(FieldVisitor& visitor) {
    visitor("mass", mass);
    visitor("isKinematic", isKinematic);
    visitor("useGravity", useGravity);
    visitor("interpolate", interpolate);
    visitor("freezeRotation", freezeRotation);
    visitor("freezePositionZ", freezePositionZ);
}

void Rigidbody::OnEnable() { Engine::Current().GetOrCreateSystem<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (world_ != nullptr) world_->Remove(*this);
}

Vector3 Rigidbody::velocity() const { return FromBullet(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vector3 value) {
    body_->setLinearVelocity(ToBullet(value));
    // Bullet does not move a sleeping body, so a new velocity would show no effect until something
    // else woke it.
    body_->activate(true);
}

void Rigidbody::AddVelocityChange(Vector3 change) {
    if (isKinematic) return;
    body_->setLinearVelocity(body_->getLinearVelocity() + ToBullet(change));
    body_->activate(true);
}

void Rigidbody::ZeroVelocity() {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
}

void Rigidbody::Sleep() {
    if (isKinematic) return;
    // A sleeping body keeps its velocities and would resume the old motion on waking, so they are
    // cleared first.
    ZeroVelocity();
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() { body_->activate(true); }

bool Rigidbody::IsSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    Refresh();
}

void Rigidbody::SetUseGravity(bool gravity) {
    useGravity = gravity;
    Refresh();
}

void Rigidbody::MovePosition(Vector3 position) { transform().SetPosition(position); }

// The order matters: ApplySettings reads the gravity from world_, and Bullet files a body by its
// flags and mass as it is added. Remembering the pose last keeps the first sync from taking it for
// a move by code.
void Rigidbody::EnterWorld(PhysicsWorld& world) {
    world_ = &world;
    PlaceBody(BodyPose());
    ApplySettings();
    AddToBullet();
    RememberPose();
}

void Rigidbody::LeaveWorld() {
    RemoveFromBullet();
    world_ = nullptr;
}

void Rigidbody::AddToBullet() {
    world_->bullet().addRigidBody(body_.get());
    // Moving a transform does not wake the Bullet body, so a kinematic one is kept from ever
    // falling asleep.
    if (applied_.kinematic) body_->forceActivationState(DISABLE_DEACTIVATION);
}

void Rigidbody::RemoveFromBullet() { world_->bullet().removeRigidBody(body_.get()); }

void Rigidbody::Refresh() {
    // The comparison has to come before ApplySettings overwrites applied_, and the body has to
    // leave Bullet while it still carries the flags it was filed under.
    const bool reenter = world_ != nullptr && Requested().kinematic != applied_.kinematic;
    if (reenter) RemoveFromBullet();
    ApplySettings();
    if (reenter) AddToBullet();
}

void Rigidbody::ApplySettings() {
    const bool becameDynamic = applied_.kinematic && !isKinematic;
    applied_ = Requested();
    UpdateMass();
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (applied_.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    body_->setAngularFactor(applied_.freezeRotation ? 0.0f : 1.0f);
    body_->setLinearFactor(btVector3(1, 1, applied_.freezePositionZ ? 0.0f : 1.0f));
    if (applied_.gravity) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        if (world_ != nullptr) body_->setGravity(world_->bullet().getGravity());
    } else {
        // Without this flag Bullet would put the world's gravity back whenever the body is added
        // or the world's gravity changes.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    if (becameDynamic) {
        // Only the forced call can leave the state that disables deactivation. The velocity is
        // zeroed as well, because Bullet derives one from kinematic motion and the body would fly
        // on with it.
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0);
        ZeroVelocity();
    }
}

void Rigidbody::UpdateMass() {
    // SyncColliders moves the children without refreshing the compound's bounds, so they are
    // recalculated here once for all of them.
    compound_->recalculateLocalAabb();
    const float bodyMass = applied_.kinematic ? 0.0f : std::max(applied_.mass, kMinimumMass);
    btVector3 inertia(0, 0, 0);
    // Bullet turns a zero inertia into a body that contacts cannot rotate. This serves frozen
    // rotation, and also a body without colliders, whose empty shape gives nothing to calculate
    // from.
    if (bodyMass > 0 && !applied_.freezeRotation && !colliders_.empty()) {
        body_->getCollisionShape()->calculateLocalInertia(bodyMass, inertia);
    }
    body_->setMassProps(bodyMass, inertia);
    body_->updateInertiaTensor();
    // Bullet marks a massless body static; a kinematic body is told apart by its own flag.
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
}

Collider* Rigidbody::ColliderAt(int childIndex) const {
    if (colliders_.size() == 1) return colliders_[0];
    if (childIndex < 0 || childIndex >= static_cast<int>(colliders_.size())) return nullptr;
    return colliders_[static_cast<std::size_t>(childIndex)];
}

// Undoes the object's position and rotation but not its scale, so offsets are in world units. For
// an unrotated object at x = 2 and a collider posed at x = 3 the offset is 1, whatever the scale.
Rigidbody::Offset Rigidbody::LocalPoseOf(const Collider& collider) const {
    const Collider::Pose pose = collider.WorldPose();
    const Quaternion inverse = transform().rotation().Inverse();
    return {inverse * (pose.position - transform().position()), inverse * pose.rotation};
}

btTransform Rigidbody::BodyPose() const {
    return ToBullet(transform().position(), transform().rotation()) *
           ToBullet(shapeOffset_.position, shapeOffset_.rotation);
}

// Bullet works out a kinematic body's velocity from the gap between these two transforms, so a
// jump sets both to keep it from counting as motion.
void Rigidbody::PlaceBody(const btTransform& pose) {
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
}

void Rigidbody::Attach(Collider& collider) {
    collider.body_ = this;
    colliders_.push_back(&collider);
    RebuildShape();
}

void Rigidbody::Detach(Collider& collider) {
    std::erase(colliders_, &collider);
    collider.body_ = nullptr;
    // Marks the collider as no longer part of a body before the rest are renumbered: when index 1
    // of three leaves, index 2 becomes 1.
    collider.childIndex_ = -1;
    RebuildShape();
}

void Rigidbody::RebuildShape() {
    // A new shape needs a new broadphase entry and fresh collision algorithms.
    const bool inBullet = world_ != nullptr;
    if (inBullet) RemoveFromBullet();
    while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    // The offset stays empty for a compound, whose children carry offsets of their own.
    shapeOffset_ = {};
    for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->childIndex_ = static_cast<int>(i);
    // A lone shape is used as it is: a compound would cost Bullet allocations for every new contact pair.
    if (colliders_.size() == 1) {
        shapeOffset_ = LocalPoseOf(*colliders_[0]);
        body_->setCollisionShape(colliders_[0]->shape_.get());
    } else {
        for (Collider* collider : colliders_) {
            const Offset local = LocalPoseOf(*collider);
            compound_->addChildShape(ToBullet(local.position, local.rotation), collider->shape_.get());
        }
        body_->setCollisionShape(compound_.get());
    }
    UpdateMass();
    // Changing between a lone shape and a compound moves the body's centre between collider and
    // object origin, so the body is placed again although the object has not moved.
    PlaceBody(BodyPose());
    if (inBullet) AddToBullet();
}

void Rigidbody::SyncBeforeStep() {
    // Settings come first because UpdateMass below works from applied_.
    if (Requested() != applied_) Refresh();
    const Offset offsetBefore = shapeOffset_;
    const bool reshaped = SyncColliders();
    if (reshaped) UpdateMass();
    if (applied_.kinematic) {
        // Only the world transform is set here, unlike in PlaceBody, so Bullet sees the difference
        // as motion and passes it on to the bodies it pushes.
        body_->setWorldTransform(BodyPose());
    } else if (transform().localPosition() != writtenLocalPosition_ ||
               transform().localRotation() != writtenLocalRotation_ || !(shapeOffset_ == offsetBefore)) {
        // Local values are compared, so the movement of a parent alone does not count as a move by
        // code. A changed shapeOffset_ does count, as the body's centre moves even when the object
        // stands still.
        Teleport();
    }
    if (reshaped) ForgetContacts();
}

// Bullet keeps a pair's contact points in the body's own frame: once the shape has changed or moved on the
// body they would lie inside the other collider and push the body out of it, a little each step.
void Rigidbody::ForgetContacts() {
    // The handle is null while the body is not in a Bullet world, and then there are no pairs to
    // clean.
    if (body_->getBroadphaseHandle() == nullptr) return;
    btDiscreteDynamicsWorld& bullet = world_->bullet();
    bullet.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body_->getBroadphaseHandle(),
                                                                           bullet.getDispatcher());
}

bool Rigidbody::SyncColliders() {
    bool reshaped = false;
    if (colliders_.size() == 1) {
        Collider& only = *colliders_[0];
        reshaped = only.FitShape(only.AbsoluteScale());
        const Offset local = LocalPoseOf(only);
        reshaped |= !(local == shapeOffset_);
        shapeOffset_ = local;
        return reshaped;
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& collider = *colliders_[i];
        const bool resized = collider.FitShape(collider.AbsoluteScale());
        const Offset local = LocalPoseOf(collider);
        const btTransform childPose = ToBullet(local.position, local.rotation);
        const int index = static_cast<int>(i);
        if (!resized && childPose == compound_->getChildTransform(index)) continue;
        // A resized child needs this call even at an unchanged pose, because the compound keeps
        // the child's bounds. The false leaves the overall bounds to UpdateMass.
        compound_->updateChildTransform(index, childPose, false);
        reshaped = true;
    }
    return reshaped;
}

void Rigidbody::Teleport() {
    PlaceBody(BodyPose());
    body_->activate(true);
    RememberPose();
}

void Rigidbody::WriteBack() {
    if (applied_.kinematic) return;
    const btTransform offset = ToBullet(shapeOffset_.position, shapeOffset_.rotation);
    // Reverses BodyPose: a body at x = 3 with an offset of 1 and no rotation puts the object back
    // at x = 2.
    const btTransform pose = body_->getWorldTransform() * offset.inverse();
    transform().SetPosition(FromBullet(pose.getOrigin()));
    // With frozen rotation the object keeps exactly the rotation code gave it, free of rounding
    // from the trip through Bullet.
    if (!applied_.freezeRotation) transform().SetRotation(FromBullet(pose.getRotation()));
    RememberPose();
}

// Reads the local pose back from the transform instead of computing it, so rounding cannot upset
// the exact comparison in SyncBeforeStep.
void Rigidbody::RememberPose() {
    writtenLocalPosition_ = transform().localPosition();
    writtenLocalRotation_ = transform().localRotation();
}

}  // namespace qv
