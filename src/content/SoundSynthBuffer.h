#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace qv {

// The loudness shape of one sound: a smooth rise, an optional exponential decay and a smooth fade to
// silence at its end, so no sound starts or stops with a click.
struct SynthEnvelope {
    float attack = 0.005f;  // seconds
    float decay = 0;        // time constant in seconds; 0 keeps the level after the attack
    float release = 0.02f;  // seconds of fade at the end
};

enum class SynthWave { sine, triangle, square, saw };
enum class SynthFilter { lowpass, highpass, bandpass };

struct SynthTone {
    float start = 0;         // seconds
    float duration = 0.1f;   // seconds
    float frequency = 440;   // Hz at the start
    float endFrequency = 0;  // Hz at the end, reached by an exponential glide; 0 holds the frequency
    SynthWave wave = SynthWave::sine;
    float amplitude = 0.5f;
    SynthEnvelope envelope;
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // fraction of the frequency
    float fmRatio = 0;       // a sine modulator at frequency × ratio; 0 for none
    float fmIndex = 0;       // modulation depth in radians, scaled by the envelope (bright attack, mellow tail)
    float lowpass = 0;       // Hz; 0 leaves the tone unfiltered
};

struct SynthNoise {
    float start = 0;
    float duration = 0.1f;
    float amplitude = 0.5f;
    SynthEnvelope envelope;
    SynthFilter filter = SynthFilter::lowpass;
    float cutoff = 2000;     // Hz at the start
    float endCutoff = 0;     // Hz at the end (exponential sweep); 0 holds the cutoff
    float resonance = 0.7f;  // the filter's Q
};

// A mono float buffer that tones and filtered noise are mixed into. A loop buffer has a fixed length and
// wraps what sounds past its end onto its start, so the loop joins without a seam; a one-shot buffer grows.
class SoundSynthBuffer {
public:
    static constexpr int kSampleRate = 32000;

    // loopSeconds 0 makes a one-shot buffer.
    explicit SoundSynthBuffer(std::uint32_t seed, float loopSeconds = 0);

    void Add(const SynthTone& tone);
    void Add(const SynthNoise& noise);

    // Scaled to the given peak and, for a one-shot, faded at both ends.
    AudioClip ToClip(std::string name, float peak = 0.8f) const;

    std::size_t size() const { return samples_.size(); }

private:
    // The sample at index, after wrapping (loop) or growing (one-shot).
    float& At(std::size_t index);
    float NextNoise();

    std::vector<float> samples_;
    bool loop_;
    std::uint32_t noiseState_;
};

}  // namespace qv
