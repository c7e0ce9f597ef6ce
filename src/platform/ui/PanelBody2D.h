#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

namespace qv {

class UiRect;

// A 2D body for interface panels that settle into place: forces applied with AddForce act for one fixed
// step, drag slows the body, and it stops against its parent's edges and against sibling bodies in its
// way. Units are canvas units of the parent's layout space; positions move the UiRect's anchoredPosition.
class PanelBody2D final : public Behaviour {
    QV_COMPONENT(PanelBody2D)

public:
    static constexpr float kGravity = -9.81f;

    float mass = 1;
    float linearDrag = 0;
    float gravityScale = 0;
    bool simulated = true;
    Vector2 velocity;

    void VisitFields(FieldVisitor& visitor) override;
    void FixedUpdate() override;

    void AddForce(Vector2 force) { force_ = force_ + force; }

private:
    Rect ParentRect() const;
    // The move along y limited by the parent's edge and the nearest sibling body in the way.
    float LimitVertical(const Rect& own, const Rect& parent, float move) const;

    Vector2 force_;
};

}  // namespace qv
