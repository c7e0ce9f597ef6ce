#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationTrack.h"

namespace qv {

// What a clip does at its end: stop there holding its last pose, or start over.
enum class WrapMode { once, loop };

// An operation called by name (GameObject::SendMessage on the animated object) when playback passes time.
struct AnimationEvent {
    float time = 0;
    std::string operation;
};

// Keyframed tracks and events over a length of seconds. Clips are shared, read-only data once loaded.
struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order

    // Appends a fault for everything that playback cannot rely on, each naming its track and key or event:
    // unknown properties, keys out of order or beyond the length, values that are not finite.
    void Validate(std::vector<std::string>& problems) const;
};

}  // namespace qv
