// The hub's operations on the models a hero wears: found by name under the hero, attached to a bone of its
// body by the model's own placement records.
#include "core/ItemAddHero.h"
#include "core/Modules.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"

namespace qv {

QV_REGISTER_COMPONENT(ItemAddHero);

GameObject* Modules::GetChildObject(GameObject& obj, std::string_view name) {
    for (const auto& child : obj.children()) {
        if (child->name == name) return child.get();
        if (GameObject* found = GetChildObject(*child, name)) return found;
    }
    return nullptr;
}

GameObject* Modules::SetModelUseItem(Transform& tran, std::string_view codeBody, const GameObject& itemAdd,
                                     std::string_view nameItem, bool autoScale) {
    const auto* placements = itemAdd.GetComponent<ItemAddHero>();
    if (placements == nullptr) return nullptr;
    for (const SetupItemBody& record : placements->setupItem) {
        if (record.codeBody != codeBody) continue;
        GameObject* bone = GetChildObject(tran.gameObject(), record.nameBoneAdd);
        if (bone == nullptr) return nullptr;
        GameObject& copy = Instantiate(itemAdd, bone->transform().position(), Quaternion::identity(), nullptr);
        copy.name = std::string(nameItem);
        copy.SetActive(true);
        copy.transform().SetParent(&bone->transform(), true);
        copy.transform().SetLocalPosition(record.localPoint);
        copy.transform().SetLocalEulerAngles(record.localAngle);
        if (autoScale) copy.transform().SetLocalScale(Vector3::Scale(copy.transform().localScale(), record.localScale));
        return &copy;
    }
    return nullptr;
}

void Modules::RemoveModelUseItem(Transform& tran, std::string_view nameItem) {
    GameObject* found = GetChildObject(tran.gameObject(), nameItem);
    if (found == nullptr) return;
    // Renamed so that a search before the end of the frame no longer finds it.
    found->name += "(Removed)";
    found->SetActive(false);
    GameObject::Destroy(found);
}

GameObject* Modules::HideModelUseItem(Transform& tran, std::string_view nameItem) {
    GameObject* found = GetChildObject(tran.gameObject(), nameItem);
    if (found != nullptr) found->SetActive(false);
    return found;
}

}  // namespace qv
