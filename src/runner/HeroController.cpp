/*
 * Drives the hero through each frame, gives its fields and callable methods their names, and
 * starts, ends or stops a run. Awake reads the body and collider shape; Update then takes the lane
 * change, jump, bounce and balloon steps in turn before the world bounds are checked, while
 * FixedUpdate handles the surface below. Flags such as mesStartMove and doneJumpHero are shared
 * with the collision, balloon and bonus road code, so ReStart clears them before it sets its
 * timers. A hero with onlyShowMenu above 0 skips the play steps, and a stopped game halts Update.
 */
#include "runner/HeroController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Balances.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

namespace {
constexpr float kCeilingCheckSeconds = 0.5f;
// Heights and side limits for CheckWorldBounds; the bonus road's floor lies far higher, so a fall
// from the road is caught much sooner than one from the track.
constexpr float kWorldFloor = -50.0f;
constexpr float kWorldSide = 10.0f;
constexpr float kBonusRoadFloor = -5.0f;
constexpr float kPushNormal = 7.0f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A character's tuning: far beyond any character's values, and low enough that the motion they drive stays
// finite (a jump of 3e38 m makes the hero's position NaN).
constexpr FieldRange kTuningDistance{0, 100, false};  // metres: lane spacing, jump and balloon heights
constexpr FieldRange kTuningSpeed{0, 1000, false};    // speeds and speed factors
constexpr FieldRange kTuningSeconds = FieldRange::Between(0, 60);
}  // namespace

