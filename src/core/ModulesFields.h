/*
 * Holds the game's shared state as rows of macro lists, which QV_HUB_FIELDS joins into one list.
 * Whoever expands it passes a macro as X, and each row becomes whatever that macro makes of it: a
 * static member, an assignment of the initial value, or a visitor call with the field's name. One
 * new row therefore reaches all of these at once. Everything after the restores column lands
 * between braces, so a row may give several values, as in 480, 800, or none, which leaves text and
 * lists empty and pointers null.
 */
#pragma once

// The hub's fields, each declared once: X(type, name, restores, initial value...). Modules expands the list
// into its static members, and its restores, its field visit and the "Modules" dump walk the same list.
// The restores column names the resets a field takes part in (Modules::Restore):
//   kKept      only the program start sets it (the player's totals, settings, scene references);
//   kNewRun    ResetGame puts it back before each run;
//   kRevival   RebornGame puts it back after a paid revival as well;
//   kGuide     ResetGame puts it back while the first-run tutorial is pending.

#define QV_HUB_RUN_STATE(X)                                   \
    X(StatusGame, statusGame, kNewRun, StatusGame::menu)      \
    X(bool, startBonusRoad, kNewRun, false)                   \
    X(bool, runAffterDownBonus, kKept, false)                 \
    X(bool, runGameOverEffect, kNewRun | kRevival, false)     \
    X(bool, getPointFirst, kNewRun | kRevival, false)         \
    X(bool, showScorePlay, kNewRun, false)                    \
    X(bool, autoTapPlay, kKept, false)                        \
    X(std::string, nextPageOpenBox, kKept, "ShowAchievement") \
    X(bool, startViewOnline, kNewRun, false)                  \
    X(std::string, gameGuide, kKept, "YES")                   \
    X(int, stepGuide, kGuide, 0)

// Only speedGame, speedAddMoreUse and distanceEnemy change back for a new run; the other rows are
// kept from run to run. A revival restores speedAddMoreUse alone, so the hero goes on at the
// speedGame he had reached instead of dropping to 0.78. distanceEnemy starts a run at 1, and
// RebornGame sets it to 2 itself because its row lacks kRevival. rangeReborn is multiplied by
// speedGame before use, so a change to either alters how much of the track a revival clears.
#define QV_HUB_SPEEDS(X)                                \
    X(float, speedGame, kNewRun, 0.78f)                 \
    X(float, maxSpeedGame, kKept, 1.5f)                 \
    X(float, moreSpeedAni, kKept, 0)                    \
    X(float, maxSpeedAni, kKept, 1.75f)                 \
    X(float, speedSlowCollider, kKept, 0)               \
    X(float, speedAddUseRocket, kKept, 2.0f)            \
    X(float, speedAddMoreUse, kNewRun | kRevival, 1.0f) \
    X(int, distanceEnemy, kNewRun, 1)                   \
    X(int, timeFarEnemy, kKept, 5)                      \
    X(float, rangeReborn, kKept, 100)                   \
    X(float, rangeRunObj, kKept, 100)                   \
    X(float, rangeShowCoin, kKept, 50)                  \
    X(float, rangeTakeOff, kKept, 30)                   \
    X(float, rangeHireBack, kKept, 10)                  \
    X(float, timeShowChest, kKept, 1.5f)                \
    X(Vector2, KTCScenes, kKept, 480, 800)

// These rows, apart from totalScoreNow, return to their start values before a run but survive a
// revival, so coins and score keep adding up across revivals. HandleGameOver has to read
// coinPlayer and scorePlayer before the next ResetGame clears them, and should run once for each
// finished run, since it adds coinPlayer to totalCoin without zeroing it. timeSaveMe sets the
// revival price: with the initial 10 keys, three revivals in one run cost 1 + 2 + 4 = 7, and the
// fourth, at 8, is refused with 3 left.
#define QV_HUB_RUN_COUNTERS(X)          \
    X(int, coinPlayer, kNewRun, 0)      \
    X(float, scorePlayer, kNewRun, 0)   \
    X(int, xPointPlayer, kNewRun, 1)    \
    X(int, numberXpoint, kNewRun, 1)    \
    X(int, timeSaveMe, kNewRun, 0)      \
    X(int, totalMysteryBox, kNewRun, 0) \
    X(float, totalScoreNow, kKept, 0)

// The player's totals: loaded over these values at start-up.
#define QV_HUB_TOTALS(X)                \
    X(int, totalCoin, kKept, 0)         \
    X(int, totalKey, kKept, 10)         \
    X(float, totalScore, kKept, 100)    \
    X(int, totalSkis, kKept, 5)         \
    X(int, totalHeadStart, kKept, 0)    \
    X(int, totalScoreBooster, kKept, 0) \
    X(int, maxHoverboard, kKept, 9999)  \
    X(int, maxHeadstart, kKept, 10)     \
    X(int, maxScorebooster, kKept, 7)

