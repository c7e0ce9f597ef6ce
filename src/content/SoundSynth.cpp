/*
 * Describes each clip of the game as a score of tones and noise bursts and turns scores into audio
 * clips. Every recipe is a function that returns a fresh SynthScore, and Score picks one by the
 * position of the clip's name in kClipNames. Build makes the score first, takes its fingerprint to
 * ask the cache, and renders only when the cache has nothing. BuildAll renders the whole list
 * without a cache, while RegisterOnDemand makes Build the maker that AudioClips calls for a name.
 */
#include "content/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/SoundSynthMusic.h"
#include "platform/audio/AudioClips.h"

namespace qv {
namespace {

using W = SynthWave;
using F = SynthFilter;

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Midi(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

// The two music loops are composed in SoundSynthMusic; these wrappers give them the same signature
// as the other recipes, so they fit in kRecipes.
SynthScore MenuMusic() { return SoundSynthMusic::MenuLoop(); }
SynthScore BonusRoadMusic() { return SoundSynthMusic::BonusRoadLoop(); }

// A short blip sliding down from 1400 to 1100, with a quieter and shorter tone at 2800, twice the
// starting pitch, to brighten its onset.
SynthScore Button() {
    SynthScore out(101);
    out.Add(SynthTone{.duration = 0.07f,
                      .frequency = 1400,
                      .endFrequency = 1100,
                      .amplitude = 0.6f,
                      .envelope = {0.002f, 0.02f, 0.02f}});
    out.Add(SynthTone{.duration = 0.05f, .frequency = 2800, .amplitude = 0.2f, .envelope = {0.001f, 0.01f, 0.015f}});
    out.peak = 0.6f;
    return out;
}

// Two notes going up seven semitones, from 84 (about 1047 Hz) to 91 (about 1568 Hz). The second
// starts at 0.09, before the 0.14 of the first has run out, so they run into each other.
SynthScore TapPlay() {
    SynthScore out(102);
    out.Add(SynthTone{.duration = 0.14f,
                      .frequency = Midi(84),
                      .amplitude = 0.5f,
                      .envelope = {0.003f, 0.08f, 0.04f},
                      .fmRatio = 2,
                      .fmIndex = 1.5f});
    out.Add(SynthTone{.start = 0.09f,
                      .duration = 0.32f,
                      .frequency = Midi(91),
                      .amplitude = 0.5f,
                      .envelope = {0.003f, 0.12f, 0.1f},
                      .fmRatio = 2,
                      .fmIndex = 1.5f});
    // An octave above the second note (103 is 91 + 12) and starting with it, at a fifth of its
    // amplitude, so it colours that note and is not heard as a third.
    out.Add(SynthTone{.start = 0.09f,
                      .duration = 0.25f,
                      .frequency = Midi(103),
                      .amplitude = 0.1f,
                      .envelope = {0.002f, 0.05f, 0.1f}});
    return out;
}

// A band of noise sweeps up from 600 to 3000, and a rising chord follows from 0.25, shortly before
// the noise's 0.35 is over.
SynthScore OpenBox() {
    SynthScore out(103);
    out.Add(SynthNoise{.duration = 0.35f,
                       .amplitude = 0.5f,
                       .envelope = {0.05f, 0, 0.15f},
                       .filter = F::bandpass,
                       .cutoff = 600,
                       .endCutoff = 3000,
                       .resonance = 1.5f});
    const int arpeggio[] = {84, 88, 91, 96};
    // The count must match the array above. The notes start at 0.25, 0.32, 0.39 and 0.46, each
    // lasting 0.35, so all four sound together for a while and the last ends at 0.81.
    for (int i = 0; i < 4; ++i) {
        out.Add(SynthTone{.start = 0.25f + 0.07f * static_cast<float>(i),
                          .duration = 0.35f,
                          .frequency = Midi(arpeggio[i]),
                          .wave = W::triangle,
                          .amplitude = 0.35f,
                          .envelope = {0.003f, 0.1f, 0.1f}});
    }
    return out;
}

// Noise alone, with no tone, so the sideways swipe has no pitch of its own; the rising band gives
// it movement.
SynthScore SwipeMove() {
    SynthScore out(104);
    out.Add(SynthNoise{.duration = 0.16f,
                       .amplitude = 0.8f,
                       .envelope = {0.03f, 0, 0.08f},
                       .filter = F::bandpass,
                       .cutoff = 900,
                       .endCutoff = 2600,
                       .resonance = 1.2f});
    out.peak = 0.6f;
    return out;
}

// Noise and tone both sweep upwards, the reverse of SwipeDown. The direction of the sweep tells
// the two apart, so both layers should keep it when retuned.
SynthScore SwipeUp() {
    SynthScore out(105);
    out.Add(SynthNoise{.duration = 0.22f,
                       .amplitude = 0.7f,
                       .envelope = {0.03f, 0, 0.1f},
                       .filter = F::bandpass,
                       .cutoff = 700,
                       .endCutoff = 3500,
                       .resonance = 1.5f});
    out.Add(SynthTone{
        .duration = 0.2f, .frequency = 350, .endFrequency = 900, .amplitude = 0.3f, .envelope = {0.01f, 0, 0.08f}});
    out.peak = 0.6f;
    return out;
}

// Both layers fall: the tone from 500 to 180 and the noise, here under a lowpass, from 2500 to
// 400, which makes it duller as it goes.
SynthScore SwipeDown() {
    SynthScore out(106);
    out.Add(SynthNoise{.duration = 0.22f,
                       .amplitude = 0.7f,
                       .envelope = {0.02f, 0, 0.1f},
                       .filter = F::lowpass,
                       .cutoff = 2500,
                       .endCutoff = 400,
                       .resonance = 1.2f});
    out.Add(SynthTone{
        .duration = 0.2f, .frequency = 500, .endFrequency = 180, .amplitude = 0.35f, .envelope = {0.01f, 0, 0.08f}});
    out.peak = 0.6f;
    return out;
}

// A saw climbs an octave, from 110 to 220, below a highpassed hiss. The lowpass at 1800 takes the
// edge off the saw's upper harmonics.
SynthScore UpSkis() {
    SynthScore out(107);
    out.Add(SynthTone{.duration = 0.55f,
                      .frequency = 110,
                      .endFrequency = 220,
                      .wave = W::saw,
                      .amplitude = 0.4f,
                      .envelope = {0.03f, 0, 0.15f},
                      .vibratoRate = 7,
                      .vibratoDepth = 0.02f,
                      .lowpass = 1800});
    // Twice the saw's frequency at both ends and equally long, so it stays an octave above for the
    // whole climb. Change the two together.
    out.Add(SynthTone{
        .duration = 0.55f, .frequency = 220, .endFrequency = 440, .amplitude = 0.3f, .envelope = {0.03f, 0, 0.15f}});
    out.Add(SynthNoise{
        .duration = 0.4f, .amplitude = 0.25f, .envelope = {0.05f, 0.2f, 0.1f}, .filter = F::highpass, .cutoff = 3000});
    return out;
}

// A thud: the tone drops from 140 to 55 while a noise burst about half as long marks the moment of
// contact.
SynthScore Collider() {
    SynthScore out(108);
    out.Add(SynthTone{.duration = 0.25f,
                      .frequency = 140,
                      .endFrequency = 55,
                      .amplitude = 0.9f,
                      .envelope = {0.002f, 0.07f, 0.05f}});
    out.Add(SynthNoise{.duration = 0.12f, .amplitude = 0.5f, .envelope = {0.001f, 0.04f, 0.03f}, .cutoff = 900});
    return out;
}

// Heavier than Collider: the noise lasts 0.9 against 0.12 there and darkens from 4000 to 300, and
// the low tone ends at 35 where the other ends at 55.
SynthScore ColliderDie() {
    SynthScore out(109);
    out.Add(SynthNoise{
        .duration = 0.9f, .amplitude = 0.8f, .envelope = {0.002f, 0.25f, 0.2f}, .cutoff = 4000, .endCutoff = 300});
    out.Add(SynthTone{
        .duration = 0.6f, .frequency = 90, .endFrequency = 35, .amplitude = 0.8f, .envelope = {0.002f, 0.18f, 0.1f}});
    // The square wave has harmonics well above the 90 to 35 tone, so the fall in pitch can still
    // be heard where deep bass is weak; the lowpass keeps it from buzzing.
    out.Add(SynthTone{.duration = 0.5f,
                      .frequency = 220,
                      .endFrequency = 70,
                      .wave = W::square,
                      .amplitude = 0.25f,
                      .envelope = {0.002f, 0.2f, 0.1f},
                      .lowpass = 1200});
    return out;
}

// Two chords like a small fanfare: G major (67, 71, 74), then C major (72, 76, 79, 84), the usual
// step from tension to rest.
SynthScore Surprise() {
    SynthScore out(110);
    for (const int note : {67, 71, 74}) {
        out.Add(SynthTone{.duration = 0.12f,
                          .frequency = Midi(note),
                          .wave = W::saw,
                          .amplitude = 0.25f,
                          .envelope = {0.003f, 0.1f, 0.03f},
                          .lowpass = 3000});
    }
    // Starts at 0.14, just after the first chord's 0.12, so the two stay apart. Vibrato is given
    // to this chord alone, as the first is too short for it.
    for (const int note : {72, 76, 79, 84}) {
        out.Add(SynthTone{.start = 0.14f,
                          .duration = 0.55f,
                          .frequency = Midi(note),
                          .wave = W::saw,
                          .amplitude = 0.25f,
                          .envelope = {0.003f, 0.3f, 0.15f},
                          .vibratoRate = 5.5f,
                          .vibratoDepth = 0.004f,
                          .lowpass = 3000});
    }
    return out;
}

// Two notes, 76 (about 659 Hz) and 81 (880 Hz), each sliding up by 3 percent, about half a
// semitone. The second starts at 0.08, inside the first's 0.12.
SynthScore ShowMessage() {
    SynthScore out(111);
    out.Add(SynthTone{.duration = 0.12f,
                      .frequency = Midi(76),
                      .endFrequency = Midi(76) * 1.03f,
                      .amplitude = 0.5f,
                      .envelope = {0.003f, 0.06f, 0.04f}});
    out.Add(SynthTone{.start = 0.08f,
                      .duration = 0.2f,
                      .frequency = Midi(81),
                      .endFrequency = Midi(81) * 1.03f,
                      .amplitude = 0.5f,
                      .envelope = {0.003f, 0.06f, 0.06f}});
    out.peak = 0.6f;
    return out;
}

// Noise whose cutoff opens from 400 to 2500 over a deep saw climbing from 55 to 80. Both have the
// same length and envelope, so they swell and fade as one sound.
SynthScore Rocket() {
    SynthScore out(112);
    out.Add(SynthNoise{.duration = 1.0f,
                       .amplitude = 0.7f,
                       .envelope = {0.08f, 0, 0.3f},
                       .cutoff = 400,
                       .endCutoff = 2500,
                       .resonance = 1.5f});
    out.Add(SynthTone{.duration = 1.0f,
                      .frequency = 55,
                      .endFrequency = 80,
                      .wave = W::saw,
                      .amplitude = 0.3f,
                      .envelope = {0.08f, 0, 0.3f},
                      .lowpass = 300});
    return out;
}

// The modulator runs at 1.41 times the carrier, which is not a whole multiple, so the added
// partials fall outside the harmonic series and sound metallic. The noise adds a steady scrape
// around 3000.
SynthScore Cable() {
    SynthScore out(113);
    out.Add(SynthTone{.duration = 0.8f,
                      .frequency = 700,
                      .endFrequency = 1300,
                      .amplitude = 0.35f,
                      .envelope = {0.04f, 0, 0.2f},
                      .vibratoRate = 12,
                      .vibratoDepth = 0.01f,
                      .fmRatio = 1.41f,
                      .fmIndex = 2});
    out.Add(SynthNoise{.duration = 0.8f,
                       .amplitude = 0.3f,
                       .envelope = {0.04f, 0, 0.2f},
                       .filter = F::bandpass,
                       .cutoff = 3000,
                       .resonance = 3});
    return out;
}

// Two rising tones an octave apart: 320 to 840 is twice 160 to 420. They share the vibrato's rate
// and depth so that they wobble in step; with different values they would drift out of the octave.
SynthScore Trampoline() {
    SynthScore out(114);
    out.Add(SynthTone{.duration = 0.5f,
                      .frequency = 160,
                      .endFrequency = 420,
                      .amplitude = 0.6f,
                      .envelope = {0.004f, 0.25f, 0.1f},
                      .vibratoRate = 14,
                      .vibratoDepth = 0.08f});
    out.Add(SynthTone{.duration = 0.5f,
                      .frequency = 320,
                      .endFrequency = 840,
                      .wave = W::triangle,
                      .amplitude = 0.2f,
                      .envelope = {0.004f, 0.15f, 0.1f},
                      .vibratoRate = 14,
                      .vibratoDepth = 0.08f});
    return out;
}

SynthScore BrokenGlass() {
    SynthScore out(115);
    // Three bursts of high noise, the first twice as loud as the others. The comparison with 0
    // below is exact because the list holds that very value.
    for (const float at : {0.0f, 0.07f, 0.15f}) {
        out.Add(SynthNoise{.start = at,
                           .duration = 0.1f,
                           .amplitude = at == 0 ? 0.8f : 0.4f,
                           .envelope = {0.001f, 0.03f, 0.03f},
                           .filter = F::highpass,
                           .cutoff = 5000});
    }
    // Pairs of frequency and start. The pitches are not whole multiples of one another (4320 /
    // 3150 is about 1.37), so the splinters ring separately and do not blend into one note.
    const float pings[][2] = {{3150, 0.0f}, {4320, 0.03f}, {5170, 0.08f}, {6230, 0.12f}, {7400, 0.19f}};
    for (const auto& [frequency, at] : pings) {
        out.Add(SynthTone{.start = at,
                          .duration = 0.4f,
                          .frequency = frequency,
                          .amplitude = 0.25f,
                          .envelope = {0.001f, 0.08f, 0.1f}});
    }
    return out;
}

// A C major chord climbs from 72 to 91 in six steps of 0.09 over a soft held tone.
SynthScore ParReborn() {
    SynthScore out(116);
    const int arpeggio[] = {72, 76, 79, 84, 88, 91};
    // The count must match the array. The last note starts at 0.45 and ends at 0.9.
    for (int i = 0; i < 6; ++i) {
        out.Add(SynthTone{.start = 0.09f * static_cast<float>(i),
                          .duration = 0.45f,
                          .frequency = Midi(arpeggio[i]),
                          .wave = W::triangle,
                          .amplitude = 0.3f,
                          .envelope = {0.003f, 0.2f, 0.15f}});
    }
    // At 0.95 it outlasts the climbing notes and so ties them together. Its pitch, 84, is one of
    // theirs, which keeps it in the chord.
    out.Add(SynthTone{.duration = 0.95f,
                      .frequency = Midi(84),
                      .amplitude = 0.2f,
                      .envelope = {0.2f, 0, 0.35f},
                      .vibratoRate = 6,
                      .vibratoDepth = 0.006f});
    return out;
}

// Tone and noise fall together, the tone by two octaves from 1200 to 300. The ratio of 3.5 puts
// partials between the harmonics, which gives the hit a hard, bell-like edge.
SynthScore ParColSkis() {
    SynthScore out(117);
    out.Add(SynthTone{.duration = 0.4f,
                      .frequency = 1200,
                      .endFrequency = 300,
                      .amplitude = 0.5f,
                      .envelope = {0.002f, 0.15f, 0.1f},
                      .fmRatio = 3.5f,
                      .fmIndex = 4});
    out.Add(SynthNoise{.duration = 0.3f,
                       .amplitude = 0.3f,
                       .envelope = {0.002f, 0.1f, 0.1f},
                       .filter = F::bandpass,
                       .cutoff = 2000,
                       .endCutoff = 600,
                       .resonance = 2});
    return out;
}

// One bell-like note at 81 (880 Hz) with a faint octave above it at 93 (1760 Hz). The upper tone
// is shorter, so the sound mellows as it rings.
SynthScore BonusText() {
    SynthScore out(118);
    out.Add(SynthTone{.duration = 0.7f,
                      .frequency = Midi(81),
                      .amplitude = 0.5f,
                      .envelope = {0.002f, 0.25f, 0.15f},
                      .fmRatio = 3.5f,
                      .fmIndex = 3});
    out.Add(SynthTone{.duration = 0.4f, .frequency = Midi(93), .amplitude = 0.15f, .envelope = {0.002f, 0.1f, 0.1f}});
    return out;
}

// Three quick rising notes, 0.07 apart. The last is held for 0.35 against 0.18 and has twice the
// decay, so the run comes to rest on it; it ends at 0.49.
SynthScore EatBonusBox() {
    SynthScore out(119);
    const int cascade[] = {88, 91, 96};
    for (int i = 0; i < 3; ++i) {
        out.Add(SynthTone{.start = 0.07f * static_cast<float>(i),
                          .duration = i == 2 ? 0.35f : 0.18f,
                          .frequency = Midi(cascade[i]),
                          .wave = W::square,
                          .amplitude = 0.3f,
                          .envelope = {0.002f, i == 2 ? 0.12f : 0.06f, 0.06f},
                          .lowpass = 5000});
    }
    return out;
}

// A shrill trill: a tone at 2600 with fast, deep vibrato.
SynthScore PoStart() {
    SynthScore out(120);
    out.Add(SynthTone{.duration = 0.6f,
                      .frequency = 2600,
                      .amplitude = 0.5f,
                      .envelope = {0.02f, 0, 0.1f},
                      .vibratoRate = 28,
                      .vibratoDepth = 0.04f});
    // Breath for the whistle. The band is narrow and centred on the tone's frequency, so the two
    // should be moved together.
    out.Add(SynthNoise{.duration = 0.6f,
                       .amplitude = 0.15f,
                       .envelope = {0.02f, 0, 0.1f},
                       .filter = F::bandpass,
                       .cutoff = 2600,
                       .resonance = 8});
    out.peak = 0.6f;
    return out;
}

// The pitch rises from 650 to 1050, with a fainter tone at twice that from 1300 to 2100. PoFar
// goes the other way, so the two can be told apart by direction.
SynthScore PoNear() {
    SynthScore out(121);
    out.Add(SynthTone{.duration = 0.6f,
                      .frequency = 650,
                      .endFrequency = 1050,
                      .wave = W::triangle,
                      .amplitude = 0.4f,
                      .envelope = {0.03f, 0, 0.12f}});
    out.Add(SynthTone{
        .duration = 0.6f, .frequency = 1300, .endFrequency = 2100, .amplitude = 0.12f, .envelope = {0.03f, 0, 0.12f}});
    out.peak = 0.7f;
    return out;
}

// Falls from 1000 to 600. The lowpass at 1500 and a peak of 0.5, against 0.7 in PoNear, make it
// duller and quieter, as if farther off.
SynthScore PoFar() {
    SynthScore out(122);
    out.Add(SynthTone{.duration = 0.6f,
                      .frequency = 1000,
                      .endFrequency = 600,
                      .wave = W::triangle,
                      .amplitude = 0.4f,
                      .envelope = {0.03f, 0.5f, 0.15f},
                      .lowpass = 1500});
    out.peak = 0.5f;
    return out;
}

SynthScore Coin() {
    SynthScore out(123);
    // Two notes a fourth apart, 83 (about 988 Hz) and 88 (about 1319 Hz). The first is cut short
    // at 0.08, just after the second starts at 0.07, and the second rings on with a longer decay.
    const struct {
        float start, duration, frequency, decay;
    } notes[] = {{0.0f, 0.08f, Midi(83), 0.05f}, {0.07f, 0.25f, Midi(88), 0.09f}};
    // Each note is laid down twice at the same pitch and time, a lowpassed square for the bite and
    // a second tone below it in amplitude for body.
    for (const auto& note : notes) {
        out.Add(SynthTone{.start = note.start,
                          .duration = note.duration,
                          .frequency = note.frequency,
                          .wave = W::square,
                          .amplitude = 0.35f,
                          .envelope = {0.002f, note.decay, 0.04f},
                          .lowpass = 6000});
        out.Add(SynthTone{.start = note.start,
                          .duration = note.duration,
                          .frequency = note.frequency,
                          .amplitude = 0.2f,
                          .envelope = {0.002f, note.decay, 0.04f}});
    }
    out.peak = 0.7f;
    return out;
}

// Three saws form a minor chord, close to the notes 63, 66 and 70. Each sags by 2 percent, the
// lowest from 311.1 to about 304.9, so the chord droops as a whole and keeps its intervals.
SynthScore TrainHorn() {
    SynthScore out(124);
    for (const float frequency : {311.1f, 370.0f, 466.2f}) {
        out.Add(SynthTone{.duration = 1.2f,
                          .frequency = frequency,
                          .endFrequency = frequency * 0.98f,
                          .wave = W::saw,
                          .amplitude = 0.3f,
                          .envelope = {0.06f, 0, 0.25f},
                          .vibratoRate = 5,
                          .vibratoDepth = 0.004f,
                          .lowpass = 1400});
    }
    return out;
}

using Recipe = SynthScore (*)();

// In the order of SoundSynth::kClipNames.
constexpr std::array<Recipe, SoundSynth::kClipNames.size()> kRecipes{
    MenuMusic,  BonusRoadMusic, Button,      TapPlay,     OpenBox, SwipeMove, SwipeUp,    SwipeDown,   UpSkis,
    Collider,   ColliderDie,    Surprise,    ShowMessage, Rocket,  Cable,     Trampoline, BrokenGlass, ParReborn,
    ParColSkis, BonusText,      EatBonusBox, PoStart,     PoNear,  PoFar,     Coin,       TrainHorn};

}  // namespace

// Names must match an entry of kClipNames exactly; an unknown one gives nothing.
std::optional<SynthScore> SoundSynth::Score(std::string_view name) {
    const auto found = std::find(kClipNames.begin(), kClipNames.end(), name);
    if (found == kClipNames.end()) return std::nullopt;
    // The name's position is the index into kRecipes. The array takes its size from kClipNames, so
    // a surplus recipe does not compile, but one too few leaves a null entry at the end and a
    // swapped pair plays the wrong sound. Add a clip at the same place in both lists.
    return kRecipes[static_cast<std::size_t>(found - kClipNames.begin())]();
}

// The clips come back in the order of kClipNames.
std::vector<AudioClip> SoundSynth::BuildAll() {
    std::vector<AudioClip> clips;
    clips.reserve(kRecipes.size());
    for (std::size_t i = 0; i < kRecipes.size(); ++i) clips.push_back(kRecipes[i]().Render(std::string(kClipNames[i])));
    return clips;
}

// A null cache means the clip is always rendered and never kept. An unknown name gives nothing and
// does not reach the cache.
std::optional<AudioClip> SoundSynth::Build(std::string_view name, const SoundClipCache* cache) {
    const std::optional<SynthScore> score = Score(name);
    if (!score) return std::nullopt;
    // The fingerprint is taken from the score, so the score is needed even when the cache holds
    // the clip. A file stored under another fingerprint is not used.
    const std::uint64_t fingerprint = score->Fingerprint();
    if (cache != nullptr) {
        if (std::optional<AudioClip> cached = cache->Load(name, fingerprint)) return cached;
    }
    AudioClip clip = score->Render(std::string(name));
    // The result of storing is ignored: a cache that cannot be written does not keep the clip from
    // the caller.
    if (cache != nullptr) cache->Store(clip, fingerprint);
    return clip;
}

void SoundSynth::RegisterOnDemand(std::optional<SoundClipCache> cache) {
    // The cache moves into the maker and lives as long as it does, so the pointer passed to Build
    // stays valid for the call. An empty cache becomes a null pointer, which Build takes as no
    // cache.
    AudioClips::SetMaker(
        [cache = std::move(cache)](std::string_view name) { return Build(name, cache ? &*cache : nullptr); });
}

}  // namespace qv
