/*
 * Casts a ray straight down on each update while one of two pages is shown, and either hides the
 * shadow or lays it where the ray landed. FindGround leaves its result in hit, so PlaceOnGround
 * relies on a successful FindGround just before it. The shadow object is made on the first landing
 * and from then on only moved and toggled, until RemoveShadow drops it.
 */
#include "track/ShadowFixed.h"

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {

bool Shown(const GameObject* container) { return container != nullptr && container->activeInHierarchy(); }

}  // namespace

OperationTable ShadowFixed::DeclareOperations() {
    return OperationTable::Of<ShadowFixed>({{"RemoveShadow", &ShadowFixed::RemoveShadow}});
}

void ShadowFixed::VisitFields(FieldVisitor& v) {
    v("fakeShadow", fakeShadow);
    v("pointRaycast", pointRaycast);
    v("colliderAllow", colliderAllow);
}

void ShadowFixed::Start() {
    if (fakeShadow == nullptr) Log::Error("ShadowFixed on '" + gameObject().name + "' has no fakeShadow");
}

GameObject* ShadowFixed::ShownContainer() {
    // The high score page wins when both pages are shown.
    if (Shown(Modules::containHighScore)) return Modules::containHighScore;
    if (Shown(Modules::containMainGame)) return Modules::containMainGame;
    return nullptr;
}

void ShadowFixed::Update() {
    GameObject* container = ShownContainer();
    // With neither page shown the shadow keeps its last state.
    if (container == nullptr) return;
    if (Modules::statusGame == StatusGame::bonusEffect || !FindGround()) {
        SetActiveShadow(false);
        return;
    }
    PlaceOnGround(*container);
}

bool ShadowFixed::FindGround() {
    const Vector3 origin = (pointRaycast != nullptr ? pointRaycast->transform() : transform()).position();
    return Physics::Raycast(origin, Vector3{0, -1, 0}, kRayLength, static_cast<unsigned>(colliderAllow), hit);
}

void ShadowFixed::PlaceOnGround(GameObject& container) {
    if (shadowShow == nullptr) {
        // Start has already logged a missing template, so this stays quiet.
        if (fakeShadow == nullptr) return;
        shadowShow = &Instantiate(*fakeShadow, hit.point, Quaternion::identity(), &container.transform());
    }
    SetActiveShadow(true);
    shadowShow->transform().SetPosition(hit.point + Vector3{0, kAboveGround, 0});
}

void ShadowFixed::RemoveShadow() {
    if (shadowShow != nullptr) GameObject::Destroy(shadowShow);
    // Forgetting the destroyed object lets the next PlaceOnGround build a new one.
    shadowShow = nullptr;
}

void ShadowFixed::SetActiveShadow(bool value) {
    if (shadowShow != nullptr && shadowShow->activeSelf() != value) shadowShow->SetActive(value);
}

}  // namespace qv
