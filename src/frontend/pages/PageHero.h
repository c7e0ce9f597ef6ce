#pragma once

namespace qv {

class GameObject;

// The chosen hero as the result pages show it: a display-only copy of the catalogue entry.
class PageHero {
public:
    // The entry of listHeroUse for codeHeroUse (the catalogue names each hero object by its code), or nullptr.
    static GameObject* FindHeroUse();
    // Destroys a shown hero with its shadow and forgets it.
    static void Remove(GameObject*& shown);
};

}  // namespace qv
