#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace qv {

// The two music loops: a steady minor-key groove for the menu and the run, and a brighter, faster one for
// the bonus road. Each is a whole number of bars whose tails wrap onto the start, so it loops without a seam.
class SoundSynthMusic {
public:
    static AudioClip MenuLoop(std::string name);
    static AudioClip BonusRoadLoop(std::string name);
};

}  // namespace qv
