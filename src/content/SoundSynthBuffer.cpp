/*
 * Renders tones and filtered noise into a float sample buffer and turns the mix into a 16-bit
 * clip. Each Add converts seconds to sample positions, then shapes one oscillator or noise value
 * at a time with a fresh envelope and filter and adds it to what the buffer already holds.
 * Amplitudes matter only relative to each other, because ToClip rescales the whole mix. The noise
 * state runs on from one sound to the next, so reordering noises changes the samples.
 */
#include "content/SoundSynthBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qv {
namespace {

constexpr float kRate = static_cast<float>(SoundSynthBuffer::kSampleRate);
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// One period of a sine with a guard point, looked up with linear interpolation: the synthesis is
// dominated by sine evaluations and start-up time matters.
class SineTable {
public:
    static constexpr std::size_t kSize = 2048;
    SineTable() {
        for (std::size_t i = 0; i <= kSize; ++i) table_[i] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
    }
    // sin(2π × cycles)
    float operator()(float cycles) const {
        const float wrapped = cycles - std::floor(cycles);
        const float position = wrapped * kSize;
        // A tiny negative phase can round to exactly 1 when wrapped, giving position 2048; the
        // limit keeps index + 1 on the guard point.
        const auto index = std::min(static_cast<std::size_t>(position), kSize - 1);
        const float fraction = position - static_cast<float>(index);
        return table_[index] + (table_[index + 1] - table_[index]) * fraction;
    }

private:
    std::array<float, kSize + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// Zero-delay-feedback state-variable filter: stable under fast cutoff sweeps.
class StateVariableFilter {
public:
    // Replaces only the coefficients and keeps the integrator state, so it can be called in the
    // middle of a sound. The upper limit, 14400 Hz at this rate, keeps the tangent away from its
    // pole at half the sample rate.
    void Tune(float cutoff, float resonance) {
        const float safeCutoff = std::clamp(cutoff, 20.0f, 0.45f * kRate);
        const float g = std::tan(std::numbers::pi_v<float> * safeCutoff / kRate);
        k_ = 1.0f / std::max(resonance, 0.1f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    float Process(float input, SynthFilter kind) {
        const float v3 = input - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (kind) {
            case SynthFilter::lowpass:
                return v2;
            case SynthFilter::bandpass:
                return v1;
            case SynthFilter::highpass:
                return input - k_ * v1 - v2;
        }
        return v2;
    }

private:
    float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

// The envelope's gain sample by sample; the decay is a running product instead of an exp per sample.
class EnvelopeRun {
public:
    // Attack and release are each capped at half the sound, so they cannot overlap: with 1600
    // samples neither exceeds 800. The decay step lets the level fall to 1/e in decay seconds.
    EnvelopeRun(const SynthEnvelope& shape, std::size_t count)
        : attack_(static_cast<std::size_t>(std::min(shape.attack, 0.5f * count / kRate) * kRate)),
          release_(static_cast<std::size_t>(std::min(shape.release, 0.5f * count / kRate) * kRate)),
          count_(count),
          decayStep_(shape.decay > 0 ? std::exp(-1.0f / (shape.decay * kRate)) : 1.0f) {}

    // Call it once per sample with index rising from 0: past the attack, the decay advances with
    // each call and is not derived from index.
    float Gain(std::size_t index) {
        float gain = 1;
        if (index < attack_) {
            const float rise = Sine()(0.25f * static_cast<float>(index) / static_cast<float>(attack_));
            gain = rise * rise;
        } else {
            decay_ *= decayStep_;
        }
        const std::size_t fadeStart = count_ - release_;
        if (index >= fadeStart && release_ > 0) {
            const float progress = static_cast<float>(index - fadeStart) / static_cast<float>(release_);
            // Starting a quarter cycle in, the sine acts as a cosine, so this factor runs from 1
            // through 0.5 midway towards 0.
            gain *= 0.5f * (1.0f + Sine()(0.25f + 0.5f * progress));
        }
        return gain * decay_;
    }

private:
    std::size_t attack_, release_, count_;
    float decayStep_;
    float decay_ = 1;
};

// Band-limited step correction for the saw and square.
float PolyBlep(float phase, float step) {
    // Rounds off the jump within one step after the wrap, and the next branch does so within one
    // step before it. A saw at phase 0 becomes -1 - (-1) = 0, halfway through its jump.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

float Wave(SynthWave wave, float phase, float step) {
    switch (wave) {
        case SynthWave::sine:
            return Sine()(phase);
        case SynthWave::triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case SynthWave::saw:
            return 2 * phase - 1 - PolyBlep(phase, step);
        case SynthWave::square: {
            // The square also jumps down at half a cycle, so the correction is repeated there with
            // the opposite sign.
            const float half = phase + 0.5f;
            return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(half - std::floor(half), step);
        }
    }
    return 0;
}

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
}

// The per-sample factor of an exponential glide from `from` to `to` over count samples.
float GlideStep(float from, float to, std::size_t count) {
    // An end value of 0 yields the factor 1, which holds the start value. A glide from 150 to 45
    // over 7040 samples multiplies by 0.3^(1/7040) per sample.
    return to > 0 && from > 0 && count > 0 ? std::pow(to / from, 1.0f / static_cast<float>(count)) : 1.0f;
}

}  // namespace

// A zero seed is replaced because the xorshift in NextNoise would stay at zero forever.
SoundSynthBuffer::SoundSynthBuffer(std::uint32_t seed, float loopSeconds)
    : samples_(SampleCount(loopSeconds), 0.0f), loop_(loopSeconds > 0), noiseState_(seed != 0 ? seed : 0x2545F491u) {
    if (!loop_) samples_.reserve(SampleCount(2.0f));
}

// Growing a one-shot may move its storage, so use the returned reference before the next call.
float& SoundSynthBuffer::At(std::size_t index) {
    if (loop_) return samples_[index % samples_.size()];
    if (index >= samples_.size()) samples_.resize(index + 1, 0.0f);
    return samples_[index];
}

float SoundSynthBuffer::NextNoise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 and subtracting 1 gives values from -1
    // up to, but not including, 1.
    return static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void SoundSynthBuffer::Add(const SynthTone& tone) {
    const std::size_t first = SampleCount(tone.start);
    const std::size_t count = SampleCount(tone.duration);
    if (count == 0) return;
    // Touching the last sample first grows a one-shot once instead of sample by sample.
    At(first + count - 1);
    EnvelopeRun envelope(tone.envelope, count);
    StateVariableFilter filter;
    if (tone.lowpass > 0) filter.Tune(tone.lowpass, 0.7f);
    const float glide = GlideStep(tone.frequency, tone.endFrequency, count);
    float frequency = tone.frequency;
    float phase = 0;
    float modulatorPhase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float gain = envelope.Gain(i);
        float instant = frequency;
        if (tone.vibratoDepth > 0) {
            instant *= 1 + tone.vibratoDepth * Sine()(tone.vibratoRate * static_cast<float>(i) / kRate);
        }
        const float step = instant / kRate;
        float shifted = phase;
        if (tone.fmRatio > 0) {
            // The index is in radians but phases count cycles, hence the division by 2π. Only the
            // phase read for this sample is shifted; the carrier's own phase advances without the
            // modulation.
            shifted += tone.fmIndex * gain * Sine()(modulatorPhase) / kTwoPi;
            modulatorPhase += step * tone.fmRatio;
            modulatorPhase -= std::floor(modulatorPhase);
        }
        float value = Wave(tone.wave, shifted - std::floor(shifted), step);
        if (tone.lowpass > 0) value = filter.Process(value, SynthFilter::lowpass);
        At(first + i) += tone.amplitude * gain * value;
        phase += step;
        phase -= std::floor(phase);
        frequency *= glide;
    }
}

void SoundSynthBuffer::Add(const SynthNoise& noise) {
    const std::size_t first = SampleCount(noise.start);
    const std::size_t count = SampleCount(noise.duration);
    if (count == 0) return;
    At(first + count - 1);
    EnvelopeRun envelope(noise.envelope, count);
    StateVariableFilter filter;
    const float sweep = GlideStep(noise.cutoff, noise.endCutoff, count);
    float cutoff = noise.cutoff;
    constexpr std::size_t kRetuneEvery = 16;  // a tan per sample is wasted on an inaudible cutoff change
    for (std::size_t i = 0; i < count; ++i) {
        // The cutoff itself moves every sample, so retuning less often, 2000 times a second, does
        // not slow the sweep.
        if (i % kRetuneEvery == 0) filter.Tune(cutoff, noise.resonance);
        At(first + i) += noise.amplitude * envelope.Gain(i) * filter.Process(NextNoise(), noise.filter);
        cutoff *= sweep;
    }
}

AudioClip SoundSynthBuffer::ToClip(std::string name, float peak) const {
    AudioClip clip{std::move(name), kSampleRate, {}};
    float loudest = 0;
    for (const float value : samples_) loudest = std::max(loudest, std::abs(value));
    const float scale = loudest > 0 ? peak / loudest : 0.0f;
    // A one-shot's own envelope already ends in silence; the short edge fades only guard the first and
    // last samples against rounding.
    const std::size_t edge = loop_ ? 0 : std::min(samples_.size() / 4, SampleCount(0.003f));
    clip.samples.resize(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        float gain = scale;
        if (i < edge) gain *= static_cast<float>(i) / static_cast<float>(edge);
        const std::size_t fromEnd = samples_.size() - 1 - i;
        if (fromEnd < edge) gain *= static_cast<float>(fromEnd) / static_cast<float>(edge);
        const float value = std::clamp(samples_[i] * gain, -1.0f, 1.0f);
        clip.samples[i] = static_cast<std::int16_t>(std::lround(value * 32767.0f));
    }
    return clip;
}

}  // namespace qv
