/*
 * Plays the tutorial on an empty store in one launch, then starts a second launch on the same
 * directory to see that its end was saved. The scripts decide when the game's state is dumped, and
 * Hub picks a dump by its number, so scripts and indexes change together.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/HeadlessPlayer.h"

namespace {

namespace fs = std::filesystem;

// A new player's first run from the loading screen on a fresh store: each move the prompt asks for, the
// hoverboard, then the head start from the item bar, which ends the tutorial.
constexpr const char* kTutorial =
    "wait 4\ntap\nwait 5\ndump Modules\n"
    "swipe left\nwait 1\nswipe right\nwait 1\nswipe up\nwait 1.5\nswipe down\nwait 1.5\ndoubletap\nwait 1.5\n"
    "dump Modules\nclick headStart\nwait 2\ndump Modules\nwait 3\ndump Modules\n";
// Its only dump is taken 4.5 s into the run, late enough for a score above zero.
constexpr const char* kNextLaunch = "wait 4\ntap\nwait 4.5\ndump Modules\n";

constexpr int kNewPlayerHeadStarts = 3;

class NewPlayerTutorial : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-tutorial-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory / "store");
    }
    void TearDown() override { fs::remove_all(directory); }

    nlohmann::json Play(const std::string& script) const { return qv::testing::PlayHeadless(directory, script, ""); }
    // The reference points into the report, so the report must be a named variable that outlives
    // it, and the index must be below the asserted dump count.
    static const nlohmann::json& Hub(const nlohmann::json& report, std::size_t dump) {
        return report["dumps"][dump]["items"]["Modules"];
    }

    fs::path directory;
};

TEST_F(NewPlayerTutorial, EndsThroughTheItemBarIsSavedDoneAndTheNextRunScores) {
    const nlohmann::json first = Play(kTutorial);
    ASSERT_EQ(first["dumps"].size(), 4u) << first.dump();
    EXPECT_EQ(Hub(first, 0)["gameGuide"], "YES") << "a fresh store starts with the tutorial";
    EXPECT_EQ(Hub(first, 0)["stepGuide"], 0);
    EXPECT_EQ(Hub(first, 0)["totalHeadStart"], kNewPlayerHeadStarts);
    // Four swipes and the double tap take the step from 0 to 5; the head start then makes it 6.
    EXPECT_EQ(Hub(first, 1)["stepGuide"], 5) << "every move and the hoverboard were asked for and made";
    EXPECT_EQ(Hub(first, 1)["scorePlayer"], 0) << "the tutorial scores nothing";
    const nlohmann::json& ended = Hub(first, 2);
    EXPECT_EQ(ended["gameGuide"], "NO");
    EXPECT_EQ(ended["stepGuide"], 6);
    EXPECT_EQ(ended["totalHeadStart"], kNewPlayerHeadStarts - 1);
    EXPECT_EQ(ended["useCable"], true) << "the head start rides the cable";
    // The two dumps are 3 s apart in the same run, so the score must have grown in between.
    EXPECT_GT(Hub(first, 3)["scorePlayer"].get<float>(), ended["scorePlayer"].get<float>()) << "the run scores now";

    const nlohmann::json next = Play(kNextLaunch);
    ASSERT_EQ(next["dumps"].size(), 1u) << next.dump();
    const nlohmann::json& run = Hub(next, 0);
    EXPECT_EQ(run["gameGuide"], "NO") << "the tutorial was saved done";
    EXPECT_EQ(run["totalHeadStart"], kNewPlayerHeadStarts - 1);
    EXPECT_EQ(run["statusGame"], 2);
    EXPECT_GT(run["scorePlayer"].get<float>(), 0) << "the next run scores from its start";
}

}  // namespace
