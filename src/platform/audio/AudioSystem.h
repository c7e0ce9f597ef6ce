#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioVoice.h"
#include "platform/loop/EngineSystem.h"

namespace qv {

class AudioSource;

// The engine's sound: the device (or silence when none opens), the enabled sources and a small pool
// of voices for one-shot sounds. Every frame it moves playback on by the unscaled frame time.
class AudioSystem final : public EngineSystem {
public:
    static constexpr std::size_t kOneShotVoices = 16;
    // Headless runs clear this before the first sound, so no device is touched.
    static inline bool useDevice = true;

    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current engine's audio system, created on first use.
    static AudioSystem& Get();

    // Whether sound reaches a device.
    bool audible() const { return backend_->audible(); }
    AudioBackend& backend() { return *backend_; }

    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    // Plays a clip on a free pooled voice; when all are busy, the one closest to its end is cut off.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    std::size_t oneShotsPlaying() const;

    void BeginFrame() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::array<AudioVoice, kOneShotVoices> oneShots_;
};

}  // namespace qv
