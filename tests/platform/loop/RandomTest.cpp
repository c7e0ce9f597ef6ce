/*
 * Pins down how halves are rounded and what the random ranges may return, including that a seed
 * fixes the whole sequence. The generator is static and shared, so tests seed it with InitState
 * before drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/loop/Random.h"
#include "platform/math/Mathf.h"

namespace qv {
namespace {

TEST(RoundToInt, HalvesGoToTheEvenNeighbour) {
    const struct {
        float value;
        int expected;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2},   {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2},           {-2.5f, -2},
                 {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {0.0f, 0}, {7.0f, 7},  {1e6f + 0.5f, 1000000}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
}

TEST(Random, IntegerRangesExcludeTheUpperBound) {
    Random::InitState(42);
    std::set<int> seen;
    // With 2000 draws over four values, a value that can come up is practically certain to be in
    // the set.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty or reversed range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(Random, FloatRangesIncludeBothBoundsAndStayInside) {
    Random::InitState(7);
    for (int i = 0; i < 5000; ++i) {
        // Float arguments pick the float overload, which may return the upper bound as well.
        const float draw = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(draw, -1.0f);
        ASSERT_LE(draw, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    auto draw = [](unsigned seed) {
        // Seeding inside the lambda makes each sequence independent of what was drawn before it.
        Random::InitState(seed);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0, 1000));
        return values;
    };
    EXPECT_EQ(draw(11), draw(11));
    EXPECT_NE(draw(11), draw(12));
}

}  // namespace
}  // namespace qv
