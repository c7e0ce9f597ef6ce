#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/HeadlessPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSavings = 20000;

// One session of the shipped game, from its loading screen, as a player goes through it after some days of play: a run
// that crashes and banks, an upgrade, a mystery box opened, a second character and a board bought and chosen, and a run
// with them. Each step's balances are dumped into the report.
constexpr const char* kSession =
    "wait 4\ndump Modules\ntap\nwait 7\nclick Backdrop\nwait 1.5\nclick Home\nwait 1\ndump Modules\n"
    "click ButtonShop\nwait 0.8\nclick TabUpgrades\nwait 0.3\nclick Jetpack/Elements/ButBuy\nwait 0.5\ndump Modules\n"
    "click TabBuyItems\nwait 0.3\nclick ChestBox/ButBuy\nwait 0.5\ntap\nwait 2\ndump Modules\ntap\nwait 0.5\n"
    "click Home\nwait 1\nclick ButtonHero\nwait 1.5\nclick Row002\nwait 0.5\nclick ButtonBuyHeroCoin\nwait 1.5\n"
    "dump Modules\nclick TabSkis\nwait 0.8\nclick Row002\nwait 0.5\nclick ButtonBuySkisCoin\nwait 1.5\ndump Modules\n"
    "click ButtonPlay\nwait 4.5\ndump Modules\n";

class NewPlayerSession : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-session-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory / "store");
        qv::testing::SeedReturningPlayer(directory / "store", {.coins = kSavings});
    }
    void TearDown() override { fs::remove_all(directory); }

    // From the loading screen, the game's first scene.
    nlohmann::json Play() const { return qv::testing::PlayHeadless(directory, kSession, ""); }

    fs::path directory;
};

TEST_F(NewPlayerSession, EarnsBuysOpensUnlocksAndRunsWithTheChosenCharacter) {
    const nlohmann::json report = Play();
    ASSERT_EQ(report["dumps"].size(), 7u) << report.dump();
    const auto hub = [&report](std::size_t step) -> const nlohmann::json& {
        return report["dumps"][step]["items"]["Modules"];
    };
    const auto coins = [&hub](std::size_t step) { return hub(step)["totalCoin"].get<int>(); };
    EXPECT_EQ(coins(0), kSavings);
    EXPECT_GE(coins(1), kSavings) << "the run's coins are banked";
    EXPECT_EQ(hub(2)["levelUpgradeRocket"], 1);
    EXPECT_LT(coins(2), coins(1)) << "the upgrade is paid";
    EXPECT_EQ(hub(3)["totalMysteryBox"], 0) << "the box is opened";
    const auto unlocked = [&hub](std::size_t step, const char* list) {
        const auto& codes = hub(step)[list];
        return std::find(codes.begin(), codes.end(), "002") != codes.end();
    };
    EXPECT_TRUE(unlocked(4, "listHeroUnlock"));
    EXPECT_EQ(hub(4)["codeHeroUse"], "002");
    EXPECT_TRUE(unlocked(5, "listSkisUnlock"));
    EXPECT_EQ(hub(5)["codeSkisUse"], "002");
    EXPECT_LT(coins(5), coins(3));
    EXPECT_EQ(hub(6)["statusGame"], 2) << "the next run is under way";
    EXPECT_EQ(hub(6)["mainCharacter"], "MainGame/Hero002");
}

}  // namespace
