#pragma once

#include <string_view>

namespace qv {

// The hero's script commands (`swipe`, `doubletap`) and its dump (`dump Hero`).
class HeroScriptCommands {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
