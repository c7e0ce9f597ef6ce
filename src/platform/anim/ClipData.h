#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/AnimationClip.h"

namespace qv {

// Animation clips as data: assets/anim/clips/NAME.json, the clip named after its file.
//   {"length": 0.2, "wrapMode": "once",
//    "tracks": [{"target": "Body/ArmL", "property": "localPosition", "interpolation": "linear",
//                "keys": [{"time": 0, "value": [0, 1, 0]}, {"time": 0.2, "value": [0, 2, 0]}]},
//               {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1}]}],
//    "events": [{"time": 0.2, "operation": "DeactiveBox"}]}
// "length" defaults to the time of the last key or event, "wrapMode" ("once" or "loop") to once, "target"
// to the animated object itself and "interpolation" ("linear" or "step") to linear. Transform vectors
// take [x, y, z] values, one axis ("localPosition.y") and float properties ("alpha") take numbers. Keys
// and events are in time order. Any unknown key, wrong type or bad value fails the whole clip.
class ClipData {
public:
    static std::string FileOf(const std::string& name) { return "anim/clips/" + name + ".json"; }
    // The named clip from its file; nothing (with every fault in errors) when it is missing or broken.
    static std::optional<AnimationClip> Load(const std::string& name, std::vector<std::string>& errors);
    // A clip from parsed data; file names the source in error messages.
    static std::optional<AnimationClip> Build(const nlohmann::json& data, const std::string& file,
                                              const std::string& name, std::vector<std::string>& errors);
};

}  // namespace qv
