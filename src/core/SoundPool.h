#pragma once

#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

class AudioSource;

// The sources of the hub's one-shot sounds, the audio sources on its own object: while active they are
// the pool audioSource that PlayAudioClipFree plays on. Their number and volume are the scene's.
class SoundPool final : public Behaviour {
    QV_COMPONENT(SoundPool)

public:
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<AudioSource*>& sources() const { return sources_; }

private:
    std::vector<AudioSource*> sources_;
};

}  // namespace qv
