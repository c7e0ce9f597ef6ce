#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Starts the advertisement service when its scene starts; until then rewarded videos pay nothing and
// interstitials never show. The loading scene and the game scene each carry one.
class adsint final : public Behaviour {
    QV_COMPONENT(adsint)

public:
    void Start() override;
};

}  // namespace qv
