#pragma once

#include <functional>
#include <string_view>

namespace qv {

class GameObject;

// How a preview scene opens one page without the main scene around it: the page is handed to the hub, the
// state it shows is set, and the page starts. Without the page it logs which reference is missing.
class PreviewOpening {
public:
    static void Open(GameObject* page, GameObject*& hubPage, std::string_view missingReference,
                     const std::function<void()>& setState);
};

}  // namespace qv
