/*
 * Reuses score pop-ups by keeping hidden copies beside their template. Prepare stocks them, Take
 * hands one out, and PutAway hides it and returns it to the template's parent, where the next
 * search looks.
 */
#include "core/PopUpCopy.h"

#include "core/HiddenCopies.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/Scene.h"

namespace qv {

namespace {
// A template without a parent has its copies among the scene's roots.
const std::vector<std::unique_ptr<GameObject>>& Siblings(const GameObject& object) {
    const GameObject* parent = object.parentObject();
    return parent != nullptr ? parent->children() : object.scene()->roots();
}

// Whether a sibling is a copy of original.
auto CopyOf(const GameObject& original) {
    // Matching by the template's address keeps copies of other templates apart; the lambda holds a
    // reference, so original must outlive it.
    return [&original](const GameObject& sibling) {
        const auto* copy = sibling.GetComponent<PopUpCopy>();
        return copy != nullptr && copy->original == &original;
    };
}

GameObject& MakeWaiting(GameObject& original) {
    GameObject& made = Instantiate(original, original.transform().parent());
    made.SetActive(false);
    made.AddComponent<PopUpCopy>().original = &original;
    return made;
}
}  // namespace

OperationTable PopUpCopy::DeclareOperations() {
    // PutAwayAfter invokes the operation by this string, so the two must stay the same.
    return OperationTable::Of<PopUpCopy>({{"PutAway", &PopUpCopy::PutAway}});
}

void PopUpCopy::Prepare(GameObject& original) {
    HiddenCopies::Fill(Siblings(original), CopyOf(original), kReadyCopies, [&] { MakeWaiting(original); });
}

GameObject& PopUpCopy::Take(GameObject& original) {
    return HiddenCopies::Take(Siblings(original), CopyOf(original),
                              [&]() -> GameObject& { return MakeWaiting(original); });
}

void PopUpCopy::PutAway() {
    gameObject().SetActive(false);
    transform().SetParent(original != nullptr ? original->transform().parent() : nullptr, false);
}

}  // namespace qv
