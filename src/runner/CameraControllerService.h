#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

class CameraController;

// The follow-camera service of the CameraController on "MainCamera". A scene whose main camera has none
// says so once, until one appears.
class CameraControllerService final : public FollowCamera {
public:
    void ResetTimeFollow() override;
    void SetTimeFollow(float timeFollow) override;
    void LowerCameraPitch(float degrees) override;
    void SetObjectFollow(GameObject* newObject) override;
    void UpdateDeltaPoint(Vector3 addMore) override;
    void ResetDeltaPoint() override;
    void SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay, float newTimeFollow) override;

private:
    CameraController* Current();
    bool toldMissing_ = false;
};

}  // namespace qv
