#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/QueryFilter.h"

namespace qv {

// Keeps the nearest hit of a ray among the colliders the filter accepts, children of bodies included.
class NearestRayCallback final : public btCollisionWorld::RayResultCallback {
public:
    explicit NearestRayCallback(QueryFilter filter) : filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    Collider* collider() const { return collider_; }
    const btVector3& normal() const { return normal_; }

private:
    QueryFilter filter_;
    Collider* collider_ = nullptr;
    btVector3 normal_{0, 0, 0};
};

}  // namespace qv
