#include "frontend/pages/PageHero.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"

namespace qv {

GameObject* PageHero::FindHeroUse() {
    for (GameObject* hero : Modules::listHeroUse) {
        if (hero != nullptr && hero->name == Modules::codeHeroUse) return hero;
    }
    return nullptr;
}

void PageHero::Remove(GameObject*& shown) {
    if (shown != nullptr) GameObject::Destroy(shown);
    shown = nullptr;
}

}  // namespace qv
