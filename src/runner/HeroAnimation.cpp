// Which clip shows what the hero does: the run kind of the active power-ups, the clip of every action,
// the per-frame return to the run clip and the menu copies of the hero.
#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/device/Log.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroController.h"
#include "track/ShadowFixed.h"

namespace qv {

namespace {
constexpr float kNoCap = ClipPlayer::kNoCap;

// The helpers below work on the numeric order of TypeAniRun, so reordering its values changes the
// guards and the clip choice in this file.
int KindIndex(TypeAniRun kind) { return static_cast<int>(kind); }
bool KindIn(TypeAniRun kind, TypeAniRun first, TypeAniRun last) {
    return KindIndex(kind) >= KindIndex(first) && KindIndex(kind) <= KindIndex(last);
}
// Maps a position in one block of kinds to the same position in another block; both blocks must
// list their variants in the same order.
TypeAniRun KindAt(TypeAniRun first, int offset) { return static_cast<TypeAniRun>(KindIndex(first) + offset); }

// Lets Pick and RunClipOf return a reference that stays valid when there is no clip; CallAniNew
// ignores the empty name.
const std::string kNoClip;
}  // namespace

// Names the last clip that really started: a failed Restart or Play leaves it unchanged.
std::string HeroController::currentClip() const { return currentClip_; }

const std::string& HeroController::Pick(const std::vector<std::string>& clips) const {
    if (clips.empty()) return kNoClip;
    // The upper bound has to be exclusive, or the index could equal size() and run past the list.
    return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

const std::string& HeroController::RunClipOf(TypeAniRun kind) const {
    switch (kind) {
        case TypeAniRun::runNormal:
            return aniRunNormal;
        case TypeAniRun::runMagnet:
            return aniRunMagnet;
        case TypeAniRun::runSkis:
            return aniRunSkis;
        case TypeAniRun::runSkisMagnet:
            return aniRunSkisMagnet;
        case TypeAniRun::runRocket:
            return aniRunRocket;
        case TypeAniRun::runRocketMagnet:
            return aniRunRocketMagnet;
        case TypeAniRun::runCable:
            return aniRunCable;
        case TypeAniRun::runCableMagnet:
            return aniRunCableMagnet;
        case TypeAniRun::runJumper:
            return aniRunJumper;
        default:
            return kNoClip;
    }
}

// Two kinds are kept apart here: typeAniRun is the run the active power-ups call for, while
// mesAniRunNow is the kind of the clip showing now, which may be a jump or a fall. This method
// changes the second alone. An absent player or a clip that can't be added changes neither the
// kind nor the clip.
void HeroController::CallAniNew(const std::string& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    if (aniHero == nullptr || aniClip.empty() || aniHero->AddClip(aniClip) == nullptr) return;
    mesAniRunNow = typeAni;
    const float speed = ClipPlayer::ScaledSpeed(numSpeedAni, speedMore, speedAdd, maxSpeed);
    if (aniHero->Restart(aniClip, speed, loopAni)) currentClip_ = aniClip;
}

// Returns the seconds one pass of the clip takes, so a 2 s clip at speed 0.5 gives 4, or 0 when it
// did not start. mesAniRunNow is not changed, so the guards below don't see menu clips.
float HeroController::CallAniMenu(const std::string& aniClip, float speedAni, bool loopAni) {
    if (aniHero == nullptr || aniClip.empty()) return 0;
    if (speedAni <= 0) {
        Log::Error("CallAniMenu: clip '" + aniClip + "' needs a speed above 0");
        return 0;
    }
    ClipState* state = aniHero->State(aniClip);
    if (state == nullptr) state = aniHero->AddClip(aniClip);
    if (state == nullptr) return 0;
    state->speed = speedAni;
    state->wrapMode = loopAni ? WrapMode::loop : WrapMode::once;
    if (!aniHero->Play(aniClip)) return 0;
    currentClip_ = aniClip;
    return state->length() / speedAni;
}

// Works in levels: below 1 just stores the value, 1 also cancels pending invokes and removes the
// body and the collider, and 2 or more removes the shadow as well.
void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (indexValue < 1) return;
    CancelInvoke();
    if (body_ != nullptr) GameObject::Destroy(body_);
    // Cleared at once so that nothing goes on using the body after its destruction.
    body_ = nullptr;
    if (myCollider != nullptr) {
        // Removes the Collider component and leaves the object that carries it.
        if (Collider* shape = myCollider->GetComponent<Collider>()) GameObject::Destroy(shape);
    }
    if (indexValue < 2) return;
    if (auto* shadow = gameObject().GetComponent<ShadowFixed>()) {
        shadow->RemoveShadow();
        GameObject::Destroy(shadow);
    }
}

// ---- Guards ----

bool HeroController::CheckAniRunBasic() const {
    // Tests the clip showing, not typeAniRun: during a jump on skis this is false although the run
    // kind is still runSkis.
    return KindIn(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

// Kinds in this range are not ended by their clip running out; SetReturnRunBasic(false) skips this
// guard.
bool HeroController::CheckAniAllowReturnRun() const {
    return !KindIn(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

// A jump clip still showing blocks a second jump, and so does an active flying item.
bool HeroController::CheckAniAllowJump() const {
    return !KindIn(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) && !FlyingItemActive();
}

// The clip showing doesn't matter here, so going down is also allowed in the middle of a jump.
bool HeroController::CheckAniAllowDown() const { return !FlyingItemActive(); }

bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && !FlyingItemActive(); }

// ---- Clips per action ----

void HeroController::SetAniRun() {
    CallAniNew(RunClipOf(typeAniRun), typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void HeroController::SetAniMoveLeftRight(bool moveLeft) {
    if (!KindIn(typeAniRun, TypeAniRun::runNormal, TypeAniRun::runCableMagnet)) return;
    // The offset from runNormal picks both the clip and the matching move kind: offset 0 gives
    // aniLeftNormal with moveNormalLeft, offset 1 gives aniLeftMagnet with the kind after it.
    const int variant = KindIndex(typeAniRun) - KindIndex(TypeAniRun::runNormal);
    const TypeAniRun kind = KindAt(moveLeft ? TypeAniRun::moveNormalLeft : TypeAniRun::moveNormalRight, variant);
    // Six entries, one for each single-clip run kind in enum order. The cable kinds have lists of
    // clips and are handled before the arrays are indexed, as their offsets must not reach them.
    const std::string* left[] = {&aniLeftNormal,     &aniLeftMagnet, &aniLeftSkis,
                                 &aniLeftSkisMagnet, &aniLeftRocket, &aniLeftRocketMagnet};
    const std::string* right[] = {&aniRightNormal,     &aniRightMagnet, &aniRightSkis,
                                  &aniRightSkisMagnet, &aniRightRocket, &aniRightRocketMagnet};
    const std::string* clip = nullptr;
    if (typeAniRun == TypeAniRun::runCable) clip = &Pick(moveLeft ? aniLeftCable : aniRightCable);
    else if (typeAniRun == TypeAniRun::runCableMagnet)
        clip = &Pick(moveLeft ? aniLeftCableMagnet : aniRightCableMagnet);
    else clip = moveLeft ? left[variant] : right[variant];
    CallAniNew(*clip, kind, false, 0.75f, 0, kNoCap);
}

void HeroController::SetAniJump() {
    // Set before the clip is chosen, so the chaser, which samples statusHero, copies the jump even
    // when the run kind has no jump clip below.
    statusHero = StatusHero::jump;
    const bool power = Modules::usePower;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            // The looping power jump does not run out by itself, so it can fill a longer time in
            // the air; the normal jump plays once.
            if (power) CallAniNew(Pick(aniJumpPower), TypeAniRun::jumpPower, true, 2.0f, 0, kNoCap);
            else CallAniNew(Pick(aniJumpNormal), TypeAniRun::jumpNormal, false, 1.75f, 0, kNoCap);
            break;
        case TypeAniRun::runMagnet:
            if (power) CallAniNew(Pick(aniJumpMagnetPower), TypeAniRun::jumpMagnetPower, true, 2.0f, 0, kNoCap);
            else CallAniNew(Pick(aniJumpMagnet), TypeAniRun::jumpMagnet, false, 1.75f, 0, kNoCap);
            break;
        case TypeAniRun::runSkis:
            // On skis the power jump plays once, at the same 1.75 as the plain one, and differs
            // just in its clip and kind.
            if (power) CallAniNew(Pick(aniJumpSkisPower), TypeAniRun::jumpSkisPower, false, 1.75f, 0, kNoCap);
            else CallAniNew(Pick(aniJumpSkis), TypeAniRun::jumpSkis, false, 1.75f, 0, kNoCap);
            break;
        case TypeAniRun::runSkisMagnet:
            if (power) {
                CallAniNew(Pick(aniJumpSkisMagnetPower), TypeAniRun::jumpSkisMagnetPower, false, 1.75f, 0, kNoCap);
            } else {
                CallAniNew(Pick(aniJumpSkisMagnet), TypeAniRun::jumpSkisMagnet, false, 1.75f, 0, kNoCap);
            }
            break;
        default:
            break;
    }
}

void HeroController::SetAniDown() {
    const std::vector<std::string>* lists[] = {&aniDownNormal, &aniDownMagnet, &aniDownSkis, &aniDownSkisMagnet};
    // Limits the offset to 0 to 3, the entries of lists; rocket, cable and jumper runs get no down
    // clip. For runMagnet the offset is 1, which gives aniDownMagnet and the kind after
    // downNormal.
    if (!KindIn(typeAniRun, TypeAniRun::runNormal, TypeAniRun::runSkisMagnet)) return;
    const int variant = KindIndex(typeAniRun) - KindIndex(TypeAniRun::runNormal);
    CallAniNew(Pick(*lists[variant]), KindAt(TypeAniRun::downNormal, variant), false, 1.0f, 0, kNoCap);
}

void HeroController::SetAniFalling() {
    // Stored before the range check, so the status becomes fall even for a run kind without a fall
    // clip.
    statusHero = StatusHero::fall;
    const std::string* falls[] = {&aniFallNormal, &aniFallMagnet, &aniFallSkis, &aniFallSkisMagnet};
    if (!KindIn(typeAniRun, TypeAniRun::runNormal, TypeAniRun::runSkisMagnet)) return;
    const int variant = KindIndex(typeAniRun) - KindIndex(TypeAniRun::runNormal);
    CallAniNew(*falls[variant], KindAt(TypeAniRun::fallNormal, variant), false, 1.0f, 0, kNoCap);
}

void HeroController::SetAniWallSkis(bool wallLeft) {
    // Reads the hub's magnet flag instead of typeAniRun, and leaves typeAniRun unchanged, so the
    // return to running finds the same run kind.
    if (Modules::useMagnet) {
        if (wallLeft) CallAniNew(aniLeftSkisWallMagnet, TypeAniRun::wallLeftSkisMagnet, false, 1.0f, 0, kNoCap);
        else CallAniNew(aniRightSkisWallMagnet, TypeAniRun::wallRightSkisMagnet, false, 1.0f, 0, kNoCap);
        return;
    }
    if (wallLeft) CallAniNew(aniLeftSkisWall, TypeAniRun::wallLeftSkis, false, 1.0f, 0, kNoCap);
    else CallAniNew(aniRightSkisWall, TypeAniRun::wallRightSkis, false, 1.0f, 0, kNoCap);
}

void HeroController::SetAniSeeSide() {
    // Range gives 0 or 1 here, so both sides are equally likely.
    if (Random::Range(0, 2) == 0) CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1.0f, 0, kNoCap);
    else CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1.0f, 0, kNoCap);
}

void HeroController::SetAniDie(TypeAniRun dieKind) {
    const std::string* clip = nullptr;
    switch (dieKind) {
        case TypeAniRun::dieFront:
            clip = &aniDieFront;
            break;
        case TypeAniRun::dieBack:
            clip = &aniDieBack;
            break;
        case TypeAniRun::dieBackScene:
            clip = &aniDieBackScene;
            break;
        case TypeAniRun::dieCatch:
            clip = &aniDieCatch;
            break;
        default:
            // Other kinds must leave here, since clip is still null for them. statusHero is not
            // set by this method.
            return;
    }
    CallAniNew(*clip, dieKind, false, 1.0f, 0, kNoCap);
}

// The last argument caps the speed at 1, where the other one-off clips pass kNoCap.
void HeroController::SetAniIdle() { CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0, 1.0f); }

// ---- Run-kind transitions ----

void HeroController::ChangeRunKind(std::initializer_list<std::pair<TypeAniRun, TypeAniRun>> changes) {
    for (const auto& [from, to] : changes) {
        if (typeAniRun != from) continue;
        typeAniRun = to;
        SetAniRun();
        break;
    }
    ResetDown(false, false);
}

void HeroController::SetAniAddMagnet() {
    // The jumper has no pair, so a magnet picked up during it leaves typeAniRun alone;
    // SetAniAfterFall takes it into account afterwards by reading useMagnet.
    ChangeRunKind({{TypeAniRun::runNormal, TypeAniRun::runMagnet},
                   {TypeAniRun::runSkis, TypeAniRun::runSkisMagnet},
                   {TypeAniRun::runRocket, TypeAniRun::runRocketMagnet},
                   {TypeAniRun::runCable, TypeAniRun::runCableMagnet}});
}

void HeroController::SetAniRemoveMagnet() {
    ChangeRunKind({{TypeAniRun::runMagnet, TypeAniRun::runNormal},
                   {TypeAniRun::runSkisMagnet, TypeAniRun::runSkis},
                   {TypeAniRun::runRocketMagnet, TypeAniRun::runRocket},
                   {TypeAniRun::runCableMagnet, TypeAniRun::runCable}});
}

void HeroController::SetAniRemoveSkis() {
    ChangeRunKind({{TypeAniRun::runSkis, TypeAniRun::runNormal}, {TypeAniRun::runSkisMagnet, TypeAniRun::runMagnet}});
}

void HeroController::SetAniAddSkis() {
    // The run kind changes before the calling clip plays, because SetReturnRunBasic looks at it
    // when that clip ends to start the ski run. Without a calling clip the ski run starts right
    // away.
    if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
    else if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
    else return;
    if (!aniCallSkis.empty()) CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1.0f, 0, kNoCap);
    else SetAniRun();
}

void HeroController::SetAniAddRocket() {
    // Overwrites a ski kind as well; SetAniAfterFall rebuilds it from useSkis when the flight
    // ends.
    typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
    SetAniRun();
}

void HeroController::SetAniAddCable() {
    typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
    SetAniRun();
}

void HeroController::SetAniAddJumper() {
    typeAniRun = TypeAniRun::runJumper;
    // Played once at plain speed rather than through SetAniRun. As runJumper counts as a basic run
    // kind, ReturnRunBasic does not replace the clip when it ends.
    CallAniNew(aniRunJumper, TypeAniRun::runJumper, false, 1.0f, 0, kNoCap);
}

void HeroController::SetAniAddBalloon() {
    // Settles the run kind for the ground first, so the return after balloonDown has the right
    // one. The clip below starts the chain that ReturnRunBasic carries on in flyScene.
    SetAniAfterFall();
    CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false, 1.0f, 0, kNoCap);
}

