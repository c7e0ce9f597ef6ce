#pragma once

#include "core/Modules.h"

namespace qv {

// The player's effects level (Modules::reducedEffect, chosen in the settings): 0 high, 1 medium, 2 low. At
// low the decoration that only moves or sparkles rests: turning quads, one-shot bursts, speed lines, board
// sparks (the sky stops from medium up). What tells the player something stays at every level: signal lamps,
// the hero's shadow, the balloon's fog, and the interface helpers (placeholders, self-hiding panels,
// labels that size their background), which are not effects.
class EffectLevel {
public:
    static constexpr int kLow = 2;

    static bool Reduced() { return Modules::reducedEffect >= kLow; }
};

}  // namespace qv
