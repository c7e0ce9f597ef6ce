/*
 * Passes pointer calls on as events, checking interactable at each call, so a control that is off
 * at release sends no onUp.
 */
#include "platform/ui/TouchArea.h"

namespace qv {

void TouchArea::VisitFields(FieldVisitor& visitor) {
    UiControl::VisitFields(visitor);
    visitor("onDown", onDown);
    visitor("onHeld", onHeld);
    visitor("onUp", onUp);
}

void TouchArea::OnPointerDown(const PointerEvent&) {
    if (interactable) onDown.Invoke();
}

void TouchArea::OnPointerHeld(const PointerEvent&) {
    if (interactable) onHeld.Invoke();
}

void TouchArea::OnPointerUp(const PointerEvent&) {
    if (interactable) onUp.Invoke();
}

}  // namespace qv
