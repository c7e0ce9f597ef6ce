/*
 * Composes the two music loops as lists of timed tones and noises. Each builder fixes a beat
 * length and a chord table with one entry per bar, derives the loop's length from them, and lets
 * the helpers append drums, bass, pad and arpeggio to one score. Start times are computed from bar
 * and step numbers rather than summed, so the layers stay aligned and rounding does not build up.
 */
#include "content/SoundSynthMusic.h"

#include <array>
#include <cmath>
#include <span>

#include "content/SynthScore.h"

namespace qv {
namespace {

constexpr int kBeatsPerBar = 4;

// Equal temperament around note 69: 12 notes up doubles the frequency, so 45 gives 110 Hz and 57
// gives 220 Hz.
float Midi(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

struct Chord {
    int bass;                  // MIDI note of the bass root
    std::array<int, 3> triad;  // MIDI notes of the pad
};

// The rhythm section shared by both loops: kick on every beat, snare on 2 and 4, hats between.
void AddDrums(SynthScore& out, float beat, int bars, int hatsPerBeat) {
    for (int b = 0; b < bars * kBeatsPerBar; ++b) {
        const float at = beat * static_cast<float>(b);
        out.Add(SynthTone{.start = at,
                          .duration = 0.22f,
                          .frequency = 150,
                          .endFrequency = 45,
                          .amplitude = 0.9f,
                          .envelope = {0.001f, 0.07f, 0.05f}});
        // b counts from 0 across the whole loop; odd values are beats 2 and 4 only because a bar
        // has an even number of beats.
        if (b % 2 == 1) {
            out.Add(SynthNoise{.start = at,
                               .duration = 0.16f,
                               .amplitude = 0.45f,
                               .envelope = {0.001f, 0.05f, 0.05f},
                               .filter = SynthFilter::bandpass,
                               .cutoff = 1800,
                               .resonance = 0.8f});
            out.Add(SynthTone{.start = at,
                              .duration = 0.1f,
                              .frequency = 190,
                              .endFrequency = 160,
                              .amplitude = 0.25f,
                              .envelope = {0.001f, 0.04f, 0.03f}});
        }
        // Hats split the beat into hatsPerBeat + 1 equal parts and skip part 0, where the kick
        // sits. With 1, the hat falls on the half beat; with 3, they fall on the quarters and only
        // h = 2 is louder. An even count puts no hat on the half beat.
        for (int h = 1; h < hatsPerBeat + 1; ++h) {
            const float offset = beat * static_cast<float>(h) / static_cast<float>(hatsPerBeat + 1);
            const bool offBeat = 2 * h == hatsPerBeat + 1;
            out.Add(SynthNoise{.start = at + offset,
                               .duration = 0.05f,
                               .amplitude = offBeat ? 0.22f : 0.14f,
                               .envelope = {0.001f, 0.015f, 0.02f},
                               .filter = SynthFilter::highpass,
                               .cutoff = 7000});
        }
    }
}

// Eighth notes on the root, every other one an octave up.
void AddBass(SynthScore& out, float beat, std::span<const Chord> chords) {
    const float eighth = beat / 2;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        for (int step = 0; step < 2 * kBeatsPerBar; ++step) {
            const float at = beat * kBeatsPerBar * static_cast<float>(bar) + eighth * static_cast<float>(step);
            const int note = chords[bar].bass + (step % 2 == 1 ? 12 : 0);
            // At 0.9 of its slot, each note has faded out before the next starts, so the low notes
            // do not overlap.
            out.Add(SynthTone{.start = at,
                              .duration = eighth * 0.9f,
                              .frequency = Midi(note),
                              .wave = SynthWave::saw,
                              .amplitude = 0.35f,
                              .envelope = {0.003f, 0.12f, 0.03f},
                              .lowpass = 700});
        }
    }
}

void AddPad(SynthScore& out, float beat, std::span<const Chord> chords, float amplitude) {
    const float bar = beat * kBeatsPerBar;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        for (const int note : chords[i].triad) {
            // The fade ends exactly where the next bar's chord begins, so neighbouring chords do
            // not blur together. With decay 0 the level holds between the rise and the fade.
            out.Add(SynthTone{.start = bar * static_cast<float>(i),
                              .duration = bar,
                              .frequency = Midi(note),
                              .wave = SynthWave::triangle,
                              .amplitude = amplitude,
                              .envelope = {0.15f, 0, 0.3f},
                              .vibratoRate = 4.5f,
                              .vibratoDepth = 0.003f});
        }
    }
}

// Sixteenth notes up and down the chord an octave above the pad, over bars [from, to).
void AddArpeggio(SynthScore& out, float beat, std::span<const Chord> chords, std::size_t from, std::size_t to,
                 SynthWave wave, float amplitude) {
    constexpr int kPattern[] = {0, 1, 2, 1};
    const float sixteenth = beat / 4;
    for (std::size_t bar = from; bar < to && bar < chords.size(); ++bar) {
        for (int step = 0; step < 4 * kBeatsPerBar; ++step) {
            const float at = beat * kBeatsPerBar * static_cast<float>(bar) + sixteenth * static_cast<float>(step);
            // For the triad 57, 60, 64 the pattern plays 69, 72, 76, 72, four times a bar.
            const int note = chords[bar].triad[static_cast<std::size_t>(kPattern[step % 4])] + 12;
            // Each note lasts one and a half slots and overlaps the next. The menu loop's last one
            // starts at 12.7 s and lasts 0.15 s, so its final 0.05 s needs a loop buffer to wrap
            // it onto the start.
            out.Add(SynthTone{.start = at,
                              .duration = sixteenth * 1.5f,
                              .frequency = Midi(note),
                              .wave = wave,
                              .amplitude = amplitude,
                              .envelope = {0.002f, 0.05f, 0.03f},
                              .lowpass = 3500});
        }
    }
}

// One plucked note per beat from the list, starting at the loop's beginning.
void AddMelody(SynthScore& out, float beat, std::span<const int> notes) {
    // The notes are not derived from the chords, so a changed chord table needs a list that fits
    // it.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        out.Add(SynthTone{.start = beat * static_cast<float>(i),
                          .duration = beat * 0.9f,
                          .frequency = Midi(notes[i]),
                          .amplitude = 0.3f,
                          .envelope = {0.003f, 0.15f, 0.06f},
                          .fmRatio = 2,
                          .fmIndex = 1.2f});
    }
}

}  // namespace

