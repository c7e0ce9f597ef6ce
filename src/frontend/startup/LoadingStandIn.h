#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Does the loading scene's work in a game scene opened without it (`--scene MainGame`, tests): when no
// chunk pool survived from a loading scene, the launch is counted, the saved progress is loaded and a copy
// of poolTemplate becomes the hub's pool and starts building. It must run before the sequencer's Start,
// which takes the pool from the hub.
class LoadingStandIn final : public Behaviour {
    QV_COMPONENT(LoadingStandIn)

public:
    GameObject* poolTemplate = nullptr;

    void VisitFields(FieldVisitor& v) override { v("poolTemplate", poolTemplate); }

    void Awake() override;
};

}  // namespace qv
