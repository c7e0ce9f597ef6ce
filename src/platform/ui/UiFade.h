#pragma once

#include "platform/anim/AnimatableProperties.h"
#include "platform/object/Component.h"

namespace qv {

// Fades an interface object with everything under it: its "alpha" multiplies the alpha of every graphic in
// its subtree (nested fades multiply). A dialog fades in and out by animating this one value.
class UiFade final : public Component, public AnimatableProperties {
    QV_COMPONENT(UiFade)

public:
    float alpha = 1;

    void VisitFields(FieldVisitor& visitor) override;

    int FindAnimatedProperty(std::string_view name) const override;
    float GetAnimatedProperty(int channel) const override;
    void SetAnimatedProperty(int channel, float value) override;
};

}  // namespace qv
