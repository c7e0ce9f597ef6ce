#pragma once

#include "core/TypeBarrier.h"
#include "core/TypeFalling.h"
#include "platform/object/Component.h"

namespace qv {

// Sits on every collider the hero can hit and tells the runner how to treat a contact with it.
class BarrierInformation final : public Component {
    QV_COMPONENT(BarrierInformation)

public:
    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;
    GameObject* parentBarrier = nullptr;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    // Clears an obstacle found in the area around the hero (a revival, an absorbed crash): resets and hides
    // its parentBarrier unless it never goes. False when the object carries no obstacle information.
    static bool ClearAround(GameObject& object);
};

}  // namespace qv
