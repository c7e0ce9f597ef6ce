#pragma once

#include <string_view>

namespace qv {

class GameObject;

// Going from one page root to another: show the one, hide the other, and call an operation on the shown
// page's behaviour child ("MainCamera" for the pages) or on the main page.
class PageSwitch {
public:
    static void Switch(GameObject* show, GameObject* hide);
    // False (logged) when the page or its child is missing or has no such operation.
    static bool Call(GameObject* pageRoot, std::string_view child, std::string_view operation);
    // The main page sits on the main camera, beside the track sequencer, rather than under its page root.
    static bool CallMainPage(std::string_view operation);
    // Leaves a page for the main page: straight into the next run when play is set, else to the menu. After a
    // run the main page resets first.
    static void ReturnToMainPage(GameObject* page, bool play);
};

}  // namespace qv
