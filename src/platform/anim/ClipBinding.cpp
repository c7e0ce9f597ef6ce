/*
 * Ties a clip's tracks to live transforms and component properties, then writes sampled values to
 * them. Bind comes first, as it sets the root and fills one channel per track; capturing is needed
 * before applying with a weight below 1, since the blend starts from the captured values. The
 * channels point into the clip and at the root, so both must outlive their use here. A channel
 * that loses its target or property is marked missing and skipped until the next Bind, while the
 * others play on.
 */
#include "platform/anim/ClipBinding.h"

#include "platform/anim/AnimatableProperties.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"

namespace qv {
namespace {

// An axis other than 0 or 1 yields z, so a caller must rule out the -1 of whole-vector tracks
// first.
float& Axis(Vector3& vector, int axis) { return axis == 0 ? vector.x : (axis == 1 ? vector.y : vector.z); }

// Treats whatever is not localPosition as scale; rotation and property tracks must be handled
// before coming here.
Vector3 TransformVector(const Transform& target, TrackChannel channel) {
    return channel == TrackChannel::localPosition ? target.localPosition() : target.localScale();
}

void SetTransformVector(Transform& target, TrackChannel channel, Vector3 value) {
    if (channel == TrackChannel::localPosition) target.SetLocalPosition(value);
    else target.SetLocalScale(value);
}

}  // namespace

const AnimationTrack* ClipBinding::Bind(const AnimationClip& clip, Transform& root) {
    root_ = &root;
    channels_.resize(clip.tracks.size());
    const AnimationTrack* firstMissing = nullptr;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        Channel& channel = channels_[i];
        channel.track = &clip.tracks[i];
        // Channels are reused when another clip is bound, so the owner found for the previous
        // track must not survive.
        channel.propertyOwner = nullptr;
        const bool found = channel.target.Resolve(root, channel.track->target);
        // Get is dereferenced only once Resolve has succeeded, which the order of the ||
        // guarantees.
        channel.missing = !found || !ResolveProperty(channel, *channel.target.Get(root));
        if (channel.missing && firstMissing == nullptr) firstMissing = channel.track;
    }
    return firstMissing;
}

// The first component that knows the name wins when several on the object do. Transform tracks
// need no owner and succeed at once.
bool ClipBinding::ResolveProperty(Channel& channel, Transform& target) {
    if (channel.track->channel() != TrackChannel::property) return true;
    for (const auto& component : target.gameObject().components()) {
        auto* properties = dynamic_cast<AnimatableProperties*>(component.get());
        const int found = properties != nullptr ? properties->FindAnimatedProperty(channel.track->property()) : -1;
        if (found < 0) continue;
        channel.propertyOwner = component.get();
        channel.properties = properties;
        channel.propertyChannel = found;
        return true;
    }
    channel.propertyOwner = nullptr;
    return false;
}

// Compares addresses only and never follows propertyOwner, which may point to a component that has
// since been destroyed. Callers check this before they use channel.properties.
bool ClipBinding::PropertyInPlace(const Channel& channel, const Transform& target) const {
    for (const auto& component : target.gameObject().components()) {
        if (component.get() == channel.propertyOwner) return true;
    }
    return false;
}

void ClipBinding::CaptureBlendStart() {
    for (Channel& channel : channels_) {
        Transform* target = channel.missing ? nullptr : channel.target.Get(*root_);
        if (target != nullptr) Capture(channel, *target);
    }
}

void ClipBinding::Capture(Channel& channel, const Transform& target) {
    const AnimationTrack& track = *channel.track;
    switch (track.channel()) {
        case TrackChannel::localEulerAngles:
            // Kept as a quaternion, not as angles, because Write blends rotations with Slerp.
            channel.blendStartRotation = target.localRotation();
            break;
        case TrackChannel::localPosition:
        case TrackChannel::localScale: {
            Vector3 current = TransformVector(target, track.channel());
            // One-axis tracks keep their number in x, as their keys do: for "localPosition.y" at
            // (1, 4, 2) this stores (4, 0, 0), so Write can blend start and key directly.
            channel.blendStart = track.axis() < 0 ? current : Vector3{Axis(current, track.axis()), 0, 0};
            break;
        }
        case TrackChannel::property:
            if (PropertyInPlace(channel, target))
                channel.blendStart.x = channel.properties->GetAnimatedProperty(channel.propertyChannel);
            break;
        case TrackChannel::none:
            break;
    }
}

void ClipBinding::Apply(float time, float weight) {
    for (Channel& channel : channels_) {
        if (channel.missing) continue;
        Transform* target = channel.target.Get(*root_);
        if (target == nullptr) {
            channel.missing = true;
            continue;
        }
        Write(channel, *target, channel.track->Evaluate(time), weight);
    }
}

void ClipBinding::Write(Channel& channel, Transform& target, Vector3 value, float weight) {
    const AnimationTrack& track = *channel.track;
    // At full weight the captured start is not read, so a clip played without a blend needs no
    // capture.
    const bool blending = weight < 1;
    switch (track.channel()) {
        case TrackChannel::localEulerAngles: {
            // Keys are interpolated as Euler angles by Evaluate and become a rotation only here.
            const Quaternion rotation = Quaternion::Euler(value);
            target.SetLocalRotation(blending ? Quaternion::Slerp(channel.blendStartRotation, rotation, weight)
                                             : rotation);
            break;
        }
        case TrackChannel::localPosition:
        case TrackChannel::localScale: {
            if (blending) value = Vector3::Lerp(channel.blendStart, value, weight);
            Vector3 written = value;
            if (track.axis() >= 0) {
                // Reads the current vector back so that the other two axes keep what other tracks
                // or code gave them. With a captured y of 4, a key value of 8 and weight 0.25,
                // value.x is 5 and (1, 4, 2) becomes (1, 5, 2).
                written = TransformVector(target, track.channel());
                Axis(written, track.axis()) = value.x;
            }
            SetTransformVector(target, track.channel(), written);
            break;
        }
        case TrackChannel::property:
            // If the component was removed, the name is looked up once more on the same object, so
            // a replacement with that property takes over; otherwise the channel drops out.
            if (!PropertyInPlace(channel, target) && !ResolveProperty(channel, target)) {
                channel.missing = true;
                break;
            }
            channel.properties->SetAnimatedProperty(
                channel.propertyChannel, blending ? Mathf::Lerp(channel.blendStart.x, value.x, weight) : value.x);
            break;
        case TrackChannel::none:
            break;
    }
}

}  // namespace qv