void HeroController::SetAniAddBonus() {
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunBonus, TypeAniRun::runBonus, false, 1.0f, 0, kNoCap);
}

void HeroController::SetAniRemoveJumperRocketCable() {
    // The fall clip depends on the old run kind, so this choice has to come before SetAniAfterFall
    // overwrites it.
    if (typeAniRun == TypeAniRun::runRocket) CallAniNew(aniFallRocket, TypeAniRun::fallRocket, false, 1.0f, 0, kNoCap);
    else if (typeAniRun == TypeAniRun::runJumper) {
        CallAniNew(aniFallJumper, TypeAniRun::fallJumper, false, 1.0f, 0, kNoCap);
    } else if (typeAniRun == TypeAniRun::runCable) {
        CallAniNew(aniFallCable, TypeAniRun::fallCable, false, 1.0f, 0, kNoCap);
    }
    SetAniAfterFall();
}

// Derives the run kind from the hub's flags and plays nothing: with useSkis and useMagnet both set
// it becomes runSkisMagnet, with neither runNormal.
void HeroController::SetAniAfterFall() {
    if (Modules::useSkis) typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    else typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

// ---- Back to the run clip ----

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // A true result from ResetDown ends the return here, before the run clip or statusHero is
    // touched.
    if (ResetDown(true, true)) return;
    if (overBonusRoad) return;
    // An automatic return, made because a clip ran out, must not cut off the kinds this guard
    // protects; a call with false goes through.
    if (autoReturn && !CheckAniAllowReturnRun()) return;
    // The end of the calling clip has its own path: it also lifts the slowdown, and it skips
    // skisHide and AutoControlLast. The run clip starts just when the hero is still on skis.
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkisMagnet || typeAniRun == TypeAniRun::runSkis) SetAniRun();
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    SetAniRun();
    const bool onBoard = typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet;
    if (onBoard && skisHide != nullptr) skisHide->SetActive(true);
    statusHero = StatusHero::run;
    AutoControlLast();
}

