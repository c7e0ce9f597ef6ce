#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Shows the hoverboard on the hero's back while the player owns boards and none is ridden.
class CheckUseSkis final : public Behaviour {
    QV_COMPONENT(CheckUseSkis)

public:
    GameObject* boneControllSkis = nullptr;  // where a ridden board is worn, under the name "Skis"
    GameObject* meshShowSkis = nullptr;      // the board on the back

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;

    bool BoardRidden() const;
};

}  // namespace qv
