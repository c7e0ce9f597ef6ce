#pragma once

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "data/SavedProgress.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/store/Prefs.h"

namespace qv::testing {

// What a returning player's store holds beyond the tutorial done and the first-run bonus taken.
struct ReturningPlayer {
    std::optional<int> coins;
    std::optional<int> keys;
    std::optional<float> bestScore;
};

// Writes the player into the store folder as the game saves it, so the real program loads it as its own.
inline void SeedReturningPlayer(const std::filesystem::path& store, const ReturningPlayer& player = {}) {
    ASSERT_TRUE(Prefs::Open(store));
    SaveLoadData::UseDeviceKey(DeviceIdentity::Identifier());
    Modules::gameGuide = "NO";
    SavedProgress::SaveGameGuide();
    Modules::bonusFirst = 1;
    SavedProgress::SaveBonusWinFirst();
    if (player.coins) {
        Modules::totalCoin = *player.coins;
        SavedProgress::SaveCoin();
    }
    if (player.keys) {
        Modules::totalKey = *player.keys;
        SavedProgress::SaveKey();
    }
    if (player.bestScore) {
        Modules::totalScore = *player.bestScore;
        SavedProgress::SaveScore();
    }
    Prefs::Close();
    Modules::RestoreAll();
}

}  // namespace qv::testing
