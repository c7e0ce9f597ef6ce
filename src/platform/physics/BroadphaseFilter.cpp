/*
 * Answers Bullet's question whether two proxies may form a pair, by asking the physics world about
 * the colliders behind them.
 */
#include "platform/physics/BroadphaseFilter.h"

#include "platform/physics/BulletObjects.h"
#include "platform/physics/PhysicsWorld.h"

namespace qv {

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
    // One accepted combination is enough; an object without colliders pairs with nothing.
    return BulletObjects::AnyCollider(a, [&](const Collider& x) {
        return BulletObjects::AnyCollider(b, [&](const Collider& y) { return world_.Interacts(x, y); });
    });
}

}  // namespace qv
