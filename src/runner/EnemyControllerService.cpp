/*
 * Hands each chaser call to the EnemyController that woke last and drops it when there is none.
 * The chaser is looked up anew for every call, so no pointer is kept beyond its life.
 */
#include "runner/EnemyControllerService.h"

#include "platform/device/Log.h"
#include "runner/EnemyController.h"

namespace qv {

EnemyController* EnemyControllerService::Current() {
    const auto& live = EnemyController::Live();
    if (!live.empty()) {
        // Finding a chaser arms the warning again, so a later loss is reported too.
        toldMissing_ = false;
        return live.back();
    }
    if (!toldMissing_) Log::Warning("chaser: no EnemyController in the scene; nothing runs behind the hero");
    toldMissing_ = true;
    return nullptr;
}

void EnemyControllerService::RestartEnemy(bool firstStart) {
    if (EnemyController* chaser = Current()) chaser->ReStart(firstStart);
}

void EnemyControllerService::SetNearFarPoint(bool newPointX) {
    if (EnemyController* chaser = Current()) chaser->SetNearFarPoint(newPointX);
}

void EnemyControllerService::ShowMesh() {
    if (EnemyController* chaser = Current()) chaser->ShowMesh();
}

void EnemyControllerService::HideMesh() {
    if (EnemyController* chaser = Current()) chaser->HideMesh();
}

}  // namespace qv
