#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/loop/EngineSystem.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BroadphaseFilter.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btSphereShape;

namespace qv {

class Collider;
class Rigidbody;

// The engine's Bullet world. Each fixed step: colliders and kinematic bodies take their transforms' poses,
// bodies moved by code are teleported, the world advances exactly one step, dynamic bodies write their poses
// back, then contact and trigger callbacks run in collider id order. A pair whose collider leaves the world
// (hidden, disabled or destroyed) ends at once: the other side hears the exit while both objects still exist.
//
// Queries see the poses of the last step; colliders that entered the world since then are first fitted to their
// fields and transforms, as scene loading fills fields in after adding components.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float seconds) override;

    Vector3 gravity() const;
    void SetGravity(Vector3 value);

    void IgnoreLayerCollision(int a, int b, bool ignore) { layers_.SetIgnore(a, b, ignore); }
    bool GetIgnoreLayerCollision(int a, int b) const { return layers_.Ignores(a, b); }

    // The nearest accepted collider along the ray within maxDistance (infinity allowed); origins inside a
    // collider do not hit it.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter, RaycastHit& hit);
    // Fills found with the accepted colliders touching the sphere, in id order; returns their count.
    int OverlapSphere(Vector3 center, float radius, QueryFilter filter, std::vector<Collider*>& found);

    // Whether two colliders in the world can touch: not parts of one body, layers not ignored, and a body
    // on one side (a dynamic one for solid contacts).
    bool Interacts(const Collider& a, const Collider& b) const;

    // Called by the components as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    btDiscreteDynamicsWorld& bullet() { return *world_; }

private:
    template <class T>
    static void EraseAt(std::vector<T*>& list, T& item);
    void EnterBullet(Collider& collider);
    void LeaveBullet(Collider& collider);
    void Refilter(Collider& collider);
    void SyncBeforeStep();
    void SyncFreeCollider(Collider& collider);
    void SyncFresh();
    void WakeBodiesOnShiftedColliders();
    float Reach(Vector3 origin) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    BroadphaseFilter filter_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btSphereShape> probeShape_;
    std::unique_ptr<btCollisionObject> probe_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> fresh_;  // entered since the last step
    ContactTracker contacts_;
    LayerCollisionMatrix layers_;
    std::uint32_t appliedLayersVersion_ = 0;
    std::uint64_t appliedParentingVersion_ = 0;
};

}  // namespace qv
