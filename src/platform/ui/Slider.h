#pragma once

#include "platform/ui/UiControl.h"
#include "platform/ui/UiEvent.h"

namespace qv {

class UiRect;

// A horizontal slider, minimum on the left. Pressing or dragging sets the value under the pointer; the
// fill rectangle's right anchor and the handle's anchors follow the value.
class Slider final : public UiControl {
    QV_COMPONENT(Slider)

public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    UiRect* fillRect = nullptr;
    UiRect* handleRect = nullptr;
    UiValueEvent onValueChanged;

    void VisitFields(FieldVisitor& visitor) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override;
    void BeforeLayout() override;

    // Clamps (and rounds for whole numbers); listeners hear only real changes.
    void SetValue(float newValue);
    float normalizedValue() const;

private:
    void SetFromPointer(Vector2 position);
};

}  // namespace qv
