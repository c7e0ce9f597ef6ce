#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Turns its object about its own z axis at a steady rate, every physics step; it rests at the low effects level.
class RotateQuads final : public Behaviour {
    QV_COMPONENT(RotateQuads)

public:
    float speedRotate = 100;  // degrees per second

    void VisitFields(FieldVisitor& v) override { v("speedRotate", speedRotate); }
    void FixedUpdate() override;
};

}  // namespace qv
