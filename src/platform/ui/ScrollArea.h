#pragma once

#include "platform/ui/UiControl.h"

namespace qv {

class UiRect;

// A viewport that clips its children and moves its content (a direct child) by dragging, with inertia
// after release. Content never leaves a gap: larger content stays covering the viewport, smaller content
// is pinned to the top left.
class ScrollArea final : public UiControl {
    QV_COMPONENT(ScrollArea)

public:
    UiRect* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second

    void VisitFields(FieldVisitor& visitor) override;
    bool WantsDrag() const override { return interactable; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void BeforeLayout() override;
    void Update() override;

    // Moves the content by a canvas-unit delta on the enabled axes, then keeps it in bounds.
    void Scroll(Vector2 canvasDelta);
    Vector2 velocity() const { return velocity_; }

private:
    // Keeps the content within bounds; returns which axes had to be corrected.
    std::pair<bool, bool> Clamp();

    Vector2 velocity_;
    bool dragging_ = false;
};

}  // namespace qv
