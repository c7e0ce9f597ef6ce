#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "e2e/HeadlessPlayer.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/object/Assets.h"
#include "platform/store/Prefs.h"

namespace {

namespace fs = std::filesystem;

// Runs after runs, each crashing and banking its coins and best score, in the shipped game.
constexpr const char* kSavingSession =
    "wait 1.5\ntap\nwait 7\nclick Backdrop\nwait 1.5\nclick Play\nwait 8\nclick Backdrop\nwait 1.5\nclick Home\n";

// What the store holds after a launch: the twins of every scrambled value agree, and the monotonic values.
struct StoreState {
    int launches = 0;
    float bestScore = 0;
    std::size_t disagreeingTwins = 0;
};

StoreState ReadStore(const fs::path& folder) {
    StoreState state;
    EXPECT_TRUE(qv::Prefs::Open(folder));
    qv::SaveLoadData::UseDeviceKey(qv::DeviceIdentity::Identifier());
    for (const char* key :
         {"SaveScore", "SaveCoin", "SaveKey", "SaveOldDay", "SaveCheckInviteFB", "SaveSetLanguage",
          "SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointHeroTerrain", "SaveCodeRunTerrain"}) {
        const bool stored = !qv::Prefs::GetString(key).empty();
        if (stored && qv::SaveLoadData::LoadData(key, true).empty()) ++state.disagreeingTwins;
    }
    state.launches = qv::Prefs::GetInt("SaveTotalUseGame");
    state.bestScore = static_cast<float>(qv::Modules::IntParseFast(qv::SaveLoadData::LoadData("SaveScore", true)));
    qv::Prefs::Close();
    return state;
}

// Starts the game and kills it with SIGKILL after the given time; true when it was still running then.
bool LaunchAndKill(const fs::path& store, const fs::path& script, std::chrono::milliseconds after) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        const std::string assets = std::string(QV_SOURCE_DIR) + "/assets";
        std::freopen("/dev/null", "w", stderr);
        execl(QV_GAME_BINARY, QV_GAME_BINARY, "--headless", "--assets", assets.c_str(), "--data-dir", store.c_str(),
              "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(after);
    const bool running = kill(child, SIGKILL) == 0;
    int status = 0;
    waitpid(child, &status, 0);
    return running;
}

int Rounds() {
    const char* rounds = std::getenv("QV_KILL_ROUNDS");
    return rounds != nullptr && *rounds != '\0' ? std::atoi(rounds) : 12;
}

// The game killed at random moments of a session that saves as it plays: every launch that got as far as
// counting itself is counted, the best score never goes back, twins always agree, and the next launch loads.
TEST(KilledWhileSaving, LosesNoCompletedSaveAndTheNextLaunchLoads) {
    const fs::path folder = fs::temp_directory_path() / ("quorvex-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "store");
    std::ofstream(folder / "session.txt") << kSavingSession;
    qv::Assets::SetRoot(std::string(QV_SOURCE_DIR) + "/assets");
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> moment(100, 10000);
    qv::testing::SeedReturningPlayer(folder / "store");
    StoreState before = ReadStore(folder / "store");
    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        LaunchAndKill(folder / "store", folder / "session.txt", std::chrono::milliseconds(moment(random)));
        const StoreState after = ReadStore(folder / "store");
        EXPECT_EQ(after.disagreeingTwins, 0u);
        EXPECT_GE(after.launches, before.launches);
        EXPECT_LE(after.launches, before.launches + 1);
        EXPECT_GE(after.bestScore, before.bestScore);
        before = after;
    }
    const std::string command = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " + std::string(QV_GAME_BINARY) +
                                " --headless --assets " + QV_SOURCE_DIR + "/assets --data-dir " +
                                (folder / "store").string() + " --seconds 3 > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "the launch after the last kill loads";
    EXPECT_EQ(ReadStore(folder / "store").launches, before.launches + 1);
    fs::remove_all(folder);
}

}  // namespace
