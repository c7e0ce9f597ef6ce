/*
 * Scalar helpers for clamping, easing, rounding and angles that keep no state of their own; the
 * velocity SmoothDamp needs lives with the caller, who passes the same variable on each call.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace qv::Mathf {

// Requires low <= high, as std::clamp does.
inline constexpr float Clamp(float value, float low, float high) { return std::clamp(value, low, high); }
inline constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself once it is within reach keeps the value from stepping back and
    // forth across it.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Nearest integer; a value exactly halfway goes to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int RoundToInt(float value) {
    const double wide = value;
    const double floor = std::floor(wide);
    const double fraction = wide - floor;
    if (fraction > 0.5) return static_cast<int>(floor + 1);
    if (fraction < 0.5) return static_cast<int>(floor);
    // An exact half is decided by the parity of the lower neighbour: -2.5 has floor -3, which is
    // odd, so the result is -2.
    const auto lower = static_cast<long long>(floor);
    return static_cast<int>(lower % 2 == 0 ? lower : lower + 1);
}

// Critically damped approach of target over about smoothTime seconds, carrying velocity between calls;
// never overshoots the target.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the output has passed the target from either side: going from 0 to 10, an output
    // of 10.2 becomes 10 and the velocity 0.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

// An angle in degrees brought into (-180, 180].
inline float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    // The fmod result keeps the sign of its input, so -190 arrives here as -190 and becomes 170,
    // while -180 becomes 180.
    if (wrapped <= -180.0f) wrapped += 360.0f;
    return wrapped;
}

inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace qv::Mathf
