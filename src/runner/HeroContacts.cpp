// The hero's solid contacts: the landing and leaving a surface. How a contact is classified, side hits,
// frontal crashes and stumbles are the crash rules of HeroCollisions.cpp.
#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "runner/HeroController.h"

namespace qv {

namespace {
constexpr float kFallDrop = 5.5f;
constexpr float kPushNormal = 7.0f;

// An id of 0 becomes 1, which keeps the first collider apart from a contact that has none.
int IdentityOf(const Collision& collision) {
    // 0 means "no surface", so identities start at 1.
    return collision.collider != nullptr ? static_cast<int>(collision.collider->id() + 1) : 0;
}
}  // namespace

void HeroController::OnCollisionEnter(const Collision& collision) {
    if (onlyShowMenu > 0) return;
    const bool flyScene = Modules::statusGame == StatusGame::flyScene;
    if (Modules::statusGame != StatusGame::play && !flyScene) {
        // Outside play and the flight a contact isn't acted on, but its surface is remembered so
        // that leaving it once play resumes is still recognised.
        checkEnterExitCol = IdentityOf(collision);
        return;
    }
    doneJumpHero = true;
    // During the flight the running animation must be kept, because the landing test below looks
    // for balloonDriver; a wall ride keeps its animation too.
    if (!flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    typeCollider = ClassifyContact(collision);
    // Remembering just the surfaces underfoot means that leaving a wall or an obstacle's side
    // doesn't start a fall.
    if (typeCollider == TypeCollider::bottom) checkEnterExitCol = IdentityOf(collision);
    // With a flying item in use the contact is classified but has no landing, bump or crash.
    if (FlyingItemActive()) return;
    switch (typeCollider) {
        case TypeCollider::bottom:
            if (checkFalling && !flyScene) HandleContactBottom();
            else if (flyScene && mesAniRunNow == TypeAniRun::balloonDriver) LandBalloon();
            break;
        case TypeCollider::left:
        case TypeCollider::right:
            HandleContactSide(collision);
            break;
        case TypeCollider::front:
            HandleContactFront(collision);
            break;
        case TypeCollider::slower:
            ColliderObjectSlowSpeed();
            break;
        case TypeCollider::top:
            break;
    }
}

void HeroController::OnCollisionExit(const Collision& collision) {
    if (onlyShowMenu > 0 || Modules::statusGame != StatusGame::play) return;
    if (IdentityOf(collision) != checkEnterExitCol || !NoActionRunning()) return;
    SetRigibodyNormal();
    AddForceHero(kPushNormal);
    // The downward push above is enough while rolling or when ground is near; the falling state
    // and pose are for a real drop.
    if (isDown || CheckNearGround(kFallDrop)) return;
    checkFalling = true;
    SetAniFalling();
    Services().followCamera->ResetTimeFollow();
}

void HeroController::HandleContactBottom() {
    HandleOnTerrain();
    if (!isDown) SetReturnRunBasic(false);
    AutoControlLast();
}

}  // namespace qv
