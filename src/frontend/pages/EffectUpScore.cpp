/*
 * Counts a label up from 0 to a score while its colour and font size swell and shrink back. Awake
 * stores the label's resting look, StartEffect works out the change per tick, and FixedUpdate
 * applies it until Finish restores that look. Awake must run before StartEffect, which relies on
 * the half time and resting colour it stores.
 */
#include "frontend/pages/EffectUpScore.h"

#include <string>

#include "platform/device/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
Color Scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}
Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace

void EffectUpScore::VisitFields(FieldVisitor& v) {
    v("timeEffect", timeEffect);
    v("colorEffect", colorEffect);
    v("addSizeFont", addSizeFont);
}

void EffectUpScore::Awake() {
    // Whole-number division: a timeEffect of 1 gives 0, which StartEffect refuses before dividing
    // by it.
    timeHalfEffect = timeEffect / 2;
    myText = gameObject().GetComponent<Label>();
    if (myText == nullptr) {
        Log::Error("EffectUpScore on '" + gameObject().name + "' needs a label on the same object");
        return;
    }
    oldColor = myText->color;
    oldSize = static_cast<float>(myText->fontSize);
}

void EffectUpScore::StartEffect(float score) {
    if (timeEffect <= 0 || timeHalfEffect <= 0) {
        Log::Error("EffectUpScore on '" + gameObject().name + "' needs a timeEffect of 2 or more");
        return;
    }
    scoreNew = score;
    // A score of 100 with a timeEffect of 20 adds 5 per tick.
    stepScore = score / static_cast<float>(timeEffect);
    const float perStep = 1.0f / static_cast<float>(timeHalfEffect);
    // Scaling by -1 makes the sum a subtraction. A channel going from 0.2 to 1.0 over 10 ticks
    // changes by 0.08 each.
    stepColor = Scaled(Sum(colorEffect, Scaled(oldColor, -1)), perStep);
    stepSize = static_cast<float>(addSizeFont) * perStep;
    scoreRun = 0;
    runTime = 0;
    runUp = true;
    mesEffect = true;
}

void EffectUpScore::FixedUpdate() {
    // Idle until StartEffect sets mesEffect; the label test covers an object where Awake found
    // none.
    if (!mesEffect || myText == nullptr) return;
    scoreRun += stepScore;
    myText->text = std::to_string(Mathf::RoundToInt(scoreRun));
    // With a timeEffect of 20 the label swells for 10 ticks, spends one turning round, shrinks for
    // 10 and finishes on the next.
    if (runTime < timeHalfEffect) {
        ++runTime;
        Pulse(runUp ? 1.0f : -1.0f);
    } else if (runUp) {
        runUp = false;
        runTime = 0;
    } else {
        Finish();
    }
}

void EffectUpScore::Pulse(float direction) {
    myText->color = Sum(myText->color, Scaled(stepColor, direction));
    myText->fontSize = Mathf::RoundToInt(static_cast<float>(myText->fontSize) + direction * stepSize);
}

// Writes the exact score and resting look, so rounding gathered over the steps does not remain.
void EffectUpScore::Finish() {
    mesEffect = false;
    myText->text = std::to_string(Mathf::RoundToInt(scoreNew));
    myText->color = oldColor;
    myText->fontSize = Mathf::RoundToInt(oldSize);
}

}  // namespace qv
