#pragma once

#include <array>
#include <cstddef>

#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace qv {

class Collider;
class Rigidbody;

// Where two colliders touch, in world space; the normal points from the other collider towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
};

// The contact points of one touching pair: a fixed capacity, so reporting a contact never allocates.
class ContactList {
public:
    static constexpr std::size_t kCapacity = 4;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ContactPoint& operator[](std::size_t index) const { return points_[index]; }
    const ContactPoint* begin() const { return points_.data(); }
    const ContactPoint* end() const { return points_.data() + count_; }

    // Drops the point when the list is full.
    void Add(const ContactPoint& point) {
        if (count_ < kCapacity) points_[count_++] = point;
    }
    void Clear() { count_ = 0; }

private:
    std::array<ContactPoint, kCapacity> points_{};
    std::size_t count_ = 0;
};

// A solid contact as a behaviour sees it: everything is about the other side.
struct Collision {
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    ContactList contacts;            // empty on exit

    int otherLayer() const { return gameObject != nullptr ? gameObject->layer() : -1; }
};

}  // namespace qv
