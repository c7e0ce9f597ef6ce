#pragma once

#include <memory>
#include <span>

#include "platform/audio/AudioBackend.h"

namespace qv {

// One sound at a time: its clip, play position and settings. The position moves on in unscaled time by
// the pitch, so game logic sees the same playback whether or not a device is heard.
class AudioVoice {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 4.0f;

    AudioVoice() = default;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice() { Release(); }

    // Settings in the ranges every backend accepts.
    static VoiceSettings Clamped(float pitch, float volume, bool loop);

    // Takes a voice of the backend (none on a silent one); the voice is stopped and given back by Release.
    void Attach(AudioBackend& backend);
    void Release();

    // Starts the clip from its beginning.
    void Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Stop();
    // Changes pitch, volume or looping of the sound now playing.
    void Apply(const VoiceSettings& settings);
    void Advance(float seconds);
    // Adds what the voice plays next, out.size() samples at sampleRate from the current position, to out
    // (mono, full scale 1): the recorder's copy of the sound, taken before Advance moves on.
    void MixInto(std::span<float> out, int sampleRate) const;

    bool playing() const { return playing_; }
    // Seconds into the clip at pitch 1.
    float position() const { return position_; }
    // Seconds of clip left to play at the current pitch; 0 when stopped.
    float remaining() const;

private:
    AudioBackend* backend_ = nullptr;
    AudioBackend::VoiceId id_ = 0;
    std::shared_ptr<const AudioClip> clip_;
    VoiceSettings settings_;
    float position_ = 0;
    bool playing_ = false;
};

}  // namespace qv
