#pragma once

#include <string_view>

namespace qv {

// `spawn ITEM [LANE] [Z]`, which lays a pick-up (or a blocking obstacle) in front of the hero, and
// `dump PowerUps`, the power-up flags, the multiplier, the balances and the countdown panels.
class PowerUpScriptCommands {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
