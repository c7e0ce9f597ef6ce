#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/AnimatorController.h"

namespace qv {

// Animator state machines as data: assets/anim/controllers/NAME.json.
//   {"defaultState": "Hidden",
//    "states": [{"name": "Hidden"}, {"name": "Open", "clip": "DialogOpen", "speed": 1}],
//    "transitions": [{"from": "*", "to": "Open", "trigger": "TriOpen"},
//                    {"from": "Closing", "to": "Hidden", "exitTime": 1, "duration": 0}]}
// A state without "clip" plays nothing; "defaultState" defaults to the first state. A transition from "*"
// leaves any state (the current one included, which then restarts) and needs a trigger; one from a
// state needs a trigger, an "exitTime" (in lengths of the state's clip) or both. "duration" blends from
// the pose at the move over that many seconds. Clips are loaded by name (see ClipData).
class ControllerData {
public:
    static constexpr const char* kAnyState = "*";

    static std::string FileOf(const std::string& name) { return "anim/controllers/" + name + ".json"; }
    // The named controller from its file; nothing (with every fault in errors) when it is missing or broken.
    static std::optional<AnimatorController> Load(const std::string& name, std::vector<std::string>& errors);
    static std::optional<AnimatorController> Build(const nlohmann::json& data, const std::string& file,
                                                   const std::string& name, std::vector<std::string>& errors);
};

}  // namespace qv
