#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class SkyBackdrop;

// Turns the sky's clouds and sun with the time since start; it takes the turn over from the backdrop's
// own rate, and holds it at the two lowest effect levels.
class RotateSkyBox final : public Behaviour {
    QV_COMPONENT(RotateSkyBox)

public:
    SkyBackdrop* myMatSky = nullptr;
    float speed = 1;  // degrees per second

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

}  // namespace qv
