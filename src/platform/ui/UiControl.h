#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

class UiRect;

// A pointer event in canvas units (y up); delta is the move since the previous event of the same press.
struct PointerEvent {
    Vector2 position;
    Vector2 delta;
};

// An interface behaviour that receives the pointer. The interface system sends the press to the nearest
// control above the top-most hit object; a click is a release over the same control without a drag.
class UiControl : public Behaviour {
public:
    bool interactable = true;

    void VisitFields(FieldVisitor& visitor) override { visitor("interactable", interactable); }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerHeld(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnClick() {}
    // Controls that move with a drag (scroll areas) take it over from the pressed control once the pointer
    // travels past the drag threshold; that press then gives no click.
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Called by the layout pass before this object's rectangle is computed.
    virtual void BeforeLayout() {}

    UiRect* uiRect() const;

    void OnDisable() override;
};

}  // namespace qv