// The flags from useSkis to useBonus are cleared both before a run and on a revival, so no
// power-up stays marked as running. allowUseHoverbike is different: a revival keeps it, and play
// should change it through SetAllowHoverbike, which also updates the lock pictures on the buttons.
// Each Vector2 is a range whose two ends grow together by timeAddPerLevel for every upgrade level.
// At level 10, skis go from 10 and 12 to 40 and 42. GetTimeItemUse does not apply maxLevelItem, so
// whoever raises a level must respect it.
#define QV_HUB_POWER_UPS(X)                       \
    X(bool, useSkis, kNewRun | kRevival, false)   \
    X(bool, usePower, kNewRun | kRevival, false)  \
    X(bool, useMagnet, kNewRun | kRevival, false) \
    X(bool, useRocket, kNewRun | kRevival, false) \
    X(bool, useJumper, kNewRun | kRevival, false) \
    X(bool, useXPoint, kNewRun | kRevival, false) \
    X(bool, useCable, kNewRun | kRevival, false)  \
    X(bool, useBonus, kNewRun | kRevival, false)  \
    X(bool, allowUseHoverbike, kNewRun, true)     \
    X(Vector2, timeUseSkis, kKept, 10, 12)        \
    X(Vector2, timeUsePower, kKept, 5, 10)        \
    X(Vector2, timeUseMagnet, kKept, 5, 10)       \
    X(Vector2, timeUseRocket, kKept, 5, 10)       \
    X(Vector2, timeUseXPoint, kKept, 5, 10)       \
    X(Vector2, timeUseCable, kKept, 5, 10)        \
    X(int, levelUpgradeSkis, kKept, 0)            \
    X(int, levelUpgradePower, kKept, 0)           \
    X(int, levelUpgradeMagnet, kKept, 0)          \
    X(int, levelUpgradeRocket, kKept, 0)          \
    X(int, levelUpgradeXPoint, kKept, 0)          \
    X(int, levelUpgradeCable, kKept, 0)           \
    X(int, maxLevelItem, kKept, 10)               \
    X(float, timeAddPerLevel, kKept, 3.0f)

// Interstitial advertising, the first-run bonus and rewards.
#define QV_HUB_ADS_AND_REWARDS(X)                \
    X(int, timeShowInterstitial, kKept, 2)       \
    X(int, runTimeShowInterstitial, kKept, 0)    \
    X(int, bonusFirst, kKept, 0)                 \
    X(std::string, codeSkisReward, kKept, "002") \
    X(std::string, codeHeroReward, kKept, "002")

// One snapshot of the place on the track, kept across runs. UpdateIndexRunTerrain fills all five
// from a single position and then saves them, so they belong together and should not be changed
// one at a time. The two indexes are rounded from floats and the two points are stored as they
// come. A snapshot with a negative run index is dropped, so that function never stores one in
// indexRunTerrain. A field added here also needs an assignment and a SavedValue entry there, or it
// will not be saved with the rest.
#define QV_HUB_TRACK_RESUME(X)           \
    X(int, indexTypeTerrain, kKept, 0)   \
    X(int, indexRunTerrain, kKept, 0)    \
    X(float, pointRunTerrain, kKept, 0)  \
    X(float, pointHeroTerrain, kKept, 0) \
    X(std::string, listCodeTerrain, kKept)

// Codes are text and are compared as text, so "002" and "2" are different entries and the leading
// zeros must be kept. Each unlock list starts with the single element "001", which is also the
// code in use; keep the two defaults in step, so that a fresh start never uses something locked.
// ShowBonusFirst appends codeSkisReward only when it is not listed yet, turning the initial list
// into "001", "002". The last two lists hold plain pointers to scene objects and start empty, so
// they must be filled before use.
#define QV_HUB_CHARACTERS(X)                                  \
    X(std::string, codeHeroUse, kKept, "001")                 \
    X(std::string, codeSkisUse, kKept, "001")                 \
    X(std::vector<std::string>, listHeroUnlock, kKept, "001") \
    X(std::vector<std::string>, listSkisUnlock, kKept, "001") \
    X(std::vector<GameObject*>, listHeroUse, kKept)           \
    X(std::vector<GameObject*>, listSkisUse, kKept)

