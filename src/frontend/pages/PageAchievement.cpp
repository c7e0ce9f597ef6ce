/*
 * Runs the results page: score and coin totals, a display copy of the hero, the double-coins offer
 * and the leaderboard tabs. CallStart is the entry point; it takes the last run's figures or the
 * overall totals, resets the social state and starts the timers. The friends board then moves
 * forward by polling: one step posts the score once logged in, the next asks for the scores once
 * the post is done, and a repeating check hangs the finished list into the page. These steps share
 * fbController and its done flags, and disabling the page stops all the timers.
 */
#include "frontend/pages/PageAchievement.h"

#include "core/Balances.h"
#include "core/EffectUpScore.h"
#include "core/Modules.h"
#include "frontend/pages/PageHero.h"
#include "frontend/pages/PageSwitch.h"
#include "frontend/pages/TextLoading.h"
#include "frontend/texts/AllLanguages.h"
#include "online/FacebookController.h"
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/social/SocialNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "runner/HeroController.h"

namespace qv {

namespace {
constexpr float kBlinkSeconds = 0.5f;
// Used both as the delay before a waiting social step tries again and as the interval at which the
// friend list is polled.
constexpr float kRetrySeconds = 1;
// The first social-network login's coin bonus, written into the note as the page has always shown it.
constexpr const char* kLoginBonusText = " 10000 ";

void RestartLoading(GameObject* indicator) {
    if (indicator == nullptr) return;
    indicator->SetActive(true);
    if (auto* loading = indicator->GetComponent<TextLoading>()) loading->CallStart();
}

void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetLabel(Label* label, const std::string& text, const std::string& font) {
    if (label == nullptr) return;
    label->text = text;
    label->font = font;
}
}  // namespace

// The flag is shared with ad callbacks, which hold their own reference to it. It therefore
// outlives the page, and the destructor's false tells a late callback not to touch this object.
PageAchievement::PageAchievement() : alive_(std::make_shared<bool>(true)) {}
PageAchievement::~PageAchievement() { *alive_ = false; }

void PageAchievement::VisitFields(FieldVisitor& v) {
    v("textKey", textKey);
    v("textCoin", textCoin);
    v("textHighScore", textHighScore);
    v("textHighCoin", textHighCoin);
    v("pointShowHero", pointShowHero);
    v("scaleShowHero", scaleShowHero);
    v("mainCharacter", mainCharacter);
    v("fbAvatar", fbAvatar);
    v("fbName", fbName);
    v("fbScore", fbScore);
    v("fbIndex", fbIndex);
    v("panelFBLogin", panelFBLogin);
    v("fbController", fbController);
    v("doubleCoin", doubleCoin);
    v("colorBlinkCoinA", colorBlinkCoinA);
    v("colorBlinkCoinB", colorBlinkCoinB);
    v("colorBlinkTextA", colorBlinkTextA);
    v("colorBlinkTextB", colorBlinkTextB);
    v("listTempFriend", listTempFriend);
    v("listTempCountry", listTempCountry);
    v("listTempWorld", listTempWorld);
    v("listTempMultiplayer", listTempMultiplayer);
    v("parentListFriend", parentListFriend);
    v("parentListCountry", parentListCountry);
    v("parentListWorld", parentListWorld);
    v("parentListMultiplayer", parentListMultiplayer);
    v("pointListFriend", pointListFriend);
    v("pointListCountry", pointListCountry);
    v("pointListWorld", pointListWorld);
    v("pointListMultiplayer", pointListMultiplayer);
    v("panelTopCountry", panelTopCountry);
    v("panelTopWorld", panelTopWorld);
    v("panelTopMultiplayer", panelTopMultiplayer);
    v("statusPost", statusPost);
    v("panelLoadingA", panelLoadingA);
    v("panelLoadingB", panelLoadingB);
    v("panelLoadingC", panelLoadingC);
    v("panelLoadingD", panelLoadingD);
    v("textPlay", textPlay);
    v("textGoHome", textGoHome);
    v("textShop", textShop);
    v("textScore", textScore);
    v("textDoubleCoin", textDoubleCoin);
    v("textNoName", textNoName);
    v("textTopFriendA", textTopFriendA);
    v("textTopFriendB", textTopFriendB);
    v("textTopFriendC", textTopFriendC);
    v("textTopCountryA", textTopCountryA);
    v("textTopCountryB", textTopCountryB);
    v("textTopCountryC", textTopCountryC);
    v("textTopWorldA", textTopWorldA);
    v("textTopWorldB", textTopWorldB);
    v("textTopWorldC", textTopWorldC);
    v("textTopMultiplayerA", textTopMultiplayerA);
    v("textTopMultiplayerB", textTopMultiplayerB);
    v("textTopMultiplayerC", textTopMultiplayerC);
    v("textLoginFB", textLoginFB);
    v("textNoteBonus", textNoteBonus);
    v("textLoadingA", textLoadingA);
    v("textLoadingB", textLoadingB);
    v("textLoadingC", textLoadingC);
    v("textLoadingD", textLoadingD);
}

// The timers of this class name their targets with these same strings, so renaming an entry means
// changing its Invoke, InvokeRepeating and CancelInvoke calls too.
OperationTable PageAchievement::DeclareOperations() {
    return OperationTable::Of<PageAchievement>({
        {"CallStart", &PageAchievement::CallStart},
        {"ChangeAllLanguage", &PageAchievement::ChangeAllLanguage},
        {"DoubleCoins", &PageAchievement::DoubleCoins},
        {"BlinkDoubleCoin", &PageAchievement::BlinkDoubleCoin},
        {"PostScoreFacebook", &PageAchievement::PostScoreFacebook},
        {"GetScoreFacebook", &PageAchievement::GetScoreFacebook},
        {"GetBoardScoreFacebook", &PageAchievement::GetBoardScoreFacebook},
        {"ShowTotalCoin", &PageAchievement::ShowTotalCoin},
        {"PostScoreWorld", &PageAchievement::PostScoreWorld},
        {"ButtonTopFacebookClick", &PageAchievement::ButtonTopFacebookClick},
        {"ButtonTopCountryClick", &PageAchievement::ButtonTopCountryClick},
        {"ButtonTopWorldClick", &PageAchievement::ButtonTopWorldClick},
        {"ButtonTopMultiplayerClick", &PageAchievement::ButtonTopMultiplayerClick},
        {"ButtonLoginFacebook", &PageAchievement::ButtonLoginFacebook},
        {"ButtonPlayClick", &PageAchievement::ButtonPlayClick},
        {"ButtonGoHomeClick", &PageAchievement::ButtonGoHomeClick},
        {"ButtonShopClick", &PageAchievement::ButtonShopClick},
    });
}

void PageAchievement::CallStart() {
    ChangeAllLanguage();
    float score = Modules::totalScore;
    float coins = static_cast<float>(Modules::totalCoin);
    // BlinkDoubleCoin schedules its own next call. Without this cancel, opening the page again
    // would start a second chain beside the first and upset the blink rhythm.
    CancelInvoke("BlinkDoubleCoin");
    // Without a fresh run there are no coins to double, so the button rests in its first colours
    // and the overall totals are shown.
    if (!Modules::showScorePlay) {
        PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
        if (doubleCoin != nullptr) doubleCoin->interactable = false;
    } else {
        score = Modules::scorePlayer;
        coins = static_cast<float>(Modules::coinPlayer);
        if (doubleCoin != nullptr) doubleCoin->interactable = true;
        BlinkDoubleCoin();
    }
    if (textKey != nullptr) textKey->text = std::to_string(Modules::totalKey);
    if (textCoin != nullptr) textCoin->text = std::to_string(Modules::totalCoin);
    if (textHighScore != nullptr) textHighScore->StartEffect(score);
    if (textHighCoin != nullptr) textHighCoin->StartEffect(coins);
    if (fbScore != nullptr) fbScore->text = std::to_string(Mathf::RoundToInt(Modules::totalScore));
    ShowHero();
    // The flag counts for one opening only. It is cleared after ShowHero, which still reads it to
    // choose the hero's animation.
    Modules::showScorePlay = false;
    ShowLoadingIndicators();
    // Must precede the post and get steps: it looks up fbController, which they use without
    // searching for it, and clears an old isPostDone that would let the scores be fetched before
    // the new post.
    ResetSocialState();
    const bool loggedIn = SocialNetwork::Current().IsLoggedIn();
    SetShown(panelFBLogin, !loggedIn);
    SetShown(OwnRow(), loggedIn);
    if (loggedIn) RestartLoading(panelLoadingA);
    else SetShown(panelLoadingA, false);
    // The two steps may be started together, because GetScoreFacebook keeps waiting until the post
    // is reported done.
    PostScoreFacebook();
    GetScoreFacebook();
    CancelInvoke("GetBoardScoreFacebook");
    InvokeRepeating("GetBoardScoreFacebook", 0, kRetrySeconds);
    if (AchievementShown()) StartCoroutine(PostScore());
    PostScoreWorld();
}

// The copy is display-only; after a run it stands dazed, from the menu it idles.
void PageAchievement::ShowHero() {
    // The previous copy goes first, so opening the page repeatedly does not pile up heroes at the
    // same spot.
    PageHero::Remove(mainCharacter);
    GameObject* hero = PageHero::FindHeroUse();
    if (hero == nullptr) return;
    Transform* parent = Modules::containAchievement != nullptr ? &Modules::containAchievement->transform() : nullptr;
    // Without the page's container the copy is created with no parent.
    mainCharacter = &Instantiate(*hero, pointShowHero, Quaternion::identity(), parent);
    mainCharacter->SetActive(true);
    mainCharacter->transform().SetLocalScale(scaleShowHero);
    mainCharacter->transform().SetLocalEulerAngles({0, 180, 0});
    if (auto* copy = mainCharacter->GetComponent<HeroController>()) {
        copy->SetupShowMenu(2);
        copy->CallAniMenu(Modules::showScorePlay ? copy->aniOhNoMenu : copy->aniIdleMenu, 1, true);
    }
}

// A board that already exists needs no indicator, so its indicator is hidden; a missing one gets
// its indicator restarted. With only panelTopCountry null, panelLoadingC runs while panelLoadingB
// and panelLoadingD are hidden.
void PageAchievement::ShowLoadingIndicators() {
    const std::pair<GameObject*, GameObject*> boards[] = {
        {panelTopCountry, panelLoadingC}, {panelTopWorld, panelLoadingB}, {panelTopMultiplayer, panelLoadingD}};
    for (const auto& [board, indicator] : boards) {
        if (board == nullptr) RestartLoading(indicator);
        else SetShown(indicator, false);
    }
}

// Text and font are set together, so a label never shows the new language in the font of the old
// one. Labels that are not wired are skipped by SetLabel.
void PageAchievement::ChangeAllLanguage() {
    const std::string& font = AllLanguages::FontA();
    const auto text = [](const char* key) { return AllLanguages::Text(key); };
    SetLabel(textPlay, text("menuPlay"), font);
    SetLabel(textGoHome, text("playGoHome"), font);
    SetLabel(textShop, text("menuShop"), font);
    SetLabel(textScore, text("topScore"), font);
    SetLabel(textDoubleCoin, text("topDoubleCoin"), font);
    SetLabel(textNoName, text("topNoName"), font);
    for (Label* label : {textTopFriendA, textTopFriendB, textTopFriendC}) SetLabel(label, text("topTopFriend"), font);
    for (Label* label : {textTopCountryA, textTopCountryB, textTopCountryC})
        SetLabel(label, text("topTopCountry"), font);
    for (Label* label : {textTopWorldA, textTopWorldB, textTopWorldC}) SetLabel(label, text("topTopWorld"), font);
    for (Label* label : {textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC})
        SetLabel(label, text("topTopMultiplayer"), font);
    for (Label* label : {textLoadingA, textLoadingB, textLoadingC, textLoadingD})
        SetLabel(label, text("topLoading"), font);
    SetLabel(textLoginFB, text("topLoginFacebook"), font);
    // The amount carries its own spaces, so the two translated halves need none at the joint.
    SetLabel(textNoteBonus, text("topNoteGetStart") + kLoginBonusText + text("topNoteGetEnd"), font);
}

// ---- double coins

void PageAchievement::DoubleCoins() {
    Modules::itemBonusViewAds = "DoubleCoins";
    // The answer may come after the page is destroyed, so the callback checks its own copy of the
    // flag before it uses this.
    AdService::Current().ShowRewardedVideo([this, alive = alive_](bool watched) {
        if (*alive) CallReward(watched);
    });
}

// Pays only if the video is reported as watched and the page is still showing when the answer
// arrives.
void PageAchievement::CallReward(bool obj) {
    if (!AchievementShown() || !obj) return;
    // The run's coins are added once more: with 300 coins from the run, a total of 1300 becomes
    // 1600 and the coin figure below animates to 600.
    Balances::Add(Modules::totalCoin, Modules::coinPlayer);
    if (textCoin != nullptr) textCoin->text = std::to_string(Modules::totalCoin);
    if (textHighCoin != nullptr) textHighCoin->StartEffect(2.0f * static_cast<float>(Modules::coinPlayer));
    PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
    // Disabling the button limits the offer to one payment per run; the next CallStart after a run
    // enables it again.
    if (doubleCoin != nullptr) doubleCoin->interactable = false;
    CancelInvoke("BlinkDoubleCoin");
}

// The image's current colour is the only record of the blink phase, so no separate flag is kept.
// Each call flips it and books the next one 0.5 s later, which makes a full cycle one second.
// Without an image the first colours are painted every time.
void PageAchievement::BlinkDoubleCoin() {
    const UiImage* image = doubleCoin != nullptr ? doubleCoin->gameObject().GetComponent<UiImage>() : nullptr;
    if (image != nullptr && image->color == colorBlinkCoinA) PaintDoubleCoin(colorBlinkCoinB, colorBlinkTextB);
    else PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
    Invoke("BlinkDoubleCoin", kBlinkSeconds);
}

void PageAchievement::PaintDoubleCoin(Color image, Color text) {
    if (doubleCoin == nullptr) return;
    if (auto* picture = doubleCoin->gameObject().GetComponent<UiImage>()) picture->color = image;
    if (Label* label = DoubleCoinLabel()) label->color = text;
}

// Falls back to a label among the button's children when textDoubleCoin is not wired, so the text
// still changes colour with the image.
Label* PageAchievement::DoubleCoinLabel() const {
    if (textDoubleCoin != nullptr) return textDoubleCoin;
    return doubleCoin != nullptr ? doubleCoin->gameObject().GetComponentInChildren<Label>() : nullptr;
}

// ---- friends tab

// The row of fbName, fbScore and the rest.
GameObject* PageAchievement::OwnRow() const {
    Transform* row = fbName != nullptr ? fbName->gameObject().transform().parent() : nullptr;
    return row != nullptr ? &row->gameObject() : nullptr;
}

// Looks the controller up through the hub on first need and keeps it in fbController. While the
// hub has none, each call tries again.
FacebookController* PageAchievement::SocialController() {
    if (fbController == nullptr && Modules::facebookController != nullptr)
        fbController = Modules::facebookController->GetComponent<FacebookController>();
    return fbController;
}

void PageAchievement::ResetSocialState() {
    if (SocialController() == nullptr) return;
    fbController->isPostDone = false;
    fbController->isGetDone = false;
    fbController->getEnemy = false;
    if (fbController->panelGetInfo != nullptr) GameObject::Destroy(fbController->panelGetInfo);
    // Cleared along with the destroy, so GetBoardScoreFacebook cannot attach the list that is
    // going away.
    fbController->panelGetInfo = nullptr;
}

void PageAchievement::PostScoreFacebook() {
    // Tries again every second until the player is logged in and a controller is known, so a login
    // made while the page is open is picked up without reopening it.
    if (!SocialNetwork::Current().IsLoggedIn() || fbController == nullptr) {
        Invoke("PostScoreFacebook", kRetrySeconds);
        return;
    }
    if (fbAvatar != nullptr && Modules::fbMyAvatar != nullptr) fbAvatar->SetTexture(Modules::fbMyAvatar);
    if (fbName != nullptr) fbName->text = Modules::fbName;
    if (fbScore != nullptr) fbScore->text = std::to_string(Mathf::RoundToInt(Modules::totalScore));
    if (fbIndex != nullptr) fbIndex->text = "1";
    SetShown(OwnRow(), true);
    fbController->PostScore(true);
}

void PageAchievement::GetScoreFacebook() {
    if (fbController == nullptr || !fbController->isPostDone) {
        Invoke("GetScoreFacebook", kRetrySeconds);
        return;
    }
    fbController->GetScores();
    // Consumes the flag, so one finished post leads to one fetch.
    fbController->isPostDone = false;
}

// Called every second while the page is open. It returns at once until a fetched list is ready,
// then places it and drops isGetDone, so the same list is not placed again on the next tick.
void PageAchievement::GetBoardScoreFacebook() {
    if (fbController == nullptr || fbController->panelGetInfo == nullptr || !fbController->isGetDone) return;
    GameObject& list = *fbController->panelGetInfo;
    // The false keeps the list's local values instead of its world placement; the local position
    // is then set for the new parent.
    if (parentListFriend != nullptr) list.transform().SetParent(&parentListFriend->transform(), false);
    list.transform().SetLocalPosition(pointListFriend);
    // The login panel may still be up from an opening without a login, so it is hidden here as
    // well.
    SetShown(panelFBLogin, false);
    SetShown(panelLoadingA, false);
    fbController->isGetDone = false;
}

void PageAchievement::ShowTotalCoin() {
    if (textCoin != nullptr) textCoin->text = std::to_string(Modules::totalCoin);
}

void PageAchievement::ButtonLoginFacebook() {
    Modules::PlayAudioClipFree("audioButton", false);
    // The lookup also fills fbController, which the waiting PostScoreFacebook needs once the login
    // succeeds.
    if (FacebookController* controller = SocialController()) {
        controller->FBlogin();
    } else {
        Log::Error("results page: the login reaches no FacebookController (the loading scene places it)");
    }
}

// ---- tabs: 1 shown, 0 hidden, -1 unchanged

void PageAchievement::SetTabs(int friendTab, int countryTab, int worldTab, int multiplayerTab) {
    Modules::PlayAudioClipFree("audioButton", false);
    const std::pair<GameObject*, int> tabs[] = {{parentListFriend, friendTab},
                                                {parentListCountry, countryTab},
                                                {parentListWorld, worldTab},
                                                {parentListMultiplayer, multiplayerTab}};
    for (const auto& [container, state] : tabs) {
        // A negative state leaves the container as it is: SetTabs(1, 0, -1, 0) shows the friend
        // list, hides the country and multiplayer lists and does not touch the world list.
        if (state >= 0) SetShown(container, state == 1);
    }
}

void PageAchievement::ButtonTopFacebookClick() { SetTabs(1, 0, -1, 0); }
void PageAchievement::ButtonTopCountryClick() { SetTabs(0, 1, -1, 0); }
void PageAchievement::ButtonTopWorldClick() { SetTabs(0, 0, 1, -1); }
void PageAchievement::ButtonTopMultiplayerClick() { SetTabs(0, 0, -1, 1); }

// ---- leaving

void PageAchievement::Update() {
    // The back key takes the same way out as the home button.
    if (Input::GetBackKeyDown()) ButtonGoHomeClick();
}

// Without a name this cancels every pending Invoke of the page: the blink, both social retries and
// the list polling. CallStart has to run again to bring them back.
void PageAchievement::OnDisable() { CancelInvoke(); }

void PageAchievement::ButtonPlayClick() { PageSwitch::ReturnToMainPage(Modules::containAchievement, true); }

void PageAchievement::ButtonGoHomeClick() { PageSwitch::ReturnToMainPage(Modules::containAchievement, false); }

void PageAchievement::ButtonShopClick() {
    Modules::PlayAudioClipFree("audioButton", false);
    PageSwitch::Switch(Modules::containShopItem, Modules::containAchievement);
    PageSwitch::Call(Modules::containShopItem, "MainCamera", "CallStart");
}

// Checks the whole hierarchy, so a page under an inactive parent counts as hidden, as does a hub
// without the container.
bool PageAchievement::AchievementShown() const {
    return Modules::containAchievement != nullptr && Modules::containAchievement->activeInHierarchy();
}

}  // namespace qv