// Acts when the player has stopped, so a looping clip holds it off. What follows depends on the
// game state and on the kind of the clip that ended.
void HeroController::ReturnRunBasic() {
    if (aniHero == nullptr || aniHero->IsPlaying()) return;
    switch (Modules::statusGame) {
        case StatusGame::flyScene:
            // Once the looping driver clip has started, mesAniRunNow is balloonDriver and this
            // branch no longer matches, so FlyBalloon is not called again on the next frame.
            if (mesAniRunNow == TypeAniRun::balloonUp) {
                CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1.0f, 0, Modules::maxSpeedAni);
                Services().balloon->FlyBalloon(*this);
            } else if (mesAniRunNow == TypeAniRun::balloonDown) {
                // The run clip is restored before the state turns to play, so the play branch then
                // finds a basic run kind.
                SetReturnRunBasic(true);
                Modules::statusGame = StatusGame::play;
            }
            break;
        case StatusGame::over:
            if (statusHero == StatusHero::fallB) ShowPanelCrack();
            break;
        case StatusGame::play:
            // A run kind is left alone even when its clip has stopped; other kinds go through the
            // guards of SetReturnRunBasic.
            if (!CheckAniRunBasic()) SetReturnRunBasic(true);
            break;
        default:
            break;
    }
}

}  // namespace qv
