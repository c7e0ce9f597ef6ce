#pragma once

#include "platform/anim/AnimatableProperties.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/ui/Rect.h"

namespace qv {

class DrawListBuilder;

// Where a graphic draws this frame: its rectangle in canvas pixels (y down) and the scales that apply.
struct UiDrawContext {
    Rect rect;
    Vector2 worldScale{1, 1};
    float screenScale = 1;  // screen pixels per canvas unit
};

// A drawable interface component. Animations drive "alpha" and "color.r/g/b/a"; a tint (a button's
// pressed look) multiplies the colour without touching it.
class Graphic : public Component, public AnimatableProperties {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // blocks and receives the pointer

    void VisitFields(FieldVisitor& visitor) override;

    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color TintedColor() const { return color * tint_; }

    int FindAnimatedProperty(std::string_view name) const override;
    float GetAnimatedProperty(int channel) const override;
    void SetAnimatedProperty(int channel, float value) override;

    // Once per frame, every graphic is prepared (text layout, glyph rasterising) before any draws.
    virtual void Prepare(const UiDrawContext&) {}
    virtual void Draw(DrawListBuilder& builder, const UiDrawContext& context) = 0;

private:
    Color tint_ = Color::white();
};

}  // namespace qv
