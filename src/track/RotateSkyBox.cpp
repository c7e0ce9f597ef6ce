/*
 * Sets the sky's angle directly from the clock rather than adding to it each frame, so after a
 * pause at a reduced effect level it jumps to the current angle.
 */
#include "track/RotateSkyBox.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/render/SkyBackdrop.h"

namespace qv {

namespace {
constexpr int kHighestTurningEffectLevel = 1;
}  // namespace

void RotateSkyBox::VisitFields(FieldVisitor& v) {
    v("myMatSky", myMatSky);
    v("speed", speed);
}

void RotateSkyBox::Start() {
    if (myMatSky == nullptr) myMatSky = gameObject().GetComponent<SkyBackdrop>();
    if (myMatSky == nullptr) {
        Log::Error("RotateSkyBox on '" + gameObject().name + "' has no sky");
        return;
    }
    // The backdrop's own turning would otherwise compete with the angle set in Update.
    myMatSky->rotationSpeed = 0;
}

void RotateSkyBox::Update() {
    if (myMatSky == nullptr || Modules::reducedEffect > kHighestTurningEffectLevel) return;
    // Kept within one turn: at speed 2, 200 seconds give 400, stored as 40.
    myMatSky->rotation = std::fmod(Time::time * speed, 360.0f);
}

}  // namespace qv
