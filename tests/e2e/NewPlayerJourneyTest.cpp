/*
 * Runs the built game several times in a row on one store directory and one local service, and
 * checks the JSON report that each launch leaves. A script constant says what a launch taps and
 * when it dumps its state; Play runs it and returns the parsed report. The test picks dumps by
 * number, so the dump commands in a script and the indexes in the test have to change together.
 * The launches build on each other: coins, key and tasks gained in one are the starting balances
 * of the next, so their order is fixed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "ServiceProcess.h"

namespace {

namespace fs = std::filesystem;

// Compared whole with the game's stored text, so it must equal the service's entry character for
// character. Its 10 is the count the dialog shows as x10, and its 300 is the payout held in
// kMissionCoins.
constexpr const char* kDaysMission = "M01;CollectItems;0;10;0;300";
constexpr const char* kDaysChallenge = "C03;CollectLetters;COIN;2;1,4";
constexpr int kMissionCoins = 300;
constexpr int kFirstRunBonus = 5000;
constexpr int kBoxPrice = 500;
constexpr int kNewPlayerHeadStarts = 3;

// The first launch, paced to the wall clock (--audio-device) as the free key's cooldown is counted on the
// calendar clock from the first launch: the menu with the day's tasks taken, the missions dialog, the key
// dialog's view pressed too early and again after its 15 s, the video watched.
constexpr const char* kFirstLaunch =
    "wait 4\ndump Modules\nclick ButtonMissions\nwait 1\nscreenshot missions.png\n"
    "dump Dialogs/MissionsBox/MessageBox/Panel/Content/NumRequire "
    "Dialogs/MissionsBox/MessageBox/Panel/ApplyCancel/Text\n"
    "click Close\nwait 1\nclick Keys\nwait 1\nclick ButtonView\nwait 1\ndump Modules\n"
    "wait 15\nclick ButtonView\nwait 1\nscreenshot rewarded.png\nwait 6\ndump Modules\n"
    "click ButtonClose\nwait 2.5\nscreenshot key-paid.png\n";
// The first run, played from the script on the seeded track: each move the tutorial asks for, the head start
// from the item bar; then nobody steers, the run crashes, the key pays the revival, the next crash is declined
// and the first-run bonus taken. The launch's second run, declined at its crash, brings the interstitial.
constexpr const char* kFirstRunLaunch =
    "wait 4\ntap\nwait 5\nswipe left\nwait 1\nswipe right\nwait 1\nswipe up\nwait 1.5\nswipe down\nwait 1.5\n"
    "doubletap\nwait 1.5\nclick headStart\nwait 2\ndump Modules\n"
    "wait 17\ndump Modules Dialogs\nclick ButtonSaveMe\nwait 2\ndump Modules\n"
    "wait 4\nclick Backdrop\nwait 1.5\nscreenshot first-run-bonus.png\nclick ButtonClose\nwait 1.5\ntap\nwait 3\n"
    "dump Modules AdCard\nclick Home\nwait 2\ntap\nwait 10\ndump Dialogs AdCard\n"
    "click Backdrop\nwait 0.5\ndump AdCard\nscreenshot interstitial.png\n";
// The bot runs the seeded track: the challenge's letters are picked up by 40 s, the mission's tenth item at 68 s,
// and the reward banner shows for 3 s.
constexpr const char* kMissionLaunch =
    "wait 69.5\nscreenshot mission-paid.png\ndump Modules MainGame/Interface/Play/PanelBonus\n"
    "wait 4\ndump MainGame/Interface/Play/PanelBonus\n";
// A mystery box bought in the shop and opened with a tap.
constexpr const char* kBoxLaunch =
    "wait 4\ndump Modules\nclick ButtonShop\nwait 0.8\nclick TabBuyItems\nwait 0.3\nclick ChestBox/ButBuy\n"
    "wait 0.5\ndump Modules\ntap\nwait 2\nscreenshot box-opened.png\ndump Modules\ntap\nwait 0.5\n";
// The first dump reads what the store kept, before the tap; the second reads the run that the tap
// starts.
constexpr const char* kNextLaunch = "wait 4\ndump Modules\ntap\nwait 4.5\ndump Modules\n";

// A new player's first days with the shipped game, from a fresh store (never --returning-player), against a
// quorvex-service of its own, over several launches on the same store; each step is read off the report.
class NewPlayerJourney : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time apart, and the first removal
    // clears what an earlier process with the same id may have left. The store has to start empty,
    // or the tutorial and the zero balances checked below would not appear.
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-journey-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory / "store");
    }
    void TearDown() override { fs::remove_all(directory); }

    // Blocks until the game exits. The offscreen and null drivers do without a display or sound
    // device, and LANGUAGE=en fixes the label texts the test compares, such as Cancel. A hung game
    // is ended after 300 seconds, which gives a nonzero status.
    nlohmann::json Play(const std::string& serviceUrl, const std::string& flags, const std::string& script) const {
        const fs::path file = directory / "script.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the game opens it.
        std::ofstream(file) << script;
        const fs::path reportFile = directory / "r.json";
        // All launches write to the same report path. Without this removal, a launch that wrote
        // nothing would be judged by the report of the launch before it.
        fs::remove(reportFile);
        const std::string command = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LANGUAGE=en timeout 300 " +
                                    std::string(QV_GAME_BINARY) + " --headless " + flags + " --assets " +
                                    QV_SOURCE_DIR + "/assets --data-dir " + (directory / "store").string() +
                                    " --service-url " + serviceUrl + " --script " + file.string() + " --output " +
                                    directory.string() + " --report " + reportFile.string() + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream report(reportFile);
        // Parsing throws when the report is absent or is not JSON, which fails the test here. A
        // readable report from a game that exited with an error is still returned, with its error
        // list printed.
        const nlohmann::json parsed = nlohmann::json::parse(report);
        EXPECT_EQ(status, 0) << script << parsed["errors"];
        return parsed;
    }
    // QV_E2E_PICTURES=DIR keeps the pictures of the journey.
    void KeepPictures(std::initializer_list<const char*> names) const {
        // The pictures are checked for existence even when the variable is unset; only the copying
        // depends on it. Copying must happen before TearDown deletes the directory, and the target
        // directory must already exist, as copy_file creates none.
        const char* keep = std::getenv("QV_E2E_PICTURES");
        for (const char* name : names) {
            EXPECT_TRUE(fs::is_regular_file(directory / name)) << name;
            if (keep != nullptr && *keep != '\0')
                fs::copy_file(directory / name, fs::path(keep) / name, fs::copy_options::overwrite_existing);
        }
    }

    fs::path directory;
};

// Returns the first component of the given type as a reference into the object, so the report must
// outlive it. With no match the result is a JSON null, and indexing that with a key throws, so a
// missing component still fails the test.
const nlohmann::json& ComponentOf(const nlohmann::json& object, const std::string& type) {
    for (const nlohmann::json& component : object["components"]) {
        if (component["type"] == type) return component;
    }
    // Static, so that the returned reference stays valid after the function ends.
    static const nlohmann::json none;
    return none;
}

// Looks one level down only, so a deeper node takes one call per level, as with Reward and then
// Icon below.
const nlohmann::json& ChildOf(const nlohmann::json& object, const std::string& name) {
    for (const nlohmann::json& child : object["children"]) {
        if (child["name"] == name) return child;
    }
    static const nlohmann::json none;
    return none;
}

// The balances a mystery box may pay into.
constexpr std::array<const char*, 5> kBalances{"totalCoin", "totalKey", "totalSkis", "totalHeadStart",
                                               "totalScoreBooster"};

TEST_F(NewPlayerJourney, TakesTheTutorialTheDaysTasksAKeyForARevivalAndABoxAndKeepsThemAll) {
    // Stays in scope for all five launches, so they share one database, and is destroyed before
    // TearDown removes the directory that holds it.
    const qv::testing::ServiceProcess service(directory, (directory / "service.db").string());
    const std::string url = service.WaitUrl();
    ASSERT_FALSE(url.empty()) << "quorvex-service did not start; see " << (directory / "service.log");

    const nlohmann::json first = Play(url, "--audio-device", kFirstLaunch);
    // Stops the test on a wrong count, because indexing a const JSON array past its end is
    // undefined. The 4 is the number of dump commands in kFirstLaunch.
    ASSERT_EQ(first["dumps"].size(), 4u) << first.dump();
    // Valid for steps 0, 2 and 3; dump 1 holds the dialog's nodes and no Modules. The spelled-out
    // return type avoids copying the JSON on each call.
    const auto menu = [&first](std::size_t step) -> const nlohmann::json& {
        return first["dumps"][step]["items"]["Modules"];
    };
    EXPECT_EQ(menu(0)["gameGuide"], "YES") << "a fresh store starts with the tutorial";
    EXPECT_EQ(menu(0)["totalHeadStart"], kNewPlayerHeadStarts);
    EXPECT_EQ(menu(0)["totalCoin"], 0);
    // The service's first task of each list (assets/service/missions.json) is the day's task of a fresh database.
    EXPECT_EQ(menu(0)["dataMissionsUse"], kDaysMission) << "the day's mission was fetched and taken without a tap";
    EXPECT_EQ(menu(0)["dataChallengeUse"], kDaysChallenge) << "and so was the day's challenge";
    EXPECT_EQ(menu(0)["autoGetMissions"], false);
    EXPECT_EQ(menu(0)["autoGetChallenge"], false);
    EXPECT_EQ(menu(0)["listTextRequire"], nlohmann::json::array({"C", "O", "I", "N"}));
    const nlohmann::json& dialog = first["dumps"][1]["items"];
    EXPECT_EQ(ComponentOf(dialog["Dialogs/MissionsBox/MessageBox/Panel/Content/NumRequire"], "Label")["text"], "x10")
        << "the missions dialog shows the mission's ten items";
    EXPECT_EQ(ComponentOf(dialog["Dialogs/MissionsBox/MessageBox/Panel/ApplyCancel/Text"], "Label")["text"], "Cancel")
        << "the mission shown is the one taken";
    // By the script's waits the first press comes at about 4 + 1 + 1 + 1 = 7 s, inside the 15 s
    // cooldown, and the second at about 7 + 1 + 15 = 23 s, after it. Shortening the waits between
    // them can turn the second press into an early one too.
    EXPECT_EQ(menu(2)["totalKey"], 0) << "view pressed before the 15 s cooldown ran out pays nothing";
    EXPECT_EQ(menu(3)["totalKey"], 1) << "the video watched to its end pays one key";
    KeepPictures({"missions.png", "rewarded.png", "key-paid.png"});

    const nlohmann::json firstRun = Play(url, "--seed 7", kFirstRunLaunch);
    ASSERT_EQ(firstRun["dumps"].size(), 6u) << firstRun.dump();
    // Only dumps 0 to 3 list Modules; 4 and 5 are read directly for Dialogs and AdCard.
    const auto run = [&firstRun](std::size_t step) -> const nlohmann::json& {
        return firstRun["dumps"][step]["items"]["Modules"];
    };
    EXPECT_EQ(run(0)["gameGuide"], "NO") << "the head start from the item bar ends the tutorial";
    EXPECT_EQ(run(0)["stepGuide"], 6);
    EXPECT_EQ(run(0)["totalHeadStart"], kNewPlayerHeadStarts - 1);
    EXPECT_EQ(run(0)["useCable"], true) << "the head start rides the cable";
    EXPECT_EQ(run(0)["dataMissionsUse"], kDaysMission) << "the mission taken at the first launch was kept";
    // Taken while the offer is still open, so the key is not yet spent; the drop from 1 to 0 shows
    // in dump 2.
    const nlohmann::json& offer = firstRun["dumps"][1]["items"]["Dialogs"];
    EXPECT_EQ(offer["saveMe"]["shown"], true) << "the unsteered run crashed and the save-me offer is up";
    EXPECT_EQ(offer["totalKey"], 1);
    EXPECT_GT(run(1)["scorePlayer"].get<float>(), run(0)["scorePlayer"].get<float>()) << "the run scores";
    EXPECT_EQ(run(2)["totalKey"], 0) << "the earned key paid the revival";
    EXPECT_EQ(run(2)["statusGame"], 2) << "the run goes on";
    const nlohmann::json& results = run(3);
    EXPECT_EQ(results["bonusFirst"], 1) << "the first-run bonus was taken";
    // Holds because the player began with 0 coins and has spent none: a run that picked up 40
    // would leave 5040.
    EXPECT_EQ(results["totalCoin"], kFirstRunBonus + results["coinPlayer"].get<int>())
        << "the bonus and the run's coins are banked";
    EXPECT_GT(results["totalScore"].get<float>(), 0) << "the first scored run is the best score";
    EXPECT_EQ(firstRun["dumps"][3]["items"]["AdCard"]["active"], false) << "no interstitial after the first run";
    EXPECT_EQ(firstRun["dumps"][4]["items"]["Dialogs"]["saveMe"]["shown"], true) << "the second run crashed";
    // The card is still hidden while the offer is up; it shows in the next dump, half a second
    // after the offer is declined.
    EXPECT_EQ(firstRun["dumps"][4]["items"]["AdCard"]["active"], false);
    EXPECT_EQ(firstRun["dumps"][5]["items"]["AdCard"]["active"], true) << "an interstitial after the second run";
    KeepPictures({"first-run-bonus.png", "interstitial.png"});

    // Read after the first run but before that launch's second one, so the sum checked below also
    // relies on nothing else adding coins in between.
    const int coinsBeforeMission = results["totalCoin"];
    const nlohmann::json mission = Play(url, "--autoplay --seed 7", kMissionLaunch);
    ASSERT_EQ(mission["dumps"].size(), 2u) << mission.dump();
    // Dumped at 69.5 s, which is 1.5 s after the tenth item at 68 s and within the banner's 3 s.
    // The second dump, 4 s later at 73.5 s, falls after the banner's end at about 71 s.
    const nlohmann::json& paid = mission["dumps"][0]["items"]["Modules"];
    EXPECT_EQ(paid["statusGame"], 2) << "the bot is still running";
    EXPECT_GE(paid["runItemMissions"].get<int>(), 10) << "the bot picked up the mission's ten items";
    EXPECT_EQ(paid["dataMissionsUse"], "") << "the mission is done";
    EXPECT_EQ(paid["dataMissionsOld"], kDaysMission);
    EXPECT_EQ(paid["dataChallengeUse"], "") << "the letters C, O, I, N were picked up too";
    EXPECT_EQ(paid["dataChallengeOld"], kDaysChallenge);
    EXPECT_EQ(paid["totalCoin"], coinsBeforeMission + kMissionCoins) << "the mission pays its coins at once";
    const nlohmann::json& banner = mission["dumps"][0]["items"]["MainGame/Interface/Play/PanelBonus"];
    const nlohmann::json& reward = ChildOf(banner, "Reward");
    EXPECT_EQ(banner["active"], true) << "the banner shows the mission's reward";
    EXPECT_EQ(ComponentOf(ChildOf(reward, "Icon"), "UiImage")["sprite"], "IconCoin");
    // The text form of kMissionCoins; the two change together.
    EXPECT_EQ(ComponentOf(ChildOf(reward, "Amount"), "Label")["text"], "x300");
    EXPECT_EQ(mission["dumps"][1]["items"]["MainGame/Interface/Play/PanelBonus"]["active"], false)
        << "the banner hides after its time and leaves the track in view";
    KeepPictures({"mission-paid.png"});

    const nlohmann::json box = Play(url, "--seed 7", kBoxLaunch);
    ASSERT_EQ(box["dumps"].size(), 3u) << box.dump();
    const auto shop = [&box](std::size_t step) -> const nlohmann::json& {
        return box["dumps"][step]["items"]["Modules"];
    };
    EXPECT_EQ(shop(0)["totalCoin"], paid["totalCoin"]) << "the mission's coins were kept";
    EXPECT_EQ(shop(0)["totalSkis"], paid["totalSkis"]) << "the challenge's hoverboards were kept";
    EXPECT_EQ(shop(0)["totalKey"], 0) << "the key spent on the revival stays spent";
    EXPECT_EQ(shop(1)["totalCoin"], shop(0)["totalCoin"].get<int>() - kBoxPrice) << "the box is paid for";
    int rewardsPaid = 0;
    // Compares with the dump taken after the price was deducted. Against shop(0), a coin reward
    // smaller than 500 would look like a loss and go uncounted.
    for (const char* balance : kBalances) rewardsPaid += shop(2)[balance] > shop(1)[balance] ? 1 : 0;
    EXPECT_EQ(rewardsPaid, 1) << "the opened box paid one reward";
    EXPECT_EQ(shop(2)["totalMysteryBox"], 0);
    KeepPictures({"box-opened.png"});

    const nlohmann::json next = Play(url, "", kNextLaunch);
    ASSERT_EQ(next["dumps"].size(), 2u) << next.dump();
    const nlohmann::json& kept = next["dumps"][0]["items"]["Modules"];
    // The reference is the last dump of the box launch, so the tap that follows it in the script
    // must not change a balance.
    for (const char* balance : kBalances) EXPECT_EQ(kept[balance], shop(2)[balance]) << balance << " was kept";
    EXPECT_EQ(kept["totalMysteryBox"], 0) << "the opened box stays opened";
    // Stays at 3 - 1 = 2 only as long as the seeded box pays into one of the other balances.
    EXPECT_EQ(kept["totalHeadStart"], kNewPlayerHeadStarts - 1);
    // The conversion drops the fraction, so a best of 1234.7 matches a stored 1234. The reference
    // is the first run's score, so no later run may have saved a higher one.
    EXPECT_EQ(kept["totalScore"], results["totalScore"].get<int>()) << "the best score was kept";
    EXPECT_EQ(kept["dataMissionsUse"], "") << "the day's mission stays done, not offered again";
    EXPECT_EQ(kept["dataMissionsOld"], kDaysMission);
    EXPECT_EQ(kept["dataChallengeUse"], "");
    const nlohmann::json& nextRun = next["dumps"][1]["items"]["Modules"];
    EXPECT_EQ(nextRun["gameGuide"], "NO") << "the tutorial stays done";
    EXPECT_EQ(nextRun["statusGame"], 2);
    EXPECT_GT(nextRun["scorePlayer"].get<float>(), 0) << "the next run scores from its start";
}

}  // namespace
