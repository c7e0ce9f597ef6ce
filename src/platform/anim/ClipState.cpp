/*
 * Tracks the playback position of one clip and turns elapsed seconds into fired events and a
 * written pose. Start binds the clip below a root, Advance moves time and sends events through
 * Reach, and Apply writes the pose for the time reached. The members generation_ and reachedTime_
 * separate the state's own progress from changes the game or an event handler makes in between.
 */
#include "platform/anim/ClipState.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Log.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/UnreceivedCalls.h"

namespace qv {
namespace {
// A stalled frame may cover many passes of a short loop; beyond this many its events are skipped.
constexpr int kMaxPassesPerFrame = 8;
constexpr float kTolerance = static_cast<float>(kTimeTolerance);
}  // namespace

ClipState::ClipState(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {
    if (clip_) wrapMode = clip_->wrapMode;
}

const std::string& ClipState::name() const {
    static const std::string none;
    return clip_ ? clip_->name : none;
}

float ClipState::normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }

void ClipState::SetNormalizedTime(float value) { time = value * length(); }

void ClipState::Start(Transform& root, float blendSeconds) {
    ++generation_;
    playing_ = true;
    startPending_ = true;
    blendSeconds_ = blendSeconds;
    blendElapsed_ = 0;
    if (!clip_) return;
    const AnimationTrack* missing = binding_.Bind(*clip_, root);
    if (missing != nullptr && !warned_) {
        warned_ = true;
        Log::Warning("clip '" + clip_->name + "' on '" + root.gameObject().Path() + "': nothing to animate at \"" +
                     missing->target + "\" " + missing->property());
    }
    // Has to happen before the next Apply, which writes over the pose the blend starts from.
    if (blendSeconds > 0) binding_.CaptureBlendStart();
}

void ClipState::Stop() {
    ++generation_;
    playing_ = false;
    // Both values change together, so the rewind to 0 does not look like a time set by the game.
    time = reachedTime_ = 0;
    blendSeconds_ = 0;
}

bool ClipState::Advance(float seconds, GameObject& receiver) {
    blendElapsed_ += seconds;
    if (!playing_ || !clip_) return false;
    const float length = clip_->length;
    // The lower end normally stays out because the previous Reach already fired events there;
    // after a start or a jump nothing has fired at that time yet.
    bool fromIncluded = startPending_ || time != reachedTime_;
    startPending_ = false;
    float from = std::clamp(time, 0.0f, length);
    float to = from + seconds * std::max(speed, 0.0f);
    if (wrapMode == WrapMode::once || length <= kTolerance) {
        const bool ended = to + kTolerance >= length;
        if (ended) to = length;
        return Reach(from, to, fromIncluded, receiver) && ended && wrapMode == WrapMode::once;
    }
    // With length 1, from 0.75 and to 2.25, this fires 0.75 to 1, then 0 to 1, and leaves 0 to
    // 0.25 for the last Reach.
    for (int pass = 0; to + kTolerance >= length; ++pass) {
        if (pass == kMaxPassesPerFrame) {
            to = std::fmod(to, length);
            break;
        }
        if (!Reach(from, length, fromIncluded, receiver)) return false;
        to -= length;
        from = 0;
        fromIncluded = true;
    }
    // The loop test lets a time just short of length count as a full pass, so to can end slightly
    // below 0.
    Reach(from, std::max(to, 0.0f), fromIncluded, receiver);
    return false;
}

bool ClipState::Reach(float from, float to, bool fromIncluded, GameObject& receiver) {
    time = reachedTime_ = to;
    const long generation = generation_;
    for (const AnimationEvent& event : clip_->events) {
        // Stopping here relies on the clip's events being sorted by time.
        if (event.time > to + kTolerance) break;
        if (fromIncluded ? event.time < from - kTolerance : event.time <= from + kTolerance) continue;
        if (!receiver.SendMessage(event.operation, SendMessageOptions::dontRequireReceiver))
            ReportUnhandled(event, receiver);
        // The handler may have restarted, stopped or moved this clip, so the remaining events of
        // the old range no longer apply.
        if (generation_ != generation || time != to) return false;
    }
    return true;
}

void ClipState::ReportUnhandled(const AnimationEvent& event, const GameObject& receiver) {
    if (reported_ || UnreceivedCalls::IsListed(receiver, event.operation)) return;
    reported_ = true;
    Log::Error("clip '" + clip_->name + "' on '" + receiver.Path() + "': no behaviour handles event '" +
               event.operation + "'");
}

void ClipState::Apply() {
    if (!clip_) return;
    // A blend of 0.4 seconds is at weight 0.25 after 0.1 seconds.
    const float weight = blendSeconds_ > 0 ? std::min(1.0f, blendElapsed_ / blendSeconds_) : 1.0f;
    binding_.Apply(time, weight);
}

}  // namespace qv
