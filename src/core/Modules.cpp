#include "core/Modules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ModulesLinks.h"
#include "core/SceneWidgets.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/services/AdService.h"
#include "track/TerrainController.h"

namespace qv {

namespace {
constexpr const char* kSwipeLeftText = "Swipe left";

void SendIfSet(GameObject* object, std::string_view operation) {
    if (object != nullptr) object->SendMessage(operation);
}

void DestroyChildren(GameObject* container) {
    if (container == nullptr) return;
    for (const auto& child : container->children()) GameObject::Destroy(child.get());
}
}  // namespace

void Modules::ClearPowerUps() {
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
}

void Modules::ResetPanels() {
    SetActiveIfSet(panelCrackGlass, false);
    SendIfSet(listResources, "CallStart");
    for (GameObject* panel : {panelHighScoreNow, panelViewEnemy, panelBonus, panelBGEffectBonus, panelTextEffectBonus,
                              panelTextEffectWinLose, parentResultOnline}) {
        SetActiveIfSet(panel, false);
    }
}

void Modules::ResetGameGuide() {
    if (gameGuide != "YES") return;
    stepGuide = 0;
    if (panelGameGuide == nullptr) return;
    for (const auto& child : panelGameGuide->children()) child->SetActive(true);
    SceneWidgets::SetChildText(*panelGameGuide, "TextGuide", kSwipeLeftText);
    if (Transform* arrow = panelGameGuide->transform().Find("ArrowGuide")) arrow->SetLocalEulerAngles({0, 0, 0});
    SceneWidgets::SetChildImageEnabled(*panelGameGuide, "IconItemBuy", false);
}

void Modules::ResetGame() {
    statusGame = StatusGame::menu;
    startBonusRoad = false;
    speedGame = 0.78f;
    speedAddMoreUse = 1.0f;
    coinPlayer = 0;
    scorePlayer = 0;
    xPointPlayer = 1;
    numberXpoint = 1;
    timeSaveMe = 0;
    totalMysteryBox = 0;
    ClearPowerUps();
    allowUseHoverbike = true;
    distanceEnemy = 1;
    pitchCoin = 0.95f;
    oldTime = 0;
    showScorePlay = false;
    runGameOverEffect = false;
    getPointFirst = false;
    ModulesLinks::Call(ModulesLinks::ResetMissions);
    ModulesLinks::Call(ModulesLinks::ResetChallenge);
    ResetPanels();
    ResetGameGuide();
    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);
    SceneWidgets::SetText(textXPointPlay, "x" + std::to_string(xPointPlayer));
    SendIfSet(poolOthers, "ResetAllItems");
    startViewOnline = false;
}

void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1.0f;
    ClearPowerUps();
    distanceEnemy = 2;
    timeSaveMe += 1;
    SetActiveIfSet(panelCrackGlass, false);
    runGameOverEffect = false;
    getPointFirst = false;
}

void Modules::ClearArea(Vector3 centre) {
    if (!ModulesLinks::ClearRebornObject) return;
    // Triggers count: the items lying in the area are cleared with the obstacles.
    std::vector<Collider*> found;
    Physics::OverlapSphere(centre, rangeReborn * speedGame, Physics::kAllLayers, found);
    for (Collider* collider : found) ModulesLinks::ClearRebornObject(collider->gameObject());
}

void Modules::ClearAroundHero() {
    if (mainCharacter != nullptr) ClearArea(mainCharacter->transform().position());
}

bool Modules::HandleReborn() {
    const int cost = 1 << std::clamp(timeSaveMe, 0, 30);
    if (totalKey < cost) return false;
    totalKey -= cost;
    ModulesLinks::Call(ModulesLinks::SaveKey);
    SendIfSet(mainCharacter, "ResetItemUse");
    RebornGame();
    SendIfSet(mainCharacter, "ReStart");
    ModulesLinks::Call(ModulesLinks::PlayRebornEffect);
    ClearAroundHero();
    ModulesLinks::Call(ModulesLinks::RestartEnemy, false);
    if (mainCharacter != nullptr) ModulesLinks::Call(ModulesLinks::SetStatusHero, *mainCharacter, StatusHero::run);
    return true;
}

void Modules::OpenPage(GameObject* pageRoot) {
    if (pageRoot == nullptr) return;
    pageRoot->SetActive(true);
    SetActiveIfSet(containMainGame, false);
    if (Transform* camera = pageRoot->transform().Find("MainCamera")) camera->gameObject().SendMessage("CallStart");
}

void Modules::HandleGameOver() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    totalCoin += coinPlayer;
    ModulesLinks::Call(ModulesLinks::SaveCoin);
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        ModulesLinks::Call(ModulesLinks::SaveScore);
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
    totalCoin += 5000;
    ModulesLinks::Call(ModulesLinks::SaveCoin);
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        ModulesLinks::Call(ModulesLinks::SaveListSkisUnlock);
    }
    bonusFirst = 1;
    ModulesLinks::Call(ModulesLinks::SaveBonusWinFirst);
    if (bonusFirstBox == nullptr) return;
    bonusFirstBox->SetActive(true);
    if (auto* animator = bonusFirstBox->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

void Modules::CheckShowAds() {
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
    if (containButtonBuy == nullptr || !ModulesLinks::IsHeadStartButton) return;
    for (const auto& button : containButtonBuy->children()) {
        if (!ModulesLinks::IsHeadStartButton(*button)) continue;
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

void Modules::UpdateIndexRunTerrain() {
    TerrainController* track = TerrainController::OnMainCamera();
    if (track == nullptr) return;
    const TerrainPoint point = track->GetPointRunTerrain();
    const int runIndex = Mathf::RoundToInt(point.y);
    if (runIndex < 0) return;
    indexTypeTerrain = Mathf::RoundToInt(point.x);
    indexRunTerrain = runIndex;
    pointRunTerrain = point.z;
    pointHeroTerrain = point.w;
    listCodeTerrain = track->listCodeTerrain;
    ModulesLinks::Call(ModulesLinks::SaveIndexTypeTerrain);
    ModulesLinks::Call(ModulesLinks::SaveIndexRunTerrain);
    ModulesLinks::Call(ModulesLinks::SavePointRunTerrain);
    ModulesLinks::Call(ModulesLinks::SavePointHeroTerrain);
    ModulesLinks::Call(ModulesLinks::SaveCodeRunTerrain);
}

}  // namespace qv
