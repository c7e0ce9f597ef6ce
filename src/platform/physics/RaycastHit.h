/*
 * Carries the result of one raycast; without a collider, as in a freshly made hit, gameObject()
 * and transform() give null instead of dereferencing it.
 */
#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace qv {

// The nearest collider a ray met.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    GameObject* gameObject() const { return collider != nullptr ? &collider->gameObject() : nullptr; }
    Transform* transform() const { return collider != nullptr ? &collider->transform() : nullptr; }
};

}  // namespace qv
