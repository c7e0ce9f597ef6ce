/*
 * Shows a number in its own object's label and lowers it on each UpdateValueCount call. The call
 * that takes it below 1 restores normal time, hides parentMe and destroys the object.
 */
#include "frontend/pages/UpdateCountTime.h"

#include <string>

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

void UpdateCountTime::VisitFields(FieldVisitor& v) {
    v("parentMe", parentMe);
    v("timeBegin", timeBegin);
    v("myText", myText);
}

OperationTable UpdateCountTime::DeclareOperations() {
    return OperationTable::Of<UpdateCountTime>({
        {"UpdateValueCount", &UpdateCountTime::UpdateValueCount},
    });
}

void UpdateCountTime::Start() {
    myText = gameObject().GetComponent<Label>();
    ShowNumber();
}

void UpdateCountTime::ShowNumber() {
    if (myText != nullptr) myText->text = std::to_string(timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    // From 3, the first two calls show 2 and 1; the third writes 0 and goes on to the ending
    // steps.
    --timeBegin;
    ShowNumber();
    if (timeBegin >= 1) return;
    Time::timeScale = 1;
    if (parentMe != nullptr) parentMe->SetActive(false);
    GameObject::Destroy(&gameObject());
}

}  // namespace qv
