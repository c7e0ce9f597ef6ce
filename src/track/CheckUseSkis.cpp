#include "track/CheckUseSkis.h"

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

namespace {
constexpr std::string_view kRiddenBoard = "Skis";
}  // namespace

void CheckUseSkis::VisitFields(FieldVisitor& v) {
    v("boneControllSkis", boneControllSkis);
    v("meshShowSkis", meshShowSkis);
}

void CheckUseSkis::Start() {
    if (boneControllSkis == nullptr || meshShowSkis == nullptr)
        Log::Error("CheckUseSkis on '" + gameObject().name + "' needs boneControllSkis and meshShowSkis");
}

bool CheckUseSkis::BoardRidden() const {
    // A board taken off stays under the bone, hidden and renamed, so only a shown "Skis" counts.
    for (const auto& child : boneControllSkis->children()) {
        if (child->name == kRiddenBoard && child->activeSelf()) return true;
    }
    return false;
}

void CheckUseSkis::FixedUpdate() {
    if (boneControllSkis == nullptr || meshShowSkis == nullptr) return;
    const bool show = !BoardRidden() && Modules::totalSkis > 0;
    if (meshShowSkis->activeSelf() != show) meshShowSkis->SetActive(show);
}

}  // namespace qv
