/*
 * Checks how player progress moves between the static fields of Modules and the preference store
 * across simulated launches. Each test begins with an empty in-memory store, a fixed clock and an
 * overridden language and machine id; it launches, changes Modules, saves through SavedProgress
 * and launches again to see what comes back. The fields of Modules outlive a test and the fixture
 * resets just two of them, so tests put a wrong value into a field first when they must show that
 * the load wrote it.
 */
#include "data/SavedProgress.h"

#include <gtest/gtest.h>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "frontend/texts/AllLanguages.h"
#include "frontend/texts/TableTexts.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/object/Assets.h"
#include "platform/store/Prefs.h"

namespace qv {
namespace {

constexpr DateTime kToday{2026, 3, 7, 9, 30, 0};

class SavedProgressTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Assets::SetRoot(QV_TEST_ASSETS);
        ASSERT_TRUE(AllLanguages::Load());
        // The player's default name is a text of the table, as the game's text service gives it.
        static TableTexts texts;
        // Services keeps the bare address, so the table is a static local that outlives this
        // function, and TearDownTestSuite drops the pointer again.
        Services().texts = &texts;
    }
    static void TearDownTestSuite() { Services() = GameServices{}; }
    void SetUp() override {
        Prefs::Use(KeyValueStore::OpenInMemory());
        Clock::SetFixed(kToday);
        DeviceLanguage::SetOverride("en");
        DeviceIdentity::SetMachineIdOverride("saved-progress-test-machine");
        Modules::indexLanguage = 0;
        // Differs from the "No name" that the first test expects, so a load that left the field
        // alone would be noticed.
        Modules::fbName = "Null";
    }
    // The clock, language and machine id overrides are process-wide, so they are lifted here and
    // do not reach tests outside this fixture.
    void TearDown() override {
        Prefs::Close();
        Clock::ClearFixed();
        DeviceLanguage::SetOverride(std::nullopt);
        DeviceIdentity::SetMachineIdOverride(std::nullopt);
    }

    // The launch as the loading scene runs it.
    static void Launch() {
        SavedProgress::CountLaunch();
        SavedProgress::LoadDataSave();
    }
};

TEST_F(SavedProgressTest, AFreshInstallationStartsFromTheDefaults) {
    // A leftover other than 0, so the 0 expected below can only come from the load.
    Modules::totalKey = 10;
    Launch();
    EXPECT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::autoCheckLang, 1) << "an English device maps to US, not a column";
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(Modules::countryEnemy, 1);
    EXPECT_EQ(Modules::curvedWorld, 1);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::totalUseGame, 1);
    EXPECT_EQ(Modules::fbName, "No name");
    EXPECT_EQ(Prefs::GetInt("GetKeyYear"), 2026);
    EXPECT_EQ(Prefs::GetInt("GetSkisDay"), 7);
}

TEST_F(SavedProgressTest, TheSystemLanguagePicksItsColumnOnce) {
    struct Case {
        const char* deviceLanguage;
        int column;
        int autoCheckAfter;
    };
    // A language with a column of its own turns the automatic check off (0). English and an
    // unknown code both end on column 0 and leave the check on (1).
    const Case cases[] = {{"ja", 7, 0}, {"vi", 10, 0}, {"ca", 4, 0}, {"en", 0, 1}, {"xx", 0, 1}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.deviceLanguage);
        // Opens a new empty store, so each case is a first launch; otherwise the language picked
        // for "ja" would be kept for the rest. It must run before the override below, because
        // SetUp itself sets "en".
        SetUp();
        DeviceLanguage::SetOverride(entry.deviceLanguage);
        Launch();
        EXPECT_EQ(Modules::indexLanguage, entry.column);
        EXPECT_EQ(Modules::autoCheckLang, entry.autoCheckAfter);
    }
    // Once picked, a later launch keeps the saved language whatever the system says.
    SetUp();
    DeviceLanguage::SetOverride("ja");
    Launch();
    DeviceLanguage::SetOverride("ru");
    // Wiped so that the 7 expected below has to be read from the store.
    Modules::indexLanguage = 0;
    Launch();
    EXPECT_EQ(Modules::indexLanguage, 7);
}

TEST_F(SavedProgressTest, AnUnknownSavedLanguageGivesEnglish) {
    Launch();
    // With the automatic check off, the saved code decides the language and not the system.
    SaveLoadData::SaveData("SaveCheckLanguage", "0", true);
    SaveLoadData::SaveData("SaveSetLanguage", "XX", true);
    Modules::indexLanguage = 3;
    Launch();
    EXPECT_EQ(Modules::indexLanguage, 0);
}

