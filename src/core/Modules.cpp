/*
 * Carries a run through its life on the hub's static fields: preparing it, reviving the hero
 * inside it and settling it at the end. ResetGame restores the per-run fields first and then
 * readies the scene, HandleReborn takes keys and restores the smaller revival set, and
 * HandleGameOver banks coins and score before it picks the next page. Totals changed here are
 * saved through Services() straight after the change. Scene pointers are tested before they are
 * dereferenced, since a scene may lack an object.
 */
#include "core/Modules.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "core/Balances.h"
#include "core/GameServices.h"
#include "core/PopUpCopy.h"
#include "core/SceneWidgets.h"
#include "platform/ads/AdService.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/object/Fields.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteLibrary.h"

namespace qv {

namespace {
constexpr const char* kSwipeLeftText = "Swipe left";
// The first-run bonus.
constexpr int kBonusFirstCoins = 5000;

void SendIfSet(GameObject* object, std::string_view operation) {
    if (object != nullptr) object->SendMessage(operation);
}

void DestroyChildren(GameObject* container) {
    if (container == nullptr) return;
    for (const auto& child : container->children()) GameObject::Destroy(child.get());
}

void DestroyShownChildren(GameObject* container) {
    if (container == nullptr) return;
    for (const auto& child : container->children()) {
        if (child->activeSelf()) GameObject::Destroy(child.get());
    }
}

}  // namespace

void Modules::PreloadRunSprites() {
    SpriteLibrary& sprites = SpriteLibrary::Shared();
    for (const auto* icons : {&listIconItem, &listIconBonus}) {
        for (const std::string& icon : *icons) sprites.Preload(icon);
    }
    for (const ListMissionsClass& mission : listMissions) sprites.Preload(mission.icon);
    sprites.Preload(iconHeadStart);
    sprites.Preload(iconScoreBooster);
    for (const GameObject* panel : {panelShowEatItemsLeft, panelShowEatItemsRight}) {
        if (panel != nullptr) sprites.PreloadBelow(*panel);
    }
}

void Modules::Restore(unsigned restores) {
// type_identity_t gives the type a single name, because a pointer type such as GameObject* cannot
// be followed directly by braces in an expression.
#define QV_HUB_RESTORE(type, name, fieldRestores, ...) \
    if (((fieldRestores)&restores) != 0) name = std::type_identity_t<type>{__VA_ARGS__};
    // A field is restored when its mask shares a bit with restores. For kRevival (2), useSkis has
    // mask 3 and is reset, while speedGame has mask 1 and keeps its value. kKept is 0, so no mask
    // selects it.
    QV_HUB_FIELDS(QV_HUB_RESTORE)
#undef QV_HUB_RESTORE
}

// Ignores the restores column, so totals, settings and scene pointers go back too. The pointers
// become null and must be set again before play; the two avatars are outside the list and stay.
void Modules::RestoreAll() {
#define QV_HUB_RESTORE_ANY(type, name, fieldRestores, ...) name = std::type_identity_t<type>{__VA_ARGS__};
    QV_HUB_FIELDS(QV_HUB_RESTORE_ANY)
#undef QV_HUB_RESTORE_ANY
}

void Modules::VisitFields(FieldVisitor& v) {
// The name handed to the visitor is the field's spelling in the list, so renaming a field also
// changes what visitors see.
#define QV_HUB_VISIT(type, name, fieldRestores, ...) v(#name, name);
    QV_HUB_FIELDS(QV_HUB_VISIT)
#undef QV_HUB_VISIT
}

void Modules::ResetPanels() {
    SetActiveIfSet(panelCrackGlass, false);
    SendIfSet(listResources, "CallStart");
    for (GameObject* panel : {panelHighScoreNow, panelViewEnemy, panelBonus, panelBGEffectBonus, panelTextEffectBonus,
                              panelTextEffectWinLose, parentResultOnline}) {
        SetActiveIfSet(panel, false);
    }
}

// Puts the tutorial back to its first step, but only while gameGuide is "YES". stepGuide is
// restored before the panel is tested, so it returns to 0 even in a scene without the panel.
void Modules::ResetGameGuide() {
    if (gameGuide != "YES") return;
    Restore(kGuide);
    if (panelGameGuide == nullptr) return;
    for (const auto& child : panelGameGuide->children()) child->SetActive(true);
    SceneWidgets::SetChildText(*panelGameGuide, "TextGuide", kSwipeLeftText);
    if (Transform* arrow = panelGameGuide->transform().Find("ArrowGuide")) arrow->SetLocalEulerAngles({0, 0, 0});
    SceneWidgets::SetChildImageEnabled(*panelGameGuide, "IconItemBuy", false);
}

void Modules::ResetGame() {
    // startViewOnline is among them: nothing the rest of the reset calls reads it.
    Restore(kNewRun);
    Services().runGoals->ResetMissions();
    Services().runGoals->ResetChallenge();
    ResetPanels();
    ResetGameGuide();
    DestroyChildren(containButtonBuy);
    SetActiveIfSet(containButtonBuy, true);  // a run left during a balloon ride had it hidden
    // Hidden countdown panels wait there for the next run's power-ups.
    DestroyShownChildren(containMesItems);
    Services().countdownPanels->PreparePanels();
    if (panelEffectAddPoint != nullptr) PopUpCopy::Prepare(*panelEffectAddPoint);
    // The score pop-ups shown at once hang there; room for the ready ones is made before the run.
    if (containEffectAddPoint != nullptr) containEffectAddPoint->ReserveChildren(PopUpCopy::kReadyCopies);
    // Must follow Restore, which has put xPointPlayer back to 1, so the label reads "x1".
    SceneWidgets::SetText(textXPointPlay, "x" + std::to_string(xPointPlayer));
    SendIfSet(poolOthers, "ResetAllItems");
}

void Modules::RebornGame() {
    Restore(kRevival);
    // The revival restore does not cover these three fields, so they are set by hand. Raising
    // timeSaveMe doubles the price of the next revival.
    statusGame = StatusGame::play;
    distanceEnemy = 2;
    timeSaveMe += 1;
    SetActiveIfSet(panelCrackGlass, false);
}

void Modules::ClearArea(Vector3 centre) {
    // Triggers count: the items lying in the area are cleared with the obstacles.
    std::vector<Collider*> found;
    // The radius grows with speed: 100 x 0.78 = 78 at the start of a run, 150 at speed 1.5.
    Physics::OverlapSphere(centre, rangeReborn * speedGame, Physics::kAllLayers, found);
    AreaClearing& clearing = *Services().areaClearing;
    for (Collider* collider : found) clearing.ClearRebornObject(collider->gameObject());
}

void Modules::ClearAroundHero() {
    if (mainCharacter != nullptr) ClearArea(mainCharacter->transform().position());
}

// Gives 1, 2, 4, 8 for counts 0 to 3. The limit of 30 gives 1073741824, the largest power of two
// an int holds.
int Modules::RevivalCost() { return 1 << std::clamp(timeSaveMe, 0, 30); }

// Returns false with nothing changed when the keys do not suffice. The cost is read before
// RebornGame raises timeSaveMe. ResetItemUse is sent before RebornGame clears the use flags and
// ReStart after it; the area is cleared last around the hero, at the position he has after
// ReStart.
bool Modules::HandleReborn() {
    const int cost = RevivalCost();
    if (totalKey < cost) return false;
    totalKey -= cost;
    Services().savedValues->Save(SavedValue::key);
    SendIfSet(mainCharacter, "ResetItemUse");
    RebornGame();
    SendIfSet(mainCharacter, "ReStart");
    Services().revivalEffects->PlayRebornEffect();
    PlayAudioClipFree("audioParReborn", false);
    ClearAroundHero();
    Services().chaser->RestartEnemy(false);
    if (mainCharacter != nullptr) Services().hero->SetStatusHero(*mainCharacter, StatusHero::run);
    return true;
}

// A page this build lacks would leave the finished run on screen: the menu takes its place.
void Modules::OpenPage(GameObject* pageRoot) {
    if (pageRoot == nullptr) {
        Services().mainPage->ShowMenu();
        return;
    }
    pageRoot->SetActive(true);
    SetActiveIfSet(containMainGame, false);
    if (Transform* camera = pageRoot->transform().Find("MainCamera")) camera->gameObject().SendMessage("CallStart");
}

void Modules::HandleGameOver() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    Balances::Add(totalCoin, coinPlayer);
    Services().savedValues->Save(SavedValue::coin);
    // A record needs a strictly higher score: 100 against a stored 100 is none. The record page
    // takes precedence over the box page, and totalMysteryBox is left as it is.
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        Services().savedValues->Save(SavedValue::score);
        OpenPage(containHighScore);
        return;
    }
    if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        OpenPage(containOpenBox);
        return;
    }
    OpenPage(containAchievement);
}

