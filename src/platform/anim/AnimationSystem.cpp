/*
 * Holds the registered drivers in a list where each driver knows its own slot, so removal needs no
 * search. Remove only empties the slot, which keeps the other indices valid while Animate is
 * walking the list; the gaps are closed after the pass.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/AnimationDriver.h"
#include "platform/loop/Time.h"

namespace qv {

void AnimationSystem::Add(AnimationDriver& driver) {
    if (driver.systemSlot_ >= 0) return;
    driver.systemSlot_ = static_cast<int>(drivers_.size());
    drivers_.push_back(&driver);
}

void AnimationSystem::Remove(AnimationDriver& driver) {
    if (driver.systemSlot_ < 0) return;
    drivers_[static_cast<std::size_t>(driver.systemSlot_)] = nullptr;
    driver.systemSlot_ = -1;
    ++freeSlots_;
}

void AnimationSystem::Animate(float deltaTime) {
    // Drivers added during the pass land beyond this count.
    const std::size_t count = drivers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        AnimationDriver* driver = drivers_[i];
        if (driver != nullptr) driver->Animate(driver->unscaledTime ? Time::unscaledDeltaTime : deltaTime);
    }
    Compact();
}

void AnimationSystem::Compact() {
    if (freeSlots_ == 0) return;
    std::erase(drivers_, nullptr);
    // Order is kept, so [A, null, B] becomes [A, B] and B's slot changes from 2 to 1.
    for (std::size_t i = 0; i < drivers_.size(); ++i) drivers_[i]->systemSlot_ = static_cast<int>(i);
    freeSlots_ = 0;
}

}  // namespace qv
