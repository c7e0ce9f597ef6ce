#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace qv {

// A named state of an animator: the clip it plays (none for a state that only waits) and its speed.
struct AnimatorStateData {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
};

// A move between states, taken when its trigger is set, when the state has run exitTime lengths, or both.
struct AnimatorTransitionData {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // a state index, or kAnyState
    int to = 0;
    int trigger = -1;     // index into the controller's triggers; -1 for none
    float exitTime = -1;  // in lengths of the state's clip (1 = its end); below 0 for none
    float duration = 0;   // seconds of blend from the pose at the move into the new state
};

// A state machine's data, shared by every animator that uses it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;  // any-state ones are tried first, then in order
    std::vector<std::string> triggers;                // every trigger name the transitions use
    int defaultState = 0;

    int FindState(std::string_view stateName) const;
    int FindTrigger(std::string_view triggerName) const;
    // Appends a fault for every state, trigger or default index out of range.
    void Validate(std::vector<std::string>& problems) const;
};

}  // namespace qv
