/*
 * Filters a Bullet contact test twice: needsCollision drops whole objects early, then
 * addSingleResult names the collider behind each contact point and records it once.
 */
#include "platform/physics/SphereOverlapCallback.h"

#include <algorithm>

#include "platform/physics/BulletObjects.h"

namespace qv {

// One object may carry several colliders, so a single accepted one lets it through;
// addSingleResult must therefore filter again.
bool SphereOverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return BulletObjects::AnyCollider(object, [this](const Collider& c) { return filter_.Accepts(c); });
}

btScalar SphereOverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                                                int firstIndex, const btCollisionObjectWrapper* second, int,
                                                int secondIndex) {
    // The probe may come on either side of the pair; the other side's index picks the collider.
    const bool probeFirst = first->getCollisionObject() == &probe_;
    const btCollisionObjectWrapper* other = probeFirst ? second : first;
    Collider* hit = BulletObjects::ColliderOf(*other->getCollisionObject(), probeFirst ? secondIndex : firstIndex);
    if (hit != nullptr && point.getDistance() <= 0 && filter_.Accepts(*hit) &&
        std::find(found_.begin(), found_.end(), hit) == found_.end()) {
        found_.push_back(hit);
    }
    return 0;
}

}  // namespace qv
