#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/physics/Collision.h"

class btDispatcher;
class btManifoldPoint;

namespace qv {

class Collider;
class PhysicsWorld;

// Turns the touching pairs found after each step into enter and exit callbacks, once per pair.
class ContactTracker {
public:
    ContactTracker();

    // Gathers the pairs touching after a step from the narrow phase's contact manifolds.
    void Collect(btDispatcher& dispatcher, const PhysicsWorld& world);
    // Reports the pairs that stopped touching, then those that started, each in collider id order.
    void Dispatch();
    // The collider left the world: each of its pairs ends now, reported to the other side.
    void Forget(Collider& collider);

private:
    enum class Phase { enter, exit };

    // Two touching colliders, the one with the lower id first; normals point from second towards first.
    struct Pair {
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool trigger = false;
        ContactList contacts;

        std::tuple<std::uint64_t, std::uint64_t, bool> Key() const;
    };

    void AddPoint(Collider& a, Collider& b, const btManifoldPoint& point);
    void MergeFoundDuplicates();
    bool Insert(const Pair& pair);
    bool Erase(const Pair& pair);
    static void Deliver(const Pair& pair, Phase phase);
    static void DeliverTo(Collider& self, Collider& other, const Pair& pair, Phase phase);

    std::vector<Pair> touching_;  // entered and not yet exited, sorted by key
    std::vector<Pair> found_;
    std::vector<Pair> started_;
    std::vector<Pair> ended_;
};

}  // namespace qv
