/*
 * Forwards each static call to the physics world of the engine current at that moment, packing a
 * query's layer mask and trigger choice into one filter.
 */
#include "platform/physics/Physics.h"

#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace qv {

// Looked up on each call and created on first use, so even reading the gravity can bring the world
// into being.
PhysicsWorld& Physics::World() { return Engine::Current().GetOrCreateSystem<PhysicsWorld>(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, unsigned layerMask, RaycastHit& hit,
                      QueryTriggers triggers) {
    return World().Raycast(origin, direction, maxDistance, {layerMask, triggers}, hit);
}

int Physics::OverlapSphere(Vector3 center, float radius, unsigned layerMask, std::vector<Collider*>& found,
                           QueryTriggers triggers) {
    return World().OverlapSphere(center, radius, {layerMask, triggers}, found);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { World().IgnoreLayerCollision(a, b, ignore); }

bool Physics::GetIgnoreLayerCollision(int a, int b) { return World().GetIgnoreLayerCollision(a, b); }

Vector3 Physics::gravity() { return World().gravity(); }

void Physics::SetGravity(Vector3 value) { World().SetGravity(value); }

}  // namespace qv
