/*
 * Draws each number from one shared 32-bit Mersenne generator, so the same seed and the same order
 * of calls repeat the same raw draws.
 */
#include "platform/loop/Random.h"

#include <limits>

namespace qv {

void Random::InitState(std::uint32_t seed) {
    seed_ = seed;
    generator_.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the distance between two ints can overflow int; Range(3, 7) has
    // span 4, draws 0 to 3 and returns 3 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uniform_int_distribution<std::uint64_t> distribution(0, span - 1);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(distribution(generator_)));
}

float Random::value() {
    // Dividing by the largest draw makes 1.0 reachable, which a [0, 1) distribution would not.
    constexpr double largest = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return static_cast<float>(static_cast<double>(generator_()) / largest);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float draw = value();
    return minInclusive + (maxInclusive - minInclusive) * draw;
}

}  // namespace qv
