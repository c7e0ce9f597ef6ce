#pragma once

#include <optional>

namespace qv {

// The coin bonuses for total wins: paid on the win that reaches 3, 10 or 30 counted wins, with any earlier
// milestone not yet paid added in.
class WinMilestones {
public:
    static constexpr int kMaxCountedWins = 100;

    struct Payment {
        int coins;
        int bonusWinAfter;  // the highest milestone now paid: 1, 2 or 3
        int wins;           // the milestone's number of wins, shown in the title
    };

    // What the win that brought the count to totalWin pays, given the highest milestone paid before.
    static std::optional<Payment> For(int totalWin, int bonusWin);
};

}  // namespace qv
