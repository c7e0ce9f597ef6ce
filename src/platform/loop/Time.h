#pragma once

namespace qv {

// Frame times are floats, so a due time within this of now counts as reached: 150 frames of 0.02 s are 3 s.
inline constexpr double kTimeTolerance = 1e-5;

// Frame and physics time, written by the engine's tick and read by every behaviour.
class Time {
public:
    static inline float time = 0;       // scaled seconds since start; frozen while timeScale is 0
    static inline float deltaTime = 0;  // scaled frame time; the fixed step inside FixedUpdate
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0;
    static inline float timeScale = 1;
    static inline float unscaledTime = 0;  // keeps running while the game is paused
    static inline float unscaledDeltaTime = 0;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline long frameCount = 0;
    static inline bool inFixedTimeStep = false;
    // Exact clocks behind time and unscaledTime; delayed calls and waits compare against these.
    static inline double timeExact = 0;
    static inline double unscaledTimeExact = 0;

    static void Reset() {
        time = deltaTime = fixedTime = unscaledTime = unscaledDeltaTime = 0;
        timeExact = unscaledTimeExact = 0;
        fixedDeltaTime = 0.02f;
        timeScale = 1;
        frameCount = 0;
        inFixedTimeStep = false;
    }
};

}  // namespace qv
