#pragma once

#include <cstdint>
#include <random>

namespace qv {

// The engine's one uniform source. Integer ranges exclude the upper bound, float ranges include both.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static std::uint32_t seed() { return seed_; }

    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float value();

private:
    static inline std::uint32_t seed_ = 5489u;
    static inline std::mt19937 generator_{5489u};
};

}  // namespace qv
