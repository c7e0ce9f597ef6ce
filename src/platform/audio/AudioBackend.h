#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace qv {

// How one voice sounds; pitch and volume are already clamped to what the backend accepts.
struct VoiceSettings {
    float pitch = 1;
    float volume = 1;
    bool loop = false;
};

// Where voices are heard. Playback state is tracked by the audio system, never read back from here,
// so a backend only mirrors starts, changes and stops.
class AudioBackend {
public:
    using VoiceId = std::uint32_t;  // 0: no voice (the backend has none to give)

    virtual ~AudioBackend() = default;
    virtual bool audible() const = 0;
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    // Starts the clip from its beginning.
    virtual void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

}  // namespace qv
