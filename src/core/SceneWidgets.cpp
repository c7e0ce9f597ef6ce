/*
 * Small helpers that change labels, images and animators and quietly do nothing when the target is
 * missing, so callers can pass lookup results unchecked.
 */
#include "core/SceneWidgets.h"

#include "core/GameServices.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

void SceneWidgets::SetText(Label* label, std::string_view text) {
    if (label != nullptr) label->text = text;
}

void SceneWidgets::ShowText(Label* label, std::string_view key) {
    if (label == nullptr) return;
    label->text = Services().texts->Text(key);
    label->font = Services().texts->FontA();
}

void SceneWidgets::SetChildText(GameObject& parent, std::string_view child, std::string_view text) {
    // Two misses are covered: Find may give no child, and SetText accepts the null of a child
    // without a Label.
    if (Transform* found = parent.transform().Find(child)) SetText(found->gameObject().GetComponent<Label>(), text);
}

void SceneWidgets::SetChildImageEnabled(GameObject& parent, std::string_view child, bool enabled) {
    Transform* found = parent.transform().Find(child);
    if (found == nullptr) return;
    // Found by component name, and only the image is switched; the child object and its other
    // components keep their state.
    if (Component* image = found->gameObject().GetComponentByName("UiImage")) image->SetEnabled(enabled);
}

void SceneWidgets::FireTrigger(GameObject& object, std::string_view trigger) {
    if (auto* animator = object.GetComponent<Animator>(); animator != nullptr && !animator->controller.empty())
        animator->SetTrigger(trigger);
}

}  // namespace qv
