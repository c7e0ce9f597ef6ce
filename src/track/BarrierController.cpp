/*
 * Runs an obstacle from its placement roll to its disappearance behind the hero. CallStart either
 * arms it through startNow, hides it, or hides it in favour of objectOther. While it is armed and
 * the game is in play, FixedUpdate moves it, hides it once passed and lets DecideHorn make a
 * single horn decision. ResetBarrier disarms it until the next successful CallStart.
 */
#include "track/BarrierController.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"

namespace qv {

namespace {
constexpr std::string_view kCollectible = "ItemInformation";
// Obstacles this short are skipped under a flight: the hero comes down onto the track they would block.
constexpr float kMaxLengthUnderFlight = 3.0f;
// The horn sounds only for a hero in the train's own lane and not high above it.
constexpr float kHornReachUp = 7.0f;
// The spawn command lays lanes 5 apart, so a hero exactly one lane over has an offset of 5, which
// the >= test rejects.
constexpr float kHornReachSide = 5.0f;

void StartCollectible(GameObject& object) {
    if (auto* item = dynamic_cast<Behaviour*>(object.GetComponentByName(kCollectible)))
        item->CallOperation("CallStart");
}

}  // namespace

void BarrierController::VisitFields(FieldVisitor& v) {
    v("lengthBarrier", lengthBarrier);
    v("percentShow", percentShow, FieldRange::Between(0, 100));
    v("speedMove", speedMove);
    v("objectOther", objectOther);
    v("farMoreHide", farMoreHide);
    v("listLights", listLights);
    v("audioHorn", audioHorn);
    v("percentPlay", percentPlay, FieldRange::Between(0, 100));
    v("distancePlay", distancePlay);
    v("statusPlay", statusPlay);
    v("startNow", startNow);
}

// Callers reach these by their text names, as the spawn command does with CallStart, so a renamed
// entry must be changed there too.
OperationTable BarrierController::DeclareOperations() {
    return OperationTable::Of<BarrierController>({
        {"CallStart", &BarrierController::CallStart},
        {"ResetBarrier", &BarrierController::ResetBarrier},
    });
}

// Takes the position as the middle of the length: at z 50 with length 20, the near end is at 40.
float BarrierController::NearEnd() const { return transform().position().z - lengthBarrier * 0.5f; }

// During play, or a bonusEffect with useBonus set, distance does not matter; the waiting states
// need the near end beyond rangeTakeOff. The flight rule at the end applies to all of these
// states.
bool BarrierController::PlacementAllowed() const {
    if (Modules::gameGuide == "YES") return false;
    switch (Modules::statusGame) {
        case StatusGame::play:
            break;
        case StatusGame::bonusEffect:
            if (Modules::useBonus) break;
            [[fallthrough]];
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            // Nothing appears right in front of a hero who is not running yet.
            if (NearEnd() <= Modules::rangeTakeOff) return false;
            break;
        default:
            return false;
    }
    return !((Modules::useRocket || Modules::useCable) && lengthBarrier <= kMaxLengthUnderFlight);
}

void BarrierController::CallStart() {
    if (!PlacementAllowed()) {
        gameObject().SetActive(false);
        return;
    }
    // With percentShow 30, a roll of 29 arms the obstacle and a roll of 30 brings in objectOther.
    // Arming does not activate the object, so it must already be active.
    if (Random::Range(0, 100) < percentShow) {
        SetActiveIfSet(listLights, false);
        statusPlay = false;
        startNow = true;
        return;
    }
    ShowOther();
    gameObject().SetActive(false);
}

void BarrierController::ShowOther() {
    if (objectOther == nullptr) return;
    objectOther->SetActive(true);
    // The alternative makes its own placement check and roll, so it may hide again or pass on to
    // its own objectOther.
    if (BarrierController* other = objectOther->GetComponent<BarrierController>()) {
        other->CallStart();
    } else if (objectOther->GetComponentByName(kCollectible) != nullptr) {
        StartCollectible(*objectOther);
    } else {
        for (const auto& child : objectOther->children()) {
            child->SetActive(true);
            StartCollectible(*child);
        }
    }
}

void BarrierController::ResetBarrier() { startNow = false; }

void BarrierController::FixedUpdate() {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    // Measured before the move, so both range tests below use the position at the start of the
    // step.
    const float nearEnd = NearEnd();
    if (nearEnd <= Modules::rangeRunObj) transform().TranslateWorld({0, 0, speedMove * Modules::speedGame});
    // With length 20, rangeHireBack 10 and farMoreHide 5, it hides at a near end of -35, when its
    // far end is 15 behind z 0.
    if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        gameObject().SetActive(false);
        return;
    }
    if (!statusPlay && transform().position().z <= distancePlay) DecideHorn();
}

void BarrierController::DecideHorn() {
    // Set before the checks, so a missing hero, one out of reach or a lost roll also uses up the
    // one decision until CallStart clears the flag.
    statusPlay = true;
    const GameObject* hero = Modules::mainCharacter;
    if (hero == nullptr) return;
    const Vector3 offset = hero->transform().position() - transform().position();
    if (std::abs(offset.y) >= kHornReachUp || std::abs(offset.x) >= kHornReachSide) return;
    if (Random::Range(0, 100) >= percentPlay) return;
    Modules::PlayAudioClipFree(audioHorn, false);
    SetActiveIfSet(listLights, true);
}

}  // namespace qv