// Pairs the hero's fields with their names for a visitor. The strings are the keys, so renaming
// one changes what the visitor sees even if the member stays the same. Tuning values carry a
// range; most of the run's state doesn't. body_ is left out because Awake looks it up again.
void HeroController::VisitFields(FieldVisitor& v) {
    v("moveLeftRight", moveLeftRight, kTuningDistance);
    v("speedMoveLeftRight", speedMoveLeftRight, kTuningSpeed);
    v("speedMoveBack", speedMoveBack, kTuningSpeed);
    v("numSpeedAct", numSpeedAct, kTuningSpeed);
    v("jumpNormalHeight", jumpNormalHeight, kTuningDistance);
    v("speedJumpNormal", speedJumpNormal, kTuningSpeed);
    v("jumpPowerHeight", jumpPowerHeight, kTuningDistance);
    v("speedJumpPower", speedJumpPower, kTuningSpeed);
    v("jumpRocketHeight", jumpRocketHeight, kTuningDistance);
    v("speedJumpRocket", speedJumpRocket, kTuningSpeed);
    v("jumpJumperHeight", jumpJumperHeight, kTuningDistance);
    v("speedJumpJumper", speedJumpJumper, kTuningSpeed);
    v("jumpCableHeight", jumpCableHeight, kTuningDistance);
    v("speedJumpCable", speedJumpCable, kTuningSpeed);
    v("jumpBonusHeight", jumpBonusHeight, kTuningDistance);
    v("speedJumpBonus", speedJumpBonus, kTuningSpeed);
    v("timeFallNormal", timeFallNormal, kTuningSeconds);
    v("timeFallPower", timeFallPower, kTuningSeconds);
    v("timeFallJumper", timeFallJumper, kTuningSeconds);
    v("pointCheckRay", pointCheckRay);
    v("myCollider", myCollider);
    // Awake overwrites these three from the collider when myCollider is set, so a visited value
    // lasts just for a hero without one.
    v("originScaleY", originScaleY);
    v("originScaleX", originScaleX);
    v("originPointY", originPointY);
    v("numberLaneOld", numberLaneOld);
    v("numberLaneNew", numberLaneNew);
    v("statusHero", statusHero);
    v("addMoreMove", addMoreMove);
    v("isDown", isDown);
    v("mesStartMove", mesStartMove);
    v("doneMoveLeftRight", doneMoveLeftRight);
    v("stopMoveLeftRight", stopMoveLeftRight);
    v("speedMove", speedMove);
    v("sightCheckMove", sightCheckMove);
    v("mesStartJump", mesStartJump);
    v("doneJumpHero", doneJumpHero);
    v("checkFalling", checkFalling);
    v("speedJump", speedJump);
    v("maxHeightJump", maxHeightJump);
    v("timeLerpJump", timeLerpJump);
    v("timeBeginJump", timeBeginJump);
    v("countTimeFallNormal", countTimeFallNormal);
    v("countTimeFallPower", countTimeFallPower);
    v("countTimeFallJumper", countTimeFallJumper);
    v("mesStartBack", mesStartBack);
    v("doneBackHero", doneBackHero);
    v("speedBack", speedBack);
    v("sightCheckBack", sightCheckBack);
    v("oldPointBefore", oldPointBefore);
    v("handleJumpSkisWall", handleJumpSkisWall);
    v("checkEnterExitCol", checkEnterExitCol);
    v("listCollCheck", listCollCheck);
    v("onlyShowMenu", onlyShowMenu);
    v("typeCollider", typeCollider);
    v("overBonusRoad", overBonusRoad);
    v("aniHero", aniHero);
    v("numSpeedAni", numSpeedAni, kTuningSpeed);
    v("mesAniRunNow", mesAniRunNow);
    v("typeAniRun", typeAniRun);
    v("skisHide", skisHide);
    v("idHero", idHero);
    v("codeBody", codeBody);
    v("costHero", costHero, FieldRange::Between(0, Balances::kMaxPrice));
    v("noteHero", noteHero, FieldRange::AtLeast(0));
    v("iconSale", iconSale);
    v("mySkis", mySkis);
    v("listObjectHide", listObjectHide);
    v("skisNow", skisNow);
    v("myHotAirBalloon", myHotAirBalloon);
    v("balloonHeight", balloonHeight, kTuningDistance);
    v("speedBalloonFly", speedBalloonFly, kTuningSpeed);
    // Has no range of its own: FlyBalloon computes it as numSpeedAct * speedBalloonFly, which at
    // their limits is 1000 * 1000 and still finite.
    v("speedFlying", speedFlying);
    v("timeFlying", timeFlying, kTuningSeconds);
    v("runTimeFlying", runTimeFlying);
    v("isFlying", isFlying);
    v("mesFlyBalloon", mesFlyBalloon);
    v("hideMeshBonus", hideMeshBonus);
    v("itemCamera", itemCamera);
    v("valueChallenge", valueChallenge);
    v("indexChallenge", indexChallenge);
    // The first entry spells out std::pair and so fixes the element type of the list, which lets
    // the others be plain braces. The loop variable holds a pointer to the member, so the visitor
    // gets the hero's own clip and not a copy.
    for (auto [name, clip] : {std::pair{"aniRunNormal", &aniRunNormal},
                              {"aniRunMagnet", &aniRunMagnet},
                              {"aniRunSkis", &aniRunSkis},
                              {"aniRunSkisMagnet", &aniRunSkisMagnet},
                              {"aniRunRocket", &aniRunRocket},
                              {"aniRunRocketMagnet", &aniRunRocketMagnet},
                              {"aniRunJumper", &aniRunJumper},
                              {"aniRunCable", &aniRunCable},
                              {"aniRunCableMagnet", &aniRunCableMagnet},
                              {"aniRunBonus", &aniRunBonus},
                              {"aniLeftNormal", &aniLeftNormal},
                              {"aniLeftMagnet", &aniLeftMagnet},
                              {"aniLeftSkis", &aniLeftSkis},
                              {"aniLeftSkisMagnet", &aniLeftSkisMagnet},
                              {"aniLeftRocket", &aniLeftRocket},
                              {"aniLeftRocketMagnet", &aniLeftRocketMagnet},
                              {"aniRightNormal", &aniRightNormal},
                              {"aniRightMagnet", &aniRightMagnet},
                              {"aniRightSkis", &aniRightSkis},
                              {"aniRightSkisMagnet", &aniRightSkisMagnet},
                              {"aniRightRocket", &aniRightRocket},
                              {"aniRightRocketMagnet", &aniRightRocketMagnet},
                              {"aniLeftSkisWall", &aniLeftSkisWall},
                              {"aniRightSkisWall", &aniRightSkisWall},
                              {"aniLeftSkisWallMagnet", &aniLeftSkisWallMagnet},
                              {"aniRightSkisWallMagnet", &aniRightSkisWallMagnet},
                              {"aniFallNormal", &aniFallNormal},
                              {"aniFallMagnet", &aniFallMagnet},
                              {"aniFallSkis", &aniFallSkis},
                              {"aniFallSkisMagnet", &aniFallSkisMagnet},
                              {"aniFallRocket", &aniFallRocket},
                              {"aniFallJumper", &aniFallJumper},
                              {"aniFallCable", &aniFallCable},
                              {"aniDieFront", &aniDieFront},
                              {"aniDieBack", &aniDieBack},
                              {"aniDieBackScene", &aniDieBackScene},
                              {"aniDieCatch", &aniDieCatch},
                              {"aniMoveUp", &aniMoveUp},
                              {"aniMoveDown", &aniMoveDown},
                              {"aniDriver", &aniDriver},
                              {"aniIdleMenu", &aniIdleMenu},
                              {"aniActionMenu", &aniActionMenu},
                              {"aniOhNoMenu", &aniOhNoMenu},
                              {"aniSideLeft", &aniSideLeft},
                              {"aniSideRight", &aniSideRight},
                              {"aniCallSkis", &aniCallSkis}}) {
        v(name, *clip);
    }
    // These members hold several clips per action, so their pointers have another type and can't
    // share the list above.
    for (auto [name, clips] : {std::pair{"aniJumpNormal", &aniJumpNormal},
                               {"aniJumpPower", &aniJumpPower},
                               {"aniJumpMagnet", &aniJumpMagnet},
                               {"aniJumpMagnetPower", &aniJumpMagnetPower},
                               {"aniJumpSkis", &aniJumpSkis},
                               {"aniJumpSkisPower", &aniJumpSkisPower},
                               {"aniJumpSkisMagnet", &aniJumpSkisMagnet},
                               {"aniJumpSkisMagnetPower", &aniJumpSkisMagnetPower},
                               {"aniDownNormal", &aniDownNormal},
                               {"aniDownMagnet", &aniDownMagnet},
                               {"aniDownSkis", &aniDownSkis},
                               {"aniDownSkisMagnet", &aniDownSkisMagnet},
                               {"aniLeftCable", &aniLeftCable},
                               {"aniLeftCableMagnet", &aniLeftCableMagnet},
                               {"aniRightCable", &aniRightCable},
                               {"aniRightCableMagnet", &aniRightCableMagnet}}) {
        v(name, *clips);
    }
}

