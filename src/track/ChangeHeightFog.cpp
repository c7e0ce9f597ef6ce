/*
 * While the fly scene runs, each physics step turns the hero's height into a fog range and a
 * backdrop alpha and hands both to Apply. ResetValue sends the original values through the same
 * path, so flight and normal view write the same camera and material fields.
 */
#include "track/ChangeHeightFog.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace qv {

ChangeHeightFog* ChangeHeightFog::OnMainCamera() {
    GameObject* camera = GameObject::Find("MainCamera");
    return camera != nullptr ? camera->GetComponent<ChangeHeightFog>() : nullptr;
}

void ChangeHeightFog::VisitFields(FieldVisitor& v) {
    // Must stay above zero, since both height formulas divide by it.
    v("maxHeight", maxHeight, FieldRange::Positive());
    v("fogOrigin", fogOrigin);
    v("fogMinValue", fogMinValue);
    v("matBGFakeCity", matBGFakeCity);
    v("colorOrigin", colorOrigin);
}

void ChangeHeightFog::Awake() {
    camera_ = gameObject().GetComponent<Camera>();
    if (camera_ == nullptr) Log::Error("ChangeHeightFog on '" + gameObject().name + "' has no Camera");
}

// With the default values, height 25 halves the range to 35 and 65. At height 50 thinning is 0, so
// the minimums 0 and 30 take over.
Vector2 ChangeHeightFog::FogAt(float height) const {
    const float thinning = 1 - height / maxHeight;
    return {std::max(fogMinValue.x, fogOrigin.x * thinning), std::max(fogMinValue.y, fogOrigin.y * thinning)};
}

// Clamped at 0, so climbing above maxHeight cannot make the alpha negative.
float ChangeHeightFog::BackdropAlphaAt(float height) const { return std::max(1 - height / maxHeight, 0.0f); }

void ChangeHeightFog::FixedUpdate() {
    if (Modules::mainCharacter == nullptr || Modules::statusGame != StatusGame::flyScene) return;
    const float height = Modules::mainCharacter->transform().position().y;
    Color backdrop = colorOrigin;
    // Replaces the alpha of colorOrigin and keeps its red, green and blue.
    backdrop.a = BackdropAlphaAt(height);
    Apply(FogAt(height), backdrop);
}

void ChangeHeightFog::ResetValue() { Apply(fogOrigin, colorOrigin); }

void ChangeHeightFog::Apply(Vector2 fog, Color backdrop) {
    if (camera_ != nullptr) {
        camera_->fogStart = fog.x;
        camera_->fogEnd = fog.y;
    }
    if (matBGFakeCity != nullptr) matBGFakeCity->color = backdrop;
}

}  // namespace qv
