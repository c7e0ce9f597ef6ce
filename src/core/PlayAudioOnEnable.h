#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// The banner's sound: each time its object becomes active, the hub's audioBonusText is heard.
class PlayAudioOnEnable final : public Behaviour {
    QV_COMPONENT(PlayAudioOnEnable)

public:
    void OnEnable() override;
};

}  // namespace qv
