/*
 * Starts the countdown that follows a pause by placing a copy of a number template under this
 * dialog and telling it where to begin and whom it belongs to. The counting itself is done by the
 * copy's UpdateCountTime.
 */
#include "frontend/dialogs/MessageTimeCount.h"

#include "frontend/pages/UpdateCountTime.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/Label.h"

namespace qv {

void MessageTimeCount::VisitFields(FieldVisitor& v) {
    v("effectTimeShow", effectTimeShow);
    v("pointShow", pointShow);
    v("numberBegin", numberBegin);
    v("textStartIn", textStartIn);
}

OperationTable MessageTimeCount::DeclareOperations() {
    return OperationTable::Of<MessageTimeCount>({{"StartCount", &MessageTimeCount::StartCount}});
}

// The caller sets effectTimeShow beforehand, as the pause dialog does. The template is copied, not
// used up, so it can serve the next pause too.
void MessageTimeCount::StartCount() {
    if (textStartIn != nullptr) {
        textStartIn->text = AllLanguages::Text("playStartIn");
        textStartIn->font = AllLanguages::FontA();
    }
    if (effectTimeShow == nullptr) {
        Log::Error("resume countdown: no number template (effectTimeShow); the game stays paused");
        return;
    }
    // The copy becomes a child of the dialog, so pointShow is relative to the dialog and the
    // rotation is cleared. It is activated explicitly because a template may itself be inactive.
    GameObject& number = Instantiate(*effectTimeShow, &gameObject().transform());
    number.transform().SetLocalPosition(pointShow);
    number.transform().SetLocalEulerAngles(Vector3{});
    number.SetActive(true);
    if (auto* count = number.GetComponent<UpdateCountTime>()) {
        count->parentMe = &gameObject();
        count->timeBegin = numberBegin;
    } else {
        Log::Error("resume countdown: the number template carries no UpdateCountTime");
    }
}

}  // namespace qv
