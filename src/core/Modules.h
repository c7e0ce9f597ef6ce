#pragma once

#include <string>
#include <vector>

#include "core/StatusGame.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

class GameObject;
class Label;

// The hub of game-wide state: every behaviour reads and writes these fields directly. It holds
// references to scene objects but owns none of them. The lifecycle operations start, end, revive and
// reset a run; operations of other subsystems they need are reached through Services().
struct Modules {
    // Run state.
    static inline StatusGame statusGame = StatusGame::menu;
    static inline bool startBonusRoad = false;
    static inline bool runAffterDownBonus = false;
    static inline bool runGameOverEffect = false;
    static inline bool getPointFirst = false;
    static inline bool showScorePlay = false;
    static inline bool autoTapPlay = false;
    static inline std::string nextPageOpenBox = "ShowAchievement";
    static inline bool startViewOnline = false;
    static inline std::string gameGuide = "YES";
    static inline int stepGuide = 0;

    // Speeds, ranges and times.
    static inline float speedGame = 0.78f;
    static inline float maxSpeedGame = 1.5f;
    static inline float moreSpeedAni = 0;
    static inline float maxSpeedAni = 1.75f;
    static inline float speedSlowCollider = 0;
    static inline float speedAddUseRocket = 2.0f;
    static inline float speedAddMoreUse = 1.0f;
    static inline int distanceEnemy = 1;
    static inline int timeFarEnemy = 5;
    static inline float rangeReborn = 100;
    static inline float rangeRunObj = 100;
    static inline float rangeShowCoin = 50;
    static inline float rangeTakeOff = 30;
    static inline float rangeHireBack = 10;
    static inline float timeShowChest = 1.5f;
    static inline Vector2 KTCScenes{480, 800};

    // Per-run counters.
    static inline int coinPlayer = 0;
    static inline float scorePlayer = 0;
    static inline int xPointPlayer = 1;
    static inline int numberXpoint = 1;
    static inline int timeSaveMe = 0;
    static inline int totalMysteryBox = 0;
    static inline float totalScoreNow = 0;

    // The player's totals (loaded over these values at start-up).
    static inline int totalCoin = 0;
    static inline int totalKey = 10;
    static inline float totalScore = 100;
    static inline int totalSkis = 5;
    static inline int totalHeadStart = 0;
    static inline int totalScoreBooster = 0;
    static inline int maxHoverboard = 9999;
    static inline int maxHeadstart = 10;
    static inline int maxScorebooster = 7;

    // Power-up state.
    static inline bool useSkis = false;
    static inline bool usePower = false;
    static inline bool useMagnet = false;
    static inline bool useRocket = false;
    static inline bool useJumper = false;
    static inline bool useXPoint = false;
    static inline bool useCable = false;
    static inline bool useBonus = false;
    static inline bool allowUseHoverbike = true;
    static inline Vector2 timeUseSkis{10, 12};
    static inline Vector2 timeUsePower{5, 10};
    static inline Vector2 timeUseMagnet{5, 10};
    static inline Vector2 timeUseRocket{5, 10};
    static inline Vector2 timeUseXPoint{5, 10};
    static inline Vector2 timeUseCable{5, 10};
    static inline int levelUpgradeSkis = 0;
    static inline int levelUpgradePower = 0;
    static inline int levelUpgradeMagnet = 0;
    static inline int levelUpgradeRocket = 0;
    static inline int levelUpgradeXPoint = 0;
    static inline int levelUpgradeCable = 0;
    static inline int maxLevelItem = 10;
    static inline float timeAddPerLevel = 3.0f;

    // Interstitial advertising.
    static inline int timeShowInterstitial = 2;
    static inline int runTimeShowInterstitial = 0;

    // First-run bonus and rewards.
    static inline int bonusFirst = 0;
    static inline std::string codeSkisReward = "002";
    static inline std::string codeHeroReward = "002";

    // Track resume position.
    static inline int indexTypeTerrain = 0;
    static inline int indexRunTerrain = 0;
    static inline float pointRunTerrain = 0;
    static inline float pointHeroTerrain = 0;
    static inline std::string listCodeTerrain;

    // Characters and hoverboards.
    static inline std::string codeHeroUse = "001";
    static inline std::string codeSkisUse = "001";
    static inline std::vector<std::string> listHeroUnlock{"001"};
    static inline std::vector<std::string> listSkisUnlock{"001"};
    static inline std::vector<GameObject*> listHeroUse;
    static inline std::vector<GameObject*> listSkisUse;

    // Settings.
    static inline int indexLanguage = 0;
    static inline int volumeBackground = 1;
    static inline int volumeAction = 1;
    static inline int reducedEffect = 0;
    static inline int skyEffect = 0;
    static inline int valueSensitivity = 60;
    static inline int countryEnemy = 1;
    static inline int curvedWorld = 1;
    static inline int clickRate = 0;
    static inline int totalUseGame = 0;
    static inline int autoCheckLang = 1;
    static inline int versionCode = 2;

