/*
 * Sets up the main page and brings it back to the menu between runs. Awake saves the swipe
 * thresholds, copies the scene references into Modules and fills the labels; Start then waits
 * until the track pool is complete before it calls ResetGame. ResetGame restores the menu, the
 * hub's run state, the track and the characters in that order, and ends in CheckTapNow, which may
 * start a run at once. Other code reaches the page's panels and dialogs through the Modules
 * fields, so PublishToHub has to run before they are used.
 */
#include "frontend/pages/PageMainGame.h"

#include <string_view>
#include <utility>

#include "content/SoundSynth.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/SceneMusic.h"
#include "frontend/texts/AllLanguages.h"
#include "online/Recorder.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "track/ChangeHeightFog.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"

namespace qv {

void PageMainGame::VisitFields(FieldVisitor& v) {
    v("containMainGame", containMainGame);
    v("containHeroConstruct", containHeroConstruct);
    v("containAchievement", containAchievement);
    v("containShopItem", containShopItem);
    v("containHighScore", containHighScore);
    v("containOpenBox", containOpenBox);
    v("containUIMenu", containUIMenu);
    v("containUIPlay", containUIPlay);
    v("textTotalSkis", textTotalSkis);
    v("textTotalKeys", textTotalKeys);
    v("textCoinPlay", textCoinPlay);
    v("textScorePlay", textScorePlay);
    v("textXPointPlay", textXPointPlay);
    v("textHighScore", textHighScore);
    v("containMesItems", containMesItems);
    v("containButtonBuy", containButtonBuy);
    v("containEffectAddPoint", containEffectAddPoint);
    v("panelShowEatItemsLeft", panelShowEatItemsLeft);
    v("panelShowEatItemsRight", panelShowEatItemsRight);
    v("panelShowBuyItems", panelShowBuyItems);
    v("panelEffectAddPoint", panelEffectAddPoint);
    v("panelHighScoreNow", panelHighScoreNow);
    v("panelViewEnemy", panelViewEnemy);
    v("panelGameGuide", panelGameGuide);
    v("panelMissions", panelMissions);
    v("panelChallenge", panelChallenge);
    v("panelBonus", panelBonus);
    v("panelCrackGlass", panelCrackGlass);
    v("panelFakeCity", panelFakeCity);
    v("panelBGEffectBonus", panelBGEffectBonus);
    v("panelTextEffectBonus", panelTextEffectBonus);
    v("panelTextEffectWinLose", panelTextEffectWinLose);
    v("enemyLeft", enemyLeft);
    v("pointStartEnemyLeft", pointStartEnemyLeft);
    v("pointStartEnemyRight", pointStartEnemyRight);
    v("policeCar", policeCar);
    v("pointPoliceCar", pointPoliceCar);
    v("itemShoeLeft", itemShoeLeft);
    v("itemShoeRight", itemShoeRight);
    v("itemMagnet", itemMagnet);
    v("itemRocket", itemRocket);
    v("itemCable", itemCable);
    v("mesSaveMeBox", mesSaveMeBox);
    v("mesPauseGame", mesPauseGame);
    v("mesCountTime", mesCountTime);
    v("mesNotEnoughKey", mesNotEnoughKey);
    v("mesSetting", mesSetting);
    v("getSkisBox", getSkisBox);
    v("getKeysBox", getKeysBox);
    v("missionsBox", missionsBox);
    v("challengeBox", challengeBox);
    v("listLanguageBox", listLanguageBox);
    v("quitGameBox", quitGameBox);
    v("rateBox", rateBox);
    v("shareFBBox", shareFBBox);
    v("inviteFBBox", inviteFBBox);
    v("networkBox", networkBox);
    v("roomBox", roomBox);
    v("bonusFirstBox", bonusFirstBox);
    v("findOpponentsBox", findOpponentsBox);
    v("resultOnlineBox", resultOnlineBox);
    v("parSpeedFly", parSpeedFly);
    v("parReborn", parReborn);
    v("parSkisCollider", parSkisCollider);
    v("parentResultOnline", parentResultOnline);
    v("parentCam", parentCam);
    v("parentSkis", parentSkis);
    v("parentKey", parentKey);
    v("textSkis", textSkis);
    v("textKey", textKey);
    v("textNeedKeys", textNeedKeys);
    v("textTotalKeySave", textTotalKeySave);
    v("butShareVideo", butShareVideo);
    v("buttonPause", buttonPause);
    v("startPos", startPos);
    v("oldTap", oldTap);
    v("minSwipeDistX", minSwipeDistX);
    v("minSwipeDistY", minSwipeDistY);
    v("originSwipeDistX", originSwipeDistX);
    v("originSwipeDistY", originSwipeDistY);
    v("firstSwipe", firstSwipe);
    v("oldSwipe", oldSwipe);
    v("oldValueSkis", oldValueSkis);
    v("oldValueKeys", oldValueKeys);
    v("maxTime", maxTime);
    v("Runtime", Runtime);
    v("mesAniStart", mesAniStart);
    v("timeAniStart", timeAniStart);
    v("runTimeAniStart", runTimeAniStart);
    v("createEnemyLeft", createEnemyLeft);
    v("carPolice", carPolice);
    v("pointHeroTarget", pointHeroTarget);
    v("pointEnemyLeftTarget", pointEnemyLeftTarget);
    v("imgRecordIcon", imgRecordIcon);
    v("colorRecordStop", colorRecordStop);
    v("colorRecordStart", colorRecordStart);
    v("statusRecord", statusRecord);
    v("textTapToPlay", textTapToPlay);
    v("textButMission", textButMission);
    v("textButChallenge", textButChallenge);
    v("textButTopRun", textButTopRun);
    v("textButHero", textButHero);
    v("textButShop", textButShop);
    v("textButOnline", textButOnline);
    v("textButShare", textButShare);
    v("textButInvite", textButInvite);
    v("textButApply", textButApply);
    v("textButCancel", textButCancel);
    v("textButUpVideo", textButUpVideo);
    v("textFindOpponents", textFindOpponents);
    v("textTitleBonusFirst", textTitleBonusFirst);
    v("textContentBonusFirst", textContentBonusFirst);
    v("textButtonBonusFirst", textButtonBonusFirst);
    v("textNoteGetFree", textNoteGetFree);
}

// ClickPlayGame is bound to ClickPlayGameTap, which takes no argument and plays the button sound.
// The timers set in Start and CheckTapNow refer to methods by names listed here, so a rename has
// to be made in both places.
OperationTable PageMainGame::DeclareOperations() {
    return OperationTable::Of<PageMainGame>({
        {"ResetGame", &PageMainGame::ResetGame},
        {"ClickPlayGame", &PageMainGame::ClickPlayGameTap},
        {"StartMainGame", &PageMainGame::StartMainGame},
        {"HideCarPolice", &PageMainGame::HideCarPolice},
        {"InputButtonDown", &PageMainGame::InputButtonDown},
        {"InputButtonStay", &PageMainGame::InputButtonStay},
        {"InputButtonUp", &PageMainGame::InputButtonUp},
        {"ResetDoubleTap", &PageMainGame::ResetDoubleTap},
        {"ShowMissionsChallenge", &PageMainGame::ShowMissionsChallenge},
        {"AudoHideChallenge", &PageMainGame::AudoHideChallenge},
        {"CheckAvatarEnemy", &PageMainGame::CheckAvatarEnemy},
        {"EffectAddSkisKeys", &PageMainGame::EffectAddSkisKeys},
        {"UpdateNewTotalSkis", &PageMainGame::UpdateNewTotalSkis},
        {"UpdateNewTotalKey", &PageMainGame::UpdateNewTotalKey},
        {"UpdateKeys", &PageMainGame::UpdateKeys},
        {"ChangeAllLanguage", &PageMainGame::ChangeAllLanguage},
        {"ShowRateBox", &PageMainGame::ShowRateBox},
        {"StartWhenTrackReady", &PageMainGame::StartWhenTrackReady},
        {"ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick},
        {"ButtonSettingClick", &PageMainGame::ButtonSettingClick},
        {"ButtonRankingClick", &PageMainGame::ButtonRankingClick},
        {"ButtonHeroClick", &PageMainGame::ButtonHeroClick},
        {"ButtonShopClick", &PageMainGame::ButtonShopClick},
        {"ButtonOnlineClick", &PageMainGame::ButtonOnlineClick},
        {"ReturnTextOnline", &PageMainGame::ReturnTextOnline},
        {"ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick},
        {"ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick},
        {"ButtonMissionsClick", &PageMainGame::ButtonMissionsClick},
        {"ButtonChallengeClick", &PageMainGame::ButtonChallengeClick},
        {"ButtonRateClick", &PageMainGame::ButtonRateClick},
        {"ButtonShareFacebook", &PageMainGame::ButtonShareFacebook},
        {"ButtonInviteFacebook", &PageMainGame::ButtonInviteFacebook},
        {"ButtonRecord", &PageMainGame::ButtonRecord},
        {"ButtonStopRecord", &PageMainGame::ButtonStopRecord},
        {"ButtonUploadVideo", &PageMainGame::ButtonUploadVideo},
    });
}

PageMainGame* PageMainGame::OnMainCamera() {
    GameObject* camera = GameObject::Find("MainCamera");
    return camera != nullptr ? camera->GetComponent<PageMainGame>() : nullptr;
}

void PageMainGame::Awake() {
    // The scene's thresholds are saved before the sensitivity is updated, because
    // ApplySensitivityOffset computes from them. Saved later, they could already contain an
    // offset.
    originSwipeDistY = minSwipeDistY;
    originSwipeDistX = minSwipeDistX;
    Modules::UpdateValueSensitivity();
    // Done in Awake so that the hub holds this scene's objects by the time Start leads to
    // ResetGame, which calls into Modules.
    PublishToHub();
    // Awoken as the scene loads: the run's pictures are decoded now, not on the menu's first frame.
    Modules::PreloadRunSprites();
    LinkDialogs();
    ChangeAllLanguage();
}

// The offset is applied to the saved values, not to the current ones, so repeated calls do not add
// up. From an original 50, an offset of 10 gives 60, and a following offset of -20 gives 30, not
// 40.
void PageMainGame::ApplySensitivityOffset(int offset) {
    minSwipeDistX = originSwipeDistX + static_cast<float>(offset);
    minSwipeDistY = originSwipeDistY + static_cast<float>(offset);
}

// Copies pointers and transfers no ownership. A field left null in the scene overwrites the hub's
// value with null too, and a member changed later does not reach the hub until this runs again. A
// new panel that other code reads through Modules needs a line here.
void PageMainGame::PublishToHub() const {
    Modules::textCoinPlay = textCoinPlay;
    Modules::textScorePlay = textScorePlay;
    Modules::textXPointPlay = textXPointPlay;
    Modules::textHighScore = textHighScore;
    Modules::panelEffectAddPoint = panelEffectAddPoint;
    Modules::panelHighScoreNow = panelHighScoreNow;
    Modules::panelViewEnemy = panelViewEnemy;
    Modules::panelGameGuide = panelGameGuide;
    Modules::panelMissions = panelMissions;
    Modules::panelChallenge = panelChallenge;
    Modules::panelBonus = panelBonus;
    Modules::panelCrackGlass = panelCrackGlass;
    Modules::panelBGEffectBonus = panelBGEffectBonus;
    Modules::panelTextEffectBonus = panelTextEffectBonus;
    Modules::panelTextEffectWinLose = panelTextEffectWinLose;
    Modules::panelFakeCity = panelFakeCity;
    Modules::containMesItems = containMesItems;
    Modules::containButtonBuy = containButtonBuy;
    Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
    Modules::panelShowEatItemsRight = panelShowEatItemsRight;
    Modules::containEffectAddPoint = containEffectAddPoint;
    Modules::parentResultOnline = parentResultOnline;
    Modules::mesSaveMeBox = mesSaveMeBox;
    Modules::mesNotEnoughKey = mesNotEnoughKey;
    Modules::bonusFirstBox = bonusFirstBox;
    Modules::resultOnlineBox = resultOnlineBox;
    Modules::itemShoeLeft = itemShoeLeft;
    Modules::itemShoeRight = itemShoeRight;
    Modules::itemMagnet = itemMagnet;
    Modules::itemRocket = itemRocket;
    Modules::itemCable = itemCable;
    Modules::parReborn = parReborn;
    Modules::parSkisCollider = parSkisCollider;
    Modules::parSpeedFly = parSpeedFly;
    Modules::containMainGame = containMainGame;
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::containAchievement = containAchievement;
    Modules::containShopItem = containShopItem;
    Modules::containHighScore = containHighScore;
    Modules::containOpenBox = containOpenBox;
}

void PageMainGame::ChangeAllLanguage() {
    const std::string& fontA = AllLanguages::FontA();
    const std::string& fontB = AllLanguages::FontB();
    const std::pair<Label*, std::string_view> labelsA[] = {
        {textTapToPlay, "menuTapToPlay"},
        {textButMission, "menuMissions"},
        {textButChallenge, "menuChallenge"},
        {textButUpVideo, "menuUpVideo"},
        {textButTopRun, "menuTopRun"},
        {textButHero, "menuHero"},
        {textButShop, "menuShop"},
        {textButOnline, "menuOnline"},
        {textButApply, "menuApply"},
        {textButCancel, "menuCancel"},
        {textFindOpponents, "menuFindOpponents"},
        {textTitleBonusFirst, "playBonusTitle"},
        {textButtonBonusFirst, "playBonusButton"},
        {textButShare, "menuShare"},
        {textButInvite, "menuInvite"},
    };
    // The labels in this table share one font; the two texts after it use the other. A new label
    // in the first font needs just another entry in the table.
    for (const auto& [label, key] : labelsA) AllLanguages::Show(label, key, fontA);
    AllLanguages::Show(textContentBonusFirst, "playBonusContent", fontB);
    AllLanguages::Show(textNoteGetFree, "menuGetFree", fontB);
    // For this label and for the guide text below, the font alone is changed and the current text
    // stays, since no language key is applied to them here.
    if (textNeedKeys != nullptr) textNeedKeys->font = fontA;
    if (panelGameGuide != nullptr) {
        if (Transform* guide = panelGameGuide->transform().Find("TextGuide")) {
            if (auto* label = guide->gameObject().GetComponent<Label>()) label->font = fontA;
        }
    }
}

// In a scene opened without the loading scene the pool is still being built when the page starts; the
// menu waits for it because the track cannot be laid before.
bool PageMainGame::TrackReady() const {
    // A missing pool, or a pool object without CreatePoolTerrains, counts as ready. Otherwise a
    // scene without a pool would wait forever and never show its menu.
    if (Modules::poolTerrains == nullptr) return true;
    const auto* pool = Modules::poolTerrains->GetComponent<CreatePoolTerrains>();
    return pool == nullptr || pool->IsComplete();
}

void PageMainGame::Start() {
    // Set before the readiness check so that the balance check runs in both branches, first after
    // 2 seconds and then every 2 seconds.
    InvokeRepeating("EffectAddSkisKeys", 2, 2);
    if (TrackReady()) {
        ResetGame();
        return;
    }
    // While the pool is being built the main page is shown with both its menu and its play layer
    // hidden, so the player cannot start a run before there is a track. ResetGame brings the menu
    // layer back.
    ShowOnlyMainPage();
    SetActiveIfSet(containUIMenu, false);
    SetActiveIfSet(containUIPlay, false);
    // Polls from now on, every 0.02 seconds, until StartWhenTrackReady finds the pool complete and
    // cancels the timer.
    InvokeRepeating("StartWhenTrackReady", 0, 0.02f);
}

void PageMainGame::StartWhenTrackReady() {
    if (!TrackReady()) return;
    // Without this cancel the timer would keep firing, and each call would reset the game again
    // 0.02 seconds later.
    CancelInvoke("StartWhenTrackReady");
    ResetGame();
}

// Switches between page roots and nothing else. The menu and play layers inside the main page are
// left alone, so Start and ResetGame set those themselves.
void PageMainGame::ShowOnlyMainPage() const {
    SetActiveIfSet(containMainGame, true);
    for (GameObject* page :
         {containHeroConstruct, containAchievement, containShopItem, containHighScore, containOpenBox}) {
        SetActiveIfSet(page, false);
    }
}

// Returns everything to the state before a run; used for the first start as well as by name
// through the operation table. The interface is put back first, then the run state, the track and
// the characters.
void PageMainGame::ResetGame() {
    SetActiveIfSet(parSpeedFly, false);
    Recorder::SetStatusButShareVideo(butShareVideo);
    ButtonStopRecord();
    SetActiveIfSet(rateBox, false);
    SetActiveIfSet(containUIMenu, true);
    SetActiveIfSet(containUIPlay, false);
    if (textCoinPlay != nullptr) textCoinPlay->text = "0";
    SceneMusic::Play(SoundSynth::kMenuMusic);
    if (auto* animator = gameObject().GetComponent<Animator>()) {
        animator->SetTrigger("TriReset");
        animator->SetEnabled(true);
    }
    ShowOnlyMainPage();
    // The task dialogs and the two balance labels are refreshed on each return to the menu, so
    // that changes made during a run or on another page show up there.
    RefreshTaskDialogs();
    if (textTotalSkis != nullptr) textTotalSkis->text = std::to_string(Modules::totalSkis);
    if (textTotalKeys != nullptr) textTotalKeys->text = std::to_string(Modules::totalKey);
    // The hub's run state is reset before the track is laid again and before the characters are
    // created, so both steps start from fresh values and not from those of the last run.
    Modules::ResetGame();
    if (auto* track = gameObject().GetComponent<TerrainController>()) track->ResetTerrain();
    // This page declares no CallStart of its own; the message is for other components on the same
    // object.
    gameObject().SendMessage("CallStart");
    if (auto* fog = gameObject().GetComponent<ChangeHeightFog>()) fog->ResetAndDisable();
    CreateCharacters();
    // Has to stay last: with autoTapPlay set it starts a run immediately, and that run needs the
    // track and the characters prepared above.
    CheckTapNow();
}

void PageMainGame::CheckTapNow() {
    if (Modules::autoTapPlay) {
        // The request is used up before the run starts, so the next ResetGame stops at the menu
        // again. False suppresses the button sound, as nobody tapped, and the return skips the
        // rating box for this start.
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
        return;
    }
    // The rating box comes up one second after the menu, from a totalUseGame of 200 on: 199 does
    // not pass the test. Any clickRate other than 0 keeps it away.
    if (Modules::totalUseGame > 199 && Modules::clickRate == 0) Invoke("ShowRateBox", 1);
}

// True when none of the listed dialogs is switched on; unset ones are skipped. The test reads each
// dialog's own active flag. A new dialog has to be added to the list, or it will not count as
// open.
bool PageMainGame::CheckNoMessageShow() const {
    const GameObject* const dialogs[] = {
        mesSetting,   mesPauseGame,     mesSaveMeBox,  mesNotEnoughKey, getSkisBox, getKeysBox,  missionsBox,
        challengeBox, listLanguageBox,  mesCountTime,  rateBox,         shareFBBox, inviteFBBox, networkBox,
        roomBox,      findOpponentsBox, bonusFirstBox, resultOnlineBox, quitGameBox};
    for (const GameObject* dialog : dialogs) {
        if (dialog != nullptr && dialog->activeSelf()) return false;
    }
    return true;
}

}  // namespace qv
