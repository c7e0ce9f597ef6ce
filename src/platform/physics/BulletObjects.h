#pragma once

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

// Tells which component a Bullet collision object stands for: a free collider or a rigid body made of its
// solid colliders.
class BulletObjects {
public:
    static void Tag(btCollisionObject& object, Collider& collider) {
        object.setUserPointer(&collider);
        object.setUserIndex(kCollider);
    }
    static void Tag(btCollisionObject& object, Rigidbody& body) {
        object.setUserPointer(&body);
        object.setUserIndex(kBody);
    }

    static Collider* FreeCollider(const btCollisionObject& object) {
        return object.getUserIndex() == kCollider ? static_cast<Collider*>(object.getUserPointer()) : nullptr;
    }
    static Rigidbody* Body(const btCollisionObject& object) {
        return object.getUserIndex() == kBody ? static_cast<Rigidbody*>(object.getUserPointer()) : nullptr;
    }

    // The collider hit on the object; childIndex picks the child of a body's compound shape.
    static Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
        if (Collider* free = FreeCollider(object)) return free;
        const Rigidbody* body = Body(object);
        return body != nullptr ? body->ColliderAt(childIndex) : nullptr;
    }

    // Whether test holds for any collider the object stands for.
    template <class Test>
    static bool AnyCollider(const btCollisionObject& object, Test test) {
        if (Collider* free = FreeCollider(object)) return test(*free);
        const Rigidbody* body = Body(object);
        return body != nullptr &&
               std::any_of(body->colliders().begin(), body->colliders().end(), [&](Collider* c) { return test(*c); });
    }

private:
    static constexpr int kCollider = 1;
    static constexpr int kBody = 2;
};

}  // namespace qv