// The result is null when there is no main character or it has no HeroController, so callers must
// check it, as DumpCrash does.
HeroController* HeroController::Main() {
    return Modules::mainCharacter != nullptr ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
}

// Maps the strings used by Invoke and InvokeRepeating to methods. A method that is to run on a
// timer needs a row here, and its string must match the one at the call, such as "ShowBoxSaveMe",
// which the crash dump also asks about by name.
OperationTable HeroController::DeclareOperations() {
    return OperationTable::Of<HeroController>({
        {"ReStart", &HeroController::ReStart},
        {"UpdateFarEnemy", &HeroController::UpdateFarEnemy},
        {"CheckCeintBlock", &HeroController::CheckCeintBlock},
        {"SetStopGame", &HeroController::SetStopGame},
        {"RemoveGuide", &HeroController::RemoveGuide},
        {"RemoveSpeedSlow", &HeroController::RemoveSpeedSlow},
        {"ShowPanelCrack", &HeroController::ShowPanelCrack},
        {"ShowBoxSaveMe", &HeroController::ShowBoxSaveMe},
        {"SetAniAddMagnet", &HeroController::SetAniAddMagnet},
        {"SetAniRemoveMagnet", &HeroController::SetAniRemoveMagnet},
        {"SetAniRemoveSkis", &HeroController::SetAniRemoveSkis},
        {"SetAniAddRocket", &HeroController::SetAniAddRocket},
        {"SetAniAddCable", &HeroController::SetAniAddCable},
        {"SetAniAddJumper", &HeroController::SetAniAddJumper},
        {"SetAniAddBalloon", &HeroController::SetAniAddBalloon},
        {"SetAniAddBonus", &HeroController::SetAniAddBonus},
        {"SetAniRemoveJumperRocketCable", &HeroController::SetAniRemoveJumperRocketCable},
        {"SetAniAfterFall", &HeroController::SetAniAfterFall},
        {"SetAniFalling", &HeroController::SetAniFalling},
        {"UseSkis", &HeroController::UseSkis},
        {"ResetItemUse", &HeroController::ResetItemUse},
        {"UpdateXPoint", &HeroController::UpdateXPoint},
        {"RemovePowerItem", &HeroController::RemovePowerItem},
        {"RemoveXPointItem", &HeroController::RemoveXPointItem},
        {"CheckEffectBonusDone", &HeroController::CheckEffectBonusDone},
        {"DestroyBalloon", &HeroController::DestroyBalloon},
        {"SetBackObjectFollow", &HeroController::SetBackObjectFollow},
    });
}

