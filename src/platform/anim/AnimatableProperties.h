#pragma once

#include <string_view>

namespace qv {

// Float properties of a component that animation tracks can drive, such as a widget's "alpha" or "color.a".
// A component opts in by also deriving from this interface:
//   FindAnimatedProperty(name)  a channel number for the named property, or -1 when it has none of that name
//   GetAnimatedProperty(channel) the current value (where a cross-fade starts from)
//   SetAnimatedProperty(channel, value) applies a sampled value
// A track looks its name up once when its clip starts and then sets the value by channel every frame.
// Clip data may only name declared properties, so a misspelt name fails at load instead of doing nothing;
// "alpha", "color.r", "color.g", "color.b", "color.a" and "fillAmount" are declared here; a layer declares
// any others from its registration function at start-up:  AnimatableProperties::Declare("glow");
class AnimatableProperties {
public:
    virtual ~AnimatableProperties() = default;

    virtual int FindAnimatedProperty(std::string_view name) const = 0;
    virtual float GetAnimatedProperty(int channel) const = 0;
    virtual void SetAnimatedProperty(int channel, float value) = 0;

    static bool Declare(std::string_view name);
    static bool IsDeclared(std::string_view name);
};

}  // namespace qv
