/*
 * Turns a model about z while startStatus is set; StopRotate clears the flag and puts the model at
 * originAngle, dropping the turn built up so far.
 */
#include "track/RotateZModels.h"

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {

void RotateZModels::VisitFields(FieldVisitor& v) {
    v("speedRotate", speedRotate);
    v("startStatus", startStatus);
    v("originAngle", originAngle);
}

void RotateZModels::FixedUpdate() {
    if (startStatus) transform().Rotate({0, 0, speedRotate * Time::fixedDeltaTime});
}

void RotateZModels::StopRotate() {
    startStatus = false;
    transform().SetEulerAngles(originAngle);
}

}  // namespace qv
