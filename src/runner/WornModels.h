#pragma once

#include <string_view>
#include <vector>

namespace qv {

class GameObject;
class Transform;

// The models the hero wears with a power-up (shoes, magnet, jetpack, board): each is copied onto its bone
// once, when the hero is built (or the first time it is worn), and afterwards only shown and hidden, so a
// pick-up in a run creates nothing.
class WornModels {
public:
    // The copy of itemAdd worn as nameItem, or nullptr when the hero's body has no place for it.
    GameObject* Wear(Transform& hero, std::string_view codeBody, const GameObject& itemAdd, std::string_view nameItem);
    // Copies itemAdd onto its bone, hidden as if taken off, unless a copy of it is kept already.
    void Prepare(Transform& hero, std::string_view codeBody, const GameObject& itemAdd, std::string_view nameItem);
    // Hides the model worn as nameItem, renamed so that a search by that name no longer finds it.
    void TakeOff(Transform& hero, std::string_view nameItem);

private:
    struct Kept {
        const GameObject* itemAdd;
        GameObject* copy;
        bool worn;
    };
    Kept* Find(const GameObject& copy);
    bool Keeps(const GameObject& itemAdd) const;
    static void Hide(GameObject& copy);

    std::vector<Kept> kept_;
};

}  // namespace qv
