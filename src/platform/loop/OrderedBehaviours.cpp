/*
 * Keeps behaviours in a vector sorted by engine index, so finding one is a binary search; a
 * behaviour has to leave before its index changes, or Remove may search the wrong place.
 */
#include "platform/loop/OrderedBehaviours.h"

#include <algorithm>

namespace qv {

std::vector<Behaviour*>::iterator OrderedBehaviours::LowerBound(int engineIndex) {
    return std::lower_bound(members_.begin(), members_.end(), engineIndex,
                            [](const Behaviour* member, int index) { return member->engineIndex_ < index; });
}

// Works even when the visited member has gone: removing 5 from {2, 5, 9} leaves {2, 9}, where
// After(5) is 1, the slot of 9.
std::size_t OrderedBehaviours::After(int engineIndex) const {
    const auto next = std::upper_bound(members_.begin(), members_.end(), engineIndex,
                                       [](int index, const Behaviour* member) { return index < member->engineIndex_; });
    return static_cast<std::size_t>(next - members_.begin());
}

void OrderedBehaviours::Insert(Behaviour& behaviour) {
    const auto at = LowerBound(behaviour.engineIndex_);
    if (at != members_.end() && *at == &behaviour) return;
    members_.insert(at, &behaviour);
    ++changes_;
}

void OrderedBehaviours::Remove(Behaviour& behaviour) {
    const auto at = LowerBound(behaviour.engineIndex_);
    if (at == members_.end() || *at != &behaviour) return;
    members_.erase(at);
    ++changes_;
}

}  // namespace qv
