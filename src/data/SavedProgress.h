#pragma once

#include <string_view>

#include "platform/device/DateTime.h"

namespace qv {

// The player's progress and settings in the store: loaded into the hub once per launch, and written one value
// (or one small group) at the moment the game changes it. Every text value is saved with its scrambled twin.
class SavedProgress {
public:
    static constexpr int kMaxLaunchCount = 1000;

    // Counts this launch (at most kMaxLaunchCount); on the first one the free-reward clocks start now.
    static void CountLaunch();
    // Reads everything into the hub. Runs once per launch, after CountLaunch and before any other reader.
    static void LoadDataSave();

    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveBonusFacebook();
    static void SaveCheckLanguage();
    static void SaveSettingValue();
    static void SaveRateGame();
    static void SaveCheckInviteFB();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveNetworkNamePlay();
    static void SaveNetworkNameRoom();
    static void SaveBonusWinFirst();

    // The local date-time saved under the six keys firstSave + "Year" ... + "Second"; a part never saved is
    // the matching part of now.
    static DateTime LoadOldDateTime(std::string_view firstSave);
    static void SaveNewDateTime(std::string_view firstSave);

private:
    static void LoadTotals();
    static void LoadLanguage();
    static bool PickSystemLanguage();
    static void LoadSettings();
    static void CheckSaveVersion();
    static void LoadTrackPosition();
    static void CheckDayChange();
    static void LoadMissionData();
    static void LoadNetworkNames();
    static void LoadBonusWinFirst();
};

}  // namespace qv
