#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The hub's sound effects: a synthesised clip by its hub field name on a pooled voice of the engine's
// sound, when sound effects are on (volumeAction).
class HubSounds final : public SoundService {
public:
    void PlaySound(std::string_view clipName) override { PlayOneShot(clipName); }

    static void PlayOneShot(std::string_view clipName);
};

}  // namespace qv
