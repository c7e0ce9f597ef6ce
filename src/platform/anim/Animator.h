#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationDriver.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipState.h"

namespace qv {

// A state machine of clips (an AnimatorController, see ControllerData) driving its object and the objects
// below it: dialogs and pages with "TriOpen"/"TriClose", the menu camera.
// Each frame it first takes at most one trigger transition (any-state ones first), then plays the state,
// moving on at exit times within the frame, so a 0.2 s state followed by another ends exactly at 0.2 s.
// A trigger stays set until a transition uses it or it is reset; triggers set while the animator is off
// are kept. Enabling starts the default state; disabling forgets the pending triggers. IsInState names
// the new state as soon as a transition is taken, also while its blend runs.
class Animator final : public AnimationDriver {
    QV_COMPONENT(Animator)

public:
    std::string controller;  // AnimationLibrary name of the state machine; "" for none yet
    float speed = 1;

    void VisitFields(FieldVisitor& v) override;

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsInState(std::string_view state) const;
    const std::string& currentState() const;
    // Moves to the state at its start now; false (logged) for an unknown state.
    bool Play(std::string_view state);
    // Loads the controller's states now, so a first activation in play allocates nothing.
    void Preload() { Load(); }

    void Animate(float deltaTime) override;

protected:
    void OnStartAnimating() override;
    void OnStopAnimating() override;

private:
    struct Exit {
        int transition = -1;
        float seconds = 0;
    };

    bool Load();
    void Enter(int state, float blendSeconds);
    void Take(int transition);
    void TakeTriggeredTransition();
    bool Triggered(const AnimatorTransitionData& transition) const;
    Exit NextExit() const;
    float StateSpeed() const;
    ClipState& CurrentClip() { return states_[static_cast<std::size_t>(current_)]; }
    bool AdvanceState(float seconds);

    std::shared_ptr<const AnimatorController> data_;
    std::string loadedName_;  // the controller name data_ was loaded for
    bool loaded_ = false;
    std::vector<ClipState> states_;
    std::vector<char> triggers_;
    int current_ = -1;
    float progress_ = 0;  // lengths of the state's clip played since it was entered
    long entries_ = 0;    // counts state changes, so an event handler's Play is noticed
};

}  // namespace qv
