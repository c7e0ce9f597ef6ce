#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

// A thumbnail's spinner: turns its object about its own z axis while started; stopping puts it back at
// its starting angles.
class RotateZModels final : public Behaviour {
    QV_COMPONENT(RotateZModels)

public:
    float speedRotate = 100;  // degrees per second
    bool startStatus = false;
    Vector3 originAngle{0, 0, 0};

    void VisitFields(FieldVisitor& v) override;
    void FixedUpdate() override;

    void StartRotate() { startStatus = true; }
    void StopRotate();
};

}  // namespace qv
