// Lanes, jumps, the roll, falling and landing, the bounce-back, the swipe buffer and the tutorial steps.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroController.h"
#include "track/BarrierInformation.h"

namespace qv {

namespace {
constexpr float kPushNormal = 7.0f;
constexpr float kPushSlam = 20.0f;
constexpr float kFallDrop = 5.5f;
constexpr float kCeilingMargin = 3.6f;
// RunJumpHero divides the rise speed by a factor that starts at 1.0 and grows by this much per
// call up to the cap, so after 50 calls the hero climbs at two thirds of his starting speed.
constexpr float kRiseSlowdownPerFrame = 0.01f;
constexpr float kRiseSlowdownMax = 1.5f;
constexpr float kFlyingPitchPerSecond = 70.0f;
constexpr float kBackRange = 15.0f;
constexpr int kGroundProbeCasts = 6;
constexpr float kGroundProbeStep = 0.1f;
constexpr float kBackAfterWallTop = 0.5f;
constexpr float kBackAfterWallRoll = 1.0f;
// A surface this little above the feet is the one they stand on; anything higher is not landed on from above.
constexpr float kStandingSink = 0.1f;
// A landing step ends this far into the surface, so that the contact is found and the solver settles it unseen.
constexpr float kLandingDepth = 0.01f;

enum BufferedSwipe { kNone = 0, kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };

bool InPlay() { return Modules::statusGame == StatusGame::play; }
bool FlyOrBonus() {
    return Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect;
}
}  // namespace

// ---- Swipes ----

void HeroController::MoveLeft(bool checkMoreMove) {
    if (!InPlay()) return;
    if (!doneBackHero || !doneMoveLeftRight) {
        // The buffer is a single slot: a later refused swipe replaces the one waiting.
        if (checkMoreMove) addMoreMove = kLeft;
        return;
    }
    // In the tutorial, on the bonus road or with a flying item a swipe off the outer lane is
    // dropped. Otherwise the step toward lane -2 does start, and a bounce-back can return the hero
    // because numberLaneOld stays -1 until the step completes.
    if (numberLaneOld == -1 && (Modules::gameGuide == "YES" || Modules::useBonus || FlyingItemActive())) return;
    AdvanceGuide(0, "playSwipeRight", 180.0f, false);
    Services().sound->PlaySound("audioSwipeMove");
    MoveHero(true);
    if ((doneJumpHero || FlyingItemActive()) && !checkFalling) SetAniMoveLeftRight(true);
}

void HeroController::MoveRight(bool checkMoreMove) {
    if (!InPlay()) return;
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = kRight;
        return;
    }
    if (numberLaneOld == 1 && (Modules::gameGuide == "YES" || Modules::useBonus || FlyingItemActive())) return;
    AdvanceGuide(1, "playSwipeUp", 270.0f, false);
    Services().sound->PlaySound("audioSwipeMove");
    MoveHero(false);
    if ((doneJumpHero || FlyingItemActive()) && !checkFalling) SetAniMoveLeftRight(false);
}

void HeroController::MoveUp(bool checkMoreMove) {
    if (!InPlay()) return;
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = kUp;
        return;
    }
    AdvanceGuide(2, "playSwipeDown", 90.0f, false);
    Services().sound->PlaySound("audioSwipeUp");
    JumpHero();
    SetAniJump();
    statusHero = StatusHero::jump;
}

// Unlike MoveUp this does not ask for doneJumpHero, so a roll can cut a jump short: the body gets
// its gravity back, the slam replaces its velocity, and clearing mesStartJump stops RunJumpHero
// from lifting the hero again.
void HeroController::MoveDown(bool checkMoreMove) {
    if (!InPlay()) return;
    if (!doneBackHero || isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = kDown;
        return;
    }
    AdvanceGuide(3, "playUseHoverboard", 0.0f, true);
    Services().sound->PlaySound("audioSwipeDown");
    SetRigibodyNormal();
    AddForceHero(kPushSlam);
    SetAniDown();
    SetColliderHalved(true);
    isDown = true;
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = kNone;
    // A roll on a side wall also leaves the wall. BackHero zeroes the slam given above and turns
    // gravity off, so the hero slides back at his present height and SetDoneBackHero starts the
    // fall.
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        HandleBackHero(kBackAfterWallRoll);
    }
}

