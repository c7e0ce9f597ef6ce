/*
 * Plays one clip at a time on its object, with a state for each clip it could load. The public
 * list of names may grow at run time, so lookups first load what was appended since the last one.
 * Starting a clip goes through Switch, which stops the previous clip and makes the new one
 * current; Animate then advances that state each frame, writes its pose and stops it at its end.
 * The current state stays set after it stops, so code here asks playing() as well as testing for
 * null.
 */
#include "platform/anim/ClipPlayer.h"

#include "platform/anim/AnimationLibrary.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

void ClipPlayer::VisitFields(FieldVisitor& v) {
    v("clips", clips);
    v("playAutomatically", playAutomatically);
    v("defaultClip", defaultClip);
    v("unscaledTime", unscaledTime);
}

void ClipPlayer::SyncStates() {
    // Clips appended to the list since the last look; each is loaded once.
    while (syncedClips_ < clips.size()) {
        // The count moves on before loading, so a broken clip is logged once here and not tried
        // again on each lookup.
        const std::string& clipName = clips[syncedClips_++];
        if (FindState(clipName) == nullptr) LoadState(clipName);
    }
}

void ClipPlayer::ReserveBindings() {
    SyncStates();
    for (ClipState& state : states_) state.ReserveBinding();
}

ClipState* ClipPlayer::AddClip(const std::string& clipName) {
    SyncStates();
    if (ClipState* existing = FindState(clipName)) return existing;
    ClipState* added = LoadState(clipName);
    if (added != nullptr) {
        clips.push_back(clipName);
        // The new name already has its state, so SyncStates must not visit it. A clip that failed
        // to load is not added to the list.
        syncedClips_ = clips.size();
    }
    return added;
}

ClipState* ClipPlayer::LoadState(const std::string& clipName) {
    std::shared_ptr<const AnimationClip> clip = AnimationLibrary::Clip(clipName);
    if (!clip) {
        Log::Error("ClipPlayer on '" + gameObject().Path() + "': clip '" + clipName + "' is missing or broken");
        return nullptr;
    }
    // Callers and current_ keep pointers to these elements while more are added, so states_ must
    // be a container that does not move them as it grows.
    return &states_.emplace_back(std::move(clip));
}

ClipState* ClipPlayer::FindState(std::string_view clipName) {
    for (ClipState& state : states_) {
        if (state.name() == clipName) return &state;
    }
    return nullptr;
}

ClipState* ClipPlayer::State(std::string_view clipName) {
    SyncStates();
    return FindState(clipName);
}

ClipState* ClipPlayer::PlayableState(std::string_view clipName) {
    ClipState* state = State(clipName);
    if (state == nullptr) {
        Log::Error("ClipPlayer on '" + gameObject().Path() + "' has no clip '" + std::string(clipName) + "'");
    }
    return state;
}

bool ClipPlayer::Play(std::string_view clipName) {
    ClipState* state = PlayableState(clipName);
    if (state == nullptr) return false;
    // A clip that is already running is not started again; only a blend still in progress is cut
    // short.
    if (state == current_ && state->playing()) state->EndBlend();
    else Switch(*state, 0);
    return true;
}

// Unlike Play, returns false for an unknown name without logging it.
bool ClipPlayer::Restart(std::string_view clipName, float speed, bool loop) {
    ClipState* state = State(clipName);
    if (state == nullptr) return false;
    state->speed = speed;
    // Needed because Play does not start a running clip afresh; setting the time here is what
    // rewinds it.
    state->time = 0;
    state->wrapMode = loop ? WrapMode::loop : WrapMode::once;
    return Play(clipName);
}

// The cap limits only from above and is ignored when it equals kNoCap: 1.5 * 2 + 0.5 gives 3.5, or
// 3 with a cap of 3.
float ClipPlayer::ScaledSpeed(float base, float more, float add, float cap) {
    const float speed = base * more + add;
    return cap != kNoCap && speed > cap ? cap : speed;
}

bool ClipPlayer::CrossFade(std::string_view clipName, float seconds) {
    ClipState* state = PlayableState(clipName);
    if (state == nullptr) return false;
    // Asking again for the running clip changes nothing, so repeated calls do not restart its
    // blend.
    if (state != current_ || !state->playing()) Switch(*state, seconds);
    return true;
}

void ClipPlayer::Switch(ClipState& next, float blendSeconds) {
    // When the current clip is started again it is not stopped first; Start alone deals with it.
    if (current_ != nullptr && current_ != &next) current_->Stop();
    current_ = &next;
    next.Start(transform(), blendSeconds);
}

void ClipPlayer::Stop() {
    if (current_ != nullptr) current_->Stop();
}

bool ClipPlayer::IsPlaying(std::string_view clipName) const {
    return current_ != nullptr && current_->playing() && current_->name() == clipName;
}

bool ClipPlayer::IsPlaying() const { return current_ != nullptr && current_->playing(); }

void ClipPlayer::OnStartAnimating() {
    // Runs on each enabling, before the early return, so names added while the player was off are
    // loaded now.
    SyncStates();
    if (startedOnce_) return;
    // Automatic play happens at the first enabling only; later ones leave it to the caller to play
    // something.
    startedOnce_ = true;
    // With no default named, the first of the list is used: "" and {"Idle", "Run"} play "Idle".
    const std::string& first = defaultClip.empty() && !clips.empty() ? clips.front() : defaultClip;
    if (playAutomatically && !first.empty()) Play(first);
}

void ClipPlayer::Animate(float deltaTime) {
    if (current_ == nullptr || !current_->playing()) return;
    ClipState& state = *current_;
    // Taken before Advance so that a restart of this same clip from an event is noticed too;
    // comparing current_ alone would miss it.
    const long generation = state.generation_;
    const bool ended = state.Advance(deltaTime, gameObject());
    // An event handler may have played or stopped a clip; one that switched the player off keeps this pose.
    if (current_ != &state || state.generation_ != generation) return;
    state.Apply();
    // Stopped only after Apply, so the pose at the clip's end is written before playback ceases.
    if (ended) state.Stop();
}

}  // namespace qv
