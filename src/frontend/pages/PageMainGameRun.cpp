// The main page's part of a run: its start from the menu, the intro, the hero, chaser and police car of
// each run, and the heads-up panels shown when the run begins.
#include <algorithm>
#include <cctype>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "frontend/pages/MenuTrackBackdrop.h"
#include "frontend/pages/PageHero.h"
#include "frontend/pages/PageMainGame.h"
#include "frontend/texts/AllLanguages.h"
#include "online/DailyTasks.h"
#include "platform/anim/Animator.h"
#include "platform/device/Log.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/Label.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "runner/HeroTemplates.h"
#include "track/TerrainController.h"
#include "track/TerrainHud.h"
#include "track/TerrainInformation.h"

namespace qv {

namespace {

// A new hero stands this far above the ground the track last stood on, and falls onto it.
constexpr float kAboveGround = 0.3f;
// How fast the intro takes the hero and the chaser to their places, in units a second.
constexpr float kIntroSpeed = 7.5f;
constexpr const char* kStartingHero = "001";
// Chunk lengths of track the menu's backdrop adds behind the first chunk: enough to reach the fog.
constexpr int kMenuBackdropRepeats = 3;

void DestroyIfSet(GameObject*& object) {
    if (object != nullptr) GameObject::Destroy(object);
    object = nullptr;
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool StartsRunWithTransition(GameObject& page) {
    auto* animator = page.GetComponent<Animator>();
    return animator != nullptr && animator->enabled() && !animator->controller.empty();
}

}  // namespace

HeroController* PageMainGame::Hero() const { return HeroController::Main(); }

EnemyController* PageMainGame::Chaser() const {
    return createEnemyLeft != nullptr ? createEnemyLeft->GetComponent<EnemyController>() : nullptr;
}

void PageMainGame::ClickPlayGame(bool playAudio) {
    if (Modules::statusGame != StatusGame::menu || mesAniStart) return;
    if (playAudio) Services().sound->PlaySound("audioTapPlay");
    Services().sound->PlaySound("audioPoStart");
    SetActiveIfSet(rateBox, false);
    SetActiveIfSet(containUIMenu, false);
    // The play transition calls StartMainGame when the menu has gone; without one the run starts now.
    if (StartsRunWithTransition(gameObject())) gameObject().GetComponent<Animator>()->SetTrigger("TriPlay");
    else StartMainGame();
}

void PageMainGame::StartMainGame() {
    if (Modules::statusGame != StatusGame::menu) return;
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
    Services().sound->PlaySound("audioSurprise");
    HeroController* hero = Hero();
    pointHeroTarget = Modules::mainCharacter != nullptr ? Modules::mainCharacter->transform().position() : Vector3{};
    timeAniStart = hero != nullptr ? hero->CallAniMenu(hero->aniOhNoMenu, 1, false) : 0;
    runTimeAniStart = 0;
    mesAniStart = true;
    if (createEnemyLeft != nullptr) {
        if (EnemyController* chaser = Chaser()) chaser->CallAniMenu(chaser->aniRun, 1);
        pointEnemyLeftTarget = createEnemyLeft->transform().position();
    }
    Invoke("HideCarPolice", 5);
}

void PageMainGame::RunIntroStep() {
    if (runTimeAniStart >= timeAniStart) {
        FinishIntro();
        return;
    }
    const float step = kIntroSpeed * Time::deltaTime;
    if (Modules::mainCharacter != nullptr) {
        Transform& hero = Modules::mainCharacter->transform();
        hero.SetPosition(Vector3::MoveTowards(hero.position(), pointHeroTarget, step));
    }
    if (createEnemyLeft != nullptr) {
        Transform& chaser = createEnemyLeft->transform();
        chaser.SetPosition(Vector3::MoveTowards(chaser.position(), pointEnemyLeftTarget, step));
    }
    runTimeAniStart += Time::deltaTime;
}

void PageMainGame::FinishIntro() {
    mesAniStart = false;
    if (Modules::mainCharacter != nullptr) Modules::mainCharacter->transform().SetPosition(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    ShowPlayLayer();
    gameObject().SendMessage("CreateButtonItemBuys");
    SetupCharacterPlay();
    Invoke("CheckAvatarEnemy", 1);
    SetActiveIfSet(panelMissions, false);
    SetActiveIfSet(panelChallenge, false);
    if (Modules::gameGuide != "YES") ShowMissionsChallenge();
    else if (Modules::startViewOnline) Modules::gameGuide = "NO";
    else StartTutorial();
}

void PageMainGame::ShowPlayLayer() {
    SetActiveIfSet(containUIPlay, true);
    if (buttonPause != nullptr) buttonPause->SendMessage(Modules::startViewOnline ? "Disable" : "Enable");
}

void PageMainGame::StartTutorial() {
    Modules::SetAllowHoverbike(false);
    SetActiveIfSet(panelGameGuide, true);
    if (panelGameGuide != nullptr) {
        if (Transform* guide = panelGameGuide->transform().Find("TextGuide")) {
            if (auto* label = guide->gameObject().GetComponent<Label>())
                label->text = AllLanguages::Text("playSwipeLeft");
        }
    }
    Modules::distanceEnemy = 2;
}

void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = Hero()) {
        hero->SetupShowMenu(0);
        hero->ReStart();
    }
    if (createEnemyLeft != nullptr) Services().chaser->RestartEnemy(false);
}

// The car and the menu's backdrop ride on the first chunk; by now both are far behind the camera.
void PageMainGame::HideCarPolice() {
    SetActiveIfSet(carPolice, false);
    DestroyIfSet(menuBackdrop_);
}

void PageMainGame::CreateCharacters() {
    if (parentCam != nullptr) parentCam->transform().SetPosition({0, Modules::pointHeroTerrain, 0});
    // The camera's target goes with the hero it follows; the camera takes the new one when the run starts.
    Services().followCamera->SetObjectFollow(nullptr);
    PageHero::Remove(Modules::mainCharacter);
    Transform* parent = containMainGame != nullptr ? &containMainGame->transform() : nullptr;
    GameObject* hero = HeroTemplates::Create(Modules::codeHeroUse, parent);
    if (hero == nullptr && Modules::codeHeroUse != kStartingHero) {
        Log::Info("main page: character '" + Modules::codeHeroUse + "' cannot be made; the run uses " + kStartingHero);
        hero = HeroTemplates::Create(kStartingHero, parent);
    }
    Modules::mainCharacter = hero;
    if (HeroController* controller = Hero()) {
        hero->transform().SetPosition({0, Modules::pointHeroTerrain + kAboveGround, 0});
        controller->CallAniMenu(controller->aniActionMenu, 1, true);
    }
    CancelInvoke("HideCarPolice");
    PlacePoliceCar();
    PlaceMenuBackdrop();
    PlaceChaserAtStart();
}

// The car stands on the first chunk shown, so it scrolls away with the track once the run starts.
void PageMainGame::PlacePoliceCar() {
    if (policeCar == nullptr) return;
    DestroyIfSet(carPolice);
    auto* track = gameObject().GetComponent<TerrainController>();
    if (track == nullptr || track->listShowTerrain.empty()) return;
    Transform& chunk = track->listShowTerrain.front()->transform();
    carPolice = &Instantiate(*policeCar, &chunk);
    carPolice->transform().SetPosition(pointPoliceCar + Vector3{0, Modules::pointHeroTerrain, 0});
}

void PageMainGame::PlaceMenuBackdrop() {
    DestroyIfSet(menuBackdrop_);
    auto* track = gameObject().GetComponent<TerrainController>();
    if (track == nullptr || track->listShowTerrain.empty()) return;
    menuBackdrop_ = &MenuTrackBackdrop::Build(*track->listShowTerrain.front(), kMenuBackdropRepeats);
}

void PageMainGame::PlaceChaserAtStart() {
    DestroyIfSet(createEnemyLeft);
    if (enemyLeft == nullptr) return;
    const Vector3 start = pointStartEnemyLeft + Vector3{0, Modules::pointHeroTerrain, 0};
    Transform* parent = containMainGame != nullptr ? &containMainGame->transform() : nullptr;
    createEnemyLeft = &Instantiate(*enemyLeft, start, Quaternion::identity(), parent);
    if (EnemyController* chaser = Chaser()) chaser->CallAniMenu(chaser->aniIdleStart, 1);
}

void PageMainGame::ShowMissionsChallenge() {
    if (!Modules::dataMissionsUse.empty() && panelMissions != nullptr) {
        DailyTasks::UpdateValueMissions();
        panelMissions->SetActive(true);
    }
    if (!Modules::dataChallengeUse.empty() && panelChallenge != nullptr) {
        DailyTasks::UpdateValueChallenge();
        panelChallenge->SetActive(true);
        Invoke("AudoHideChallenge", 2);
    }
}

void PageMainGame::AudoHideChallenge() { SetActiveIfSet(panelChallenge, false); }

// An online race has no rivals' scores to wait for: its opponent panel shows at once.
void PageMainGame::CheckAvatarEnemy() {
    if (Modules::fbHighScore.empty() && !Modules::startViewOnline) {
        ++Runtime;
        if (Runtime <= maxTime) {
            Invoke("CheckAvatarEnemy", 1);
            return;
        }
    }
    Runtime = 0;
    UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
    if (Modules::startViewOnline) {
        SetActiveIfSet(panelViewEnemy, true);
        if (panelViewEnemy != nullptr) panelViewEnemy->SendMessage("ResetView");
    } else {
        SetActiveIfSet(panelHighScoreNow, true);
    }
    Modules::totalScoreNow = Modules::totalScore;
    if (panelHighScoreNow == nullptr) return;
    GameObject& panel = *panelHighScoreNow;
    if (!Modules::fbHighScore.empty() && !Modules::fbNameEnemy.empty() && !Modules::fbAvatarEnemy.empty()) {
        LoadImage(Modules::fbAvatarEnemy.back());
        TerrainHud::SetPanelName(panel, UpperCase(Modules::fbNameEnemy.back()));
        Modules::totalScoreNow = Modules::fbHighScore.back();
        return;
    }
    TerrainHud::SetPanelAvatar(panel, {Modules::iconAvatarNull, nullptr});
    TerrainHud::SetPanelName(panel, AllLanguages::Text("playHighScore"));
}

// The track's download routine shows the picture on the panel when it arrives.
void PageMainGame::LoadImage(const std::string& url) {
    if (auto* track = gameObject().GetComponent<TerrainController>()) track->StartCoroutine(track->LoadImage(url));
}

}  // namespace qv
