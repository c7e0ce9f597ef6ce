#pragma once

#include <string>

namespace qv {

class Scene;

// Loads the game's scenes, refusing one that requires a service the running game only has as a null object.
class GameSceneLoader {
public:
    // The engine's scene builder for the game; false (with the faults logged) when refused or broken.
    static bool Load(Scene& scene, const std::string& name);
};

}  // namespace qv
