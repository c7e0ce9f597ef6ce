#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

class GameObject;

// The main camera in a run: follows an object (normally the hero) at an offset with critically damped
// smoothing of position and angles, rises less than the hero while the head start is locked, and can hold a
// fixed view for a while. On the menu its animator moves it; once that animation reaches "CameraMenuRun"
// the follow takes over. It never rises into a roof over the track (a terrain collider above the followed
// object): it passes under tunnels and bridges.
class CameraController final : public Behaviour {
    QV_COMPONENT(CameraController)

public:
    static constexpr const char* kRunState = "CameraMenuRun";

    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    Vector3 originDeltaPoint;
    Vector3 originPoint{0, 7.0f, -10.0f};
    Vector3 originAngle{16, 0, 0};
    Vector3 deltaPoint;
    Vector3 deltaAngle;
    bool mesStartFollow = false;
    Vector3 velocityPoint;
    Vector3 velocityRotate;
    GameObject* objectFollow = nullptr;
    float heightBasic = -1.0f;
    float heightUnder = -20.7f;
    float numConver = 2.5f;
    float heightMaxAllow = 15.0f;
    bool allowFollow = true;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void CallStart();
    void ResetTimeFollow() { timeFollow = originTimeFollow; }
    void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
    void UpdateDeltaPoint(Vector3 addMore) { deltaPoint += addMore; }
    void SetObjectFollow(GameObject* newObject) { objectFollow = newObject; }
    void ResetPointAngle();
    void SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay, float newTimeFollow);
    void StartAllowFollow() { allowFollow = true; }
    void CheckDoneAnimation();
    // The pitch lowered by degrees, not below 0; the roll set to 0 and the yaw kept (flying climbs).
    void LowerPitch(float degrees);

    // The vertical offset of the follow for a followed object at that height.
    float OffsetY(float height) const;

private:
    static bool LowCameraApplies();
    // The highest the camera may be at `column` (its height ignored) under a roof between `floor` (the
    // followed object's height) and `top`; `top` when there is none.
    static float HeightUnderRoof(Vector3 column, float floor, float top);
    // The target lowered under every roof from the camera's place to a stretch ahead of `at`, so that the
    // camera is already low when a roof reaches it.
    static Vector3 UnderRoofsAhead(Vector3 at, Vector3 target);
};

}  // namespace qv
