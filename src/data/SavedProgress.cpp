/*
 * Moves the player's progress between the store and the static fields of Modules. LoadDataSave
 * sets the device key first, then fills the hub group by group, with a default for each value that
 * is missing or fails its check. Each save method writes the hub's current value, so the game must
 * change the hub before calling it. Text values go through the scrambled pair of SaveLoadData,
 * while the launch count, the save version and the date-time parts are plain integers in Prefs.
 */
#include "data/SavedProgress.h"

#include <array>
#include <string>

#include "core/GameServices.h"
#include "core/Languages.h"
#include "core/Modules.h"
#include "data/CountryCodes.h"
#include "data/SaveLoadData.h"
#include "data/SavedTextForms.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/loop/Random.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/Prefs.h"

namespace qv {

namespace {
using Forms = SavedTextForms;

constexpr std::string_view kLaunchCountKey = "SaveTotalUseGame";
constexpr std::string_view kVersionKey = "SaveVersionCode";
constexpr std::string_view kOldDayKey = "SaveOldDay";
// Must agree with the "5000" default that LoadSettings uses for the same value.
constexpr int kDailyInviteCoins = 5000;
constexpr int kRandomNameLimit = 1000;
// The placeholder in the hub's fbName that LoadLanguage swaps for a text of the interface.
constexpr std::string_view kNoPlayerName = "Null";

// Each call stores both copies and flushes, so a value is handed to the store as soon as it is
// saved.
void Save(std::string_view key, const std::string& value) { SaveLoadData::SaveData(key, value, true); }

// The checked value under key, or fallback when it is missing or fails the check.
std::string Load(std::string_view key, std::string_view fallback) {
    std::string value = SaveLoadData::LoadData(key, true);
    // An empty result covers a missing value, a failed check and a value saved as empty text; all
    // three give the fallback.
    return value.empty() ? std::string(fallback) : value;
}

// The fallback is text because it passes through the same parser as a stored value.
int LoadInt(std::string_view key, std::string_view fallback) { return Modules::IntParseFast(Load(key, fallback)); }

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::string RandomName(std::string_view prefix) {
    return std::string(prefix) + std::to_string(Random::Range(0, kRandomNameLimit));
}

struct DateTimePart {
    std::string_view suffix;
    // A pointer to the DateTime member, so that loading and saving walk one table and can't pair a
    // suffix with different fields.
    int DateTime::*field;
};
constexpr std::array<DateTimePart, 6> kDateTimeParts{{{"Year", &DateTime::year},
                                                      {"Month", &DateTime::month},
                                                      {"Day", &DateTime::day},
                                                      {"Hour", &DateTime::hour},
                                                      {"Minute", &DateTime::minute},
                                                      {"Second", &DateTime::second}}};
}  // namespace

void SavedProgress::CountLaunch() {
    // Read straight from Prefs, so the count does not depend on the scrambling key, which
    // LoadDataSave sets later.
    Modules::totalUseGame = Prefs::GetInt(kLaunchCountKey, 0);
    // Zero means no launch was counted before, so both reward clocks are stamped now.
    if (Modules::totalUseGame == 0) {
        SaveNewDateTime("GetSkis");
        SaveNewDateTime("GetKey");
    }
    // The cap holds the count at its maximum: 999 becomes 1000 and 1000 stays 1000. It never
    // returns to 0, so the clocks above aren't restarted by a long-used game.
    Modules::totalUseGame = std::min(Modules::totalUseGame + 1, kMaxLaunchCount);
    Prefs::SetInt(kLaunchCountKey, Modules::totalUseGame);
    Prefs::Flush();
}

void SavedProgress::LoadDataSave() {
    // Must come before the first Load: twins are decoded with this key, and under another one
    // saved values would fail the check and fall back to defaults.
    SaveLoadData::UseDeviceKey(DeviceIdentity::Identifier());
    LoadTotals();
    Modules::listHeroUnlock = Forms::SplitList(Load("SaveHeroUnlock", "001"));
    Modules::listSkisUnlock = Forms::SplitList(Load("SaveSkisUnlock", "001"));
    Modules::bonusFacebook = Load("SaveBonusFacebook", "No");
    LoadLanguage();
    LoadSettings();
    // Must run before LoadTrackPosition, which then finds the deleted track keys missing and takes
    // the start of the track.
    CheckSaveVersion();
    LoadTrackPosition();
    Modules::gameGuide = Load("SaveGameGuide", "YES");
    // Must follow LoadSettings, which reads coinMaxInvite from the store; on a new day this call
    // replaces that value with the full daily amount.
    CheckDayChange();
    LoadMissionData();
    LoadNetworkNames();
    LoadBonusWinFirst();
}

// The fallbacks are a new player's starting stock, such as 5 skis and 3 head starts. They also
// apply one by one to a value that fails its check, leaving the others as saved.
void SavedProgress::LoadTotals() {
    // The hub keeps the score as a float, but it is stored and parsed as a whole number.
    Modules::totalScore = static_cast<float>(LoadInt("SaveScore", "100"));
    Modules::totalCoin = LoadInt("SaveCoin", "0");
    Modules::totalKey = LoadInt("SaveKey", "0");
    Modules::totalSkis = LoadInt("SaveSkis", "5");
    Modules::totalHeadStart = LoadInt("SaveHeadStart", "3");
    Modules::totalScoreBooster = LoadInt("SaveScoreBooster", "0");
    Modules::codeHeroUse = Load("SaveBodyHero", "001");
    Modules::codeSkisUse = Load("SaveSkisHero", "001");
    Modules::levelUpgradeRocket = LoadInt("SaveLevelRocket", "0");
    Modules::levelUpgradePower = LoadInt("SaveLevelPower", "0");
    Modules::levelUpgradeMagnet = LoadInt("SaveLevelMagnet", "0");
    Modules::levelUpgradeXPoint = LoadInt("SaveLevelXPoint", "0");
    Modules::levelUpgradeCable = LoadInt("SaveLevelCable", "0");
    Modules::levelUpgradeSkis = LoadInt("SaveLevelSkis", "0");
}

void SavedProgress::LoadLanguage() {
    Modules::autoCheckLang = LoadInt("SaveCheckLanguage", "1");
    // While the flag is 1 the device language is tried first. Success sets the flag to 0, so later
    // launches use the saved choice; failure leaves it at 1, and the next launch tries again.
    if (Modules::autoCheckLang != 1 || !PickSystemLanguage()) {
        int index = Languages::IndexOf(Load("SaveSetLanguage", "EN"));
        // An unknown saved code falls back to the first column.
        if (index < 0) index = 0;
        // A language that isn't supported leaves indexLanguage as it was, and the next check turns
        // a negative leftover into 0.
        if (Languages::listSupport[static_cast<std::size_t>(index)]) Modules::indexLanguage = index;
    }
    if (Modules::indexLanguage < 0) Modules::indexLanguage = 0;
    // Done last, when the language index is settled, because the replacement is an interface text.
    if (Modules::fbName == kNoPlayerName) Modules::fbName = Services().texts->Text("topNoName");
}

bool SavedProgress::PickSystemLanguage() {
    // Goes from language to code to column: "ja" gives "JP", which is then looked up among the
    // game's languages.
    const int index = Languages::IndexOf(CountryCodes::ToCountryCode(DeviceLanguage::Code()));
    if (index < 0 || !Languages::listSupport[static_cast<std::size_t>(index)]) return false;
    Modules::indexLanguage = index;
    // Cleared before SaveCheckLanguage, which writes the hub's value.
    Modules::autoCheckLang = 0;
    SaveCheckLanguage();
    // Saves the chosen language together with the other settings as the hub holds them at this
    // point. LoadSettings runs afterwards and reads those values back.
    SaveSettingValue();
    return true;
}

void SavedProgress::LoadSettings() {
    Modules::volumeBackground = LoadInt("SaveSetVolumeBG", "1");
    Modules::volumeAction = LoadInt("SaveSetVolumeAT", "1");
    Modules::reducedEffect = LoadInt("SaveReducedEffect", "0");
    Modules::valueSensitivity = LoadInt("SaveSensitivity", "60");
    Modules::countryEnemy = LoadInt("SaveCountryEnemy", "1");
    Modules::curvedWorld = LoadInt("SaveCurvedWorld", "1");
    // Only the value 1 turns the effect on; any other number turns it off.
    CurvedWorld::SetEnabled(Modules::curvedWorld == 1);
    Modules::antiAliasing = LoadInt("SaveAntiAliasing", "0");
    Modules::shadingPath = LoadInt("SaveShadingPath", "0");
    // The renderer gets these two values by call, so loading them into the hub isn't enough; both
    // must be loaded before this point.
    RenderQuality::SetSamplesPerPixel(Modules::antiAliasing);
    RenderQuality::SetShading(Modules::shadingPath);
    Modules::reminderOn = LoadInt("SaveReminder", "1");
    Modules::clickRate = LoadInt("SaveRateGame", "0");
    Modules::coinMaxInvite = LoadInt("SaveCheckInviteFB", "5000");
}

// A new save format starts the track from its beginning; the hero's own position is kept.
void SavedProgress::CheckSaveVersion() {
    // A store with no version reads as 0, so it is treated as an old save unless versionCode is
    // itself 0.
    if (Prefs::GetInt(kVersionKey, 0) == Modules::versionCode) return;
    Prefs::SetInt(kVersionKey, Modules::versionCode);
    // These four keys describe one place on the track and are dropped together, so that no index
    // is left pointing into a track that starts over.
    for (const std::string_view key :
         {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
        // Removes both copies, and its flush comes after the version number set above.
        SaveLoadData::DeleteVar(key);
    }
}

void SavedProgress::LoadTrackPosition() {
    Modules::indexTypeTerrain = LoadInt("SaveIndexTypeTerrain", "0");
    Modules::indexRunTerrain = LoadInt("SaveIndexRunTerrain", "0");
    // Both points are stored in the thousandths form, so this parser must stay the counterpart of
    // ThousandthsText in the save methods.
    Modules::pointRunTerrain = Forms::ParseThousandths(Load("SavePointRunTerrain", "0"));
    Modules::pointHeroTerrain = Forms::ParseThousandths(Load("SavePointHeroTerrain", "0"));
    Modules::listCodeTerrain = Load("SaveCodeRunTerrain", "");
}

void SavedProgress::CheckDayChange() {
    // The default date makes a first launch, or a date that fails its check, count as a new day.
    const std::vector<std::string> parts = Forms::SplitList(Load(kOldDayKey, "1;1;2000"));
    const auto part = [&parts](std::size_t index) {
        // A missing part counts as 0, which matches no real day, month or year.
        return index < parts.size() ? Modules::IntParseFast(parts[index]) : 0;
    };
    const DateTime today = Clock::Now();
    // Any difference counts, not just a later date: with "5;3;2024" saved, a clock showing 4 March
    // 2024 also starts a new day. The order day, month, year must match what DateText writes.
    const bool sameDay = part(0) == today.day && part(1) == today.month && part(2) == today.year;
    Modules::newMissions = Modules::newChallenge = !sameDay;
    if (sameDay) return;
    // Stored at once, so another launch on the same day leaves the missions and the invite coins
    // alone.
    Save(kOldDayKey, Forms::DateText(today));
    Modules::coinMaxInvite = kDailyInviteCoins;
    SaveCheckInviteFB();
}

void SavedProgress::LoadMissionData() {
    // Empty text stands for no data, whether nothing was saved or the check failed.
    Modules::dataMissionsUse = Load("SaveDataMissions", "");
    Modules::dataChallengeUse = Load("SaveDataChallenge", "");
    Modules::dataMissionsOld = Load("SaveDataMissionsOld", "");
    Modules::dataChallengeOld = Load("SaveDataChallengeOld", "");
}

// A name that fails the check (a space, a character outside the alphabet) is replaced, not saved.
void SavedProgress::LoadNetworkNames() {
    Modules::namePlayOnline = WithoutSpaces(Load("NetworkNamePlay", ""));
    // The generated name lives only in the hub, so a new one is drawn at each launch until
    // SaveNetworkNamePlay stores one.
    if (Modules::namePlayOnline.empty()) Modules::namePlayOnline = RandomName("Play");
    // For example, "My Room" loses its space when scrambled, so the twin decodes to six characters
    // instead of seven, the check fails and a random name is used.
    Modules::nameRoomOnline = WithoutSpaces(Load("NetworkNameRoom", ""));
    if (Modules::nameRoomOnline.empty()) Modules::nameRoomOnline = RandomName("Room");
}

void SavedProgress::LoadBonusWinFirst() {
    const std::vector<std::string> parts = Forms::SplitList(Load("SaveBonusWinFirst", "0;0;0"));
    const auto part = [&parts](std::size_t index) {
        // A list that is too short gives 0 for the absent numbers: "2;5" leaves totalWin at 0.
        return index < parts.size() ? Modules::IntParseFast(parts[index]) : 0;
    };
    Modules::bonusFirst = part(0);
    Modules::bonusWin = part(1);
    Modules::totalWin = part(2);
}

// The score is a float in the hub, so it takes CountText instead of IntegerText; LoadTotals reads
// the result back as an integer.
void SavedProgress::SaveScore() { Save("SaveScore", Forms::CountText(Modules::totalScore)); }
void SavedProgress::SaveCoin() { Save("SaveCoin", Forms::IntegerText(Modules::totalCoin)); }
void SavedProgress::SaveKey() { Save("SaveKey", Forms::IntegerText(Modules::totalKey)); }
void SavedProgress::SaveSkis() { Save("SaveSkis", Forms::IntegerText(Modules::totalSkis)); }
void SavedProgress::SaveHeadStart() { Save("SaveHeadStart", Forms::IntegerText(Modules::totalHeadStart)); }
void SavedProgress::SaveScoreBooster() { Save("SaveScoreBooster", Forms::IntegerText(Modules::totalScoreBooster)); }
// Codes are saved as the text they are, which keeps leading zeros such as those in "001".
void SavedProgress::SaveBodyHero() { Save("SaveBodyHero", Modules::codeHeroUse); }
void SavedProgress::SaveSkisHero() { Save("SaveSkisHero", Modules::codeSkisUse); }
void SavedProgress::SaveLevelRocket() { Save("SaveLevelRocket", Forms::IntegerText(Modules::levelUpgradeRocket)); }
void SavedProgress::SaveLevelPower() { Save("SaveLevelPower", Forms::IntegerText(Modules::levelUpgradePower)); }
void SavedProgress::SaveLevelMagnet() { Save("SaveLevelMagnet", Forms::IntegerText(Modules::levelUpgradeMagnet)); }
void SavedProgress::SaveLevelXPoint() { Save("SaveLevelXPoint", Forms::IntegerText(Modules::levelUpgradeXPoint)); }
void SavedProgress::SaveLevelCable() { Save("SaveLevelCable", Forms::IntegerText(Modules::levelUpgradeCable)); }
void SavedProgress::SaveLevelSkis() { Save("SaveLevelSkis", Forms::IntegerText(Modules::levelUpgradeSkis)); }
// ListText must write the form that SplitList reads in LoadDataSave.
void SavedProgress::SaveListHeroUnlock() { Save("SaveHeroUnlock", Forms::ListText(Modules::listHeroUnlock)); }
void SavedProgress::SaveListSkisUnlock() { Save("SaveSkisUnlock", Forms::ListText(Modules::listSkisUnlock)); }
void SavedProgress::SaveBonusFacebook() { Save("SaveBonusFacebook", Modules::bonusFacebook); }
void SavedProgress::SaveCheckLanguage() { Save("SaveCheckLanguage", Forms::IntegerText(Modules::autoCheckLang)); }

void SavedProgress::SaveSettingValue() {
    // The cast turns a negative index into a huge number, so the single comparison below catches
    // both ends of the range and saves "EN".
    const std::size_t column = static_cast<std::size_t>(Modules::indexLanguage);
    // The short code is stored rather than the column number, so the saved choice still finds its
    // language if the columns are reordered.
    Save("SaveSetLanguage", std::string(column < Languages::kColumns ? Languages::listLangShort[column] : "EN"));
    Save("SaveSetVolumeBG", Forms::IntegerText(Modules::volumeBackground));
    Save("SaveSetVolumeAT", Forms::IntegerText(Modules::volumeAction));
    Save("SaveReducedEffect", Forms::IntegerText(Modules::reducedEffect));
    Save("SaveSkyEffect", Forms::IntegerText(Modules::skyEffect));
    Save("SaveSensitivity", Forms::IntegerText(Modules::valueSensitivity));
    Save("SaveCountryEnemy", Forms::IntegerText(Modules::countryEnemy));
    Save("SaveCurvedWorld", Forms::IntegerText(Modules::curvedWorld));
    Save("SaveAntiAliasing", Forms::IntegerText(Modules::antiAliasing));
    Save("SaveShadingPath", Forms::IntegerText(Modules::shadingPath));
    Save("SaveReminder", Forms::IntegerText(Modules::reminderOn));
}

void SavedProgress::SaveRateGame() { Save("SaveRateGame", Forms::IntegerText(Modules::clickRate)); }
// Called by CheckDayChange after it refills the amount, so the stored value follows the new day.
void SavedProgress::SaveCheckInviteFB() { Save("SaveCheckInviteFB", Forms::IntegerText(Modules::coinMaxInvite)); }
void SavedProgress::SaveIndexTypeTerrain() {
    Save("SaveIndexTypeTerrain", Forms::IntegerText(Modules::indexTypeTerrain));
}
void SavedProgress::SaveIndexRunTerrain() { Save("SaveIndexRunTerrain", Forms::IntegerText(Modules::indexRunTerrain)); }
void SavedProgress::SavePointRunTerrain() {
    Save("SavePointRunTerrain", Forms::ThousandthsText(Modules::pointRunTerrain));
}
void SavedProgress::SavePointHeroTerrain() {
    Save("SavePointHeroTerrain", Forms::ThousandthsText(Modules::pointHeroTerrain));
}
// Stored unchanged, so the list must use only characters of the scrambling alphabet; otherwise it
// loads as empty.
void SavedProgress::SaveCodeRunTerrain() { Save("SaveCodeRunTerrain", Modules::listCodeTerrain); }
void SavedProgress::SaveGameGuide() { Save("SaveGameGuide", Modules::gameGuide); }
void SavedProgress::SaveDataMissions() { Save("SaveDataMissions", Modules::dataMissionsUse); }
void SavedProgress::SaveDataChallenge() { Save("SaveDataChallenge", Modules::dataChallengeUse); }
void SavedProgress::SaveDataMissionsOld() { Save("SaveDataMissionsOld", Modules::dataMissionsOld); }
void SavedProgress::SaveDataChallengeOld() { Save("SaveDataChallengeOld", Modules::dataChallengeOld); }
void SavedProgress::SaveNetworkNamePlay() { Save("NetworkNamePlay", Modules::namePlayOnline); }
void SavedProgress::SaveNetworkNameRoom() { Save("NetworkNameRoom", Modules::nameRoomOnline); }

void SavedProgress::SaveBonusWinFirst() {
    // The order is fixed by the indexes in LoadBonusWinFirst: values 1, 4 and 9 are saved as
    // "1;4;9".
    Save("SaveBonusWinFirst", Forms::IntegerText(Modules::bonusFirst) + ";" + Forms::IntegerText(Modules::bonusWin) +
                                  ";" + Forms::IntegerText(Modules::totalWin));
}

DateTime SavedProgress::LoadOldDateTime(std::string_view firstSave) {
    // The clock is read once, so that all parts filled in from now belong to the same moment.
    const DateTime now = Clock::Now();
    DateTime saved;
    for (const DateTimePart& part : kDateTimeParts) {
        // If nothing was saved under this prefix the result is the current time, so a caller
        // measuring elapsed time from it starts near zero.
        saved.*part.field = Prefs::GetInt(std::string(firstSave) + std::string(part.suffix), now.*part.field);
    }
    return saved;
}

void SavedProgress::SaveNewDateTime(std::string_view firstSave) {
    // One reading serves all six parts; separate readings could straddle a minute or midnight and
    // store a time that never was.
    const DateTime now = Clock::Now();
    for (const DateTimePart& part : kDateTimeParts) {
        Prefs::SetInt(std::string(firstSave) + std::string(part.suffix), now.*part.field);
    }
    // Flushed once after the loop, since the six parts make up one value.
    Prefs::Flush();
}

}  // namespace qv