SynthScore SoundSynthMusic::MenuLoop() {
    // 150 beats a minute, eight bars of A minor - F - C - G: 12.8 s.
    constexpr float kBeat = 0.4f;
    constexpr Chord kChords[] = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
                                 {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
    constexpr int kHook[] = {69, 72, 76, 74, 72, 69, 65, 69, 67, 72, 76, 79, 74, 71, 67, 71};
    // Taking the count from the table keeps length and layers in step: one more chord adds 1.6 s,
    // with drums, bass and pad to fill it.
    constexpr std::size_t kBars = std::size(kChords);
    SynthScore out(201, kBeat * kBeatsPerBar * kBars);
    AddDrums(out, kBeat, kBars, 1);
    AddBass(out, kBeat, kChords);
    AddPad(out, kBeat, kChords, 0.08f);
    AddMelody(out, kBeat, kHook);
    // The hook's 16 notes fill the first four bars, 6.4 s, and the arpeggio enters at bar index 4,
    // so the two do not compete.
    AddArpeggio(out, kBeat, kChords, kBars / 2, kBars, SynthWave::square, 0.1f);
    out.peak = 0.7f;
    return out;
}

SynthScore SoundSynthMusic::BonusRoadLoop() {
    // 160 beats a minute, six bars of D - A - B minor - G - D - A: 9 s, arpeggios throughout.
    constexpr float kBeat = 0.375f;
    constexpr Chord kChords[] = {{38, {62, 66, 69}}, {45, {61, 64, 69}}, {47, {62, 66, 71}},
                                 {43, {62, 67, 71}}, {38, {62, 66, 69}}, {45, {61, 64, 69}}};
    constexpr std::size_t kBars = std::size(kChords);
    SynthScore out(202, kBeat * kBeatsPerBar * kBars);
    // Three hats per beat land on the sixteenths, the same grid as the arpeggio.
    AddDrums(out, kBeat, kBars, 3);
    AddBass(out, kBeat, kChords);
    AddPad(out, kBeat, kChords, 0.06f);
    AddArpeggio(out, kBeat, kChords, 0, kBars, SynthWave::saw, 0.12f);
    for (std::size_t bar = 0; bar < kBars; ++bar) {
        // Marks each bar two octaves above the pad's lowest note: 62 + 24 = 86, about 1175 Hz. The
        // modulator ratio of 3.5 adds partials that are not multiples of the note, which gives a
        // bell-like ring.
        out.Add(SynthTone{.start = kBeat * kBeatsPerBar * static_cast<float>(bar),
                          .duration = 1.0f,
                          .frequency = Midi(kChords[bar].triad[0] + 24),
                          .amplitude = 0.15f,
                          .envelope = {0.002f, 0.3f, 0.2f},
                          .fmRatio = 3.5f,
                          .fmIndex = 2.5f});
    }
    out.peak = 0.7f;
    return out;
}

}  // namespace qv
