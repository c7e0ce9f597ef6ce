#pragma once

namespace qv {

// The one rule for adding to a saved balance (coins, keys, hoverboards, head starts, score boosters): the
// sum saturates at kMaxBalance instead of wrapping, so no banking, reward or pick-up can turn a full balance
// negative. Nine digits fit every counter label, and two full balances still add up inside an int.
class Balances {
public:
    static constexpr int kMaxBalance = 999'999'999;
    // The highest price a catalog may ask, far below the cap, so a price read back from its label fits.
    static constexpr int kMaxPrice = 100'000'000;

    // balance + amount, held at kMaxBalance (a balance a store already held above it stays as it is); a
    // negative amount is no addition and changes nothing.
    static int Added(int balance, int amount);
    // The same, held at limit too: the most of an item one may own.
    static int Added(int balance, int amount, int limit);
    static void Add(int& balance, int amount) { balance = Added(balance, amount); }
};

}  // namespace qv
