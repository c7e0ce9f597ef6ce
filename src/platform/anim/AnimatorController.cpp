/*
 * Turns state and trigger names into indices and checks the indices a controller holds. Animator
 * uses them on its vectors without range checks, so a controller has to pass Validate before it is
 * played.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace qv {

// The first state of that name wins; -1 means there is none.
int AnimatorController::FindState(std::string_view stateName) const {
    const auto found =
        std::find_if(states.begin(), states.end(), [&](const auto& state) { return state.name == stateName; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int AnimatorController::FindTrigger(std::string_view triggerName) const {
    const auto found = std::find(triggers.begin(), triggers.end(), triggerName);
    return found == triggers.end() ? -1 : static_cast<int>(found - triggers.begin());
}

void AnimatorController::Validate(std::vector<std::string>& problems) const {
    const auto stateCount = static_cast<int>(states.size());
    if (stateCount == 0) problems.push_back("has no states");
    // A controller without states fails here too, so it reports two faults.
    if (defaultState < 0 || defaultState >= stateCount)
        problems.push_back("the default state is not one of its states");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransitionData& transition = transitions[i];
        const bool statesHold = (transition.from == AnimatorTransitionData::kAnyState ||
                                 (transition.from >= 0 && transition.from < stateCount)) &&
                                transition.to >= 0 && transition.to < stateCount;
        const bool triggerHolds = transition.trigger >= -1 && transition.trigger < static_cast<int>(triggers.size());
        // Without a trigger, a move needs an exit time and a real source state, since exit times
        // are measured on that state's clip. From state 0, exitTime 1 passes and -1 fails.
        const bool conditionHolds = transition.trigger >= 0 || (transition.exitTime >= 0 && transition.from >= 0);
        const std::string label = "transition " + std::to_string(i);
        // At most one fault per transition; bad indices are reported first.
        if (!statesHold || !triggerHolds) problems.push_back(label + " names a state or trigger it does not have");
        else if (!conditionHolds) problems.push_back(label + " needs a trigger, or an exit time from a state");
    }
}

}  // namespace qv