void HeroController::Awake() {
    body_ = gameObject().GetComponent<Rigidbody>();
    // The track comes to the hero: whatever it runs into must not push it off z = 0.
    if (body_ != nullptr) body_->freezePositionZ = true;
    // Records the collider's scale and height once, before play has changed them; without a
    // collider the three fields keep the values they had.
    if (myCollider != nullptr) {
        const Transform& shape = myCollider->transform();
        originScaleY = shape.localScale().y;
        originScaleX = shape.localScale().x;
        originPointY = shape.localPosition().y;
    }
}

void HeroController::Start() {
    // A hero shown in a menu has onlyShowMenu above 0 and doesn't get the worn models here.
    if (onlyShowMenu == 0) PrepareWornModels();
}

void HeroController::FixedUpdate() {
    if (onlyShowMenu > 0) return;
    StopAtSurfaceBelow();
}

// The order is fixed: the movement steps come first, so the bounds check at the end sees this
// frame's position. Each step is called every frame of a run and has to decide for itself whether
// it is active, as RunFlyBalloon does with mesFlyBalloon.
void HeroController::Update() {
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    Services().balloon->RunFlyBalloon(*this);
    RiseReleasedBalloon();
    // The track moves while the hero holds its z, so the body can look at rest and fall asleep,
    // and physics leaves a sleeping body out until it is woken.
    if (body_ != nullptr && body_->IsSleeping()) body_->WakeUp();
    // A fall after the balloon ride (into a gap of the new scene) ends the run as a fall in play does.
    if (Modules::statusGame == StatusGame::play || (Modules::statusGame == StatusGame::flyScene && !mesFlyBalloon))
        CheckWorldBounds();
}

// Ends a run that has left the world. A hero at y = -6 on the bonus road is below its floor of -5
// and is taken back to the track; on the track the same height is allowed, and the run ends below
// -50 or more than 10 to either side.
void HeroController::CheckWorldBounds() {
    const Vector3 position = transform().position();
    if (Modules::useBonus && position.y < kBonusRoadFloor) {
        Services().bonusRoad->SetDownBonusRoad(*this, 0);
        return;
    }
    if (position.y >= kWorldFloor && std::abs(position.x) <= kWorldSide) return;
    // This end skips ColliderWithBarrier, so no save-me offer is scheduled: the online race is
    // dropped, the room reset, and the game over handled at once.
    Modules::startViewOnline = false;
    Services().room->ResetRoom();
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
}

