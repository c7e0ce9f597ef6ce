/*
 * Runs the follow camera. CheckDoneAnimation polls until the camera's animator reaches its run
 * state, then takes the main character as the object to follow and lets Update work. From then on
 * Update eases the camera towards an offset from that object, with the height cut down below roofs
 * at the camera and along the way ahead. SetPointAngle interrupts this with a fixed view by
 * clearing allowFollow, until the delayed StartAllowFollow call.
 */
#include "runner/CameraController.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {
constexpr float kPollSeconds = 0.1f;
constexpr float kRoofClearance = 0.6f;   // twice the near plane, so a roof's underside is never clipped
constexpr float kAboveFollowed = 0.5f;   // roof rays start this far above the followed object's feet
constexpr float kLookAhead = 24.0f;      // about half a second of the fastest track
constexpr float kRoofSampleStep = 2.5f;  // less than the thinnest roof is deep

Vector3 WrappedEuler(Vector3 degrees) {
    return {Mathf::WrapDegrees(degrees.x), Mathf::WrapDegrees(degrees.y), Mathf::WrapDegrees(degrees.z)};
}

// Damps each axis on its own. The velocity carries over between frames, so each smoothed quantity
// needs its own lasting variable.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime) {
    const float dt = Time::deltaTime;
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}
}  // namespace

void CameraController::VisitFields(FieldVisitor& v) {
    v("timeFollow", timeFollow);
    v("originTimeFollow", originTimeFollow);
    v("originDeltaPoint", originDeltaPoint);
    v("originPoint", originPoint);
    v("originAngle", originAngle);
    v("deltaPoint", deltaPoint);
    v("deltaAngle", deltaAngle);
    v("mesStartFollow", mesStartFollow);
    v("velocityPoint", velocityPoint);
    v("velocityRotate", velocityRotate);
    v("objectFollow", objectFollow);
    v("heightBasic", heightBasic);
    v("heightUnder", heightUnder);
    v("numConver", numConver);
    v("heightMaxAllow", heightMaxAllow);
    v("allowFollow", allowFollow);
}

OperationTable CameraController::DeclareOperations() {
    // The names given to Invoke in this class come from this table, so change both together.
    return OperationTable::Of<CameraController>({
        {"CallStart", &CameraController::CallStart},
        {"ResetTimeFollow", &CameraController::ResetTimeFollow},
        {"ResetDeltaPoint", &CameraController::ResetDeltaPoint},
        {"ResetPointAngle", &CameraController::ResetPointAngle},
        {"StartAllowFollow", &CameraController::StartAllowFollow},
        {"CheckDoneAnimation", &CameraController::CheckDoneAnimation},
    });
}

void CameraController::Awake() {
    allowFollow = true;
    // Keeps the configured value, because SetPointAngle overwrites timeFollow and CallStart
    // restores it.
    originTimeFollow = timeFollow;
}

void CameraController::OnEnable() {
    // Clears pending calls first, so that two polling chains never run side by side.
    CancelInvoke();
    Invoke("CheckDoneAnimation", kPollSeconds);
}

void CameraController::OnDisable() { CancelInvoke(); }

void CameraController::CallStart() {
    // This also drops a StartAllowFollow still waiting from SetPointAngle; allowFollow is set
    // directly below instead.
    CancelInvoke();
    deltaPoint = Vector3::zero();
    deltaAngle = Vector3::zero();
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    Invoke("CheckDoneAnimation", kPollSeconds);
}

void CameraController::ResetPointAngle() {
    transform().SetPosition(originPoint);
    transform().SetEulerAngles(originAngle);
}

// Jumps to a view and holds it for timeStay. The new follow time stays in force after the hold.
void CameraController::SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay, float newTimeFollow) {
    timeFollow = newTimeFollow;
    allowFollow = false;
    transform().SetPosition(newPoint);
    transform().SetEulerAngles(newAngle);
    Invoke("StartAllowFollow", timeStay);
}

