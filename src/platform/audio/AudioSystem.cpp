/*
 * Drives all sound once a frame from the unscaled frame time. BeginFrame first mixes the coming
 * stretch for the sink, if one is set, and then advances the registered sources and the pooled
 * voices; the mix reads the positions that advancing changes, so the order matters. The pooled
 * voices share the backend chosen at construction.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace qv {
namespace {

// A failed device open falls through to the silent backend, so backend_ is set either way.
std::unique_ptr<AudioBackend> OpenBackend() {
    if (AudioSystem::useDevice) {
        if (std::unique_ptr<OpenAlBackend> device = OpenAlBackend::Open()) return device;
        // A machine without a sound card is normal (servers, CI): say so once per process, then stay silent.
        static bool reported = false;
        if (!reported) Log::Info("no sound device could be opened; the game runs silent");
        reported = true;
    }
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace

AudioSystem::AudioSystem() : backend_(OpenBackend()) {
    sources_.reserve(64);
    for (AudioVoice& voice : oneShots_) voice.Attach(*backend_);
}

AudioSystem::~AudioSystem() {
    for (AudioVoice& voice : oneShots_) voice.Release();
}

AudioSystem& AudioSystem::Get() { return Engine::Current().GetOrCreateSystem<AudioSystem>(); }

void AudioSystem::Add(AudioSource& source) {
    // A source listed twice would be advanced and mixed twice per frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

// The list holds plain pointers, so a source must be removed before it is destroyed.
void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::PlayOneShot(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    const auto byRemaining = [](const AudioVoice& a, const AudioVoice& b) { return a.remaining() < b.remaining(); };
    // An idle voice reports 0 remaining and therefore wins over a busy one.
    const auto chosen = std::min_element(oneShots_.begin(), oneShots_.end(), byRemaining);
    chosen->Play(std::move(clip), settings);
}

std::size_t AudioSystem::oneShotsPlaying() const {
    return static_cast<std::size_t>(
        std::count_if(oneShots_.begin(), oneShots_.end(), [](const AudioVoice& voice) { return voice.playing(); }));
}

void AudioSystem::SetMixSink(AudioMixSink* sink) {
    mixSink_ = sink;
    mixedSeconds_ = 0;
    mixedSamples_ = 0;
}

// Samples are counted from the sink's start, so frame times that are no whole number of samples add no drift.
void AudioSystem::MixFrame(float seconds) {
    const int rate = mixSink_->MixSampleRate();
    mixedSeconds_ += seconds;
    // Frames of 1/64 second at 22050 Hz are worth 344.53 samples each: the first yields 344, the
    // second 689 - 344 = 345.
    const auto due = static_cast<std::int64_t>(mixedSeconds_ * rate);
    // The lower bound of 0 keeps a drop in the sink's rate from producing a negative size.
    std::vector<float> samples(static_cast<std::size_t>(std::max<std::int64_t>(due - mixedSamples_, 0)), 0.0f);
    mixedSamples_ = due;
    for (const AudioSource* source : sources_) source->voice().MixInto(samples, rate);
    for (const AudioVoice& voice : oneShots_) voice.MixInto(samples, rate);
    mixSink_->Mixed(samples);
}

void AudioSystem::BeginFrame() {
    const float seconds = Time::unscaledDeltaTime;
    if (mixSink_ != nullptr) MixFrame(seconds);
    // Advancing a source must not add or remove sources, because that would invalidate this loop's
    // iterators.
    for (AudioSource* source : sources_) source->Advance(seconds);
    for (AudioVoice& voice : oneShots_) voice.Advance(seconds);
}

}  // namespace qv
