#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "content/SoundSynthBuffer.h"

namespace qv {

// Everything one synthesised clip is made from, in the order it is mixed: cheap to write down, so the
// fingerprint of a clip's inputs is known before the costly synthesis, and a cached clip can stand in for it.
class SynthScore {
public:
    // Raise it whenever the synthesis itself changes, so clips cached by an older build are made again.
    static constexpr std::uint32_t kSynthesisVersion = 1;

    // loopSeconds 0 makes a one-shot.
    explicit SynthScore(std::uint32_t seed, float loopSeconds = 0) : seed_(seed), loopSeconds_(loopSeconds) {}

    void Add(const SynthTone& tone) { parts_.emplace_back(tone); }
    void Add(const SynthNoise& noise) { parts_.emplace_back(noise); }

    // The level the loudest sample is scaled to.
    float peak = 0.8f;

    // A stable hash of every input and of the synthesis version.
    std::uint64_t Fingerprint() const;
    AudioClip Render(std::string name) const;

private:
    std::uint32_t seed_;
    float loopSeconds_;
    std::vector<std::variant<SynthTone, SynthNoise>> parts_;
};

}  // namespace qv
