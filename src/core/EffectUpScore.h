#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"

namespace qv {

class Label;

// Counts its label up from 0 to a number over timeEffect physics steps, with a pulse of colour and size
// that grows for half the steps, turns for one and shrinks back; the last step shows the exact number.
class EffectUpScore final : public Behaviour {
    QV_COMPONENT(EffectUpScore)

public:
    int timeEffect = 10;
    int runTime = 0;
    int timeHalfEffect = 5;
    Color colorEffect{1, 0.922f, 0.016f, 1};
    int addSizeFont = 5;
    Label* myText = nullptr;
    bool mesEffect = false;
    Color oldColor = Color::white();
    float oldSize = 20;
    float stepScore = 0;
    Color stepColor = Color::white();
    float stepSize = 0;
    bool runUp = true;
    float scoreNew = 0;
    float scoreRun = 0;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;

    void StartEffect(float score);

private:
    void StepPulse();
    void Finish();
};

}  // namespace qv
