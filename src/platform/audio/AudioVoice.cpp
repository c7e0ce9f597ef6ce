/*
 * Computes a sound's play position from elapsed seconds and pitch, and passes starts, changes and
 * stops on to the backend if one is attached. Timing never depends on the backend, so a voice
 * without one still plays through and ends.
 */
#include "platform/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"

namespace qv {

VoiceSettings AudioVoice::Clamped(float pitch, float volume, bool loop) {
    // NaN falls to the lower bound rather than reaching the device.
    const float safePitch = std::isnan(pitch) ? kMinPitch : std::clamp(pitch, kMinPitch, kMaxPitch);
    const float safeVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    return {safePitch, safeVolume, loop};
}

void AudioVoice::Attach(AudioBackend& backend) {
    // Gives back a voice held from an earlier Attach before its id is overwritten.
    Release();
    backend_ = &backend;
    id_ = backend.CreateVoice();
}

void AudioVoice::Release() {
    // The attached backend must still be alive here, also when the destructor makes this call.
    if (backend_ != nullptr) backend_->DestroyVoice(id_);
    backend_ = nullptr;
    id_ = 0;
    playing_ = false;
    clip_.reset();
}

void AudioVoice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    clip_ = std::move(clip);
    settings_ = settings;
    position_ = 0;
    // Advance and MixInto rely on playing_ implying a clip with at least one sample.
    playing_ = clip_ != nullptr && !clip_->samples.empty();
    if (playing_ && backend_ != nullptr) backend_->Play(id_, clip_, settings_);
}

void AudioVoice::Stop() {
    if (playing_ && backend_ != nullptr) backend_->Stop(id_);
    playing_ = false;
    position_ = 0;
}

void AudioVoice::Apply(const VoiceSettings& settings) {
    const bool changed =
        settings.pitch != settings_.pitch || settings.volume != settings_.volume || settings.loop != settings_.loop;
    // Lets a caller pass its settings every frame without a backend call each time.
    if (!changed) return;
    settings_ = settings;
    if (playing_ && backend_ != nullptr) backend_->Apply(id_, settings_);
}

void AudioVoice::Advance(float seconds) {
    if (!playing_) return;
    const float length = clip_->length();
    position_ += seconds * settings_.pitch;
    if (settings_.loop) {
        // The overshoot carries into the next pass: position 1.75 in a clip of 1.5 seconds becomes
        // 0.25.
        position_ = std::fmod(position_, length);
    } else if (position_ + kTimeTolerance >= length) {
        Stop();
    }
}

void AudioVoice::MixInto(std::span<float> out, int sampleRate) const {
    if (!playing_ || sampleRate <= 0) return;
    const std::vector<std::int16_t>& samples = clip_->samples;
    const double clipRate = clip_->sampleRate;
    // Clip seconds covered by one output sample, so a higher pitch skips through the clip faster.
    const double step = static_cast<double>(settings_.pitch) / sampleRate;
    const double length = clip_->length();
    const float gain = settings_.volume / 32768.0f;
    double at = position_;
    for (float& mixed : out) {
        if (at >= length) {
            if (!settings_.loop) return;
            at = std::fmod(at, length);
        }
        // Takes the sample at or before the position, without interpolation; the bound catches
        // rounding at the very end.
        const auto index = std::min(static_cast<std::size_t>(at * clipRate), samples.size() - 1);
        mixed += static_cast<float>(samples[index]) * gain;
        at += step;
    }
}

float AudioVoice::remaining() const {
    if (!playing_) return 0;
    // Needs a pitch above 0, which Clamped ensures; 2 seconds of clip at pitch 4 give 0.5.
    return (clip_->length() - position_) / settings_.pitch;
}

}  // namespace qv
