/*
 * Opens a page in a fixed order: the hub pointer and the state are set before CallStart, which may
 * read both.
 */
#include "frontend/pages/PreviewOpening.h"

#include <string>

#include "frontend/pages/PageSwitch.h"
#include "platform/device/Log.h"

namespace qv {

void PreviewOpening::Open(GameObject* page, GameObject*& hubPage, std::string_view missingReference,
                          const std::function<void()>& setState) {
    if (page == nullptr) {
        Log::Error(std::string(missingReference));
        return;
    }
    // Bound by reference, so this changes the caller's hub pointer itself.
    hubPage = page;
    setState();
    PageSwitch::Call(page, "MainCamera", "CallStart");
}

}  // namespace qv
