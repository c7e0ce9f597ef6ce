#pragma once

#include <string>
#include <string_view>

#include "platform/audio/AudioVoice.h"
#include "platform/object/Component.h"

namespace qv {

class AudioSystem;

// Plays clips by name on its object. Playback time runs in unscaled seconds, so sounds go on while
// the game is paused. Changing pitch, volume or loop while playing takes effect the next frame.
class AudioSource final : public Component {
    QV_COMPONENT(AudioSource)

public:
    std::string clip;  // a name known to AudioClips
    float pitch = 1;   // playback speed, kept within AudioVoice::kMinPitch..kMaxPitch
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = true;  // plays whenever the source becomes enabled

    void VisitFields(FieldVisitor& v) override {
        v("clip", clip);
        v("pitch", pitch);
        v("volume", volume);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
    }

    // Starts `clip` from the beginning; an unknown clip name is an error and plays nothing.
    void Play();
    void Stop();
    // Whether the clip started by Play is still sounding; one-shots are not counted.
    bool IsPlaying() const { return voice_.playing(); }
    // Seconds into the clip.
    float time() const { return voice_.position(); }
    const AudioVoice& voice() const { return voice_; }
    // Plays another clip over this source's own, with this source's pitch and volume × volumeScale.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1);

    // The audio system moves playback on once a frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VoiceSettings CurrentSettings() const { return AudioVoice::Clamped(pitch, volume, loop); }
    AudioSystem* System();

    AudioVoice voice_;
    AudioSystem* system_ = nullptr;
};

}  // namespace qv
