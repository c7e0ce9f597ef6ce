/*
 * Saturating addition, done in long long so that the sum cannot overflow before it is held.
 */
#include "core/Balances.h"

#include <algorithm>

namespace qv {

int Balances::Added(int balance, int amount) {
    if (amount <= 0) return balance;
    const long long sum = static_cast<long long>(balance) + amount;
    // 999,999,990 plus 20 gives 999,999,999.
    return static_cast<int>(std::min<long long>(sum, std::max(balance, kMaxBalance)));
}

int Balances::Added(int balance, int amount, int limit) { return std::min(Added(balance, amount), limit); }

}  // namespace qv
