#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
    std::optional<int> countryEnemy;  // 0: the run's rivals are the social network's friends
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
    if (player.countryEnemy) {
        Modules::countryEnemy = *player.countryEnemy;
        SavedProgress::SaveSettingValue();
    }
    Prefs::Close();
    Modules::RestoreAll();
}

// Plays script in the real program, headless, on the store in folder / "store", from the given scene (empty: the
// game's first scene); the run's report. A run that does not end well fails the test, with the run's errors.
inline nlohmann::json PlayHeadless(const std::filesystem::path& folder, const std::string& script,
                                   const std::string& scene = "MainGame") {
    const std::filesystem::path file = folder / "script.txt";
    const std::filesystem::path reportFile = folder / "r.json";
    std::ofstream(file) << script;
    const std::string command = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 200 " +
                                std::string(QV_GAME_BINARY) + " --headless --assets " + QV_SOURCE_DIR + "/assets" +
                                (scene.empty() ? "" : " --scene " + scene) + " --data-dir " +
                                (folder / "store").string() + " --script " + file.string() + " --report " +
                                reportFile.string() + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream reportStream(reportFile);
    const nlohmann::json report = nlohmann::json::parse(reportStream);
    EXPECT_EQ(status, 0) << script << report["errors"];
    return report;
}

}  // namespace qv::testing
