#pragma once

#include <algorithm>
#include <cmath>

namespace qv::Mathf {

inline constexpr float Clamp(float value, float low, float high) { return std::clamp(value, low, high); }
inline constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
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
    const auto lower = static_cast<long long>(floor);
    return static_cast<int>(lower % 2 == 0 ? lower : lower + 1);
}

inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace qv::Mathf
