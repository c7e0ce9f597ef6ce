#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

// Hands the hub the scene's templates for the power-ups: the worn models, the flying speed particles, the
// countdown panels' container and the power-up icons. The object it sits on becomes the hub's poolOthers
// when it holds the airborne pools. A reference left empty keeps what the hub has (the main page's own).
class PowerUpReferences final : public Behaviour {
    QV_COMPONENT(PowerUpReferences)

public:
    GameObject* itemShoeLeft = nullptr;
    GameObject* itemShoeRight = nullptr;
    GameObject* itemMagnet = nullptr;
    GameObject* itemRocket = nullptr;
    GameObject* itemCable = nullptr;
    GameObject* parSpeedFly = nullptr;
    GameObject* containMesItems = nullptr;
    std::vector<std::string> listIconItem;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace qv