// Puts the hero at rest: the mesStart flags, which ask for a movement, are false and the done
// flags, which report it finished, are true. A flag left from the last run would start a movement
// or block one in the new run.
void HeroController::ClearMovementState() {
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    stopMoveLeftRight = false;
    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    ResetDown(false, false);
    checkFalling = false;
    overBonusRoad = false;
}

void HeroController::ReStart() {
    if (onlyShowMenu > 0) return;
    Services().followCamera->ResetTimeFollow();
    ClearMovementState();
    // Comes after the lane numbers were zeroed, so the hero is placed in the starting lane, and
    // oldPointBefore must name the same point for InOwnLane to judge the first contacts correctly.
    PlaceAt(LanePoint());
    oldPointBefore = LanePoint();
    AddForceHero(kPushNormal);
    typeAniRun = TypeAniRun::runNormal;
    statusHero = StatusHero::run;
    SetAniRun();
    // Clears timers left from the previous run, such as a pending save-me offer or an older
    // ceiling check. It has to precede the two calls below, or it would cancel them too.
    CancelInvoke();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    InvokeRepeating("CheckCeintBlock", kCeilingCheckSeconds, kCeilingCheckSeconds);
}

// Lets the chaser fall back by one step per call, up to 2: from 0 it takes two calls to recover
// fully, and a call at 2 changes nothing.
void HeroController::UpdateFarEnemy() { Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2); }

// Looks straight up to decide whether the hoverbike may be used: open sky allows it and something
// overhead forbids it. A hit on the default layer changes nothing, so the last decision stands.
void HeroController::CheckCeintBlock() {
    // The bonus road has to be skipped: StartBonusRoad forbids the hoverbike, and open sky above
    // the road would allow it again within half a second.
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
    RaycastHit hit;
    if (!RayFromProbe(Vector3::up(), hit)) {
        Modules::SetAllowHoverbike(true);
        return;
    }
    if (hit.gameObject()->layer() == Layers::kDefault) return;
    Modules::SetAllowHoverbike(false);
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    SetAniIdle();
    statusHero = StatusHero::fallB;
    // With this state set, Update does nothing and ColliderWithBarrier and ShowBoxSaveMe return at
    // once, so a late contact can't turn the stopped game into a crash.
    Modules::statusGame = StatusGame::stop;
    Services().mainPage->StopRecording();
    CancelInvoke();
}

float HeroController::Height() const { return transform().position().y; }

void HeroController::PlaceAt(Vector3 point) { transform().SetPosition(point); }

// The balloon isn't counted here: OnCollisionEnter ignores contacts while this is true, and the
// balloon ride needs its contact with the ground to land.
bool HeroController::FlyingItemActive() const { return Modules::useRocket || Modules::useJumper || Modules::useCable; }

// The ray has no length limit, so a caller that cares about distance must check the hit itself,
// and hit is meaningful only when the result is true. Without a running engine the answer is
// false, the same as hitting nothing.
bool HeroController::RayFrom(Vector3 origin, Vector3 direction, RaycastHit& hit) const {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return false;
    // Everything but the hero itself and pick-up triggers.
    const QueryFilter filter{~(1u << Layers::kHero), QueryTriggers::ignore};
    return engine->GetOrCreateSystem<PhysicsWorld>().Raycast(origin, direction, kInfinity, filter, hit);
}

bool HeroController::RayFromProbe(Vector3 direction, RaycastHit& hit) const {
    // A hero without a probe point casts from its own position instead.
    const Vector3 origin = pointCheckRay != nullptr ? pointCheckRay->transform().position() : transform().position();
    return RayFrom(origin, direction, hit);
}

}  // namespace qv