    // Missions and challenges of the day, and the online race names and tallies.
    static inline bool newMissions = false;
    static inline bool newChallenge = false;
    static inline std::string dataMissionsUse;
    static inline std::string dataChallengeUse;
    static inline std::string dataMissionsOld;
    static inline std::string dataChallengeOld;
    static inline std::string namePlayOnline;
    static inline std::string nameRoomOnline;
    static inline int bonusWin = 0;
    static inline int totalWin = 0;

    // Coin-sound pitch streak and banner memory.
    static inline float maxPitchCoin = 0.95f;
    static inline float minPitchCoin = 0.75f;
    static inline float pitchCoin = 0.95f;
    static inline float numChangePith = 0.04f;
    static inline float oldTime = 0;
    static inline float oldTimePlayCoin = 0;
    static inline int oldTypeMessage = 2;

    // Missions, leaderboard service and rewards settings.
    static inline bool autoGetMissions = true;
    static inline bool autoGetChallenge = true;
    static inline float requestTime = 0.1f;
    static inline float maxTime = 10;
    static inline Color colorListLine{0.92f, 0.92f, 0.92f, 1};
    static inline std::string itemBonusViewAds = "Skis";
    static inline Vector2 numberSkisBonus{1, 3};
    static inline Vector2 numberKeyBonus{1, 2};

    // Social network: own account and the players still to beat in this run, the next one last.
    static inline std::string fbID = "Null";
    static inline std::string fbName = "Null";
    static inline std::string fbLinkAvatar = "Null";
    static inline std::string bonusFacebook = "No";
    static inline int coinBonusInvite = 300;
    static inline int coinMaxInvite = 5000;
    static inline std::vector<std::string> fbAvatarEnemy;
    static inline std::vector<std::string> fbNameEnemy;
    static inline std::vector<float> fbHighScore;

    // Scene references of the main page.
    static inline Label* textCoinPlay = nullptr;
    static inline Label* textScorePlay = nullptr;
    static inline Label* textXPointPlay = nullptr;
    static inline Label* textHighScore = nullptr;
    static inline GameObject* panelEffectAddPoint = nullptr;
    static inline GameObject* panelHighScoreNow = nullptr;
    static inline GameObject* panelViewEnemy = nullptr;
    static inline GameObject* panelGameGuide = nullptr;
    static inline GameObject* panelMissions = nullptr;
    static inline GameObject* panelChallenge = nullptr;
    static inline GameObject* panelBonus = nullptr;
    static inline GameObject* panelCrackGlass = nullptr;
    static inline GameObject* panelBGEffectBonus = nullptr;
    static inline GameObject* panelTextEffectBonus = nullptr;
    static inline GameObject* panelTextEffectWinLose = nullptr;
    static inline GameObject* panelFakeCity = nullptr;
    static inline GameObject* containMesItems = nullptr;
    static inline GameObject* containButtonBuy = nullptr;
    static inline GameObject* containEffectAddPoint = nullptr;
    static inline GameObject* parentResultOnline = nullptr;
    static inline GameObject* mesSaveMeBox = nullptr;
    static inline GameObject* mesNotEnoughKey = nullptr;
    static inline GameObject* bonusFirstBox = nullptr;
    static inline GameObject* resultOnlineBox = nullptr;
    static inline GameObject* itemShoeLeft = nullptr;
    static inline GameObject* itemShoeRight = nullptr;
    static inline GameObject* itemMagnet = nullptr;
    static inline GameObject* itemRocket = nullptr;
    static inline GameObject* itemCable = nullptr;
    static inline GameObject* parReborn = nullptr;
    static inline GameObject* parSkisCollider = nullptr;
    static inline GameObject* parSpeedFly = nullptr;
    static inline GameObject* containMainGame = nullptr;
    static inline GameObject* containHeroConstruct = nullptr;
    static inline GameObject* containAchievement = nullptr;
    static inline GameObject* containShopItem = nullptr;
    static inline GameObject* containHighScore = nullptr;
    static inline GameObject* containOpenBox = nullptr;
    static inline GameObject* mainCharacter = nullptr;

    // Start-up resources: the sprite shown while a rival's avatar is not there.
    static inline std::string iconAvatarNull;

    // Objects of the loading scene that survive into the game.
    static inline GameObject* listResources = nullptr;
    static inline GameObject* poolTerrains = nullptr;
    static inline GameObject* poolOthers = nullptr;

    // Run lifecycle.
    static void ResetGame();
    static void RebornGame();
    static bool HandleReborn();
    static void HandleGameOver();
    static void ShowBonusFirst();
    static void CheckShowAds();
    static void SetAllowHoverbike(bool valueSet);
    static int SecondsToTimePerFrame(int seconds);
    static void UpdateIndexRunTerrain();
    // Resets what lies within rangeReborn x speedGame of centre, as a revival and the board's crash do.
    static void ClearArea(Vector3 centre);

private:
    static void ClearPowerUps();
    static void ResetPanels();
    static void ResetGameGuide();
    static void ClearAroundHero();
    static void OpenPage(GameObject* pageRoot);
};

}  // namespace qv
