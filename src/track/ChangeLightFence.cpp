/*
 * Steps one mesh through its colours by a chain of delayed calls. OnEnable starts the chain, and
 * each UpdateNewLight shows the next colour and schedules its own successor. The two flags record
 * the current colour, with green being the state where both are false.
 */
#include "track/ChangeLightFence.h"

#include "platform/device/Log.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace qv {

OperationTable ChangeLightFence::DeclareOperations() {
    return OperationTable::Of<ChangeLightFence>({{"UpdateNewLight", &ChangeLightFence::UpdateNewLight}});
}

void ChangeLightFence::VisitFields(FieldVisitor& v) {
    v("lightRed", lightRed);
    v("lightGreen", lightGreen);
    v("lightYellow", lightYellow);
    v("timeChange", timeChange);
    v("lightRedNow", lightRedNow);
    v("lightYellowNow", lightYellowNow);
    v("myMesh", myMesh);
}

void ChangeLightFence::Start() {
    lightRedNow = true;
    myMesh = gameObject().GetComponent<MeshRenderer>();
    if (myMesh == nullptr) Log::Error("ChangeLightFence on '" + gameObject().name + "' has no MeshRenderer");
    Show(lightRed);
}

void ChangeLightFence::OnEnable() {
    // UpdateNewLight renews itself, so a second pending call would start a parallel chain and
    // change the lamp too often.
    if (!IsInvoking("UpdateNewLight")) ScheduleChange();
}

void ChangeLightFence::UpdateNewLight() {
    if (lightRedNow) {
        Show(lightGreen);
        lightRedNow = lightYellowNow = false;
    } else if (HasYellow() && !lightYellowNow) {
        Show(lightYellow);
        lightYellowNow = true;
    } else {
        Show(lightRed);
        // lightYellowNow may still be true here; the red test comes first, and the next green
        // clears both flags.
        lightRedNow = true;
    }
    ScheduleChange();
}

void ChangeLightFence::ScheduleChange() { Invoke("UpdateNewLight", Random::Range(timeChange.x, timeChange.y)); }

void ChangeLightFence::Show(Color color) {
    if (myMesh != nullptr) myMesh->color = color;
}

}  // namespace qv