// The text and arrow passed in belong to the next step, not to the swipe just made: a left swipe
// at step 0 moves the guide to step 1 and shows "playSwipeRight". A swipe that doesn't match the
// current step leaves the guide alone, and the step advances even without a panel.
void HeroController::AdvanceGuide(int fromStep, std::string_view textKey, float arrowDegrees, bool hideArrow) {
    if (Modules::gameGuide != "YES" || Modules::stepGuide != fromStep) return;
    Modules::stepGuide += 1;
    GameObject* panel = Modules::panelGameGuide;
    if (panel == nullptr) return;
    const std::string text = Services().texts->Text(textKey);
    SceneWidgets::SetChildText(*panel, "TextGuide", text);
    if (Transform* arrow = panel->transform().Find("ArrowGuide")) {
        if (hideArrow) arrow->gameObject().SetActive(false);
        else arrow->SetLocalEulerAngles({0, 0, arrowDegrees});
    }
}

void HeroController::RemoveGuide() {
    if (Modules::panelGameGuide != nullptr) Modules::panelGameGuide->SetActive(false);
    Services().mainPage->ShowMissionsPanels();
}

// Replays the waiting swipe with buffering on, so one that is still refused goes back into the
// slot. The lane tests keep a waiting swipe from starting a step off an outer lane.
void HeroController::AutoControlLast() {
    if (!InPlay()) return;
    switch (addMoreMove) {
        case kLeft:
            if (numberLaneOld != -1) MoveLeft(true);
            break;
        case kRight:
            if (numberLaneOld != 1) MoveRight(true);
            break;
        case kUp:
            MoveUp(true);
            break;
        case kDown:
            MoveDown(true);
            break;
        default:
            break;
    }
}

// ---- Lane change ----

void HeroController::MoveHero(bool moveLeft) {
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        // On a side wall, 1 blocks a further step left and 2 a further step right; only the step
        // away from the wall goes on.
        if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
    }
    // The roll ends without a push or a ground check, because the side step makes both in
    // SetDoneMoveLeftRight.
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    Services().followCamera->ResetTimeFollow();
    oldPointBefore = LanePoint();
    doneMoveLeftRight = false;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    stopMoveLeftRight = false;
    mesStartMove = true;
    addMoreMove = kNone;
}

void HeroController::RunMoveHero() {
    if (FlyOrBonus()) mesStartMove = false;
    if (!mesStartMove || stopMoveLeftRight) return;
    const Vector3 here = transform().position();
    const Vector3 target{static_cast<float>(numberLaneNew) * moveLeftRight, here.y, 0};
    const Vector3 moved = Vector3::MoveTowards(here, target, speedMove * Time::deltaTime);
    PlaceAt(moved);
    // Multiplying by the direction gives one arrival test for both sides. Going left to x = -3,
    // the hero at -2 gives (-3 + 2) * -1 = 1 and moves on; at -3 it gives 0 and the step is done.
    if ((target.x - moved.x) * static_cast<float>(sightCheckMove) <= 0) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    numberLaneOld = numberLaneNew;
    PlaceAt(LanePoint());
    oldPointBefore = LanePoint();
    SetFallingAfterAction(true, true);
    // This must stay last: the replayed swipe needs doneMoveLeftRight set to be accepted, and it
    // may start a new step whose flags the lines above would overwrite.
    AutoControlLast();
}

// ---- Jump ----

