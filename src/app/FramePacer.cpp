/*
 * Sleeps until each frame's due time, which is counted from Start and not from the frame before,
 * so delays do not add up.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace qv {

void FramePacer::Start() {
    start_ = Clock::now();
    started_ = true;
    lateSecondsMax_ = 0;
}

void FramePacer::WaitFor(long frame) {
    const Clock::time_point due =
        start_ + std::chrono::duration_cast<Clock::duration>(frameLength_ * static_cast<double>(frame));
    const Clock::time_point now = Clock::now();
    if (now < due) {
        std::this_thread::sleep_until(due);
        return;
    }
    // With 0.02 s frames, frame 100 is due at 2 s; begun at 2.03 s, it counts as 0.03 s late.
    lateSecondsMax_ = std::max(lateSecondsMax_, std::chrono::duration<double>(now - due).count());
}

}  // namespace qv
