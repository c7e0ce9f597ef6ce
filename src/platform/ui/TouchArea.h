#pragma once

#include "platform/ui/UiControl.h"
#include "platform/ui/UiEvent.h"

namespace qv {

// A plain pointer surface (the full-screen touch area of the main page): down when pressed, held on every
// pointer report while pressed, up when released, wherever the pointer then is.
class TouchArea final : public UiControl {
    QV_COMPONENT(TouchArea)

public:
    UiEvent onDown;
    UiEvent onHeld;
    UiEvent onUp;

    void VisitFields(FieldVisitor& visitor) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerHeld(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
};

}  // namespace qv