void CameraController::CheckDoneAnimation() {
    Animator* animator = gameObject().GetComponent<Animator>();
    // A missing animator is treated like an unfinished one: the check books itself again.
    if (animator == nullptr || !animator->IsInState(kRunState)) {
        Invoke("CheckDoneAnimation", kPollSeconds);
        return;
    }
    objectFollow = Modules::mainCharacter;
    // An enabled animator could go on writing the transform that Update now moves.
    animator->SetEnabled(false);
    // The start pose doubles as the offset kept from the followed object.
    deltaPoint = originPoint;
    originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    mesStartFollow = true;
}

void CameraController::LowerPitch(float degrees) {
    const Vector3 angles = WrappedEuler(transform().eulerAngles());
    // Pitch stops at 0, so 20 lowered by 30 gives 0, and roll is cleared.
    transform().SetEulerAngles({std::max(0.0f, angles.x - degrees), angles.y, 0});
}

bool CameraController::LowCameraApplies() {
    return !Modules::useRocket && !Modules::useJumper && !Modules::useCable &&
           Modules::statusGame != StatusGame::flyScene && !Modules::allowUseHoverbike;
}

// Makes the camera climb less than the followed object. With numConver 2, standing 4 above the
// base takes 2 off the offset, so the camera rises by only 2. From heightMaxAllow above the base
// the full offset returns. numConver must not be zero.
float CameraController::OffsetY(float height) const {
    if (!LowCameraApplies()) return deltaPoint.y;
    const float base = height < heightBasic ? heightUnder : heightBasic;
    if (height >= base + heightMaxAllow) return deltaPoint.y;
    return deltaPoint.y - (height - base) / numConver;
}

// Gives the highest camera height up to top that keeps clear of a roof over this column. With
// floor 0 and top 6 the ray runs from 0.5 up to 6.6; a roof hit at 5 gives 4.4. Without a hit, top
// comes back unchanged.
float CameraController::HeightUnderRoof(Vector3 column, float floor, float top) {
    const Vector3 origin{column.x, floor + kAboveFollowed, column.z};
    const float reach = top + kRoofClearance - origin.y;
    RaycastHit hit;
    if (reach <= 0 || !Physics::Raycast(origin, Vector3::up(), reach, 1u << Layers::kTerrain, hit)) return top;
    return std::min(top, hit.point.y - kRoofClearance);
}

Vector3 CameraController::UnderRoofsAhead(Vector3 at, Vector3 target) {
    Vector3 ahead{at.x - target.x, 0, at.z - target.z};
    const float behind = ahead.magnitude();
    // With the camera target straight above the object there is no direction to normalise, so +z
    // is used.
    ahead = behind > 0 ? ahead * (1.0f / behind) : Vector3{0, 0, 1};
    const Vector3 start{target.x, 0, target.z};
    // For a target 6 behind, (6 + 24) / 2.5 + 1 = 13 steps reach 32.5, past the 30 needed; the
    // added step covers what the cast cuts off.
    const int samples = static_cast<int>((behind + kLookAhead) / kRoofSampleStep) + 1;
    for (int i = 0; i <= samples; ++i) {
        const Vector3 column = start + ahead * (static_cast<float>(i) * kRoofSampleStep);
        // Each column starts from the height already lowered, so the lowest roof on the path
        // decides.
        target.y = HeightUnderRoof(column, at.y, target.y);
    }
    return target;
}

void CameraController::Update() {
    if (!mesStartFollow || objectFollow == nullptr || !allowFollow) return;
    const Transform& followed = objectFollow->transform();
    const Vector3 at = followed.position();
    // Looking ahead lowers the target before a roof is reached, giving the damping time to bring
    // the camera down.
    const Vector3 target = UnderRoofsAhead(at, at + Vector3{deltaPoint.x, OffsetY(at.y), deltaPoint.z});
    Vector3 placed = SmoothDamp(transform().position(), target, velocityPoint, timeFollow);
    // The damped position lags behind its target, so it is checked again against the roof above
    // where it really is.
    placed.y = HeightUnderRoof(placed, at.y, placed.y);
    transform().SetPosition(placed);
    // Both angles are wrapped alike, so one direction written as two different numbers does not
    // cause a full turn.
    const Vector3 targetAngles = WrappedEuler(followed.eulerAngles() + deltaAngle);
    const Vector3 angles = WrappedEuler(transform().eulerAngles());
    transform().SetEulerAngles(SmoothDamp(angles, targetAngles, velocityRotate, timeFollow));
}

}  // namespace qv