// Every setting is an int, including those with just 0 or 1 as their start value, so visitors and
// saved data meet one type throughout. All are kept between runs; of the resets, only RestoreAll
// touches them. Writing a field does not by itself apply it: valueSensitivity, for example,
// reaches the main page when UpdateValueSensitivity is called, so call that after a change. Its
// initial 60 lies 10 above the neutral 50 and gives a swipe offset of -2.
#define QV_HUB_SETTINGS(X)              \
    X(int, indexLanguage, kKept, 0)     \
    X(int, volumeBackground, kKept, 1)  \
    X(int, volumeAction, kKept, 1)      \
    X(int, reducedEffect, kKept, 0)     \
    X(int, skyEffect, kKept, 0)         \
    X(int, valueSensitivity, kKept, 60) \
    X(int, countryEnemy, kKept, 1)      \
    X(int, curvedWorld, kKept, 1)       \
    X(int, antiAliasing, kKept, 0)      \
    X(int, shadingPath, kKept, 0)       \
    X(int, reminderOn, kKept, 1)        \
    X(int, clickRate, kKept, 0)         \
    X(int, totalUseGame, kKept, 0)      \
    X(int, autoCheckLang, kKept, 1)     \
    X(int, versionCode, kKept, 2)

// The one-shot sound pool, the coin-sound pitch streak and the banner memory.
#define QV_HUB_COIN_SOUND(X)                         \
    X(std::vector<AudioSource*>, audioSource, kKept) \
    X(float, maxPitchCoin, kKept, 0.95f)             \
    X(float, minPitchCoin, kKept, 0.75f)             \
    X(float, pitchCoin, kNewRun, 0.95f)              \
    X(float, numChangePith, kKept, 0.04f)            \
    X(float, oldTime, kNewRun, 0)                    \
    X(float, oldTimePlayCoin, kKept, 0)              \
    X(int, oldTypeMessage, kKept, 2)

// Missions, the leaderboard service and the settings of the ad rewards.
#define QV_HUB_SERVICES(X)                                 \
    X(bool, autoGetMissions, kKept, true)                  \
    X(bool, autoGetChallenge, kKept, true)                 \
    X(float, requestTime, kKept, 0.1f)                     \
    X(float, maxTime, kKept, 10)                           \
    X(std::string, linkPost, kKept)                        \
    X(std::string, linkGetCountry, kKept)                  \
    X(std::string, linkGetDataMultiplayer, kKept)          \
    X(std::string, linkGetMissions, kKept)                 \
    X(std::string, linkGetChallenge, kKept)                \
    X(Color, colorListLine, kKept, 0.92f, 0.92f, 0.92f, 1) \
    X(std::string, itemBonusViewAds, kKept, "Skis")        \
    X(Vector2, numberSkisBonus, kKept, 1, 3)               \
    X(Vector2, numberKeyBonus, kKept, 1, 2)

// The day's missions and challenge, and the online race names and tallies.
#define QV_HUB_DAILY_AND_ONLINE(X)                           \
    X(bool, newMissions, kKept, false)                       \
    X(bool, newChallenge, kKept, false)                      \
    X(std::string, dataMissionsUse, kKept)                   \
    X(std::string, dataChallengeUse, kKept)                  \
    X(std::string, dataMissionsOld, kKept)                   \
    X(std::string, dataChallengeOld, kKept)                  \
    X(std::string, dataMissionsNew, kKept)                   \
    X(std::string, dataChallengeNew, kKept)                  \
    X(int, indexItemMissions, kKept, 0)                      \
    X(int, totalItemMissions, kKept, 0)                      \
    X(int, runItemMissions, kKept, 0)                        \
    X(int, indexBonusMissions, kKept, 0)                     \
    X(int, totalBonusMissions, kKept, 0)                     \
    X(std::vector<std::string>, listTextRequire, kKept)      \
    X(std::vector<std::string>, listTextColect, kKept)       \
    X(int, indexBonusChallenge, kKept, 0)                    \
    X(int, totalBonusChallenge, kKept, 0)                    \
    X(std::vector<ListMissionsClass>, listMissions, kKept)   \
    X(std::vector<ListChallengeClass>, listChallenge, kKept) \
    X(std::vector<std::string>, listIconBonus, kKept)        \
    X(std::string, namePlayOnline, kKept)                    \
    X(std::string, nameRoomOnline, kKept)                    \
    X(std::vector<std::string>, listNamePlayer, kKept)       \
    X(GameObject*, networkManager, kKept)                    \
    X(int, bonusWin, kKept, 0)                               \
    X(int, totalWin, kKept, 0)                               \
    X(int, winNow, kKept, 0)                                 \
    X(int, loseNow, kKept, 0)                                \
    X(int, failNow, kKept, 0)

// The social network: own account and the players still to beat in this run, the next one last.
#define QV_HUB_SOCIAL(X)                              \
    X(std::string, fbID, kKept, "Null")               \
    X(std::string, fbName, kKept, "Null")             \
    X(std::string, fbLinkAvatar, kKept, "Null")       \
    X(std::string, bonusFacebook, kKept, "No")        \
    X(int, coinBonusInvite, kKept, 300)               \
    X(int, coinMaxInvite, kKept, 5000)                \
    X(std::vector<std::string>, fbAvatarEnemy, kKept) \
    X(std::vector<std::string>, fbNameEnemy, kKept)   \
    X(std::vector<float>, fbHighScore, kKept)         \
    X(GameObject*, facebookController, kKept)         \
    X(std::string, linkChange, kKept)                 \
    X(std::string, linkStoreGame, kKept, "?index=0")  \
    X(std::string, linkIconGame, kKept)

