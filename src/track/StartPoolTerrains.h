#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Builds the chunk pool in a game scene opened without the loading scene (a test, `--scene MainGame`):
// when no pool survived from a loading scene, a copy of poolTemplate becomes the hub's pool and starts
// building. It must run before the sequencer's Start, which takes the pool from the hub.
class StartPoolTerrains final : public Behaviour {
    QV_COMPONENT(StartPoolTerrains)

public:
    GameObject* poolTemplate = nullptr;

    void VisitFields(FieldVisitor& v) override { v("poolTemplate", poolTemplate); }

    void Awake() override;
};

}  // namespace qv
