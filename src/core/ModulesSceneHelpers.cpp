/*
 * Finds objects by name below a given object and builds on that search to attach, remove and hide
 * worn models and to fill in score pop-ups. A model is worn under the name given when it was
 * attached, and the same name later finds it for hiding or removal. Setting layers and parsing
 * digits stand apart from this.
 */
#include <string>
#include <utility>

#include "core/ItemAddHero.h"
#include "core/Modules.h"
#include "core/PopUpCopy.h"
#include "core/SceneWidgets.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/Layers.h"
#include "platform/ui/Label.h"

namespace qv {

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The starting object itself is not tested, and hidden objects are found too.
GameObject* Modules::GetChildObject(const GameObject& obj, std::string_view name) {
    for (const auto& child : obj.children()) {
        if (child->name == name) return child.get();
        if (GameObject* found = GetChildObject(*child, name)) return found;
    }
    return nullptr;
}

GameObject* Modules::SetModelUseItem(Transform& tran, std::string_view codeBody, const GameObject& itemAdd,
                                     std::string_view nameItem, bool autoScale) {
    const auto* setups = itemAdd.GetComponent<ItemAddHero>();
    const SetupItemBody* record = setups != nullptr ? setups->RecordFor(codeBody) : nullptr;
    // Both lookups, the record for this body and the bone it names, come before the copy is made,
    // so a failed call leaves nothing behind in the scene.
    if (record == nullptr) return nullptr;
    GameObject* bone = GetChildObject(tran.gameObject(), record->nameBoneAdd);
    if (bone == nullptr) return nullptr;
    GameObject& copy = Instantiate(itemAdd, bone->transform().position(), Quaternion::identity());
    copy.name = nameItem;
    // Templates wait inactive; the worn copy is shown.
    copy.SetActive(true);
    copy.transform().SetParent(&bone->transform(), true);
    copy.transform().SetLocalPosition(record->localPoint);
    copy.transform().SetLocalEulerAngles(record->localAngle);
    // Multiplies the copy's scale instead of replacing it: (2, 2, 2) with a record of (0.5, 1, 1)
    // gives (1, 2, 2).
    if (autoScale) copy.transform().SetLocalScale(Vector3::Scale(copy.transform().localScale(), record->localScale));
    return &copy;
}

void Modules::RemoveModelUseItem(Transform& tran, std::string_view nameItem) {
    GameObject* found = GetChildObject(tran.gameObject(), nameItem);
    if (found == nullptr) return;
    // Renamed and hidden so that a search before the end of the frame no longer finds it.
    found->name += kTakenOffSuffix;
    found->SetActive(false);
    GameObject::Destroy(found);
}

GameObject* Modules::HideModelUseItem(Transform& tran, std::string_view nameItem) {
    GameObject* found = GetChildObject(tran.gameObject(), nameItem);
    if (found != nullptr) found->SetActive(false);
    // Returned even if it was already hidden, so the caller can show it again; null means no such
    // model.
    return found;
}

void Modules::SetLayer(GameObject& parent, std::string_view layerName, bool includeChildren) {
    const int layer = Layers::NameToLayer(layerName);
    // Checked before the first change, so an unknown name leaves the whole hierarchy on its old
    // layers.
    if (layer < 0) {
        Log::Error("no render layer named '" + std::string(layerName) + "' for '" + parent.name + "'");
        return;
    }
    parent.SetLayer(layer);
    if (!includeChildren) return;
    for (const auto& child : parent.children()) SetLayer(*child, layerName, true);
}

int Modules::IntParseFast(std::string_view value) {
    // Unsigned arithmetic wraps where signed would overflow; only digit texts are ever given.
    unsigned result = 0;
    // For "42" the result goes 0, 4, 42; an empty text gives 0.
    for (const char character : value) result = result * 10u + static_cast<unsigned>(character - '0');
    return static_cast<int>(result);
}

void Modules::ShowPanelEffectAddPoint(int pointAdd, Vector3 location, GameObject* parent, float timeDestroy) {
    if (panelEffectAddPoint == nullptr) {
        // A scene without a heads-up display (a test road) shows no pop-ups; say so once.
        static bool told = false;
        if (!std::exchange(told, true)) Log::Warning("the hub has no panelEffectAddPoint: score pop-ups are not shown");
        return;
    }
    GameObject& copy = PopUpCopy::Take(*panelEffectAddPoint);
    copy.transform().SetParent(parent != nullptr ? &parent->transform() : nullptr, false);
    copy.transform().SetLocalPosition(location);
    copy.transform().SetLocalRotation(Quaternion::identity());
    // A reused copy may keep values from its last showing, so position, rotation and scale are all
    // set again, the scale from the template.
    copy.transform().SetLocalScale(panelEffectAddPoint->transform().localScale());
    // The template waits hidden in the scene; its copies are shown.
    copy.SetActive(true);
    if (GameObject* label = GetChildObject(copy, "TextXPoint"))
        SceneWidgets::SetText(label->GetComponent<Label>(), "+" + std::to_string(pointAdd));
    // The component is there on every copy: Take finds waiting copies by it and adds it to new
    // ones.
    copy.GetComponent<PopUpCopy>()->PutAwayAfter(timeDestroy);
}

}  // namespace qv
