#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationDriver.h"
#include "platform/anim/ClipState.h"

namespace qv {

// Plays one clip at a time on its object and the objects below it (the hero and the chaser).
// Play starts a clip and stops the others; a clip already playing goes on from where it is. A once clip
// stops at its end, holding its last pose, and rewinds to 0. CrossFade starts the new clip at once and
// blends from the pose at the call into it over the given seconds.
class ClipPlayer final : public AnimationDriver {
    QV_COMPONENT(ClipPlayer)

public:
    std::vector<std::string> clips;  // the clips it can play, by name (AnimationLibrary); may be appended to
    bool playAutomatically = true;   // play defaultClip when first enabled
    std::string defaultClip;         // "" for the first of clips

    void VisitFields(FieldVisitor& v) override;

    // False (with a logged error) for a clip that is not in clips or could not be loaded.
    bool Play(std::string_view clipName);
    bool CrossFade(std::string_view clipName, float seconds);
    // Plays the clip over from its first frame at speed, looped or once; false as Play.
    bool Restart(std::string_view clipName, float speed, bool loop);
    // A clip speed of base * more + add, held at cap unless cap is kNoCap.
    static constexpr float kNoCap = -1;
    static float ScaledSpeed(float base, float more, float add, float cap);
    void Stop();
    bool IsPlaying(std::string_view clipName) const;
    bool IsPlaying() const;
    // The clip's playback state, nullptr when it is not one of clips.
    ClipState* State(std::string_view clipName);
    // Makes another clip playable; nullptr (logged) when it cannot be loaded.
    ClipState* AddClip(const std::string& clipName);
    // Loads every clip and makes room for binding it, so that starting one in play takes nothing from the heap.
    void ReserveBindings();

    void Animate(float deltaTime) override;

protected:
    void OnStartAnimating() override;

private:
    void SyncStates();
    ClipState* LoadState(const std::string& clipName);
    ClipState* FindState(std::string_view clipName);
    ClipState* PlayableState(std::string_view clipName);
    void Switch(ClipState& next, float blendSeconds);

    std::deque<ClipState> states_;  // a deque keeps every state where State() handed it out
    std::size_t syncedClips_ = 0;   // clips[0, syncedClips_) have been looked at
    bool startedOnce_ = false;
    ClipState* current_ = nullptr;
};

}  // namespace qv
