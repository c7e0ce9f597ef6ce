#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace qv {

// The program's clips and animator controllers by name: those added in code, else loaded once from their
// files (ClipData, ControllerData). A missing or broken one is logged once and stays missing until Clear.
class AnimationLibrary {
public:
    // nullptr when missing or broken.
    static std::shared_ptr<const AnimationClip> Clip(std::string_view name);
    static std::shared_ptr<const AnimatorController> Controller(std::string_view name);
    // Adds or replaces a clip built in code (character rigs); false, with the faults, when it is not sound.
    static bool AddClip(AnimationClip clip, std::vector<std::string>& errors);
    // Adds or replaces a controller built in code; false, with the faults, when its indices do not hold.
    static bool AddController(AnimatorController controller, std::vector<std::string>& errors);
    // Forgets everything (tests that rewrite assets).
    static void Clear();
    // Names are file names: letters, digits, '_', '-' and '.', not starting with '.'.
    static bool IsValidName(std::string_view name);
};

}  // namespace qv
