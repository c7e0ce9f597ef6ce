#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv {

// The keyframe clips of a character rig (CharacterRig), registered in the AnimationLibrary as
// "<prefix>_<clip>". Every clip keys every animated bone, so no pose of a previous clip lingers.
class CharacterClips {
public:
    // For each clip field of the hero ("aniRunNormal", "aniJumpNormal", ...), the clips it plays.
    using FieldClips = std::vector<std::pair<std::string, std::vector<std::string>>>;

    // Registers Max's clips; empty (logged) when one of them is not sound.
    static FieldClips RegisterMax(const std::string& prefix);
    // Registers the guard's clips (the chaser, prefab chaser/EnemyLeft) under "Guard_<clip>": run, jump,
    // fall, stunned, attack and idle, for the chaser's fields aniRun ... aniIdleStart; again on each call.
    static FieldClips RegisterGuard();
};

}  // namespace qv
