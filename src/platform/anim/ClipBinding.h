#pragma once

#include <vector>

#include "platform/anim/AnimatedTarget.h"
#include "platform/anim/AnimationClip.h"
#include "platform/math/Quaternion.h"

namespace qv {

class AnimatableProperties;
class Component;

// A clip's tracks tied to the objects and properties they drive below one root. Binding resolves every
// target once; applying then samples and writes without allocating.
class ClipBinding {
public:
    // Resolves the clip's tracks below root; the first track whose target or property is missing, or nullptr.
    const AnimationTrack* Bind(const AnimationClip& clip, Transform& root);
    // Room for the clip's tracks, so that its first binding in play takes nothing from the heap.
    void Reserve(const AnimationClip& clip) { channels_.reserve(clip.tracks.size()); }
    // Remembers the current values of every bound property, the start of a blend.
    void CaptureBlendStart();
    // Writes the clip's values at time, blended from the captured ones by weight (1: the clip's alone).
    void Apply(float time, float weight);

private:
    struct Channel {
        const AnimationTrack* track = nullptr;
        AnimatedTarget target;
        Component* propertyOwner = nullptr;
        AnimatableProperties* properties = nullptr;
        int propertyChannel = -1;
        bool missing = false;
        Vector3 blendStart;
        Quaternion blendStartRotation;
    };

    bool ResolveProperty(Channel& channel, Transform& target);
    bool PropertyInPlace(const Channel& channel, const Transform& target) const;
    void Capture(Channel& channel, const Transform& target);
    void Write(Channel& channel, Transform& target, Vector3 value, float weight);

    Transform* root_ = nullptr;
    std::vector<Channel> channels_;
};

}  // namespace qv
