#pragma once

#include <string>
#include <vector>

namespace qv {

// The bone layout every character model shares (the prefabs under characters/): each bone is a pivot at
// its joint with its visible part "<bone>Mesh" below it, so clips drive the bones and worn items attach to
// them by name while the meshes can be reshaped freely.
class CharacterRig {
public:
    // The bone paths below the rig root that the clips drive, in the order of CharacterPose's rotations.
    static const std::vector<std::string>& AnimatedBones();
};

}  // namespace qv