TEST_F(SavedProgressTest, SavedValuesComeBackAtTheNextLaunch) {
    Launch();
    Modules::totalCoin = 4321;
    Modules::totalScore = 2500.5f;  // counts round halves to even
    Modules::listSkisUnlock = {"001", "004"};
    Modules::pointRunTerrain = -12.345f;
    Modules::bonusFirst = 1;
    Modules::bonusWin = 2;
    Modules::totalWin = 7;
    SavedProgress::SaveCoin();
    SavedProgress::SaveScore();
    SavedProgress::SaveListSkisUnlock();
    SavedProgress::SavePointRunTerrain();
    SavedProgress::SaveBonusWinFirst();
    // The position is stored as a whole number of thousandths: -12.345 becomes "-12345", and the
    // load turns it back.
    EXPECT_EQ(Prefs::GetString("SavePointRunTerrain"), "-12345");
    EXPECT_EQ(Prefs::GetString("SaveScore"), "2500");

    // Without this the coin total and the list could pass on values left in memory.
    Modules::totalCoin = 0;
    Modules::listSkisUnlock.clear();
    Launch();
    EXPECT_EQ(Modules::totalCoin, 4321);
    EXPECT_EQ(Modules::totalScore, 2500.0f);
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "004"}));
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -12.345f);
    EXPECT_EQ(Modules::totalWin, 7);
    EXPECT_EQ(Modules::bonusWin, 2);
}

TEST_F(SavedProgressTest, ACoinTotalEditedInTheStoreReadsAsZero) {
    Launch();
    Modules::totalCoin = 50;
    SavedProgress::SaveCoin();
    // Writes past SaveCoin, so only this one entry changes. The next launch must give 0, neither
    // the edited 999999 nor the 50 still in Modules.
    Prefs::SetString("SaveCoin", "999999");
    Launch();
    EXPECT_EQ(Modules::totalCoin, 0);
}

TEST_F(SavedProgressTest, TheDayChangeFlagsNewTasksAndResetsTheInviteAllowance) {
    Launch();
    Modules::coinMaxInvite = 1200;
    SavedProgress::SaveCheckInviteFB();
    // A second launch on the same day raises no new tasks and keeps the reduced allowance.
    Launch();
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_EQ(Modules::coinMaxInvite, 1200);

    // One second past midnight and less than 15 hours after kToday: the calendar date counts, not
    // 24 elapsed hours.
    Clock::SetFixed({2026, 3, 8, 0, 0, 1});
    Launch();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    // The day is saved as day;month;year without leading zeros.
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "8;3;2026");
}

TEST_F(SavedProgressTest, ANetworkNameThatFailsTheCheckIsRegenerated) {
    Launch();
    Modules::namePlayOnline = "Lan Anh";
    SavedProgress::SaveNetworkNamePlay();
    Modules::nameRoomOnline = "Den";
    SavedProgress::SaveNetworkNameRoom();
    Launch();
    EXPECT_EQ(Modules::nameRoomOnline, "Den");
    // Stops the test here if nothing follows "Play", since std::stoi throws on an empty text.
    ASSERT_GT(Modules::namePlayOnline.size(), 4u);
    EXPECT_EQ(Modules::namePlayOnline.substr(0, 4), "Play");
    const int number = std::stoi(Modules::namePlayOnline.substr(4));
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 999);
}

TEST_F(SavedProgressTest, ANewSaveFormatForgetsTheTrackButNotTheHeroPosition) {
    Launch();
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 5;
    Modules::pointRunTerrain = 40.5f;
    Modules::pointHeroTerrain = 1.25f;
    Modules::listCodeTerrain = "A00;A03";
    SavedProgress::SaveIndexTypeTerrain();
    SavedProgress::SaveIndexRunTerrain();
    SavedProgress::SavePointRunTerrain();
    SavedProgress::SavePointHeroTerrain();
    SavedProgress::SaveCodeRunTerrain();
    Launch();
    EXPECT_EQ(Modules::listCodeTerrain, "A00;A03") << "same version: nothing deleted";

    // A stored version other than Modules::versionCode is what makes the next launch drop the
    // track.
    Prefs::SetInt("SaveVersionCode", 1);
    Launch();
    for (const char* key :
         {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        // The entry under the key with "mh" appended must go together with the value.
        EXPECT_FALSE(Prefs::HasKey(std::string(key) + "mh")) << key;
    }
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 1.25f);
    EXPECT_EQ(Prefs::GetInt("SaveVersionCode"), Modules::versionCode);
}

TEST_F(SavedProgressTest, TheLaunchCounterStopsAtOneThousand) {
    // One below the limit: the first count gives 1000 and the second leaves it there.
    Prefs::SetInt("SaveTotalUseGame", 999);
    SavedProgress::CountLaunch();
    EXPECT_EQ(Modules::totalUseGame, 1000);
    SavedProgress::CountLaunch();
    EXPECT_EQ(Prefs::GetInt("SaveTotalUseGame"), 1000);
    EXPECT_FALSE(Prefs::HasKey("GetKeyYear")) << "only the first launch starts the reward clocks";
}

TEST_F(SavedProgressTest, OldDateTimeDefaultsToNowPartByPart) {
    // Only the year is stored, so the month and the minute are taken from the fixed clock: 2025
    // with month 3 and minute 30.
    Prefs::SetInt("GetKeyYear", 2025);
    const DateTime old = SavedProgress::LoadOldDateTime("GetKey");
    EXPECT_EQ(old.year, 2025);
    EXPECT_EQ(old.month, kToday.month);
    EXPECT_EQ(old.minute, kToday.minute);
}

}  // namespace
}  // namespace qv
