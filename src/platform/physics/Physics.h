#pragma once

#include <limits>
#include <vector>

#include "platform/physics/QueryFilter.h"
#include "platform/physics/RaycastHit.h"

namespace qv {

class PhysicsWorld;

// The running engine's physics world, reached statically as behaviours expect.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr unsigned kAllLayers = ~0u;

    // The nearest hit within maxDistance on the layers of layerMask; triggers are skipped unless asked for.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, unsigned layerMask, RaycastHit& hit,
                        QueryTriggers triggers = QueryTriggers::ignore);
    // The colliders touching the sphere on the layers of layerMask, in id order, triggers included by default.
    static int OverlapSphere(Vector3 center, float radius, unsigned layerMask, std::vector<Collider*>& found,
                             QueryTriggers triggers = QueryTriggers::collide);

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static Vector3 gravity();
    static void SetGravity(Vector3 value);

private:
    static PhysicsWorld& World();
};

}  // namespace qv
