/*
 * Reuses pop-up objects instead of making a new one for each showing. No list is kept: a copy is
 * waiting when it is hidden beside its original, and the search looks there. Take hands out such a
 * copy or makes one, and PutAway hides it and moves it back beside the original.
 */
#include "core/PopUpCopy.h"

#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/Scene.h"

namespace qv {

namespace {
const std::vector<std::unique_ptr<GameObject>>& Siblings(const GameObject& object) {
    const GameObject* parent = object.parentObject();
    return parent != nullptr ? parent->children() : object.scene()->roots();
}

bool WaitsFor(const GameObject& sibling, const GameObject& original) {
    if (sibling.activeSelf() || sibling.destroyPending()) return false;
    const auto* copy = sibling.GetComponent<PopUpCopy>();
    // Several templates may share a parent, so a copy serves only the original it was made from.
    return copy != nullptr && copy->original == &original;
}

GameObject* FindWaiting(GameObject& original) {
    for (const auto& sibling : Siblings(original)) {
        if (WaitsFor(*sibling, original)) return sibling.get();
    }
    return nullptr;
}

int CountWaiting(const GameObject& original) {
    int count = 0;
    for (const auto& sibling : Siblings(original)) count += WaitsFor(*sibling, original) ? 1 : 0;
    return count;
}

GameObject& MakeWaiting(GameObject& original) {
    // Made under the original's parent, because that is where the search looks.
    GameObject& made = Instantiate(original, original.transform().parent());
    made.SetActive(false);
    made.AddComponent<PopUpCopy>().original = &original;
    return made;
}
}  // namespace

OperationTable PopUpCopy::DeclareOperations() {
    return OperationTable::Of<PopUpCopy>({{"PutAway", &PopUpCopy::PutAway}});
}

void PopUpCopy::Prepare(GameObject& original) {
    // Tops up, counting copies already waiting, so a repeated call adds none while enough wait.
    for (int count = CountWaiting(original); count < kReadyCopies; ++count) MakeWaiting(original);
}

GameObject& PopUpCopy::Take(GameObject& original) {
    // Taking does not mark the copy: until the caller shows it or moves it elsewhere, another Take
    // can return the same one.
    GameObject* waiting = FindWaiting(original);
    return waiting != nullptr ? *waiting : MakeWaiting(original);
}

void PopUpCopy::PutAway() {
    gameObject().SetActive(false);
    transform().SetParent(original != nullptr ? original->transform().parent() : nullptr, false);
}

}  // namespace qv
