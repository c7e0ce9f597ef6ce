/*
 * Moves the chaser from a queue of hero samples and picks its clips. FixedUpdate queues the hero's
 * position and status and, once the queue is full, turns the oldest sample into pointNewEnemy and
 * mesRunAniNow; Update eases x and y toward that point and plays a clip when the status changes.
 * Depth is handled apart: a change of Modules::distanceEnemy starts a slide along z that Update
 * advances until it arrives. ReStart belongs before a run, since it empties the queue and measures
 * the offset that the replay subtracts.
 */
#include "runner/EnemyController.h"

#include <algorithm>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "runner/HeroController.h"

namespace qv {

namespace {
constexpr float kNoCap = ClipPlayer::kNoCap;
// With a frame of 0.02 s the share is 20 * 0.02 = 0.4 of the remaining gap, so the chaser eases
// over instead of snapping.
constexpr float kSideFollowRate = 20;  // share of the way to the replayed point covered per second

std::vector<EnemyController*>& LiveChasers() {
    static std::vector<EnemyController*> live;
    return live;
}
}  // namespace

void EnemyController::VisitFields(FieldVisitor& v) {
    v("aniEnemy", aniEnemy);
    v("aniRun", aniRun);
    v("aniJump", aniJump);
    v("aniFall", aniFall);
    v("aniStan", aniStan);
    v("aniAttack", aniAttack);
    v("aniIdleStart", aniIdleStart);
    v("numEditSpeed", numEditSpeed);
    v("mesRunAniNow", mesRunAniNow);
    v("mesRunAniOld", mesRunAniOld);
    v("detalPoint", detalPoint);
    v("timeDelayFollow", timeDelayFollow);
    v("playAudio", playAudio);
    v("stepHero", stepHero);
    v("aniHero", aniHero);
    v("speedMoveNearFar", speedMoveNearFar);
    v("pointZNear", pointZNear);
    v("pointZFar", pointZFar);
    v("pointX", pointX);
    v("oldDistanceEnemy", oldDistanceEnemy);
    v("mesMoveNearFar", mesMoveNearFar);
    v("overGame", overGame);
    v("myHero", myHero);
    v("pointNewEnemy", pointNewEnemy);
    v("speedMove", speedMove);
    v("pointFinalMove", pointFinalMove);
    v("sightCheckMove", sightCheckMove);
}

OperationTable EnemyController::DeclareOperations() {
    return OperationTable::Of<EnemyController>({
        {"ShowMesh", &EnemyController::ShowMesh},
        {"HideMesh", &EnemyController::HideMesh},
    });
}

const std::vector<EnemyController*>& EnemyController::Live() { return LiveChasers(); }

void EnemyController::Awake() {
    LiveChasers().push_back(this);
    // Room for a full queue up front, so the pushes in FixedUpdate need not allocate; the floor of
    // 1 keeps a negative delay from becoming a huge size_t.
    stepHero.reserve(static_cast<std::size_t>(std::max(timeDelayFollow, 1)));
    aniHero.reserve(stepHero.capacity());
    if (aniEnemy != nullptr) aniEnemy->ReserveBindings();
    CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f, 0, kNoCap);
}

void EnemyController::OnDestroy() { std::erase(LiveChasers(), this); }

// The states over and stop are not listed, so Update still runs after a crash and ReactToRunEnd
// gets its turn.
bool EnemyController::Frozen() {
    const StatusGame state = Modules::statusGame;
    return Time::timeScale == 0 || state == StatusGame::menu || state == StatusGame::start ||
           state == StatusGame::pause;
}

// Without a hero this is the chaser's own place, so SetNearFarPoint keeps y and ReStart measures
// an offset of zero.
Vector3 EnemyController::HeroPosition() const {
    return Modules::mainCharacter != nullptr ? Modules::mainCharacter->transform().position() : transform().position();
}

void EnemyController::CallAniNew(const std::string& aniClip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
    // Leaving here keeps mesRunAniNow in step with the clip that is really showing.
    if (aniEnemy == nullptr || aniClip.empty() || aniEnemy->State(aniClip) == nullptr) return;
    mesRunAniNow = typeAni;
    aniEnemy->Restart(aniClip, ClipPlayer::ScaledSpeed(numEditSpeed, speedMore, speedAdd, maxSpeed), loopAni);
}

// Returns the seconds the clip will take, length over speed (3 s at speed 1.5 gives 2), or 0 when
// nothing was started. It leaves mesRunAniNow alone.
float EnemyController::CallAniMenu(const std::string& aniClip, float speedAni) {
    if (aniEnemy == nullptr || aniClip.empty() || speedAni <= 0) return 0;
    ClipState* state = aniEnemy->State(aniClip);
    if (state == nullptr) return 0;
    state->speed = speedAni;
    if (!aniEnemy->Play(aniClip)) return 0;
    return state->length() / speedAni;
}

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    stepHero.clear();
    aniHero.clear();
    // Has to come before detalPoint, which is measured from the new place: with the hero at x 2
    // and pointX 0 the offset is 2, and a replayed x of 5 becomes a target of 3.
    SetNearFarPoint(true);
    myHero = HeroController::Main();
    detalPoint = HeroPosition() - transform().position();
    if (!firstStart) CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    const bool near = Modules::distanceEnemy < 2;
    const Vector3 point{newPointX ? pointX : transform().position().x, HeroPosition().y, near ? pointZNear : pointZFar};
    transform().SetPosition(point);
    // Otherwise the next Update would ease back toward the target of an earlier sample.
    pointNewEnemy = point;
    if (near) ShowMesh();
    else HideMesh();
}

