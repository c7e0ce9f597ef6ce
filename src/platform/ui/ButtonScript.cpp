#include "platform/ui/ButtonScript.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace qv {

std::string ButtonScript::Click(ScriptSession&, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return "click needs the name of a button";
    GameObject* object = GameObject::Find(arguments[0]);
    if (object == nullptr) return "click: no active object named '" + arguments[0] + "'";
    Button* button = object->GetComponent<Button>();
    if (button == nullptr) return "click: '" + arguments[0] + "' is not a button";
    if (!button->interactable) return "click: '" + arguments[0] + "' is not interactable";
    button->OnClick();
    return {};
}

}  // namespace qv
