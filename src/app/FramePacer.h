#pragma once

#include <chrono>

namespace qv {

// Holds a run's frames to the wall clock: frame n starts no earlier than n frame lengths after Start, so what
// is heard keeps time with the game. A frame that runs late is caught up by the next ones, not skipped.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double frameSeconds) : frameLength_(frameSeconds) {}

    void Start();
    bool started() const { return started_; }
    Clock::time_point startedAt() const { return start_; }
    // Waits until frame may begin; returns at once when it is already due.
    void WaitFor(long frame);
    // How far behind the wall clock the latest frame began, at most.
    double lateSecondsMax() const { return lateSecondsMax_; }

private:
    std::chrono::duration<double> frameLength_;
    Clock::time_point start_;
    bool started_ = false;
    double lateSecondsMax_ = 0;
};

}  // namespace qv
