#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

class GameObject;

// One bone of a character: a pivot placed at its joint and, below it, the visible part "<name>Mesh".
// Worn items attach to bones by name, and clips drive the bones, so the meshes can be scaled freely.
struct RigPart {
    std::string name;
    std::string parent;  // "" for the rig's own root
    Vector3 joint;       // relative to the parent's joint
    std::string mesh;    // built-in mesh name, "" for a bare pivot
    Vector3 meshScale;
    Vector3 meshOffset;  // from the joint to the mesh centre
    Color color;
};

// Builds characters out of simple shapes, every part on the given layer.
class CharacterRig {
public:
    // The bones in hierarchy order; a part's parent comes before it.
    static const std::vector<RigPart>& PartsMax();
    // The bone paths below the rig root that the clips drive, in the order of CharacterPose's rotations.
    static const std::vector<std::string>& AnimatedBones();
    // Creates the parts under root; false (logged) when a part names a parent not built before it.
    static bool Build(GameObject& root, const std::vector<RigPart>& parts, int layer);
};

}  // namespace qv