void EnemyController::ShowMesh() {
    if (!Modules::useBonus) SetChildrenActive(true);
}

void EnemyController::HideMesh() { SetChildrenActive(false); }

// Switches the children and not this object, so the component keeps being updated while the chaser
// is hidden.
void EnemyController::SetChildrenActive(bool active) {
    for (const auto& child : gameObject().children()) child->SetActive(active);
}

void EnemyController::FixedUpdate() {
    if (Frozen() || Modules::mainCharacter == nullptr) return;
    stepHero.push_back(HeroPosition());
    aniHero.push_back(myHero != nullptr ? myHero->statusHero : StatusHero::run);
    // With a delay of 10 the tenth step is the first to get past this: it takes the sample of nine
    // steps before and leaves nine queued. Both queues are pushed and popped together, so a
    // position keeps its status.
    if (static_cast<int>(stepHero.size()) < timeDelayFollow) return;
    const Vector3 replayed = stepHero.front();
    const StatusHero replayedState = aniHero.front();
    stepHero.erase(stepHero.begin());
    aniHero.erase(aniHero.begin());
    float targetX = replayed.x - detalPoint.x;
    // Once the run is over the target is the hero's stored x itself, without the offset.
    if (Modules::statusGame == StatusGame::over && myHero != nullptr) targetX = myHero->oldPointBefore.x;
    pointNewEnemy = {targetX, replayed.y - detalPoint.y, transform().position().z};
    mesRunAniNow = replayedState;
}

void EnemyController::Update() {
    if (Frozen()) return;
    ReactToRunEnd();
    // A distance of 0 starts no slide and leaves oldDistanceEnemy at the last request.
    if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
        oldDistanceEnemy = Modules::distanceEnemy;
        MoveNearFarFollow();
    }
    RunMoveNearFarFollow();
    const Vector3 at = transform().position();
    // Keeping the current z leaves depth to the slide above.
    const Vector3 target{pointNewEnemy.x, pointNewEnemy.y, at.z};
    transform().SetPosition(Vector3::Lerp(at, target, kSideFollowRate * Time::deltaTime));
    if (mesRunAniNow != mesRunAniOld && Modules::statusGame == StatusGame::play) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}

// overGame is set after a handled fall status; with another status the check is repeated on the
// next frame.
void EnemyController::ReactToRunEnd() {
    const StatusGame state = Modules::statusGame;
    if (overGame || myHero == nullptr || (state != StatusGame::over && state != StatusGame::stop)) return;
    switch (myHero->statusHero) {
        case StatusHero::fallC:
            CallAniNew(aniAttack, StatusHero::fallC, false, 1.0f, 0, kNoCap);
            break;
        case StatusHero::fallB:
            CallAniNew(aniStan, StatusHero::fallB, false, 1.0f, 0, kNoCap);
            break;
        case StatusHero::fallA:
            CallAniNew(aniStan, StatusHero::fallA, false, 1.0f, 0, kNoCap);
            break;
        default:
            return;
    }
    overGame = true;
}

// The mesh is shown as the approach starts but hidden on arrival, in RunMoveNearFarFollow, so the
// retreat can be seen.
void EnemyController::MoveNearFarFollow() {
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (oldDistanceEnemy == 2) {
        if (playAudio) Services().sound->PlaySound("audioPoFar");
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    } else if (oldDistanceEnemy == 1) {
        if (playAudio) Services().sound->PlaySound("audioPoNear");
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
    if (!mesMoveNearFar) return;
    const Vector3 at = transform().position();
    transform().SetPosition(Vector3::MoveTowards(at, {at.x, at.y, pointFinalMove}, speedMove * Time::deltaTime));
    // sightCheckMove is the sign of the travel, which makes the product the distance left: from -6
    // to -30 it starts at (-30 + 6) * -1 = 24, and the slide ends at 0 or below.
    if ((pointFinalMove - transform().position().z) * static_cast<float>(sightCheckMove) > 0) return;
    mesMoveNearFar = false;
    if (oldDistanceEnemy == 2) HideMesh();
}

void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
        case StatusHero::fall:
            CallAniNew(aniFall, StatusHero::fall, false, 1.0f, 0, kNoCap);
            break;
        case StatusHero::jump:
            CallAniNew(aniJump, StatusHero::jump, false, 1.0f, 0, kNoCap);
            break;
        case StatusHero::run:
            CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
            break;
        default:
            break;
    }
}

void EnemyController::ReturnRunBasic() {
    if (Modules::statusGame == StatusGame::over || mesRunAniNow == StatusHero::fall) return;
    // A jump clip that ends while the replayed status is still jump starts again; a finished fall
    // clip is left as it is.
    if (aniEnemy != nullptr && !aniEnemy->IsPlaying()) PlayAnimation();
}

}  // namespace qv