// Scene references of the main page; the hub owns none of these objects.
#define QV_HUB_MAIN_PAGE(X)                          \
    X(Label*, textCoinPlay, kKept)                   \
    X(Label*, textScorePlay, kKept)                  \
    X(Label*, textXPointPlay, kKept)                 \
    X(Label*, textHighScore, kKept)                  \
    X(GameObject*, panelEffectAddPoint, kKept)       \
    X(GameObject*, panelHighScoreNow, kKept)         \
    X(GameObject*, panelViewEnemy, kKept)            \
    X(GameObject*, panelGameGuide, kKept)            \
    X(GameObject*, panelMissions, kKept)             \
    X(GameObject*, panelChallenge, kKept)            \
    X(GameObject*, panelBonus, kKept)                \
    X(GameObject*, panelCrackGlass, kKept)           \
    X(GameObject*, panelBGEffectBonus, kKept)        \
    X(GameObject*, panelTextEffectBonus, kKept)      \
    X(GameObject*, panelTextEffectWinLose, kKept)    \
    X(GameObject*, panelFakeCity, kKept)             \
    X(GameObject*, containMesItems, kKept)           \
    X(GameObject*, containButtonBuy, kKept)          \
    X(GameObject*, containEffectAddPoint, kKept)     \
    X(GameObject*, parentResultOnline, kKept)        \
    X(GameObject*, mesSaveMeBox, kKept)              \
    X(GameObject*, mesNotEnoughKey, kKept)           \
    X(GameObject*, bonusFirstBox, kKept)             \
    X(GameObject*, resultOnlineBox, kKept)           \
    X(GameObject*, itemShoeLeft, kKept)              \
    X(GameObject*, itemShoeRight, kKept)             \
    X(GameObject*, itemMagnet, kKept)                \
    X(GameObject*, itemRocket, kKept)                \
    X(GameObject*, itemCable, kKept)                 \
    X(GameObject*, parReborn, kKept)                 \
    X(GameObject*, parSkisCollider, kKept)           \
    X(GameObject*, parSpeedFly, kKept)               \
    X(GameObject*, panelShowEatItemsLeft, kKept)     \
    X(GameObject*, panelShowEatItemsRight, kKept)    \
    X(std::vector<std::string>, listIconItem, kKept) \
    X(GameObject*, containMainGame, kKept)           \
    X(GameObject*, containHeroConstruct, kKept)      \
    X(GameObject*, containAchievement, kKept)        \
    X(GameObject*, containShopItem, kKept)           \
    X(GameObject*, containHighScore, kKept)          \
    X(GameObject*, containOpenBox, kKept)            \
    X(GameObject*, mainCharacter, kKept)

// Start-up resources (the sprites shown while a rival's avatar is not there and on the item bar's
// buttons) and the objects of the
// loading scene that survive into the game.
#define QV_HUB_START_UP(X)                  \
    X(std::string, iconAvatarNull, kKept)   \
    X(std::string, iconHeadStart, kKept)    \
    X(std::string, iconScoreBooster, kKept) \
    X(GameObject*, listResources, kKept)    \
    X(GameObject*, poolTerrains, kKept)     \
    X(GameObject*, poolOthers, kKept)       \
    X(Label*, textDebug, kKept)

// The full list that Modules expands. A group defined above but not named here produces no
// members, so code using its fields does not compile, and naming a group twice declares its
// members twice. The order here, and that of the rows inside each group, is the order in which
// fields are declared, restored and visited. Every line but the last needs its trailing backslash.
// Keep line comments out of these macros: lines are joined before comments are removed, so one
// would swallow all the rows after it.
#define QV_HUB_FIELDS(X)       \
    QV_HUB_RUN_STATE(X)        \
    QV_HUB_SPEEDS(X)           \
    QV_HUB_RUN_COUNTERS(X)     \
    QV_HUB_TOTALS(X)           \
    QV_HUB_POWER_UPS(X)        \
    QV_HUB_ADS_AND_REWARDS(X)  \
    QV_HUB_TRACK_RESUME(X)     \
    QV_HUB_CHARACTERS(X)       \
    QV_HUB_SETTINGS(X)         \
    QV_HUB_COIN_SOUND(X)       \
    QV_HUB_SERVICES(X)         \
    QV_HUB_DAILY_AND_ONLINE(X) \
    QV_HUB_SOCIAL(X)           \
    QV_HUB_MAIN_PAGE(X)        \
    QV_HUB_START_UP(X)
