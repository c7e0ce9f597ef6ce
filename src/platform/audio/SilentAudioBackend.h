#pragma once

#include "platform/audio/AudioBackend.h"

namespace qv {

// No device: nothing is heard, and the audio system still keeps time for every voice.
class SilentAudioBackend final : public AudioBackend {
public:
    bool audible() const override { return false; }
    VoiceId CreateVoice() override { return 0; }
    void DestroyVoice(VoiceId) override {}
    void Play(VoiceId, const std::shared_ptr<const AudioClip>&, const VoiceSettings&) override {}
    void Apply(VoiceId, const VoiceSettings&) override {}
    void Stop(VoiceId) override {}
};

}  // namespace qv
