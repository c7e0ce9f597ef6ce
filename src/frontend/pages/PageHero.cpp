#include "frontend/pages/PageHero.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "track/ShadowFixed.h"

namespace qv {

GameObject* PageHero::FindHeroUse() {
    for (GameObject* hero : Modules::listHeroUse) {
        if (hero != nullptr && hero->name == Modules::codeHeroUse) return hero;
    }
    return nullptr;
}

void PageHero::Remove(GameObject*& shown) {
    if (shown == nullptr) return;
    // The shadow lives under the page, not under the hero, so it goes first.
    if (auto* shadow = shown->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
    GameObject::Destroy(shown);
    shown = nullptr;
}

}  // namespace qv
