#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace qv {

class PhysicsWorld;

// Lets Bullet pair only objects that can touch: by the layer matrix, and with a body on at least one side.
class BroadphaseFilter final : public btOverlapFilterCallback {
public:
    explicit BroadphaseFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

private:
    const PhysicsWorld& world_;
};

}  // namespace qv
