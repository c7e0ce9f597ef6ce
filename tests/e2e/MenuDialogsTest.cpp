#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/HeadlessPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeedCoins = 1000;
constexpr int kBoxPrice = 500;

// The dialogs and the mystery box page of the shipped game scene, played by the headless program the way a
// player reaches them: from the menu's buttons, the back key and taps. Sessions share one store, so what
// a session saves is what the next one starts with.
class MenuDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-dialogs-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory / "store");
        SeedPlayer();
    }
    void TearDown() override { fs::remove_all(directory); }

    // A player past the tutorial and the first-run bonus, with coins for one mystery box.
    void SeedPlayer() const { qv::testing::SeedReturningPlayer(directory / "store", {.coins = kSeedCoins}); }
    nlohmann::json Play(const std::string& script) const { return qv::testing::PlayHeadless(directory, script); }
    static const nlohmann::json& Hub(const nlohmann::json& report, std::size_t dump) {
        return report["dumps"][dump]["items"]["Modules"];
    }

    fs::path directory;
};

TEST_F(MenuDialogs, SettingsChosenInTheDialogAndTheLanguageListSurviveARestart) {
    const nlohmann::json first = Play(
        "wait 1.5\nclick Settings\nwait 0.4\nclick ButtonLevelEffect\nclick ButtonBGMusic\n"
        "click ButtonLanguage\nwait 0.4\nclick ItemJP\nwait 0.4\nclick ButtonClose\n"
        "wait 0.5\ndump Modules\n");
    ASSERT_EQ(first["dumps"].size(), 1u) << first.dump();
    EXPECT_EQ(Hub(first, 0)["reducedEffect"], 2) << "High is followed by Low";
    EXPECT_EQ(Hub(first, 0)["volumeBackground"], 0);
    EXPECT_EQ(Hub(first, 0)["indexLanguage"], 7);

    const nlohmann::json restarted = Play("wait 1\ndump Modules\n");
    ASSERT_EQ(restarted["dumps"].size(), 1u) << restarted.dump();
    EXPECT_EQ(Hub(restarted, 0)["reducedEffect"], 2);
    EXPECT_EQ(Hub(restarted, 0)["volumeBackground"], 0);
    EXPECT_EQ(Hub(restarted, 0)["indexLanguage"], 7);
}

// The back key pauses the run; the run stands still while the pause dialog is up and goes on only after the
// countdown of three seconds that closing it starts.
TEST_F(MenuDialogs, APausedRunStandsStillUntilTheResumeCountdownEnds) {
    const nlohmann::json report = Play(
        "wait 1.5\ntap\nwait 3.5\nkey escape\nwait 0.5\ndump Modules\nwait 1\ndump Modules\n"
        "click ButtonResume\nwait 2\ndump Modules\nwait 2\ndump Modules\n");
    ASSERT_EQ(report["dumps"].size(), 4u) << report.dump();
    const float pausedAt = Hub(report, 0)["scorePlayer"];
    EXPECT_GT(pausedAt, 0);
    EXPECT_EQ(Hub(report, 1)["scorePlayer"], pausedAt) << "paused";
    EXPECT_EQ(Hub(report, 2)["scorePlayer"], pausedAt) << "still counting down";
    EXPECT_GT(Hub(report, 3)["scorePlayer"].get<float>(), pausedAt) << "running again";
    EXPECT_EQ(Hub(report, 3)["statusGame"], Hub(report, 0)["statusGame"]);
}

// Each press of the back key in a run does one thing: a pause, then a resume, then a pause again that holds
// the run as the first one did.
TEST_F(MenuDialogs, TheBackKeyPausesARunEveryTime) {
    const nlohmann::json report = Play(
        "wait 1.5\ntap\nwait 3.5\nkey escape\nwait 0.5\nkey escape\nwait 4\n"
        "key escape\nwait 0.5\ndump Modules\nwait 4\ndump Modules\n");
    ASSERT_EQ(report["dumps"].size(), 2u) << report.dump();
    const float pausedAt = Hub(report, 0)["scorePlayer"];
    EXPECT_GT(pausedAt, 0);
    EXPECT_EQ(Hub(report, 1)["scorePlayer"], pausedAt) << "the second pause holds the run";
    EXPECT_EQ(Hub(report, 1)["statusGame"], 2);
}

// A box bought in the shop costs its price once, opens on a tap, pays exactly one reward and then leads
// back to the shop on the next tap.
TEST_F(MenuDialogs, ABoxBoughtInTheShopIsPaidForOnceAndPaysOneReward) {
    const nlohmann::json report = Play(
        "wait 1.5\nclick ButtonShop\nwait 0.8\nclick ChestBox/ButBuy\nwait 0.5\n"
        "dump Modules\ntap\nwait 0.2\ntap\nwait 1.5\ndump Modules\ntap\nwait 0.5\n"
        "click ChestBox/ButBuy\nwait 0.3\ndump Modules\n");
    ASSERT_EQ(report["dumps"].size(), 3u) << report.dump();
    EXPECT_EQ(Hub(report, 0)["totalCoin"], kSeedCoins - kBoxPrice);

    const nlohmann::json& before = Hub(report, 0);
    const nlohmann::json& opened = Hub(report, 1);
    const int coinsWon = opened["totalCoin"].get<int>() - before["totalCoin"].get<int>();
    int rewardsPaid = coinsWon > 0 ? 1 : 0;
    EXPECT_EQ(coinsWon % 100, 0);
    for (const char* balance : {"totalKey", "totalSkis", "totalHeadStart", "totalScoreBooster"}) {
        const int gained = opened[balance].get<int>() - before[balance].get<int>();
        EXPECT_GE(gained, 0) << balance;
        if (gained > 0) ++rewardsPaid;
    }
    EXPECT_EQ(rewardsPaid, 1) << "a tap during the opening must not open a second box";
    EXPECT_EQ(opened["totalMysteryBox"], 0);
    EXPECT_EQ(Hub(report, 2)["totalCoin"], opened["totalCoin"].get<int>() - kBoxPrice)
        << "the page has led back to the shop, where the next box costs its price again";
}

}  // namespace
