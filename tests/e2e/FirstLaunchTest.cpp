#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ServiceProcess.h"

namespace {

namespace fs = std::filesystem;

// A new player's first launch of the shipped game, from a fresh store, against a quorvex-service of its own:
// the day's mission and challenge arrive and are accepted without a tap, the missions dialog shows the mission,
// and the free-key dialog pays a key through a rewarded video once its cooldown has run out. The next launch
// spends that key on the save-me offer, and its second finished run brings an interstitial.
class FirstLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-first-launch-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory / "store");
    }
    void TearDown() override { fs::remove_all(directory); }

    nlohmann::json Play(const std::string& serviceUrl, const std::string& flags, const std::string& script) const {
        const fs::path file = directory / "script.txt";
        std::ofstream(file) << script;
        const fs::path reportFile = directory / "r.json";
        fs::remove(reportFile);
        const std::string command = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LANGUAGE=en timeout 200 " +
                                    std::string(QV_GAME_BINARY) + " --headless " + flags + " --assets " +
                                    QV_SOURCE_DIR + "/assets --data-dir " + (directory / "store").string() +
                                    " --service-url " + serviceUrl + " --script " + file.string() + " --output " +
                                    directory.string() + " --report " + reportFile.string() + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream report(reportFile);
        const nlohmann::json parsed = nlohmann::json::parse(report);
        EXPECT_EQ(status, 0) << script << parsed["errors"];
        return parsed;
    }
    void KeepPictures(std::initializer_list<const char*> names) const {
        const char* keep = std::getenv("QV_E2E_PICTURES");
        for (const char* name : names) {
            EXPECT_TRUE(fs::is_regular_file(directory / name)) << name;
            if (keep != nullptr && *keep != '\0')
                fs::copy_file(directory / name, fs::path(keep) / name, fs::copy_options::overwrite_existing);
        }
    }

    // Paced to the wall clock (--audio-device), as the cooldown is counted on the calendar clock: the menu, the
    // missions dialog, the key dialog's view pressed too early and again after its 15 s, the video watched.
    static constexpr const char* kFirstLaunch =
        "wait 4\ndump Modules\nclick ButtonMissions\nwait 1\nscreenshot missions.png\n"
        "dump Dialogs/MissionsBox/MessageBox/Panel/Content/NumRequire "
        "Dialogs/MissionsBox/MessageBox/Panel/ApplyCancel/Text\n"
        "click Close\nwait 1\nclick Keys\nwait 1\nclick ButtonView\nwait 1\ndump Modules\n"
        "wait 15\nclick ButtonView\nwait 1\nscreenshot rewarded.png\nwait 6\ndump Modules\n"
        "click ButtonClose\nwait 2.5\nscreenshot key-paid.png\n";
    // The next launch, the tutorial taken as done: the run crashes on the seeded track's first obstacle and the
    // earned key pays the revival; the next crash is declined, and so is the one of the run after, whose end
    // brings the launch's first interstitial (one every second finished run).
    static constexpr const char* kSecondLaunch =
        "wait 4\ntap\nwait 7\ndump Dialogs\nclick ButtonSaveMe\nwait 2\ndump Modules\n"
        "wait 4\nclick Backdrop\nwait 1.5\ntap\nwait 3\nclick Home\nwait 2\ntap\nwait 7\ndump AdCard\n"
        "click Backdrop\nwait 0.5\ndump AdCard\nscreenshot interstitial.png\n";

    fs::path directory;
};

const nlohmann::json& LabelOf(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& component : dump["items"][path]["components"]) {
        if (component["type"] == "Label") return component;
    }
    static const nlohmann::json none;
    return none;
}

TEST_F(FirstLaunch, TakesTheDaysTasksEarnsAKeyThatBuysARevivalAndShowsAnInterstitialEverySecondRun) {
    const qv::testing::ServiceProcess service(directory, (directory / "service.db").string());
    const std::string url = service.WaitUrl();
    ASSERT_FALSE(url.empty()) << "quorvex-service did not start; see " << (directory / "service.log");

    const nlohmann::json first = Play(url, "--audio-device", kFirstLaunch);
    ASSERT_EQ(first["dumps"].size(), 4u) << first.dump();
    const auto hub = [&first](std::size_t step) -> const nlohmann::json& {
        return first["dumps"][step]["items"]["Modules"];
    };
    // The service's first task of each list (assets/service/missions.json) is the day's task of a fresh database.
    EXPECT_EQ(hub(0)["dataMissionsUse"], "M01;CollectItems;0;10;0;300");
    EXPECT_EQ(hub(0)["dataChallengeUse"], "C03;CollectLetters;COIN;2;1,4");
    EXPECT_EQ(hub(0)["autoGetMissions"], false);
    EXPECT_EQ(hub(0)["autoGetChallenge"], false);
    EXPECT_EQ(hub(0)["listTextRequire"], nlohmann::json::array({"C", "O", "I", "N"}));
    const nlohmann::json& dialog = first["dumps"][1];
    EXPECT_EQ(LabelOf(dialog, "Dialogs/MissionsBox/MessageBox/Panel/Content/NumRequire")["text"], "x10");
    EXPECT_EQ(LabelOf(dialog, "Dialogs/MissionsBox/MessageBox/Panel/ApplyCancel/Text")["text"], "Cancel");
    EXPECT_EQ(hub(2)["totalKey"], 0) << "the cooldown had not run out";
    EXPECT_EQ(hub(3)["totalKey"], 1) << "the video watched to its end pays one key";
    KeepPictures({"missions.png", "rewarded.png", "key-paid.png"});

    const nlohmann::json second = Play(url, "--returning-player --seed 7", kSecondLaunch);
    ASSERT_EQ(second["dumps"].size(), 4u) << second.dump();
    const nlohmann::json& offer = second["dumps"][0]["items"]["Dialogs"];
    EXPECT_EQ(offer["saveMe"]["shown"], true);
    EXPECT_EQ(offer["totalKey"], 1);
    const nlohmann::json& revived = second["dumps"][1]["items"]["Modules"];
    EXPECT_EQ(revived["totalKey"], 0);
    EXPECT_EQ(revived["statusGame"], 2) << "the run goes on";
    EXPECT_EQ(revived["dataMissionsUse"], "M01;CollectItems;0;10;0;300") << "the accepted mission was saved";
    EXPECT_EQ(second["dumps"][2]["items"]["AdCard"]["active"], false) << "no interstitial after the first run";
    EXPECT_EQ(second["dumps"][3]["items"]["AdCard"]["active"], true) << "an interstitial after the second";
    KeepPictures({"interstitial.png"});
}

}  // namespace