HeroController::JumpKind HeroController::ChooseJump(float height) {
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        Modules::startBonusRoad = false;
        if (Modules::panelBGEffectBonus != nullptr) {
            Modules::panelBGEffectBonus->SetActive(true);
            Modules::panelBGEffectBonus->SendMessage("TriOpen");
        }
        return {speedJumpBonus, jumpBonusHeight, 0.02f, true, false};
    }
    if (Modules::useJumper) {
        Services().sound->PlaySound("audioTrapoline");
        countTimeFallJumper = 0;
        return {speedJumpJumper, jumpJumperHeight, 0.03f, true, true};
    }
    if (Modules::useRocket) {
        Services().sound->PlaySound("audioRocket");
        return {speedJumpRocket, jumpRocketHeight, 0.02f, true, true};
    }
    if (Modules::useCable) {
        Services().sound->PlaySound("audioCable");
        return {speedJumpCable, jumpCableHeight, 0.02f, true, true};
    }
    const JumpKind normal{speedJumpNormal, height + jumpNormalHeight, 1.0f, false, false};
    if (!Modules::usePower) return normal;
    // The timer restarts before the roof test because SetFallJumpHero counts it whenever usePower
    // is on, even if the roof reduces the jump to normal height.
    countTimeFallPower = 0;
    // Under a low roof the sneakers would hit it, so the jump keeps the normal height.
    RaycastHit roof;
    if (RayFromProbe(Vector3::up(), roof) && roof.point.y <= height + jumpPowerHeight + kCeilingMargin) return normal;
    return {speedJumpPower, height + jumpPowerHeight, 1.0f, false, false};
}

void HeroController::JumpHero() {
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    // During another action the old return point is kept, so that a bounce-back still leads to
    // where that action began.
    if (NoActionRunning()) oldPointBefore = LanePoint();
    if (body_ != nullptr) body_->SetKinematic(false);
    const float height = Height();
    countTimeFallNormal = 0;
    const JumpKind kind = ChooseJump(height);
    speedJump = numSpeedAct * kind.speedFactor;
    maxHeightJump = kind.maxHeight;
    timeLerpJump = kind.timeLerp;
    if (body_ != nullptr) {
        body_->SetKinematic(kind.kinematic);
        // RunJumpHero places the hero itself on each call, so gravity must not pull against the
        // climb. SetRigibodyNormal restores it when the fall begins.
        body_->SetUseGravity(false);
        body_->interpolate = false;
    }
    doneJumpHero = false;
    timeBeginJump = 1.0f;
    addMoreMove = kNone;
    mesStartJump = true;
    // A flying climb stretches the follow time with height, and RunJumpHero keeps updating it: a
    // time of 0.02 at height 5 gives 0.1. Other jumps use their time unchanged.
    Services().followCamera->SetTimeFollow(kind.flyingClimb ? timeLerpJump * height : timeLerpJump);
}

void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    timeBeginJump = std::min(timeBeginJump + kRiseSlowdownPerFrame, kRiseSlowdownMax);
    const Vector3 here = transform().position();
    const Vector3 moved =
        Vector3::MoveTowards(here, {here.x, maxHeightJump, 0}, speedJump / timeBeginJump * Time::deltaTime);
    PlaceAt(moved);
    if (moved.y < maxHeightJump) {
        if (FlyingItemActive()) {
            Services().followCamera->SetTimeFollow(timeLerpJump * moved.y);
            Services().followCamera->LowerCameraPitch(kFlyingPitchPerSecond * Time::deltaTime);
        }
        return;
    }
    // At the top mesStartJump stays set, so each further call holds the hero at maxHeightJump and
    // comes back here until SetFallJumpHero lets him drop.
    SetFallJumpHero();
}

