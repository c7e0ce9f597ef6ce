#pragma once

#include <memory>
#include <vector>

#include "platform/object/Component.h"

class btCompoundShape;
class btRigidBody;
class btTransform;

namespace qv {

class Collider;
class PhysicsWorld;

// A body moved by the physics world. Its shape is every solid collider on its object and the objects below
// that have no body of their own: a lone collider's shape directly (the body then sits at the shape's centre),
// several as one compound. A kinematic body follows its transform, pushing dynamic bodies as it goes;
// a dynamic body writes its pose back to the transform after each step and is teleported when code moves it.
class Rigidbody final : public Component {
    QV_COMPONENT(Rigidbody)

public:
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    bool interpolate = false;  // recorded only: the world steps exactly and never interpolates
    bool freezeRotation = true;
    bool freezePositionZ = false;  // neither forces nor contacts move it along z; code still may

    Rigidbody();
    ~Rigidbody() override;

    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    // Changes the velocity at once, ignoring mass; wakes the body. No effect on a kinematic body.
    void AddVelocityChange(Vector3 change);
    // Stops all linear and angular motion.
    void ZeroVelocity();
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    void SetKinematic(bool kinematic);
    void SetUseGravity(bool gravity);
    // Moves the object; the body follows at the next step (a kinematic one sweeping, a dynamic one teleported).
    void MovePosition(Vector3 position);

    bool inWorld() const { return world_ != nullptr; }
    // The solid colliders that make up the body, in the order of its compound shape.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    // The collider behind a Bullet child index (any index while the body has a single collider).
    Collider* ColliderAt(int childIndex) const;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    struct Settings {
        float mass = 0;
        bool kinematic = false;
        bool gravity = false;
        bool freezeRotation = false;
        bool freezePositionZ = false;
        bool operator==(const Settings&) const = default;
    };

    // A pose relative to the body's object.
    struct Offset {
        Vector3 position;
        Quaternion rotation;
        bool operator==(const Offset&) const = default;
    };

    Settings Requested() const { return {mass, isKinematic, useGravity, freezeRotation, freezePositionZ}; }
    bool IsDynamic() const { return !applied_.kinematic; }  // as last applied
    void EnterWorld(PhysicsWorld& world);
    void LeaveWorld();
    void AddToBullet();
    void RemoveFromBullet();
    // Applies the fields; a kinematic switch re-enters the Bullet world, which files bodies by kind.
    void Refresh();
    void ApplySettings();
    void UpdateMass();
    Offset LocalPoseOf(const Collider& collider) const;
    btTransform BodyPose() const;
    void PlaceBody(const btTransform& pose);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void RebuildShape();
    void SyncBeforeStep();
    bool SyncColliders();
    void Teleport();
    void ForgetContacts();
    void WriteBack();
    void RememberPose();

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;
    Offset shapeOffset_;  // the lone collider's pose on the object; none otherwise
    PhysicsWorld* world_ = nullptr;
    int worldIndex_ = -1;
    Settings applied_;
    Vector3 writtenLocalPosition_;
    Quaternion writtenLocalRotation_;
};

}  // namespace qv
