#pragma once

#include <cstddef>
#include <vector>

#include "platform/loop/EngineSystem.h"

namespace qv {

class AnimationDriver;

// Samples every enabled clip player and animator once a frame, after LateUpdate, in the order they were
// enabled. Drivers enabled during the pass start next frame; those disabled during it are skipped.
class AnimationSystem final : public EngineSystem {
public:
    AnimationSystem() { drivers_.reserve(256); }

    void Add(AnimationDriver& driver);
    void Remove(AnimationDriver& driver);
    std::size_t driverCount() const { return drivers_.size() - freeSlots_; }

    void Animate(float deltaTime) override;

private:
    void Compact();

    std::vector<AnimationDriver*> drivers_;
    std::size_t freeSlots_ = 0;
};

}  // namespace qv
