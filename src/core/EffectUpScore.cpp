/*
 * Counts a label's number up to a score in fixed steps while its colour and font size swell and
 * then return. Awake reads the label's resting look and must run before StartEffect, which works
 * out the step sizes and arms the effect; FixedUpdate then advances it until Finish disarms it.
 * Without a label the updates do nothing.
 */
#include "core/EffectUpScore.h"

#include <string>

#include "platform/device/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
Color Offset(Color from, Color by, float sign) {
    return {from.r + by.r * sign, from.g + by.g * sign, from.b + by.b * sign, from.a + by.a * sign};
}

std::string NumberText(float value) { return std::to_string(Mathf::RoundToInt(value)); }
}  // namespace

void EffectUpScore::VisitFields(FieldVisitor& v) {
    v("timeEffect", timeEffect);
    v("runTime", runTime);
    v("timeHalfEffect", timeHalfEffect);
    v("colorEffect", colorEffect);
    v("addSizeFont", addSizeFont);
    v("myText", myText);
    v("mesEffect", mesEffect);
    v("oldColor", oldColor);
    v("oldSize", oldSize);
    v("stepScore", stepScore);
    v("stepColor", stepColor);
    v("stepSize", stepSize);
    v("runUp", runUp);
    v("scoreNew", scoreNew);
    v("scoreRun", scoreRun);
}

void EffectUpScore::Awake() {
    timeHalfEffect = timeEffect / 2;
    myText = gameObject().GetComponent<Label>();
    if (myText == nullptr) {
        Log::Error("EffectUpScore on '" + gameObject().name + "' has no label on its object");
        return;
    }
    oldColor = myText->color;
    oldSize = static_cast<float>(myText->fontSize);
}

void EffectUpScore::StartEffect(float score) {
    // Both values are divisors below, so zero has to be turned away here.
    if (timeEffect <= 0 || timeHalfEffect <= 0) {
        Log::Error("EffectUpScore on '" + gameObject().name + "' needs a timeEffect of at least 2 steps");
        return;
    }
    const float halfSteps = static_cast<float>(timeHalfEffect);
    scoreNew = score;
    stepScore = score / static_cast<float>(timeEffect);
    // Measured from the resting colour, so timeHalfEffect steps lead from there to colorEffect.
    stepColor = {(colorEffect.r - oldColor.r) / halfSteps, (colorEffect.g - oldColor.g) / halfSteps,
                 (colorEffect.b - oldColor.b) / halfSteps, (colorEffect.a - oldColor.a) / halfSteps};
    stepSize = static_cast<float>(addSizeFont) / halfSteps;
    scoreRun = 0;
    runTime = 0;
    runUp = true;
    mesEffect = true;
}

void EffectUpScore::FixedUpdate() {
    if (!mesEffect || myText == nullptr) return;
    scoreRun += stepScore;
    myText->text = NumberText(scoreRun);
    // With a timeHalfEffect of 5, five updates swell, one turns round, five shrink and the twelfth
    // finishes.
    if (runTime < timeHalfEffect) {
        StepPulse();
    } else if (runUp) {
        runUp = false;
        runTime = 0;
    } else {
        Finish();
    }
}

void EffectUpScore::StepPulse() {
    runTime += 1;
    // The way down takes off the same steps that the way up added.
    const float sign = runUp ? 1.0f : -1.0f;
    myText->color = Offset(myText->color, stepColor, sign);
    myText->fontSize = Mathf::RoundToInt(static_cast<float>(myText->fontSize) + stepSize * sign);
}

void EffectUpScore::Finish() {
    mesEffect = false;
    // Writes the exact score and the saved look, so rounding gathered over the steps does not stay
    // on the label.
    myText->text = NumberText(scoreNew);
    myText->color = oldColor;
    myText->fontSize = Mathf::RoundToInt(oldSize);
}

}  // namespace qv