// Works as a row of gates passed at the top of a jump; each early return means "stay up and ask
// again on the next call". Only when none of them holds does the fall begin.
void HeroController::SetFallJumpHero() {
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        HandleBackHero(kBackAfterWallTop);
        return;
    }
    RemoveSpeedSlow();
    CountdownPanels& panels = *Services().countdownPanels;
    // While either panel is shown the hero stays at the top, and the hang timers below do not run.
    if (panels.IsItemPanelShown(TypeItems::jetpack) || panels.IsItemPanelShown(TypeItems::hoverbike)) {
        return;
    }
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        Services().bonusRoad->RunBonusRoadTop(*this);
        return;
    }
    const float frame = Time::deltaTime;
    if (Modules::useJumper) {
        if (countTimeFallJumper < timeFallJumper) {
            countTimeFallJumper += frame;
            return;
        }
    } else if (Modules::usePower && countTimeFallPower < timeFallPower) {
        countTimeFallPower += frame;
        return;
    }
    // The normal hang follows the jumper or sneaker hang rather than running beside it: with 0.5 s
    // for the sneakers and 0.1 s here, the hero hovers for about 0.6 s.
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += frame;
        return;
    }
    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = LanePoint();
    AddForceHero(kPushNormal);
    bool flyingEnded = true;
    if (Modules::useJumper) Services().powerUps->RemoveJumperItem(*this, true);
    else if (Modules::useRocket) Services().powerUps->RemoveRocketItem(*this, true);
    else if (Modules::useCable) Services().powerUps->RemoveCableItem(*this, true);
    else flyingEnded = false;
    // Only the flying climbs changed the follow time with height, so it is reset here for them;
    // after other jumps HandleOnTerrain does it on landing.
    if (flyingEnded) Services().followCamera->ResetTimeFollow();
}

// ---- Roll ----

void HeroController::SetColliderHalved(bool halved) {
    if (myCollider == nullptr) return;
    Transform& shape = myCollider->transform();
    const float factor = halved ? 0.5f : 1.0f;
    const Vector3 scale = shape.localScale();
    const Vector3 point = shape.localPosition();
    shape.SetLocalScale({scale.x, originScaleY * factor, scale.z});
    shape.SetLocalPosition({point.x, originPointY * factor, point.z});
}

// Returns true only if ending the roll started a fall. When the hero is not rolling nothing
// changes, including the wall state.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    isDown = false;
    SetColliderHalved(false);
    return SetFallingAfterAction(addFore, checkDown);
}

// ---- Falling and ground ----

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    // During a flight or a jump the body must stay as that motion set it up; making it normal here
    // would switch gravity on in mid-climb.
    if (FlyOrBonus() || FlyingItemActive() || !doneJumpHero) return false;
    SetRigibodyNormal();
    if (addFore) AddForceHero(kPushNormal);
    if (checkDown && !isDown && !CheckNearGround(kFallDrop)) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

// The old velocity is cleared first, so pushes replace each other instead of adding up. A push of
// 7 with speedGame 1.5 and numSpeedAct 1 gives 10.5 downward. WakeUp is needed because JumpHero
// and BackHero put the body to sleep.
void HeroController::AddForceHero(float value) {
    RemoveForceHero(false);
    if (body_ == nullptr) return;
    body_->AddVelocityChange(Vector3::down() * (value * Modules::speedGame * numSpeedAct));
    body_->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    if (body_ == nullptr) return;
    body_->ZeroVelocity();
    if (sleep) body_->Sleep();
}

void HeroController::SetRigibodyNormal() {
    if (body_ == nullptr) return;
    body_->SetKinematic(false);
    body_->SetUseGravity(true);
    body_->interpolate = true;
}

bool HeroController::CheckNearGround(float heightCheck) {
    RaycastHit hit;
    // With nothing below, the ground counts as near, so no fall is started. For a trap piece its
    // closed state decides and the distance is ignored.
    if (!RayFromProbe(Vector3::down(), hit)) return true;
    if (const std::optional<bool> closed = Services().trapProbe->TrapClosed(*hit.gameObject())) return *closed;
    const float probeY = pointCheckRay != nullptr ? pointCheckRay->transform().position().y : Height();
    return probeY - hit.point.y <= heightCheck;
}

