#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/HeadlessPlayer.h"

namespace {

namespace fs = std::filesystem;

// The whole loop of a run in the shipped game scene, played by the headless program through the page's
// touch path: the menu, a tap, the run, the crash, the save-me offer and what follows it.
class GameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-loop-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory / "store");
    }
    void TearDown() override { fs::remove_all(directory); }

    // A player with five keys who has finished the tutorial and had the first-run bonus.
    void SeedReturningPlayer() const { qv::testing::SeedReturningPlayer(directory / "store", {.keys = 5}); }
    nlohmann::json Play(const std::string& script) const { return qv::testing::PlayHeadless(directory, script); }
    static const nlohmann::json& Item(const nlohmann::json& report, std::size_t dump, const char* name) {
        return report["dumps"][dump]["items"][name];
    }

    fs::path directory;
};

// Standing in the middle lane the hero runs into the first obstacle there (the run is seeded), and the
// offer opens about five seconds after the camera's swing into the run; it stays for three.
constexpr const char* kUntilTheOffer = "wait 1.5\ndump Modules\ntap\nwait 7\ndump Modules Dialogs\n";

TEST_F(GameLoop, ACrashOffersARevivalAndDecliningLeadsThroughTheResultsToTheMenuAndANewRun) {
    SeedReturningPlayer();
    const nlohmann::json report = Play(std::string(kUntilTheOffer) +
                                       "click Backdrop\nwait 1.5\ndump Modules\nclick Home\nwait 1\ndump Modules\n"
                                       "tap\nwait 4.5\ndump Modules\n");
    ASSERT_EQ(report["dumps"].size(), 5u) << report.dump();
    EXPECT_EQ(Item(report, 0, "Modules")["statusGame"], 0);
    EXPECT_EQ(Item(report, 1, "Dialogs")["saveMe"]["shown"], true);
    EXPECT_EQ(Item(report, 2, "Modules")["statusGame"], 5) << "the results page is open";
    EXPECT_EQ(Item(report, 3, "Modules")["statusGame"], 0);
    EXPECT_EQ(Item(report, 4, "Modules")["statusGame"], 2);
}

TEST_F(GameLoop, PayingKeysRevivesTheRun) {
    SeedReturningPlayer();
    const nlohmann::json report = Play(std::string(kUntilTheOffer) + "click ButtonSaveMe\nwait 0.5\ndump Modules\n");
    ASSERT_EQ(report["dumps"].size(), 3u) << report.dump();
    EXPECT_EQ(Item(report, 1, "Dialogs")["saveMe"]["shown"], true);
    EXPECT_EQ(Item(report, 2, "Modules")["statusGame"], 2);
    EXPECT_EQ(Item(report, 2, "Modules")["totalKey"], 4);
    EXPECT_EQ(Item(report, 2, "Modules")["timeSaveMe"], 1);
}

TEST_F(GameLoop, AFreshInstallsFirstRunIsTheTutorial) {
    const nlohmann::json report = Play("wait 1.5\ntap\nwait 4.5\ndump Modules\ndrag left\nwait 1\ndump Modules\n");
    ASSERT_EQ(report["dumps"].size(), 2u) << report.dump();
    EXPECT_EQ(Item(report, 0, "Modules")["gameGuide"], "YES");
    EXPECT_EQ(Item(report, 0, "Modules")["stepGuide"], 0);
    EXPECT_EQ(Item(report, 1, "Modules")["stepGuide"], 1);
}

}  // namespace
