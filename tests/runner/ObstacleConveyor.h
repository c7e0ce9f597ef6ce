#pragma once

#include "core/Modules.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv::testing {

// Brings its children towards the hero as the track does: in play, at the track speed and its slow-down.
class ObstacleConveyor final : public Behaviour {
    QV_COMPONENT(ObstacleConveyor)

public:
    float speed = 25;

    void VisitFields(FieldVisitor& v) override { v("speed", speed); }
    void LateUpdate() override {
        if (Modules::statusGame != StatusGame::play) return;
        for (const auto& child : gameObject().children()) {
            child->transform().Translate({0, 0, -speed * Modules::speedAddMoreUse * Time::deltaTime});
        }
    }
};

}  // namespace qv::testing
