#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/physics/RaycastHit.h"

namespace qv {

// The blob shadow of the hero and of its display copies: a copy of a template laid on the ground found
// straight below, kept under the shown page so that it never turns or scales with the hero.
class ShadowFixed final : public Behaviour {
    QV_COMPONENT(ShadowFixed)

public:
    static constexpr float kRayLength = 50;
    static constexpr float kAboveGround = 0.1f;

    GameObject* fakeShadow = nullptr;  // template of the shadow
    GameObject* pointRaycast = nullptr;
    int colliderAllow = -1;  // bit per layer: what counts as ground
    // Not a field: a copy of the hero makes its own instance rather than sharing the original's.
    GameObject* shadowShow = nullptr;
    RaycastHit hit;

    static OperationTable DeclareOperations();
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void RemoveShadow();
    void SetActiveShadow(bool value);

private:
    // The shown page the shadow lives under, or nullptr while neither page is shown.
    static GameObject* ShownContainer();
    bool FindGround();
    void PlaceOnGround(GameObject& container);
};

}  // namespace qv
