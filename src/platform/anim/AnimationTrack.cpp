/*
 * Resolves a property name into a channel and axis, and samples keys at a time. Evaluate does not
 * look at the channel: it blends whole vectors, and for tracks of single numbers only x carries
 * meaning.
 */
#include "platform/anim/AnimationTrack.h"

#include <algorithm>
#include <array>

#include "platform/anim/AnimatableProperties.h"

namespace qv {
namespace {

struct TransformVector {
    std::string_view name;
    TrackChannel channel;
    bool axesAllowed;  // Euler angles read back from a rotation need not match the ones written, so no single axis
};

constexpr std::array<TransformVector, 3> kTransformVectors{{{"localPosition", TrackChannel::localPosition, true},
                                                            {"localEulerAngles", TrackChannel::localEulerAngles, false},
                                                            {"localScale", TrackChannel::localScale, true}}};

}  // namespace

// The old channel and axis are cleared first, so an unknown name leaves the channel at none.
// "localScale.y" gives channel localScale with axis 1.
bool AnimationTrack::SetProperty(std::string_view name) {
    property_ = std::string(name);
    channel_ = TrackChannel::none;
    axis_ = -1;
    for (const TransformVector& vector : kTransformVectors) {
        if (name == vector.name) {
            channel_ = vector.channel;
            return true;
        }
        // The two extra characters are the dot and the axis letter: "localPosition.y" has 15,
        // "localPosition" 13. Testing the size first keeps the index in range.
        const bool oneAxis = vector.axesAllowed && name.size() == vector.name.size() + 2 &&
                             name.starts_with(vector.name) && name[vector.name.size()] == '.';
        if (oneAxis && name.back() >= 'x' && name.back() <= 'z') {
            channel_ = vector.channel;
            axis_ = name.back() - 'x';
            return true;
        }
    }
    if (!AnimatableProperties::IsDeclared(name)) return false;
    channel_ = TrackChannel::property;
    return true;
}

Vector3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return {};
    // Finds the first key later than time, which relies on keys being in time order. Of several
    // keys at exactly this time the last one wins.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float at, const AnimationKey& key) { return at < key.time; });
    if (after == keys.begin()) return keys.front().value;
    const AnimationKey& before = *(after - 1);
    if (after == keys.end() || interpolation == Interpolation::step) return before.value;
    // Never zero, since before.time <= time < after->time. With keys at 1 and 3 and time 1.5 the
    // blend is 0.5 / 2 = 0.25.
    const float span = after->time - before.time;
    return Vector3::Lerp(before.value, after->value, (time - before.time) / span);
}

}  // namespace qv
