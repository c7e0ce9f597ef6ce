#pragma once

#include <array>
#include <string>

#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

class EnemyController;
class HeroController;
class Label;
class TaskDialog;
class UiImage;

// The main page on the main camera: the menu between runs, the intro of a run, the touch input of a run
// (swipes, the double tap that fires a hoverboard, the back key), the heads-up display and the creation of
// the hero, the chaser and the police car for each run. Lifecycle and labels live in PageMainGame.cpp, the
// run's start and heads-up panels in PageMainGameRun.cpp, touch and keys in PageMainGameInput.cpp and the
// menu buttons in PageMainGameButtons.cpp.
class PageMainGame final : public Behaviour {
    QV_COMPONENT(PageMainGame)

public:
    // How long a label shows a short message before its normal text comes back.
    static constexpr float kMessageSeconds = 1.0f;

    // Page roots; exactly one is shown at a time.
    GameObject* containMainGame = nullptr;
    GameObject* containHeroConstruct = nullptr;
    GameObject* containAchievement = nullptr;
    GameObject* containShopItem = nullptr;
    GameObject* containHighScore = nullptr;
    GameObject* containOpenBox = nullptr;
    GameObject* containUIMenu = nullptr;
    GameObject* containUIPlay = nullptr;

    Label* textTotalSkis = nullptr;
    Label* textTotalKeys = nullptr;
    Label* textCoinPlay = nullptr;
    Label* textScorePlay = nullptr;
    Label* textXPointPlay = nullptr;
    Label* textHighScore = nullptr;

    GameObject* containMesItems = nullptr;
    GameObject* containButtonBuy = nullptr;
    GameObject* containEffectAddPoint = nullptr;
    GameObject* panelShowEatItemsLeft = nullptr;
    GameObject* panelShowEatItemsRight = nullptr;
    GameObject* panelShowBuyItems = nullptr;
    GameObject* panelEffectAddPoint = nullptr;
    GameObject* panelHighScoreNow = nullptr;
    GameObject* panelViewEnemy = nullptr;
    GameObject* panelGameGuide = nullptr;
    GameObject* panelMissions = nullptr;
    GameObject* panelChallenge = nullptr;
    GameObject* panelBonus = nullptr;
    GameObject* panelCrackGlass = nullptr;
    GameObject* panelFakeCity = nullptr;
    GameObject* panelBGEffectBonus = nullptr;
    GameObject* panelTextEffectBonus = nullptr;
    GameObject* panelTextEffectWinLose = nullptr;

    GameObject* enemyLeft = nullptr;
    Vector3 pointStartEnemyLeft;
    Vector3 pointStartEnemyRight;
    GameObject* policeCar = nullptr;
    Vector3 pointPoliceCar;
    GameObject* itemShoeLeft = nullptr;
    GameObject* itemShoeRight = nullptr;
    GameObject* itemMagnet = nullptr;
    GameObject* itemRocket = nullptr;
    GameObject* itemCable = nullptr;

    // The eighteen dialogs of the main scene.
    GameObject* mesSaveMeBox = nullptr;
    GameObject* mesPauseGame = nullptr;
    GameObject* mesCountTime = nullptr;
    GameObject* mesNotEnoughKey = nullptr;
    GameObject* mesSetting = nullptr;
    GameObject* getSkisBox = nullptr;
    GameObject* getKeysBox = nullptr;
    GameObject* missionsBox = nullptr;
    GameObject* challengeBox = nullptr;
    GameObject* listLanguageBox = nullptr;
    GameObject* quitGameBox = nullptr;
    GameObject* rateBox = nullptr;
    GameObject* shareFBBox = nullptr;
    GameObject* inviteFBBox = nullptr;
    GameObject* networkBox = nullptr;
    GameObject* roomBox = nullptr;
    GameObject* bonusFirstBox = nullptr;
    GameObject* findOpponentsBox = nullptr;
    GameObject* resultOnlineBox = nullptr;

    GameObject* parSpeedFly = nullptr;
    GameObject* parReborn = nullptr;
    GameObject* parSkisCollider = nullptr;
    GameObject* parentResultOnline = nullptr;
    GameObject* parentCam = nullptr;
    GameObject* parentSkis = nullptr;
    GameObject* parentKey = nullptr;
    Label* textSkis = nullptr;
    Label* textKey = nullptr;
    Label* textNeedKeys = nullptr;
    Label* textTotalKeySave = nullptr;
    GameObject* butShareVideo = nullptr;
    GameObject* buttonPause = nullptr;

