#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "data/SavedProgress.h"
#include "e2e/HeadlessPlayer.h"
#include "platform/object/Assets.h"
#include "platform/store/Prefs.h"

namespace {

namespace fs = std::filesystem;

// The game in a real X window (Xvfb), played by synthetic mouse and key events as a person plays it.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-window-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory / "store");
    }
    void TearDown() override { fs::remove_all(directory); }

    static bool XvfbStarts() { return std::system("xvfb-run -a true > /dev/null 2>&1") == 0; }

    // A returning player with no keys, whose best score any run beats: a crash ends the run and saves it.
    void SeedPlayer() const { qv::testing::SeedReturningPlayer(directory / "store", {.keys = 0, .bestScore = 1}); }
    float SavedBestScore() const {
        qv::Assets::SetRoot(std::string(QV_SOURCE_DIR) + "/assets");
        EXPECT_TRUE(qv::Prefs::Open(directory / "store"));
        qv::SaveLoadData::LoadDefaultKey();
        qv::SavedProgress::LoadDataSave();
        const float best = qv::Modules::totalScore;
        qv::Prefs::Close();
        qv::Modules::RestoreAll();
        return best;
    }

    fs::path directory;
};

TEST_F(Window, AMouseTapAndKeysPlayFromTheMenuThroughARunToACrash) {
    if (!XvfbStarts()) GTEST_SKIP() << "Xvfb cannot start here (xvfb-run -a failed): the window test needs an X server";
    SeedPlayer();
    // The loading screen, the menu, a click on "tap to play", a lane change by key; standing in a lane the
    // hero meets an obstacle, the offer counts down with no keys to pay and the run ends.
    const fs::path script = directory / "play.sh";
    std::ofstream(script) << "set -e\n"
                          << std::string(QV_GAME_BINARY) << " --assets " << QV_SOURCE_DIR << "/assets --data-dir "
                          << (directory / "store").string() << " --seconds 30 > " << (directory / "game.log").string()
                          << " 2>&1 &\n"
                          << "game=$!\n"
                          << "w=$(timeout 60 xdotool search --sync --name '^Quorvex$' | head -1)\n"
                          << "xdotool windowfocus --sync \"$w\" || true\n"
                          << "sleep 7\n"
                          << "xdotool mousemove --window \"$w\" 240 400 click 1\n"
                          << "sleep 3\n"
                          << "xdotool key --window \"$w\" Left\n"
                          << "wait $game\n";
    const std::string command =
        "env -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null timeout 120 xvfb-run -a -s '-screen 0 480x800x24' sh " +
        script.string() + " > " + (directory / "xvfb.log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(directory / "game.log");
    const std::string said{std::istreambuf_iterator<char>(log), {}};
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_GT(SavedBestScore(), 1.0f) << "the run ended and its score was saved\n" << said;
}

}  // namespace
