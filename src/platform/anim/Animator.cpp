/*
 * Plays a controller's states as clips and moves between them by triggers and exit times. Animate
 * takes at most one triggered transition, then cuts the frame's time at each exit it reaches,
 * posing the object before every move and at the end. Indices into data_ serve states_ and
 * triggers_ as well, so Load must rebuild all three together, and the methods that need them call
 * it first. Enter is the one way into a state, and its count of entries lets Animate notice a move
 * made by an event handler.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <limits>

#include "platform/anim/AnimationLibrary.h"
#include "platform/device/Log.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {

namespace {
// Exit times chained within one frame, bounded so that states of no length cannot spin forever.
constexpr int kMaxMovesPerFrame = 8;
// Stands for an exit that will not come at the present speed; it can never be less than another
// time, so NextExit does not pick it.
constexpr float kNever = std::numeric_limits<float>::infinity();
}  // namespace

void Animator::VisitFields(FieldVisitor& v) {
    v("controller", controller);
    v("speed", speed);
    v("unscaledTime", unscaledTime);
}

bool Animator::Load() {
    // A failed load is remembered as well, so it is logged once and not every frame. Changing the
    // controller name makes the next call load again.
    if (loaded_ && loadedName_ == controller) return data_ != nullptr;
    loaded_ = true;
    loadedName_ = controller;
    states_.clear();
    triggers_.clear();
    // With no current state, Animate enters the new controller's default state on its next run.
    current_ = -1;
    data_ = nullptr;
    // An animator built in code gets its controller after it is added; until then it does nothing.
    if (controller.empty()) return false;
    data_ = AnimationLibrary::Controller(controller);
    if (!data_) {
        Log::Error("Animator on '" + gameObject().Path() + "': controller '" + controller + "' is missing or broken");
        return false;
    }
    for (const AnimatorStateData& state : data_->states) states_.emplace_back(state.clip);
    triggers_.assign(data_->triggers.size(), 0);
    return true;
}

void Animator::OnStartAnimating() {
    if (Load()) Enter(data_->defaultState, 0);
}

// Clearing here and not on enabling is what lets triggers set while the animator is off survive
// until it starts.
void Animator::OnStopAnimating() { std::fill(triggers_.begin(), triggers_.end(), 0); }

void Animator::SetTrigger(std::string_view trigger) {
    const int index = Load() ? data_->FindTrigger(trigger) : -1;
    if (index >= 0) triggers_[static_cast<std::size_t>(index)] = 1;
    else if (data_)
        Log::Warning("Animator on '" + gameObject().Path() + "' has no trigger '" + std::string(trigger) + "'");
}

void Animator::ResetTrigger(std::string_view trigger) {
    const int index = Load() ? data_->FindTrigger(trigger) : -1;
    if (index >= 0) triggers_[static_cast<std::size_t>(index)] = 0;
}

bool Animator::IsInState(std::string_view state) const { return current_ >= 0 && currentState() == state; }

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 ? data_->states[static_cast<std::size_t>(current_)].name : none;
}

bool Animator::Play(std::string_view state) {
    const int index = Load() ? data_->FindState(state) : -1;
    if (index < 0) {
        Log::Error("Animator on '" + gameObject().Path() + "' has no state '" + std::string(state) + "'");
        return false;
    }
    Enter(index, 0);
    return true;
}

// The old clip is stopped while current_ still refers to it. Entering the same state again
// restarts it and counts as a new entry.
void Animator::Enter(int state, float blendSeconds) {
    if (current_ >= 0) CurrentClip().Stop();
    current_ = state;
    progress_ = 0;
    ++entries_;
    CurrentClip().time = 0;
    CurrentClip().Start(transform(), blendSeconds);
}

// A transition without a trigger passes, leaving its exit time as the only condition.
bool Animator::Triggered(const AnimatorTransitionData& transition) const {
    return transition.trigger < 0 || triggers_[static_cast<std::size_t>(transition.trigger)] != 0;
}

void Animator::Take(int transition) {
    const AnimatorTransitionData& taken = data_->transitions[static_cast<std::size_t>(transition)];
    // Only the trigger that was used is cleared; others stay set for later transitions.
    if (taken.trigger >= 0) triggers_[static_cast<std::size_t>(taken.trigger)] = 0;
    Enter(taken.to, taken.duration);
}

void Animator::TakeTriggeredTransition() {
    const auto& transitions = data_->transitions;
    // Two passes put any-state transitions ahead of the state's own, whatever their order in the
    // list. Those with an exit time are left to NextExit.
    for (const bool anyState : {true, false}) {
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransitionData& transition = transitions[i];
            const bool fromHere =
                anyState ? transition.from == AnimatorTransitionData::kAnyState : transition.from == current_;
            if (fromHere && transition.trigger >= 0 && transition.exitTime < 0 && Triggered(transition)) {
                Take(static_cast<int>(i));
                return;
            }
        }
    }
}

float Animator::StateSpeed() const { return data_->states[static_cast<std::size_t>(current_)].speed * speed; }

// Finds the earliest exit in seconds of frame time. With length 0.5, exitTime 1, progress 0.6 and
// speed 2 that is 0.4 * 0.5 / 2 = 0.1 s. On a tie the transition listed first wins.
Animator::Exit Animator::NextExit() const {
    Exit next{-1, kNever};
    const float length = states_[static_cast<std::size_t>(current_)].length();
    const float stateSpeed = StateSpeed();
    for (std::size_t i = 0; i < data_->transitions.size(); ++i) {
        const AnimatorTransitionData& transition = data_->transitions[i];
        if (transition.from != current_ || transition.exitTime < 0 || !Triggered(transition)) continue;
        float seconds = kNever;
        // A clip without length, or a trigger set after the exit time has passed, leaves at once.
        if (length <= 0 || progress_ >= transition.exitTime) seconds = 0;
        else if (stateSpeed > 0) seconds = (transition.exitTime - progress_) * length / stateSpeed;
        if (seconds < next.seconds) next = {static_cast<int>(i), seconds};
    }
    return next;
}

bool Animator::AdvanceState(float seconds) {
    ClipState& state = CurrentClip();
    const long entries = entries_;
    state.speed = StateSpeed();
    // Added before Advance, because a handler's Play resets progress_ and the new state must not
    // be credited with this step. A negative speed adds nothing.
    if (state.length() > 0) progress_ += seconds * std::max(state.speed, 0.0f) / state.length();
    state.Advance(seconds, gameObject());
    return entries_ == entries;
}

void Animator::Animate(float deltaTime) {
    if (!Load()) return;
    if (current_ < 0) Enter(data_->defaultState, 0);
    TakeTriggeredTransition();
    float remaining = deltaTime;
    for (int move = 0; move < kMaxMovesPerFrame; ++move) {
        const Exit exit = NextExit();
        // The tolerance lets an exit that misses the frame's end by a rounding error happen now;
        // the step is then capped so remaining cannot go negative.
        const bool exits = exit.transition >= 0 && exit.seconds <= remaining + static_cast<float>(kTimeTolerance);
        const float step = exits ? std::min(exit.seconds, remaining) : remaining;
        if (!AdvanceState(step)) return;  // an event handler moved the animator itself
        // An event handler that switched the animator off keeps this frame's pose.
        if (!exits || !isActiveAndEnabled()) break;
        // In a 0.05 s frame with an exit after 0.02 s, the next state still gets 0.03 s.
        remaining -= step;
        CurrentClip().Apply();  // the state's last pose, before the next one starts
        Take(exit.transition);
    }
    // Reached when no exit is left in the frame, when the animator was switched off, or when the
    // moves ran out, in which case the remaining time is dropped.
    CurrentClip().Apply();
}

}  // namespace qv
