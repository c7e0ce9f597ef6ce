#pragma once

#include <cstdint>
#include <memory>

#include "platform/object/Component.h"
#include "platform/physics/Bounds.h"

class btCollisionObject;
class btCollisionShape;

namespace qv {

class PhysicsWorld;
class Rigidbody;

// A collision shape on an object, sized by the object's (lossy) scale. A solid collider on an object that
// has a Rigidbody on itself or an ancestor is part of that body; any other collider follows its transform
// each physics step, as the scrolling track does. Size, centre and scale changes apply at the next step (for a
// collider that has just entered the world, already at the next query).
class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center;  // in the object's local space

    ~Collider() override;

    // The world-space box around the shape at the transform's current pose.
    Bounds bounds() const;
    // The body this collider belongs to while it is in the world; otherwise the nearest on itself or above.
    Rigidbody* attachedRigidbody() const;

    // Serial number in creation order; contacts are reported in this order.
    std::uint64_t id() const { return id_; }
    bool inWorld() const { return world_ != nullptr; }

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(std::unique_ptr<btCollisionShape> shape);

    // Resizes the Bullet shape to the fields and the absolute lossy scale; true when its size changed.
    virtual bool FitShape(Vector3 scale) = 0;
    // Half the extents of the shape along its own axes.
    virtual Vector3 HalfExtents(Vector3 scale) const = 0;
    // The shape's frame relative to the object's axes (a capsule along x or z).
    virtual Quaternion ShapeRotation() const { return Quaternion::identity(); }

    btCollisionShape& shape() const { return *shape_; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        bool operator==(const Pose&) const = default;
    };

    Pose WorldPose() const;
    Vector3 AbsoluteScale() const;
    Rigidbody* FindRigidbody(bool inWorldOnly) const;

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // in the world while the collider is not part of a body
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;  // the body a solid collider is part of, or a trigger moves with
    int worldIndex_ = -1;
    int childIndex_ = -1;  // place among the body's colliders; -1 while free
    bool appliedTrigger_ = false;
    int appliedLayer_ = 0;
    bool shifted_ = false;  // moved or removed this step, so bodies resting on it wake
    Pose appliedPose_;
    std::uint64_t id_;
};

}  // namespace qv
