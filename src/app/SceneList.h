#pragma once

#include <string>
#include <string_view>

namespace qv {

// The game's scenes in start order, as assets/scenes.json lists them. The first is the game's first
// scene: both run modes open it when no --scene is given.
class SceneList {
public:
    static constexpr std::string_view kFile = "scenes.json";

    // The first scene's name, or an empty one (the fault logged, naming the file) when the list is
    // missing or broken.
    static std::string First();
};

}  // namespace qv
