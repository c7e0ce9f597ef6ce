#pragma once

namespace qv {

class GameObject;

// The hoverboard carried on the hero's back: a picture-only copy of the chosen board (its meshes, without
// its magnet, trail or catalogue data) strapped upright to the spine.
class BackBoard {
public:
    // The back board, hidden, or nullptr (logged) when the rig has no spine.
    static GameObject* Build(GameObject& model, const GameObject& board);
};

}  // namespace qv
