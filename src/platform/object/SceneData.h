#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/object/FieldCopy.h"

namespace qv {

class GameObject;
class Scene;

// Scenes (assets/scenes/NAME.json) and prefabs (assets/prefabs/NAME.json) loaded through the field lists.
//
// A scene file: {"requires": [NAME, ...], "objects": [OBJECT, ...]}; a prefab file: {"object": OBJECT}. An OBJECT is
//   {"name": "Train", "layer": "ZQD-Barrier", "active": true, "position": [0, 0, 30], "rotation": [0, 90, 0],
//    "scale": [1, 1, 1], "components": [{"type": "BarrierController", "enabled": true, "speedMove": -4}],
//    "children": [OBJECT, ...]}
// or a prefab instance {"prefab": "Coin", "name": ..., "position": ...} taking the same pose keys.
// A reference field names an object by its path from a root of the same file ("Track/Lane1"), a prefab
// template by "prefab:NAME", or nothing by null; a component reference takes the first component of the
// field's type on that object. Any unknown key, wrong type or missing reference fails the whole load, as does
// a fault a component finds in its loaded values (CheckLoaded).
// "requires" names the facilities of the game the scene cannot run without; a scene is refused when one of
// them is missing.
class SceneData {
public:
    // Why the named facility is missing; empty when it is present. Without a check every one is missing.
    using RequirementCheck = std::function<std::string(std::string_view name)>;

    // Builds the named scene into scene; false (with every fault logged) when the name is not a SceneName,
    // the data is broken or the scene requires anything.
    static bool LoadScene(Scene& scene, const std::string& name) { return LoadCheckedScene(scene, name, {}); }
    // The same, with its requirements answered by check.
    static bool LoadCheckedScene(Scene& scene, const std::string& name, const RequirementCheck& check);
    // Builds objects from parsed scene data; file names the source in error messages.
    static bool BuildScene(Scene& scene, const nlohmann::json& data, const std::string& file,
                           std::vector<std::string>& errors, const RequirementCheck& check = {});
    // Loads one field list from a JSON object of a data file, with the checks of scene data; keys in
    // otherKeys belong to the caller. References cannot name objects here. False when a fault was added.
    static bool LoadFields(const FieldWalk& walk, const nlohmann::json& fields, const std::string& file,
                           const std::string& where, const std::set<std::string>& otherKeys,
                           std::vector<std::string>& errors);
    // The inactive template of a prefab, loaded once and kept for the life of the program; nullptr when broken.
    static GameObject* Prefab(const std::string& name);
    // Forgets loaded prefab templates (tests that rewrite assets).
    static void ClearPrefabs();
};

}  // namespace qv
