#pragma once

#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/Collider.h"

namespace qv {

// Whether a query meets trigger colliders.
enum class QueryTriggers { ignore, collide };

// The colliders a ray or shape query may report: those on a layer of the mask, triggers only when asked.
struct QueryFilter {
    unsigned layerMask = ~0u;
    QueryTriggers triggers = QueryTriggers::ignore;

    bool Accepts(const Collider& collider) const {
        const int layer = collider.gameObject().layer();
        const bool inMask = layer >= 0 && layer < Layers::kCount && ((layerMask >> layer) & 1u) != 0;
        return inMask && (triggers == QueryTriggers::collide || !collider.isTrigger);
    }
};

}  // namespace qv
