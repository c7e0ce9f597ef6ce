#pragma once

#include "platform/object/Component.h"
#include "platform/ui/Rect.h"

namespace qv {

// The layout of an interface object inside its parent, in canvas units with y up. Anchors are fractions of
// the parent's rectangle; anchoredPosition places the pivot relative to the anchors' reference point and
// sizeDelta is what the size adds to the anchors' span (the whole size when both anchors coincide). The
// transform's local scale scales the object and its children about the pivot.
class UiRect final : public Component {
    QV_COMPONENT(UiRect)

public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    void VisitFields(FieldVisitor& visitor) override;

    // The rectangle these settings give inside parent, before any scale.
    Rect ComputeIn(const Rect& parent) const;
    // Fills the parent: anchors at its corners, no offset.
    void Stretch();

    // Results of the last layout. rect() is in the parent's layout space (before scales); worldRect() is
    // where it shows on the canvas; worldScale() is the product of the scales down to this object.
    const Rect& rect() const { return rect_; }
    const Rect& worldRect() const { return worldRect_; }
    Vector2 worldScale() const { return worldScale_; }
    // Canvas units per layout unit of this object's parent space.
    Vector2 parentScale() const { return parentScale_; }

private:
    friend class InterfaceSystem;
    Rect rect_;
    Rect worldRect_;
    Vector2 worldScale_{1, 1};
    Vector2 parentScale_{1, 1};
};

}  // namespace qv
