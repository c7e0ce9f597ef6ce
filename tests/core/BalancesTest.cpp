/*
 * Checks a table of balance additions against the plain sum, the cap or the untouched balance,
 * then repeats two with an explicit cap as the third argument.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/Balances.h"

namespace qv::testing {
namespace {

constexpr int kTopOfInt = std::numeric_limits<int>::max();

TEST(BalancesTest, AnAdditionSaturatesAtTheCapAndNeverWraps) {
    struct Case {
        const char* what;
        int balance;
        int amount;
        int expected;
    };
    const Case cases[] = {
        {"an ordinary addition", 10, 5, 15},
        {"up to the cap", Balances::kMaxBalance - 5, 5, Balances::kMaxBalance},
        {"past the cap", Balances::kMaxBalance - 5, 6, Balances::kMaxBalance},
        {"the top of int from a stored balance stays", kTopOfInt, 1, kTopOfInt},
        {"a stored balance above the cap is not lowered", kTopOfInt - 3, kTopOfInt, kTopOfInt - 3},
        {"a negative amount is no addition", 10, -7, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(Balances::Added(c.balance, c.amount), c.expected) << c.what;
    // With a cap of 9999, 9998 + 5 would be 10003 and is held at 9999. The next call adds the top
    // of int to 3, where a plain int sum would overflow.
    EXPECT_EQ(Balances::Added(9998, 5, 9999), 9999);
    EXPECT_EQ(Balances::Added(3, kTopOfInt, 10), 10);
}

}  // namespace
}  // namespace qv::testing
