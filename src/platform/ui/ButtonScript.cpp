/*
 * Carries out a script's click by finding an active object and calling its button's OnClick
 * directly, without pointer-down or pointer-up. An empty result means the click was made;
 * otherwise the text says why not.
 */
#include "platform/ui/ButtonScript.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace qv {

namespace {
// "Row/ButBuy" tells apart buttons that share a name: the first active "Row", then its descendant by path.
GameObject* FindActiveByPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash, the npos count makes substr take the whole path.
    GameObject* first = GameObject::Find(path.substr(0, slash));
    if (first == nullptr || slash == std::string_view::npos) return first;
    Transform* found = first->transform().Find(path.substr(slash + 1));
    // An active ancestor can still hold an inactive descendant, so that one is checked too.
    return found != nullptr && found->gameObject().activeInHierarchy() ? &found->gameObject() : nullptr;
}
}  // namespace

std::string ButtonScript::Click(ScriptSession&, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return "click needs the name of a button";
    GameObject* object = FindActiveByPath(arguments[0]);
    if (object == nullptr) return "click: no active object named '" + arguments[0] + "'";
    Button* button = object->GetComponent<Button>();
    if (button == nullptr) return "click: '" + arguments[0] + "' is not a button";
    // OnClick would silently do nothing here, so the script is told instead.
    if (!button->interactable) return "click: '" + arguments[0] + "' is not interactable";
    button->OnClick();
    return {};
}

}  // namespace qv
