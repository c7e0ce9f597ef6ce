#pragma once

#include <string_view>

namespace qv {

class GameObject;
class Label;

// The few widget touches of the hub, each skipped when its target is absent.
class SceneWidgets {
public:
    static void SetText(Label* label, std::string_view text);
    // The key's text in the current language and its font for titles and buttons, from the text service.
    static void ShowText(Label* label, std::string_view key);
    static void SetChildText(GameObject& parent, std::string_view child, std::string_view text);
    static void SetChildImageEnabled(GameObject& parent, std::string_view child, bool enabled);
    // Sets an animator trigger; an object without an animator controller snaps instead.
    static void FireTrigger(GameObject& object, std::string_view trigger);
};

}  // namespace qv
