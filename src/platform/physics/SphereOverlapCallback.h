/*
 * Links Bullet's contact test to a list of colliders: objects pass needsCollision first, then
 * their contact points reach addSingleResult, which appends to the list.
 */
#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/QueryFilter.h"

namespace qv {

// Gathers, once each, the accepted colliders that a probe shape penetrates or touches.
class SphereOverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    // The probe and the list are held by reference and must outlive the callback. Colliders
    // already in the list are not added again.
    SphereOverlapCallback(const btCollisionObject& probe, QueryFilter filter, std::vector<Collider*>& found)
        : probe_(probe), filter_(filter), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int firstPart,
                             int firstIndex, const btCollisionObjectWrapper* second, int secondPart,
                             int secondIndex) override;

private:
    const btCollisionObject& probe_;
    QueryFilter filter_;
    std::vector<Collider*>& found_;
};

}  // namespace qv
