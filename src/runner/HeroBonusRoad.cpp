// The bonus road: the launch from its entry, the switch to the bonus scene at the top of the launch, the
// drop onto the road, and the return to the normal track however the road ends.
#include "content/SoundSynth.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/SceneMusic.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroController.h"
#include "track/ShadowFixed.h"
#include "track/TerrainController.h"

namespace qv {

namespace {
constexpr std::string_view kEffectShown = "BGEffectBonusRoadShow";
// Seconds, used both for the first wait after the panel is told to open and for the waits between
// later looks at it.
constexpr float kCheckAgain = 0.1f;
constexpr float kPushDown = 7.0f;
// The values SetDownBonusRoad takes: CheckWorldBounds passes 0 when the hero drops off the road,
// ColliderWithBarrier passes 1 for a crash, and another number gives the idle pose.
constexpr int kDownFalling = 0;
constexpr int kDownCrash = 1;

// The effect panel covers the screen while the scene changes; a scene without it changes at once.
bool EffectCovers() {
    GameObject* panel = Modules::panelBGEffectBonus;
    if (panel == nullptr) return true;
    const auto* animator = panel->GetComponent<Animator>();
    return animator == nullptr || animator->IsInState(kEffectShown);
}

void OpenEffectPanel() {
    GameObject* panel = Modules::panelBGEffectBonus;
    if (panel == nullptr) return;
    panel->SetActive(true);
    panel->SendMessage("TriOpen");
}

void CloseEffectPanel() {
    if (Modules::panelBGEffectBonus != nullptr) Modules::panelBGEffectBonus->SendMessage("TriClose");
}
}  // namespace

void HeroController::StartBonusRoad(float pointXItems) {
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    Modules::useBonus = true;
    Modules::SetAllowHoverbike(false);
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::runAffterDownBonus = false;
    ClosePanels({TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::jetpack,
                 TypeItems::hoverbike});
    if (Modules::useSkis) RemoveSkisItem(false);
    if (Modules::usePower) RemovePowerItem();
    if (Modules::useMagnet) RemoveMagnetItem(false);
    RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    SetAniAddBonus();
    JumpHero();
}

// Switches the hero's children and its shadow but not the hero object itself, which stays active
// while its parts are hidden.
void HeroController::ShowHeroParts(bool shown) {
    for (const auto& child : gameObject().children()) child->SetActive(shown);
    if (auto* shadow = gameObject().GetComponent<ShadowFixed>()) shadow->SetActiveShadow(shown);
}

// Built to be called repeatedly while the hero waits at the top: hideMeshBonus lets the scene
// change run once per wait, and startBonusRoad ends the wait and clears hideMeshBonus for the next
// ride.
void HeroController::RunBonusRoadTop() {
    if (EffectCovers() && !hideMeshBonus) {
        hideMeshBonus = true;
        ShowHeroParts(false);
        numberLaneOld = numberLaneNew = 0;
        PlaceAt({0, Height(), 0});
        // InOwnLane measures obstacles against oldPointBefore, so it has to follow the move to
        // lane 0; otherwise contacts on the road would be judged against the lane the hero
        // launched from.
        oldPointBefore = LanePoint();
        if (TerrainController* track = TerrainController::OnMainCamera()) track->SetBonusScene();
        SceneMusic::Play(SoundSynth::kBonusRoadMusic);
        CloseEffectPanel();
    }
    if (Modules::startBonusRoad) {
        Modules::statusGame = StatusGame::play;
        Modules::startBonusRoad = false;
        hideMeshBonus = false;
        mesStartMove = mesStartBack = false;
        doneMoveLeftRight = doneBackHero = true;
        ShowHeroParts(true);
        SetAniFalling();
        Services().followCamera->ResetTimeFollow();
    }
    // This also runs on the call that starts play, so the drop onto the road begins at
    // jumpBonusHeight.
    PlaceAt({transform().position().x, jumpBonusHeight, 0});
}

void HeroController::SetDownBonusRoad(int typeAni) {
    // The bonusEffect state marks a change in progress: a second crash or fall before
    // CheckEffectBonusDone has finished is ignored, so no second chain of polls starts.
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    if (typeAni == kDownFalling) SetAniFalling();
    else if (typeAni == kDownCrash) SetAniDie(TypeAniRun::dieBack);
    else SetAniIdle();
    OpenEffectPanel();
    Invoke("CheckEffectBonusDone", kCheckAgain);
}

// Polls by invoking itself again until the panel covers the screen, then does the whole return in
// one call, so the move and the scene change stay hidden behind the panel.
void HeroController::CheckEffectBonusDone() {
    if (!EffectCovers()) {
        Invoke("CheckEffectBonusDone", kCheckAgain);
        return;
    }
    RemoveSpeedSlow();
    // While useBonus is set, a crash or a drop below the road's floor leads to SetDownBonusRoad
    // instead of ending the run, so it must be off before normal play resumes.
    Modules::useBonus = false;
    Modules::SetAllowHoverbike(true);
    numberLaneOld = numberLaneNew = 0;
    PlaceAt({0, jumpCableHeight, 0});
    oldPointBefore = LanePoint();
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneBackHero = true;
    // The return is an unfinished fall: OnCollisionEnter sets doneJumpHero on contact and needs
    // checkFalling to treat ground underfoot as a landing.
    doneJumpHero = false;
    checkFalling = true;
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(kPushDown);
    // 2 is the full distance, so a recovery is scheduled just when stumbles have left the chaser
    // at 1 or nearer.
    if (Modules::distanceEnemy <= 1) Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    Services().followCamera->ResetTimeFollow();
    if (TerrainController* track = TerrainController::OnMainCamera()) track->SetNewScene(-1);
    Modules::runAffterDownBonus = true;
    SceneMusic::Play(SoundSynth::kMenuMusic);
    CloseEffectPanel();
    Modules::statusGame = StatusGame::play;
    overBonusRoad = false;
}

}  // namespace qv
