#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// The headless demo's mover: circles its object and counts laps with a repeating delayed call.
class DemoOrbit final : public Behaviour {
    QV_COMPONENT(DemoOrbit)

public:
    float radius = 5;
    float degreesPerSecond = 90;
    int laps = 0;
    GameObject* marker = nullptr;

    void VisitFields(FieldVisitor& v) override {
        v("radius", radius);
        v("degreesPerSecond", degreesPerSecond);
        v("laps", laps);
        v("marker", marker);
    }
    static OperationTable DeclareOperations();

    void Start() override;
    void Update() override;
    void CountLap();

private:
    float angle_ = 0;
};

}  // namespace qv
