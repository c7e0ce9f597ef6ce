#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The hub's sound effects for the subsystems that reach them as a service: the hub's sound player.
class HubSounds final : public SoundService {
public:
    void PlaySound(std::string_view clipName) override;
};

}  // namespace qv
