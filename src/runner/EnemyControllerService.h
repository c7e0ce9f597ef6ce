#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

class EnemyController;

// The chaser service of the chaser in the scene (the newest EnemyController awake). A scene without one
// says so once, until a chaser appears.
class EnemyControllerService final : public Chaser {
public:
    void RestartEnemy(bool firstStart) override;
    void SetNearFarPoint(bool newPointX) override;
    void ShowMesh() override;
    void HideMesh() override;

private:
    EnemyController* Current();
    bool toldMissing_ = false;
};

}  // namespace qv
