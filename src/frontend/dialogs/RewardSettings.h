#pragma once

#include <array>
#include <string_view>

namespace qv {

// The odds of the mystery box and the free-reward cooldowns, from settings/rewards.json, read and checked on
// first use. A broken file is logged once and the built-in values stay.
class RewardSettings {
public:
    static constexpr std::string_view kSettingsFile = "settings/rewards.json";
    static constexpr std::size_t kBoxRewards = 5;
    static constexpr int kMaxCooldownSeconds = 7 * 24 * 3600;

    // Percent per reward position, adding up to 100.
    std::array<int, kBoxRewards> mysteryBoxChances{40, 20, 15, 15, 10};
    int keyCooldownSeconds = 15;
    int skisCooldownSeconds = 15;

    static const RewardSettings& Get();
    // Reads the file again; false (logged) when it is unusable, the values then stay as they were.
    static bool Reload();

    // The reward position of a draw in 0..99.
    std::size_t PositionOf(int draw) const;
    int CooldownOf(std::string_view storedTimeName) const;

private:
    static RewardSettings& Mutable();
};

}  // namespace qv
