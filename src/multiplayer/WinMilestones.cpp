/*
 * Finds which win milestones have been reached and adds up the coins of those not yet paid.
 */
#include "multiplayer/WinMilestones.h"

#include <array>

namespace qv {

namespace {
struct Milestone {
    int wins;
    int coins;  // paid for this milestone alone
};
// Must stay in ascending order, as the search stops at the first milestone not reached.
constexpr std::array<Milestone, 3> kMilestones{{{3, 1000}, {10, 5000}, {30, 10000}}};
}  // namespace

std::optional<WinMilestones::Payment> WinMilestones::For(int totalWin, int bonusWin) {
    int reached = 0;
    while (reached < static_cast<int>(kMilestones.size()) && totalWin >= kMilestones[reached].wins) ++reached;
    if (reached <= bonusWin) return std::nullopt;
    int coins = 0;
    // With 30 wins and bonusWin at 1 this adds 5000 and 10000, paying 15000.
    for (int index = bonusWin; index < reached; ++index) coins += kMilestones[index].coins;
    return Payment{coins, reached, kMilestones[reached - 1].wins};
}

}  // namespace qv
