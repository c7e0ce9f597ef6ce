/*
 * Watches an image at each fixed step and deactivates its own object as soon as that image has
 * something to show.
 */
#include "frontend/hud/AutoDisableMe.h"

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiImage.h"

namespace qv {

void AutoDisableMe::VisitFields(FieldVisitor& v) { v("imageCheck", imageCheck); }

void AutoDisableMe::Start() {
    if (imageCheck == nullptr) Log::Error("AutoDisableMe on '" + gameObject().name + "' has no imageCheck");
}

// Either a sprite name or a texture is enough. Without an imageCheck the placeholder simply stays
// visible.
void AutoDisableMe::FixedUpdate() {
    if (imageCheck != nullptr && (!imageCheck->sprite.empty() || imageCheck->texture() != nullptr))
        gameObject().SetActive(false);
}

}  // namespace qv
