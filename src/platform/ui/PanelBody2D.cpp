/*
 * Moves a panel once per fixed step: gathered force becomes velocity, velocity a wanted move, and
 * the move is cut to the room available. Sideways only the parent's edges count; vertically,
 * sibling bodies block as well. An axis that was cut loses its velocity.
 */
#include "platform/ui/PanelBody2D.h"

#include <algorithm>

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace qv {

void PanelBody2D::VisitFields(FieldVisitor& visitor) {
    visitor("mass", mass);
    visitor("linearDrag", linearDrag);
    visitor("gravityScale", gravityScale);
    visitor("simulated", simulated);
    visitor("velocity", velocity);
}

Rect PanelBody2D::ParentRect() const {
    const GameObject* parent = gameObject().parentObject();
    const UiRect* parentRect = parent != nullptr ? parent->GetComponent<UiRect>() : nullptr;
    if (parentRect == nullptr || (parent != nullptr && parent->GetComponent<Canvas>() != nullptr)) {
        return {0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    }
    return parentRect->rect();
}

// The caller must have checked that a parent exists. With y up, own bottom 50, parent bottom 0 and
// a sibling's top at 30, a move of -40 starts with limit -50, tightens to -20 and returns -20.
float PanelBody2D::LimitVertical(const Rect& own, const Rect& parent, float move) const {
    const bool down = move < 0;
    float limit = down ? parent.y - own.y : parent.yMax() - own.yMax();
    for (const auto& sibling : gameObject().parentObject()->children()) {
        if (sibling.get() == &gameObject() || !sibling->activeInHierarchy()) continue;
        const auto* body = sibling->GetComponent<PanelBody2D>();
        const auto* rect = sibling->GetComponent<UiRect>();
        if (body == nullptr || rect == nullptr || !body->simulated || !body->isActiveAndEnabled()) continue;
        const Rect other = rect->ComputeIn(parent);
        if (other.x >= own.xMax() || own.x >= other.xMax()) continue;  // not in the way
        // Only siblings wholly beyond the leading edge block; one that already overlaps is
        // ignored, so the two can still move apart.
        if (down && other.yMax() <= own.y) limit = std::max(limit, other.yMax() - own.y);
        if (!down && other.y >= own.yMax()) limit = std::min(limit, other.y - own.yMax());
    }
    // Never pull a body already past its limit further in; only stop it.
    return down ? std::max(move, std::min(limit, 0.0f)) : std::min(move, std::max(limit, 0.0f));
}

void PanelBody2D::FixedUpdate() {
    UiRect* rect = gameObject().GetComponent<UiRect>();
    if (!simulated || rect == nullptr || gameObject().parentObject() == nullptr || mass <= 0) {
        // Force is dropped even when the body cannot move, or it would pile up and act all at once
        // later.
        force_ = {};
        return;
    }
    const float step = Time::fixedDeltaTime;
    const Vector2 acceleration{force_.x / mass, force_.y / mass + kGravity * gravityScale};
    force_ = {};
    // Dividing by 1 + drag * step slows without reversing for any drag of zero or more: drag 5
    // with a step of 0.02 keeps about 0.91 of the speed.
    velocity = (velocity + acceleration * step) * (1 / (1 + linearDrag * step));
    const Rect parent = ParentRect();
    const Rect own = rect->ComputeIn(parent);
    const float wantedX = velocity.x * step;
    // Both bounds include zero, so a panel already outside its parent is not pulled back, only
    // kept from going further out.
    const float moveX =
        Mathf::Clamp(wantedX, std::min(0.0f, parent.x - own.x), std::max(0.0f, parent.xMax() - own.xMax()));
    const float wantedY = velocity.y * step;
    const float moveY = wantedY != 0 ? LimitVertical(own, parent, wantedY) : 0;
    if (moveX != wantedX) velocity.x = 0;
    if (moveY != wantedY) velocity.y = 0;
    rect->anchoredPosition.x += moveX;
    rect->anchoredPosition.y += moveY;
}

}  // namespace qv
