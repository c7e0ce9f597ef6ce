/*
 * Holds the bone paths, parents before children, in one list built on first use;
 * CharacterClips.cpp indexes it by its Bone enum, so the two orders must match.
 */
#include "content/characters/CharacterRig.h"

namespace qv {

const std::vector<std::string>& CharacterRig::AnimatedBones() {
    static const std::vector<std::string> bones{
        "Hips",
        "Hips/Spine",
        "Hips/Spine/Head",
        "Hips/Spine/ArmL",
        "Hips/Spine/ArmL/ForearmL",
        "Hips/Spine/ArmR",
        "Hips/Spine/ArmR/ForearmR",
        "Hips/LegL",
        "Hips/LegL/ShinL",
        "Hips/LegR",
        "Hips/LegR/ShinR",
    };
    return bones;
}

}  // namespace qv
