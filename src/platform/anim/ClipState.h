#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipBinding.h"

namespace qv {

class GameObject;

// One clip's playback on one object: the per-clip speed, time and wrap mode the game sets directly.
//   ClipState* run = player.State("Run"); run->speed = 1.75f; run->time = 0; run->wrapMode = WrapMode::loop;
// Events fire once each time playback passes them, also when one long frame jumps over them, and once
// per pass of a looping clip. Setting time moves playback there without firing what lies between.
class ClipState {
public:
    float speed = 1;  // below 0 holds the clip still
    float time = 0;   // seconds into the clip
    WrapMode wrapMode = WrapMode::once;

    explicit ClipState(std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const;
    float length() const { return clip_ ? clip_->length : 0.0f; }
    float normalizedTime() const;
    void SetNormalizedTime(float value);
    bool playing() const { return playing_; }

    // Room for binding the clip, taken before play starts it.
    void ReserveBinding() {
        if (clip_) binding_.Reserve(*clip_);
    }

private:
    friend class ClipPlayer;
    friend class Animator;

    // Starts playback from time, binding the clip below root; with blendSeconds > 0 it blends in from the
    // current pose over that long.
    void Start(Transform& root, float blendSeconds);
    void Stop();
    void EndBlend() { blendSeconds_ = 0; }
    // Moves time on by seconds × speed, firing the events passed on receiver. True when a once clip reached
    // its end. Returns early when an event handler started, stopped or moved this clip.
    bool Advance(float seconds, GameObject& receiver);
    // Writes the pose at time.
    void Apply();

    bool Reach(float from, float to, bool fromIncluded, GameObject& receiver);
    void ReportUnhandled(const AnimationEvent& event, const GameObject& receiver);

    std::shared_ptr<const AnimationClip> clip_;
    ClipBinding binding_;
    bool playing_ = false;
    bool startPending_ = false;  // events at the start time still fire
    float reachedTime_ = 0;      // time as playback left it; any other value was set by the game
    long generation_ = 0;        // counts starts and stops, so an event handler's restart is noticed
    float blendSeconds_ = 0;
    float blendElapsed_ = 0;
    bool warned_ = false;    // about a missing target, once per object
    bool reported_ = false;  // an event no behaviour handles, once per object
};

}  // namespace qv
