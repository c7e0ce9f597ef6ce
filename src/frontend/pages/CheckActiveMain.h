#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Shows the chunk pool while its object is shown and hides it with it, so the track goes with the main
// page when another page opens.
class CheckActiveMain final : public Behaviour {
    QV_COMPONENT(CheckActiveMain)

public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qv
