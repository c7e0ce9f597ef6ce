/*
 * Turns a pointer position into a value and the value into anchors. Pointer events go through
 * SetFromPointer to SetValue, which stores the value and notifies listeners; BeforeLayout then
 * reads it back through normalizedValue, so a value assigned directly to the field is displayed
 * too, but without an event.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/UiRect.h"

namespace qv {

void Slider::VisitFields(FieldVisitor& visitor) {
    UiControl::VisitFields(visitor);
    visitor("minValue", minValue);
    visitor("maxValue", maxValue);
    visitor("value", value);
    visitor("wholeNumbers", wholeNumbers);
    visitor("fillRect", fillRect);
    visitor("handleRect", handleRect);
    visitor("onValueChanged", onValueChanged);
}

float Slider::normalizedValue() const {
    // An empty or reversed range gives 0, which also avoids a division by zero.
    return maxValue > minValue ? Mathf::Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::SetValue(float newValue) {
    float clamped = maxValue > minValue ? Mathf::Clamp(newValue, minValue, maxValue) : minValue;
    if (wholeNumbers) clamped = std::round(clamped);
    // The comparison comes after clamping and rounding, so holding the pointer still, or moving it
    // within one whole number, raises no event.
    if (clamped == value) return;
    value = clamped;
    onValueChanged.Invoke(value);
}

void Slider::SetFromPointer(Vector2 position) {
    const UiRect* own = uiRect();
    if (!interactable || own == nullptr || own->worldRect().width <= 0) return;
    const Rect& area = own->worldRect();
    // For an area starting at 100 and 200 wide, a pointer at 150 gives 0.25, which is 12.5 in a
    // range of 10 to 20. Pointers beyond either end give that end's value.
    const float fraction = Mathf::Clamp01((position.x - area.x) / area.width);
    SetValue(minValue + fraction * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event.position); }

void Slider::OnPointerHeld(const PointerEvent& event) { SetFromPointer(event.position); }

void Slider::BeforeLayout() {
    const float fraction = normalizedValue();
    if (fillRect != nullptr) {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = fraction;
    }
    if (handleRect != nullptr) handleRect->anchorMin.x = handleRect->anchorMax.x = fraction;
}

}  // namespace qv
