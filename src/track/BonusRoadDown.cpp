#include "track/BonusRoadDown.h"

#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/Collision.h"

namespace qv {

void BonusRoadDown::VisitFields(FieldVisitor& v) {
    v("parentTran", parentTran);
    v("timeFall", timeFall);
    v("timeDownStart", timeDownStart);
    v("timeDownEnd", timeDownEnd);
    v("timeDownTrap", timeDownTrap);
    v("speedDownStart", speedDownStart);
    v("speedDownEnd", speedDownEnd);
    v("speedDownTrap", speedDownTrap);
    v("statusRun", statusRun);
    v("runStart", runStart);
    v("runEnd", runEnd);
    v("runTrap", runTrap);
    v("startRunStart", startRunStart);
    v("startRunEnd", startRunEnd);
    v("startRunTrap", startRunTrap);
    v("percentPlay", percentPlay, FieldRange::Between(0, 100));
}

OperationTable BonusRoadDown::DeclareOperations() {
    return OperationTable::Of<BonusRoadDown>({{"StartTrap", &BonusRoadDown::StartTrap}});
}

void BonusRoadDown::Awake() {
    if (parentTran != nullptr) restingPoint_ = parentTran->transform().localPosition();
}

void BonusRoadDown::OnEnable() {
    statusRun = false;
    CancelInvoke("StartTrap");
    runStart = runEnd = runTrap = 0;
    startRunStart = startRunEnd = startRunTrap = false;
    // A platform that dropped in its last showing comes back, whether or not the chunk puts it back.
    if (parentTran != nullptr) parentTran->transform().SetLocalPosition(restingPoint_);
}

void BonusRoadDown::OnCollisionEnter(const Collision& collision) {
    if (statusRun || Random::Range(0, 100) >= percentPlay || collision.otherLayer() != Layers::kHero) return;
    runStart = 0;
    statusRun = true;
    startRunStart = true;
}

bool BonusRoadDown::Advance(float& elapsed, float duration, float speedUp) {
    // Within float rounding of the duration counts as done, so a dip at a steady frame time covers
    // exactly speed × duration and the return brings the platform back to its height.
    if (elapsed + static_cast<float>(kTimeTolerance) >= duration) return false;
    if (parentTran != nullptr) parentTran->transform().Translate({0, speedUp * Time::deltaTime, 0});
    elapsed += Time::deltaTime;
    return true;
}

void BonusRoadDown::Update() {
    if (startRunStart) {
        if (Advance(runStart, timeDownStart, -speedDownStart)) return;
        startRunStart = false;
        runEnd = 0;
        startRunEnd = true;
    } else if (startRunEnd) {
        if (Advance(runEnd, timeDownEnd, speedDownEnd)) return;
        startRunEnd = false;
        Invoke("StartTrap", Random::Range(timeFall.x, timeFall.y));
    } else if (startRunTrap) {
        if (Advance(runTrap, timeDownTrap, -speedDownTrap)) return;
        startRunTrap = false;
    }
}

void BonusRoadDown::StartTrap() {
    runTrap = 0;
    startRunTrap = true;
}

}  // namespace qv