    // Touch state.
    Vector2 startPos;
    Vector2 oldTap{-1000, -1000};
    float minSwipeDistX = 50;
    float minSwipeDistY = 50;
    float originSwipeDistX = 50;
    float originSwipeDistY = 50;
    bool firstSwipe = false;
    std::string oldSwipe;

    int oldValueSkis = 0;
    int oldValueKeys = 0;
    int maxTime = 5;
    int Runtime = 0;
    bool mesAniStart = false;
    float timeAniStart = 1.0f;
    float runTimeAniStart = 0;
    GameObject* createEnemyLeft = nullptr;
    GameObject* carPolice = nullptr;
    Vector3 pointHeroTarget;
    Vector3 pointEnemyLeftTarget;

    UiImage* imgRecordIcon = nullptr;
    Color colorRecordStop = Color::white();
    Color colorRecordStart = Color::Rgb(255, 80, 80);
    int statusRecord = 0;

    Label* textTapToPlay = nullptr;
    Label* textButMission = nullptr;
    Label* textButChallenge = nullptr;
    Label* textButTopRun = nullptr;
    Label* textButHero = nullptr;
    Label* textButShop = nullptr;
    Label* textButOnline = nullptr;
    Label* textButShare = nullptr;
    Label* textButInvite = nullptr;
    Label* textButApply = nullptr;
    Label* textButCancel = nullptr;
    Label* textButUpVideo = nullptr;
    Label* textFindOpponents = nullptr;
    Label* textTitleBonusFirst = nullptr;
    Label* textContentBonusFirst = nullptr;
    Label* textButtonBonusFirst = nullptr;
    Label* textNoteGetFree = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    // The page on the active scene's "MainCamera", or nullptr.
    static PageMainGame* OnMainCamera();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Menu and run lifecycle.
    void ResetGame();
    void CheckTapNow();
    void ClickPlayGame(bool playAudio);
    void ClickPlayGameTap() { ClickPlayGame(true); }
    void StartMainGame();
    void CreateCharacters();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void HideCarPolice();
    bool CheckNoMessageShow() const;
    void ChangeAllLanguage();
    // The thresholds of the touch sensitivity: the scene's values moved by offset reference pixels.
    void ApplySensitivityOffset(int offset);

    // Touch input of the full-screen touch area, at the primary pointer.
    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();

    // Heads-up panels of a run.
    void ShowMissionsChallenge();
    void AudoHideChallenge();
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();
    void LoadImage(const std::string& url);

    // Menu balances and the revival-with-keys texts.
    void EffectAddSkisKeys();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void UpdateKeys();
    void UpdateNeedKeys(int total);

    // Buttons.
    void ShowRateBox();
    void ButtonPauseGameClick();
    void ButtonSettingClick();
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonOnlineClick();
    void ReturnTextOnline();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonRateClick();
    void ButtonShareFacebook();
    void ButtonInviteFacebook();
    void ButtonRecord();
    void ButtonStopRecord();
    void ButtonUploadVideo();
    void SetRecordStatus(int status, Color icon);

private:
    void PressAt(Vector2 position);
    void HoldAt(Vector2 position);
    void SwipeHero(const std::string& direction);
    void PlayKeyGestures();
    void PlayMenuKeys();
    bool HandleBackKey();
    void PauseWhenWindowInactive();
    void RunIntroStep();
    void FinishIntro();
    void PublishToHub() const;
    void LinkDialogs() const;
    // The controller of a daily task dialog, on the holder that stays active while the dialog is closed.
    static TaskDialog* TaskControllerOf(GameObject* box);
    void RefreshTaskDialogs() const;
    void ShowOnlyMainPage() const;
    void OpenPage(GameObject* pageRoot);
    void ShowPlayLayer();
    void StartTutorial();
    void PlaceChaserAtStart();
    void PlacePoliceCar();
    void PlaceMenuBackdrop();
    HeroController* Hero() const;
    EnemyController* Chaser() const;
    void StartWhenTrackReady();
    bool TrackReady() const;

    void ShowBalanceEffect(GameObject* anchor, int change, GameObject*& effect);

    bool pausedByWindow_ = false;
    GameObject* effectSkis_ = nullptr;  // the "+N" over each balance until its label shows the new total
    GameObject* effectKeys_ = nullptr;
    GameObject* menuBackdrop_ = nullptr;  // the track behind the first chunk that the menu's view needs
};

}  // namespace qv
