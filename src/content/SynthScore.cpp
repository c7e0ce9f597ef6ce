/*
 * Walks a score's parts in the order they were added, either to hash them or to mix them into a
 * buffer that becomes the clip. Both walks dispatch on the part's type, so a new kind of part
 * needs an AddPart here as well as an Add in the buffer.
 */
#include "content/SynthScore.h"

#include "content/StableHash.h"

namespace qv {
namespace {

void AddEnvelope(StableHash& hash, const SynthEnvelope& envelope) {
    hash.Add(envelope.attack).Add(envelope.decay).Add(envelope.release);
}

void AddPart(StableHash& hash, const SynthTone& tone) {
    // The leading 1, against 2 for a noise, tells the two kinds apart in the hash. A field left
    // out here could change without changing the fingerprint.
    hash.Add(std::uint64_t{1}).Add(tone.start).Add(tone.duration).Add(tone.frequency).Add(tone.endFrequency);
    hash.Add(static_cast<std::uint64_t>(tone.wave)).Add(tone.amplitude);
    AddEnvelope(hash, tone.envelope);
    hash.Add(tone.vibratoRate).Add(tone.vibratoDepth).Add(tone.fmRatio).Add(tone.fmIndex).Add(tone.lowpass);
}

void AddPart(StableHash& hash, const SynthNoise& noise) {
    hash.Add(std::uint64_t{2}).Add(noise.start).Add(noise.duration).Add(noise.amplitude);
    AddEnvelope(hash, noise.envelope);
    hash.Add(static_cast<std::uint64_t>(noise.filter)).Add(noise.cutoff).Add(noise.endCutoff).Add(noise.resonance);
}

}  // namespace

std::uint64_t SynthScore::Fingerprint() const {
    StableHash hash;
    hash.Add(std::uint64_t{kSynthesisVersion}).Add(std::uint64_t{SoundSynthBuffer::kSampleRate});
    hash.Add(std::uint64_t{seed_}).Add(loopSeconds_).Add(peak).Add(static_cast<std::uint64_t>(parts_.size()));
    for (const auto& part : parts_) std::visit([&hash](const auto& typed) { AddPart(hash, typed); }, part);
    return hash.value();
}

AudioClip SynthScore::Render(std::string name) const {
    SoundSynthBuffer out(seed_, loopSeconds_);
    for (const auto& part : parts_) std::visit([&out](const auto& typed) { out.Add(typed); }, part);
    return out.ToClip(std::move(name), peak);
}

}  // namespace qv
