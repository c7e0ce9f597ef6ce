/*
 * Ties one component to the audio system: enabling registers it, and from then on the system's
 * frame step drives its voice. Its own clip plays on that voice, while one-shots go to the
 * system's shared pool and outlast a stop or disable of the source.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

// Looks the system up on first need and gives the voice its backend; both stay until OnDestroy.
AudioSystem* AudioSource::System() {
    if (system_ == nullptr) {
        system_ = &AudioSystem::Get();
        voice_.Attach(system_->backend());
    }
    return system_;
}

void AudioSource::Play() {
    std::shared_ptr<const AudioClip> found = AudioClips::Get(clip);
    if (found == nullptr) {
        Log::Error("audio source on '" + gameObject().name + "' has no clip named '" + clip + "'");
        return;
    }
    // Called for its effect: a voice without a backend would keep time but send nothing to the
    // device.
    System();
    voice_.Play(std::move(found), CurrentSettings());
}

void AudioSource::Stop() { voice_.Stop(); }

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    std::shared_ptr<const AudioClip> found = AudioClips::Get(clipName);
    if (found == nullptr) {
        Log::Error("no audio clip named '" + std::string(clipName) + "' for a one-shot on '" + gameObject().name + "'");
        return;
    }
    System()->PlayOneShot(std::move(found), AudioVoice::Clamped(pitch, volume * volumeScale, false));
}

void AudioSource::Advance(float seconds) {
    // Settings go first, so a pitch changed since the last frame already scales this step.
    voice_.Apply(CurrentSettings());
    voice_.Advance(seconds);
}

void AudioSource::OnEnable() {
    System()->Add(*this);
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    voice_.Stop();
    if (system_ != nullptr) system_->Remove(*this);
}

void AudioSource::OnDestroy() {
    // Null here means the source never needed the system, so there is nothing to leave.
    if (system_ != nullptr) system_->Remove(*this);
    voice_.Release();
    system_ = nullptr;
}

}  // namespace qv
