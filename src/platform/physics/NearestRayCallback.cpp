/*
 * Narrows a ray test to its nearest accepted collider: needsCollision drops whole objects early,
 * then addSingleResult judges the child that was hit and returns the fraction beyond which Bullet
 * may discard candidates.
 */
#include "platform/physics/NearestRayCallback.h"

#include "platform/physics/BulletObjects.h"

namespace qv {

bool NearestRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // One accepted collider lets its whole body through, so the child is filtered again on a hit.
    return BulletObjects::AnyCollider(object, [this](const Collider& c) { return filter_.Accepts(c); });
}

btScalar NearestRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    // A ray through a compound shape names the child it hit by its index.
    const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* hit = BulletObjects::ColliderOf(*result.m_collisionObject, child);
    // With 0.4 kept, a hit at 0.6 or a tie at 0.4 changes nothing.
    if (hit == nullptr || !filter_.Accepts(*hit) || result.m_hitFraction >= m_closestHitFraction) {
        return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider_ = hit;
    normal_ = normalInWorldSpace ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
}

}  // namespace qv
