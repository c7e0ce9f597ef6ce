/*
 * A press is only recorded in pressed_, and BeforeLayout turns that state into a tint each time
 * the interface is laid out, so pointer handlers never touch the graphic themselves. OnClick
 * arrives separately, after OnPointerUp.
 */
#include "platform/ui/Button.h"

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"

namespace qv {

void Button::VisitFields(FieldVisitor& visitor) {
    UiControl::VisitFields(visitor);
    visitor("onClick", onClick);
    visitor("targetGraphic", targetGraphic);
    visitor("pressedColor", pressedColor);
    visitor("disabledColor", disabledColor);
}

Graphic* Button::Target() const {
    return targetGraphic != nullptr ? targetGraphic : gameObject().GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEvent&) { pressed_ = interactable; }

void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Button::OnClick() {
    if (!interactable) return;
    // Checked at the click, not before: code may add the listeners at any time up to then.
    if (onClick.empty() && !reportedEmpty_) {
        reportedEmpty_ = true;
        Log::Error("button '" + gameObject().Path() +
                   "' was clicked but has no onClick: no scene call and no listener");
    }
    onClick.Invoke();
}

// Disabled wins over pressed: a button made non-interactable in mid-press shows disabledColor at
// the next layout.
void Button::BeforeLayout() {
    if (Graphic* target = Target()) {
        target->SetTint(!interactable ? disabledColor : (pressed_ ? pressedColor : Color::white()));
    }
}

void Button::OnDisable() {
    UiControl::OnDisable();
    pressed_ = false;
    // BeforeLayout is not called on a disabled control, so a pressed tint left here would stay on
    // the graphic.
    if (Graphic* target = Target()) target->SetTint(Color::white());
}

}  // namespace qv
