// The crash rules: how a solid contact is classified from its geometry and the obstacle's information,
// the side bump and the hoverboard's wall ride, the stumble that brings the chaser closer, the board
// absorbing a crash, the four crash kinds, the cracked screen and the save-me offer that follows.
#include <cmath>
#include <vector>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "runner/HeroBursts.h"
#include "runner/HeroController.h"
#include "track/BarrierInformation.h"
#include "track/PlaySparksSkis.h"

namespace qv {

namespace {
// Heights in the collider's own space, below which a contact counts as under the hero; the rolling
// limit is higher, so more of the lower body counts as feet.
constexpr float kBelowStanding = -0.4f;
constexpr float kBelowRolling = -0.1f;
// A contact within this distance of the collider's middle, in its own space, has no side and is
// decided by where the obstacle stands.
constexpr float kSideDeadZone = 0.05f;
// Obstacles whose x is this close to the hero's lane stand in its own lane.
constexpr float kOwnLaneRange = 1.5f;
// A contact from below this far under the obstacle's top is the hero running into its face.
constexpr float kBelowTopForFront = 1.5f;
constexpr float kCameraFollowThrownBack = 0.01f;

// Where the contact is, as the mean of its points: the order of the points is the physics engine's, so a
// single one of them (a ground-level corner of a side hit, say) would decide the class by chance.
Vector3 ContactCentre(const ContactList& contacts) {
    // The list must not be empty, since the sum is divided by its size; ClassifyByGeometry returns
    // before this call when there are no contacts.
    Vector3 sum;
    for (const ContactPoint& contact : contacts) sum += contact.point;
    return sum / static_cast<float>(contacts.size());
}

// Null means a contact without obstacle information. Callers must allow for it: such a contact can
// still be a landing or a side bump.
const BarrierInformation* ObstacleOf(const Collision& collision) {
    return collision.gameObject != nullptr ? collision.gameObject->GetComponent<BarrierInformation>() : nullptr;
}

// Without a collider the top is taken as the object's centre plus half its scale: a centre at y =
// 1 with a scale of 3 gives 2.5. The game object must exist here, which ClassifyContact checks
// first.
float TopOf(const Collision& collision) {
    if (collision.collider != nullptr) return collision.collider->bounds().max().y;
    const Transform& object = collision.gameObject->transform();
    return object.position().y + object.lossyScale().y * 0.5f;
}

// What sets one crash apart from another: the hero's state, the animation, and the seconds until
// ShowBoxSaveMe runs.
struct CrashKind {
    StatusHero status;
    TypeAniRun animation;
    float delayOffer;
};

CrashKind KindOf(TypeFalling typeDie) {
    switch (typeDie) {
        case TypeFalling::front:
            return {StatusHero::fallA, TypeAniRun::dieFront, 1.0f};
        case TypeFalling::back:
            return {StatusHero::fallA, TypeAniRun::dieBack, 1.0f};
        case TypeFalling::backScene:
            return {StatusHero::fallB, TypeAniRun::dieBackScene, 2.0f};
        case TypeFalling::policeCatch:
            // Leaves the switch for the return below it, which a value without a case would reach
            // too.
            break;
    }
    return {StatusHero::fallC, TypeAniRun::dieCatch, 3.0f};
}
}  // namespace

// Compares with oldPointBefore rather than the hero's present x, so the answer doesn't shift while
// the hero is between lanes. With the lane at x = 0, an obstacle at 1.5 is in it and one at 1.6 is
// not.
bool HeroController::InOwnLane(const GameObject& object) const {
    return std::abs(object.transform().position().x - oldPointBefore.x) <= kOwnLaneRange;
}

// Geometry gives a first answer and the obstacle's information may then override it. The order
// matters: the wall flags come last, so an alwaysFall obstacle marked as a left wall ends as left,
// while slower and the two side classes pass the wall test unchanged.
TypeCollider HeroController::ClassifyContact(const Collision& collision) const {
    if (collision.gameObject == nullptr) return TypeCollider::front;
    const BarrierInformation* obstacle = ObstacleOf(collision);
    TypeCollider type = ClassifyByGeometry(collision, obstacle);
    if (obstacle == nullptr) return type;
    if (obstacle->typeBarrier == TypeBarrier::slowSpeed) type = TypeCollider::slower;
    if (obstacle->typeBarrier == TypeBarrier::alwaysFall) type = TypeCollider::front;
    if (type == TypeCollider::front || type == TypeCollider::bottom) {
        if (obstacle->isWallLeft) type = TypeCollider::left;
        else if (obstacle->isWallRight) type = TypeCollider::right;
    }
    return type;
}

// Height is tested before side, so a contact under the hero is never a side hit. In front of or
// beside the hero, bottom is the harmless class: OnCollisionEnter doesn't crash or bump the hero
// for it.
TypeCollider HeroController::ClassifyByGeometry(const Collision& collision, const BarrierInformation* obstacle) const {
    if (collision.contacts.empty()) return TypeCollider::front;
    const GameObject& object = *collision.gameObject;
    const Vector3 point = ContactCentre(collision.contacts);
    const Transform& shape = myCollider != nullptr ? myCollider->transform() : transform();
    const Vector3 local = shape.InverseTransformPoint(point);
    const bool neverFall = obstacle != nullptr && obstacle->typeBarrier == TypeBarrier::neverFall;
    if (local.y < (isDown ? kBelowRolling : kBelowStanding)) {
        // With an obstacle's top at y = 3, a contact at y = 1 is below 1.5 and counts as its face,
        // while one at y = 2 is a landing on it. Objects without information and neverFall
        // obstacles are landings at either height.
        const bool intoItsFace = obstacle != nullptr && !neverFall && point.y < TopOf(collision) - kBelowTopForFront;
        return intoItsFace ? TypeCollider::front : TypeCollider::bottom;
    }
    // A hit off to one side is still head-on when the obstacle stands in the hero's own lane; it
    // is a side bump when the obstacle belongs to another lane.
    if (local.x < -kSideDeadZone) return InOwnLane(object) ? TypeCollider::front : TypeCollider::left;
    if (local.x > kSideDeadZone) return InOwnLane(object) ? TypeCollider::front : TypeCollider::right;
    // The hero's middle was touched: an object whose origin is already behind the hero can't be
    // run into, and a neverFall obstacle in the own lane doesn't bring a crash.
    const bool behind = object.transform().position().z < transform().position().z;
    return behind || (neverFall && InOwnLane(object)) ? TypeCollider::bottom : TypeCollider::front;
}

// The sign of sightCheckBack tells which wall the bounce came from: positive goes with a left
// wall, negative with a right one, and 0 matches neither.
bool HeroController::IsWallLeftBehind(const BarrierInformation* obstacle) const {
    if (obstacle == nullptr) return false;
    return (obstacle->isWallLeft && sightCheckBack > 0) || (obstacle->isWallRight && sightCheckBack < 0);
}

// Tries three outcomes in order: a hit during a bounce is a crash unless it is the same wall, a
// supported wall met with the board starts a wall ride, and the rest is a stumble with a bounce
// back.
void HeroController::HandleContactSide(const Collision& collision) {
    const BarrierInformation* obstacle = ObstacleOf(collision);
    if (!doneBackHero) {
        // Every chunk carries its own piece of the side wall: the next piece, met at a seam while bouncing off
        // the last, is the same wall and no new bump.
        if (!IsWallLeftBehind(obstacle)) CrashWhileBouncing();
        return;
    }
    // Nonzero while a wall ride is under way, 1 for the left wall and 2 for the right; further
    // side contacts then belong to that ride.
    if (handleJumpSkisWall != 0) return;
    const bool wallLeft = typeCollider == TypeCollider::left;
    if (obstacle != nullptr && obstacle->supportSkis && Modules::useSkis) {
        JumpHero();
        handleJumpSkisWall = wallLeft ? 1 : 2;
        SetAniWallSkis(wallLeft);
        if (auto* sparks = skisNow != nullptr ? skisNow->GetComponent<PlaySparksSkis>() : nullptr)
            sparks->PlayParticle(wallLeft);
        // The lane change that led into the wall is ended and further sideways movement held, so
        // that it doesn't compete with the ride.
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
        return;
    }
    ColliderObjectSlowSpeed();
    GetCollWhenBack();
    HandleBackHero(1.0f);
}

void HeroController::HandleContactFront(const Collision& collision) {
    // The board is tested before the obstacle, so a frontal contact without obstacle information
    // uses up the board too; without a board such a contact has no effect.
    if (Modules::useSkis) {
        RebornSkis();
        return;
    }
    const BarrierInformation* obstacle = ObstacleOf(collision);
    if (obstacle == nullptr) return;
    Services().sound->PlaySound("audioColliderDie");
    ColliderWithBarrier(obstacle->typeFalling);
}

void HeroController::CrashWhileBouncing() {
    if (Modules::useSkis) RebornSkis();
    else ColliderWithBarrier(TypeFalling::backScene);
}

// Looks for a collider in listCollCheck whose bounds contain the hero's position. Entries that are
// null or out of the world are skipped before their bounds are read, and the first match ends the
// search, so one call causes at most one crash.
void HeroController::CheckCollBack() {
    const Vector3 here = transform().position();
    for (const Collider* obstacle : listCollCheck) {
        if (obstacle == nullptr || !obstacle->inWorld() || !obstacle->bounds().Contains(here)) continue;
        if (Modules::useSkis) {
            RebornSkis();
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
        }
        return;
    }
}

// Brings the chaser one step closer. From 2 the first stumble leaves 1, slows the hero and
// schedules a recovery; a second one before that recovery reaches 0, which costs the board or,
// without one, ends in a policeCatch crash.
void HeroController::ColliderObjectSlowSpeed() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    Modules::distanceEnemy -= 1;
    if (Modules::distanceEnemy <= 0) {
        if (Modules::useSkis) {
            EndHoverboard();
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        } else {
            ColliderWithBarrier(TypeFalling::policeCatch);
        }
    } else if (!FlyingItemActive()) {
        Modules::speedAddMoreUse = Modules::speedSlowCollider;
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
    Services().sound->PlaySound("audioCollider");
}

// Lifts a slowdown without touching a speed-up: a factor of 0.5 becomes 1, while 1.3 stays.
void HeroController::RemoveSpeedSlow() {
    if (Modules::speedAddMoreUse < 1) Modules::speedAddMoreUse = 1;
}

void HeroController::EndHoverboard() {
    RemoveProgress(TypeItems::hoverboard);
    RemoveSkisItem(true);
}

// Pays for a crash with the board: the chaser returns to full distance and the hero to running,
// and statusGame is left alone, so the run goes on.
void HeroController::RebornSkis() {
    HeroBursts::PlayAtHero(Modules::parSkisCollider, "parSkisCollider");
    Services().sound->PlaySound("audioParColSkis");
    Modules::ClearArea(transform().position());
    EndHoverboard();
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
}

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop) return;
    // On the bonus road a crash doesn't end the run; it sends the hero back to the normal track.
    if (Modules::useBonus) {
        Services().bonusRoad->SetDownBonusRoad(*this, 1);
        return;
    }
    mesStartJump = false;
    doneJumpHero = true;
    // This resets the camera's follow time, so it has to come before the backScene case sets its
    // own value below.
    SetBackObjectFollow();
    HandleBackHero(1.0f);
    // Drops pending timers such as the chaser's recovery and the ceiling check. It must stay ahead
    // of the Invoke at the end, or it would cancel the offer as well.
    CancelInvoke();
    const CrashKind kind = KindOf(typeDie);
    statusHero = kind.status;
    SetAniDie(kind.animation);
    if (typeDie == TypeFalling::backScene) Services().followCamera->SetTimeFollow(kCameraFollowThrownBack);
    if (typeDie == TypeFalling::policeCatch) {
        // An obstacle's own typeFalling can be policeCatch while the chaser is still at 1 or 2, so
        // the distance is forced to 0 here.
        Modules::distanceEnemy = 0;
        Services().chaser->SetNearFarPoint(false);
    }
    if (Modules::panelChallenge != nullptr) Modules::panelChallenge->SetActive(false);
    Modules::statusGame = StatusGame::over;
    Invoke("ShowBoxSaveMe", kind.delayOffer);
}

void HeroController::ShowPanelCrack() {
    GameObject* crack = Modules::panelCrackGlass;
    // A panel that is already showing is left alone, so the glass sound doesn't play again for the
    // same crack.
    if (crack == nullptr || crack->activeSelf()) return;
    crack->SetActive(true);
    Services().sound->PlaySound("audioBrokenGlass");
    Services().followCamera->ResetTimeFollow();
}

void HeroController::SetBackObjectFollow() { Services().followCamera->ResetTimeFollow(); }

void HeroController::ShowBoxSaveMe() {
    if (Modules::statusGame == StatusGame::stop) return;
    Services().mainPage->StopRecording();
    // An online race has no revival: the crash leaves the room, which decides the race.
    if (Modules::startViewOnline) {
        Services().room->CancelRoom();
        return;
    }
    // The offer comes seconds after the crash; if the game has left the over state in the
    // meantime, nothing is shown.
    if (Modules::statusGame != StatusGame::over) return;
    Services().revivalOffer->ShowSaveMeOffer();
}

}  // namespace qv
