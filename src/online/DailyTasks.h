#pragma once

#include <string>
#include <string_view>

#include "core/ServiceInterfaces.h"

namespace qv {

// The day's mission and challenge during a run: prepared at every run reset, counted by the hero's pick-ups,
// shown on the heads-up display panels and paid when completed.
class DailyTasks final : public RunGoals {
public:
    // Reward kinds, the index into listIconBonus.
    enum Bonus { coins = 0, keys = 1, hoverboards = 2, headStarts = 3, scoreBoosters = 4 };
    static constexpr int kMinCoinBonus = 100;
    static constexpr float kChallengePanelSeconds = 2;
    static constexpr float kBonusPanelSeconds = 3;

    void ResetMissions() override;
    void ResetChallenge() override;
    void CountMissionItem() override;
    void CountChallengeLetter(const std::string& valueChallenge, int indexChallenge) override;
    int PayBonus(int indexBonus, std::string_view title, int valueBonus) override {
        return BonusMissionsChallenge(indexBonus, title, valueBonus);
    }

    static void UpdateValueMissions();
    static void UpdateValueChallenge();
    // Pays the reward and shows it on panelBonus; returns the amount paid (coins are rounded to hundreds).
    static int BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus);
    // The coins a reward amount pays: at least 100, rounded to the nearest hundred, halves to even.
    static int CoinBonus(int valueBonus);
    // Entry index of a hub list of pictures, or empty text when there is none.
    static std::string IconAt(int index);
    static std::string MissionIconAt(int index);
};

}  // namespace qv
