/*
 * Passes follow-camera requests on to the controller in the scene. Each call finds the controller
 * anew through Current, so no pointer outlives its scene; without a controller the request is
 * dropped, not kept for later.
 */
#include "runner/CameraControllerService.h"

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "runner/CameraController.h"

namespace qv {

CameraController* CameraControllerService::Current() {
    GameObject* camera = GameObject::Find("MainCamera");
    // A missing object and an object without the component both count as no controller.
    if (CameraController* controller = camera != nullptr ? camera->GetComponent<CameraController>() : nullptr) {
        // Finding a controller rearms the warning, so a later scene without one is reported again.
        toldMissing_ = false;
        return controller;
    }
    // Requests may come often, so only the first failure in a row is logged.
    if (!toldMissing_) Log::Warning("follow camera: no CameraController on \"MainCamera\"; the camera does not follow");
    toldMissing_ = true;
    return nullptr;
}

void CameraControllerService::ResetTimeFollow() {
    if (CameraController* camera = Current()) camera->ResetTimeFollow();
}

void CameraControllerService::SetTimeFollow(float timeFollow) {
    // Writes only the current value; originTimeFollow is untouched, so ResetTimeFollow can undo
    // it.
    if (CameraController* camera = Current()) camera->timeFollow = timeFollow;
}

void CameraControllerService::LowerCameraPitch(float degrees) {
    if (CameraController* camera = Current()) camera->LowerPitch(degrees);
}

void CameraControllerService::SetObjectFollow(GameObject* newObject) {
    if (CameraController* camera = Current()) camera->SetObjectFollow(newObject);
}

void CameraControllerService::UpdateDeltaPoint(Vector3 addMore) {
    if (CameraController* camera = Current()) camera->UpdateDeltaPoint(addMore);
}

void CameraControllerService::ResetDeltaPoint() {
    if (CameraController* camera = Current()) camera->ResetDeltaPoint();
}

void CameraControllerService::SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay, float newTimeFollow) {
    if (CameraController* camera = Current()) camera->SetPointAngle(newPoint, newAngle, timeStay, newTimeFollow);
}

}  // namespace qv