void Modules::ShowBonusFirst() {
    Balances::Add(totalCoin, kBonusFirstCoins);
    Services().savedValues->Save(SavedValue::coin);
    // Looked up first so that a repeated call cannot list the same code twice.
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        Services().savedValues->Save(SavedValue::listSkisUnlock);
    }
    bonusFirst = 1;
    Services().savedValues->Save(SavedValue::bonusWinFirst);
    if (bonusFirstBox == nullptr) return;
    bonusFirstBox->SetActive(true);
    if (auto* animator = bonusFirstBox->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

void Modules::CheckShowAds() {
    // With timeShowInterstitial at 2, the first call only counts to 1 and the second shows the ad
    // and starts again from 0. A value of 1 or less shows one on each call.
    if (runTimeShowInterstitial < timeShowInterstitial - 1) {
        ++runTimeShowInterstitial;
        return;
    }
    AdService::Current().ShowInterstitial();
    runTimeShowInterstitial = 0;
}

void Modules::SetAllowHoverbike(bool valueSet) {
    if (allowUseHoverbike == valueSet) return;
    allowUseHoverbike = valueSet;
    if (containButtonBuy == nullptr) return;
    ItemButtons& buttons = *Services().itemButtons;
    for (const auto& button : containButtonBuy->children()) {
        if (!buttons.IsHeadStartButton(*button)) continue;
        // The lock's own image and its child objects are switched separately, because disabling an
        // image does not hide the children.
        SceneWidgets::SetChildImageEnabled(*button, "IconLock", !valueSet);
        if (Transform* lock = button->transform().Find("IconLock")) {
            for (const auto& part : lock->gameObject().children()) part->SetActive(!valueSet);
        }
    }
}

int Modules::SecondsToTimePerFrame(int seconds) {
    // Ceil of a float quotient would give 151 for 3 s at 0.02 s; the tolerance absorbs the step's rounding.
    const double steps = static_cast<double>(seconds) / static_cast<double>(Time::fixedDeltaTime);
    return static_cast<int>(std::ceil(steps - 1e-4));
}

void Modules::UpdateValueSensitivity() {
    // The neutral setting is 50, and each 5 points move the offset by one: 45 gives 1, 60 gives
    // -2.
    Services().mainPage->SetSwipeOffset(Mathf::RoundToInt(2.0f * static_cast<float>(50 - valueSensitivity) / 10.0f));
}

void Modules::UpdateIndexRunTerrain() {
    const std::optional<RunTerrainPosition> position = Services().trackPosition->RunPosition();
    if (!position) return;
    const TerrainPoint point = position->point;
    const int runIndex = Mathf::RoundToInt(point.y);
    // Both early returns come before the first assignment, so the previous snapshot stays whole
    // when there is no usable position.
    if (runIndex < 0) return;
    indexTypeTerrain = Mathf::RoundToInt(point.x);
    indexRunTerrain = runIndex;
    pointRunTerrain = point.z;
    pointHeroTerrain = point.w;
    listCodeTerrain = position->listCodeTerrain;
    for (const SavedValue value :
         {SavedValue::indexTypeTerrain, SavedValue::indexRunTerrain, SavedValue::pointRunTerrain,
          SavedValue::pointHeroTerrain, SavedValue::codeRunTerrain}) {
        Services().savedValues->Save(value);
    }
}

}  // namespace qv