// Looks down the middle lane (x = 0) for lasting ground. Anything else it hits is skipped by
// casting again from 0.1 below the hit, so up to five objects can be passed before it gives up and
// answers 0.
float HeroController::GetGroundNear() {
    const float probeY = pointCheckRay != nullptr ? pointCheckRay->transform().position().y : Height();
    Vector3 probe{0, probeY, 0};
    for (int cast = 0; cast < kGroundProbeCasts; ++cast) {
        RaycastHit hit;
        if (!RayFrom(probe, Vector3::down(), hit)) return 0;
        GameObject& object = *hit.gameObject();
        const BarrierInformation* obstacle = object.GetComponent<BarrierInformation>();
        if ((object.layer() == Layers::kTerrain && obstacle == nullptr) ||
            (obstacle != nullptr && obstacle->neverDestroy)) {
            return hit.point.y;
        }
        probe = {0, hit.point.y - kGroundProbeStep, 0};
    }
    return 0;
}

// A fall or a slam covers up to a unit in one physics step, and the solver would push the hero back out of the
// surface it sank into over half a second: the step's fall is cut so that it ends on the surface instead.
void HeroController::StopAtSurfaceBelow() {
    Engine* engine = Engine::TryCurrent();
    if (body_ == nullptr || body_->isKinematic || !body_->inWorld() || engine == nullptr) return;
    const float step = Time::fixedDeltaTime;
    const float gravity = body_->useGravity ? engine->GetOrCreateSystem<PhysicsWorld>().gravity().y : 0.0f;
    const Vector3 velocity = body_->velocity();
    const float stepVelocity = velocity.y + gravity * step;
    if (stepVelocity >= 0) return;
    RaycastHit hit;
    if (!RayFromProbe(Vector3::down(), hit)) return;
    const float room = Height() - hit.point.y + kLandingDepth;
    // Leaves the fall alone if the surface is more than 0.11 above the feet or if this step cannot
    // reach it.
    if (room < -kStandingSink || -stepVelocity * step <= room) return;
    const float landingVelocity = -std::max(room, 0.0f) / step;
    // Gravity is taken off because the physics step adds it again. With a step of 0.02, gravity
    // -10 and room 0.31, the landing velocity is -15.5, so -15.3 is set.
    body_->SetVelocity({velocity.x, landingVelocity - gravity * step, velocity.z});
}

// Landing leaves isDown alone, so a roll begun in the air carries on along the ground.
void HeroController::HandleOnTerrain() {
    oldPointBefore = LanePoint();
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    Services().followCamera->ResetTimeFollow();
    statusHero = StatusHero::run;
}

// ---- Bounce-back ----

void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    numberLaneNew = numberLaneOld;
    sightCheckBack = transform().position().x > oldPointBefore.x ? -1 : 1;
    doneBackHero = false;
    if (body_ != nullptr) {
        body_->SetKinematic(false);
        body_->SetUseGravity(false);
        body_->interpolate = true;
    }
    mesStartMove = false;
    mesStartBack = true;
}

void HeroController::HandleBackHero(float timeMore) {
    // A bounce already under way is not restarted, which would reset its speed and direction.
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack) return;
    CheckCollBack();
    const Vector3 here = transform().position();
    const Vector3 target{oldPointBefore.x, here.y, 0};
    const Vector3 moved = Vector3::MoveTowards(here, target, speedBack * Time::deltaTime);
    PlaceAt(moved);
    if ((target.x - moved.x) * static_cast<float>(sightCheckBack) <= 0) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    handleJumpSkisWall = 0;
    mesStartBack = false;
    doneBackHero = true;
    // The flags above are cleared before this return, so a bounce that ends in a flight does not
    // leave swipes refused. The body is left to the flight.
    if (FlyOrBonus() || FlyingItemActive()) return;
    PlaceAt({oldPointBefore.x, Height(), 0});
    SetRigibodyNormal();
    if (InPlay() && typeAniRun == TypeAniRun::runNormal) SetAniSeeSide();
    AddForceHero(kPushNormal);
}

void HeroController::GetCollWhenBack() {
    // Cleared before the engine check, so that no barriers from an earlier bounce remain when
    // there is no engine.
    listCollCheck.clear();
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    const QueryFilter barriers{1u << Layers::kBarrier, QueryTriggers::collide};
    engine->GetOrCreateSystem<PhysicsWorld>().OverlapSphere(transform().position(), kBackRange, barriers,
                                                            listCollCheck);
}

}  // namespace qv
