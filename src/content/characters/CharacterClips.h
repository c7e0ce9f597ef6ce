#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The keyframe clips of a character rig (CharacterRig), as data: assets/anim/characters/SET.json holds the
// set's clips by name and, for each clip field of the character ("aniRunNormal", "aniJumpNormal", ...), the
// clips it plays:
//   {"fields": [["aniRunNormal", ["run"]], ["aniJumpNormal", ["jump", "jump_scissor"]]],
//    "clips": {"run": {ClipData's clip}, "jump": {...}}}
// Every clip keys every animated bone, so no pose of a previous clip lingers.
class CharacterClips {
public:
    using FieldClips = std::vector<std::pair<std::string, std::vector<std::string>>>;

    static std::string FileOf(std::string_view set) { return "anim/characters/" + std::string(set) + ".json"; }
    // Whether the set is a plain name with a file under the asset root.
    static bool Exists(std::string_view set);
    // Registers the set's clips in the AnimationLibrary as "<prefix>_<clip>", again on each call, and returns
    // its fields with those names; empty (logged) when the file is missing or any part of it is not sound.
    static FieldClips Register(std::string_view set, const std::string& prefix);
    // The guard's clips (the chaser, prefab chaser/EnemyLeft) under "Guard_<clip>", for the chaser's fields
    // aniRun ... aniIdleStart.
    static FieldClips RegisterGuard() { return Register("Guard", "Guard"); }
};

}  // namespace qv
