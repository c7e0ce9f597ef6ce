#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

// Behaviours in the order the engine registered them (their engine index), for the walks of a tick. The hooks a
// walk calls may add and remove members, the one walked included: the walk goes on after the member it last
// visited, so each member present when reached is visited once, in order.
class OrderedBehaviours {
public:
    explicit OrderedBehaviours(std::size_t room) { members_.reserve(room); }

    // No change when already (or not) a member.
    void Insert(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    std::size_t size() const { return members_.size(); }

    template <class Hook>
    void Walk(Hook hook);

private:
    std::vector<Behaviour*>::iterator LowerBound(int engineIndex);
    std::size_t After(int engineIndex) const;

    std::vector<Behaviour*> members_;
    std::uint64_t changes_ = 0;
};

template <class Hook>
void OrderedBehaviours::Walk(Hook hook) {
    for (std::size_t i = 0; i < members_.size();) {
        Behaviour& behaviour = *members_[i];
        // Saved first: a hook may restart the behaviour, which gives it a new index.
        const int visited = behaviour.engineIndex_;
        const std::uint64_t changesBefore = changes_;
        hook(behaviour);
        i = changes_ == changesBefore ? i + 1 : After(visited);
    }
}

}  // namespace qv
