#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioVoice.h"
#include "platform/loop/EngineSystem.h"

namespace qv {

class AudioSource;

// Takes a copy of the frame's sound, mixed to mono at its own sample rate (the screen recorder).
class AudioMixSink {
public:
    virtual ~AudioMixSink() = default;
    virtual int MixSampleRate() const = 0;
    virtual void Mixed(std::span<const float> samples) = 0;
};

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
    // While set, every frame's sound is also mixed for the sink; nullptr stops that.
    void SetMixSink(AudioMixSink* sink);

private:
    void MixFrame(float seconds);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::array<AudioVoice, kOneShotVoices> oneShots_;
    AudioMixSink* mixSink_ = nullptr;
    double mixedSeconds_ = 0;
    std::int64_t mixedSamples_ = 0;
};

}  // namespace qv
