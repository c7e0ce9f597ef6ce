/*
 * Wearing a model first looks for a kept, hidden copy of the same source object and builds a new
 * one only when none is free. Taking it off hides that copy and clears its worn flag, so the next
 * Wear can reuse it. Entries match by address, so a kept copy must outlive its entry in kept_.
 */
#include "runner/WornModels.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"

namespace qv {

GameObject* WornModels::Wear(Transform& hero, std::string_view codeBody, const GameObject& itemAdd,
                             std::string_view nameItem) {
    for (Kept& kept : kept_) {
        // A copy that is already worn is passed over, so wearing the same source twice at once
        // builds a second copy.
        if (kept.worn || kept.itemAdd != &itemAdd) continue;
        // The taken-off name is longer, so the name's buffer already holds this one.
        kept.copy->name = nameItem;
        kept.copy->SetActive(true);
        kept.worn = true;
        return kept.copy;
    }
    GameObject* copy = Modules::SetModelUseItem(hero, codeBody, itemAdd, nameItem, true);
    if (copy != nullptr) kept_.push_back({&itemAdd, copy, true});
    return copy;
}

void WornModels::Prepare(Transform& hero, std::string_view codeBody, const GameObject& itemAdd,
                         std::string_view nameItem) {
    if (Keeps(itemAdd)) return;
    GameObject* copy = Modules::SetModelUseItem(hero, codeBody, itemAdd, nameItem, true);
    if (copy == nullptr) return;
    Hide(*copy);
    kept_.push_back({&itemAdd, copy, false});
}

void WornModels::TakeOff(Transform& hero, std::string_view nameItem) {
    GameObject* found = Modules::GetChildObject(hero.gameObject(), nameItem);
    if (found == nullptr) return;
    Kept* kept = Find(*found);
    // A model with no entry in kept_ could never be reused, so it is removed outright.
    if (kept == nullptr) return Modules::RemoveModelUseItem(hero, nameItem);
    Hide(*found);
    kept->worn = false;
}

void WornModels::Hide(GameObject& copy) {
    // The suffix is appended, so a copy must be hidden once per wearing; Wear assigns the plain
    // name again.
    copy.name += Modules::kTakenOffSuffix;
    copy.SetActive(false);
}

bool WornModels::Keeps(const GameObject& itemAdd) const {
    for (const Kept& kept : kept_) {
        if (kept.itemAdd == &itemAdd) return true;
    }
    return false;
}

WornModels::Kept* WornModels::Find(const GameObject& copy) {
    for (Kept& kept : kept_) {
        if (kept.copy == &copy) return &kept;
    }
    return nullptr;
}

}  // namespace qv
