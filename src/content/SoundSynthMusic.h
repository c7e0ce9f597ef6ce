#pragma once

#include "content/SynthScore.h"

namespace qv {

// The two music loops: a steady minor-key groove for the menu and the run, and a brighter, faster one for
// the bonus road. Each is a whole number of bars whose tails wrap onto the start, so it loops without a seam.
class SoundSynthMusic {
public:
    static SynthScore MenuLoop();
    static SynthScore BonusRoadLoop();
};

}  // namespace qv
