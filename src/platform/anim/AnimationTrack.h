#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace qv {

// What a track drives: a transform vector of its target, or a float property of one of its components.
enum class TrackChannel { none, localPosition, localEulerAngles, localScale, property };

enum class Interpolation { linear, step };

// A value at a time; float tracks keep theirs in value.x.
struct AnimationKey {
    float time = 0;
    Vector3 value;
};

// Keys for one property of one object below the animated one.
class AnimationTrack {
public:
    std::string target;  // path of names below the animated object ("Body/ArmL"); "" for the object itself
    Interpolation interpolation = Interpolation::linear;
    std::vector<AnimationKey> keys;  // in time order

    // Sets the driven property: "localPosition", "localEulerAngles", "localScale", one axis of position
    // or scale ("localPosition.y"), or a declared float property ("alpha"). False for any other name.
    bool SetProperty(std::string_view name);
    const std::string& property() const { return property_; }
    TrackChannel channel() const { return channel_; }
    // The axis (0 to 2) of a one-axis transform track; -1 for whole vectors and float properties.
    int axis() const { return axis_; }
    // Whether keys hold three numbers rather than one.
    bool vectorValued() const {
        return channel_ != TrackChannel::property && channel_ != TrackChannel::none && axis_ < 0;
    }

    // The value at time: held before the first key and after the last one.
    Vector3 Evaluate(float time) const;

private:
    std::string property_;
    TrackChannel channel_ = TrackChannel::none;
    int axis_ = -1;
};

}  // namespace qv
