/*
 * Examines the synthesised clips as plain samples: their loudness and length, how they begin and
 * end, whether loops join, and whether two clips are too alike. Synthesis is done once for the
 * suite and the cases share the result through clips(), which they only read. The last case goes
 * through the AudioClips registry instead and clears it before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "content/SoundSynth.h"
#include "platform/audio/AudioClips.h"

namespace qv {
namespace {

// Looping is told by name. A new loop has to be added here, or it would be held to the limits for
// one-shots, such as the length of 1.5 seconds.
bool IsLoop(const AudioClip& clip) {
    return clip.name == SoundSynth::kMenuMusic || clip.name == SoundSynth::kBonusRoadMusic;
}

int Peak(const AudioClip& clip) {
    int peak = 0;
    // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
    for (const std::int16_t sample : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// Normalised correlation of the two clips over their common length.
double Correlation(const AudioClip& a, const AudioClip& b) {
    const std::size_t count = std::min(a.samples.size(), b.samples.size());
    double product = 0, energyA = 0, energyB = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = a.samples[i], y = b.samples[i];
        product += x * y;
        energyA += x * x;
        energyB += y * y;
    }
    // Gives 1 for identical shapes, -1 for an inverted copy and near 0 for unrelated ones. A
    // silent or empty clip would divide by zero; it counts as 1, which makes the comparison of
    // clips fail.
    return energyA > 0 && energyB > 0 ? product / std::sqrt(energyA * energyB) : 1.0;
}

class SoundSynthTest : public ::testing::Test {
protected:
    // Runs once before the first case of the suite, so the slow synthesis is not repeated for each
    // of them.
    static void SetUpTestSuite() { clips_ = new std::vector<AudioClip>(SoundSynth::BuildAll()); }
    static void TearDownTestSuite() { delete clips_; }
    static const std::vector<AudioClip>& clips() { return *clips_; }

private:
    static inline std::vector<AudioClip>* clips_ = nullptr;
};

TEST_F(SoundSynthTest, BuildsEveryNamedClipAudibleAndWithinRange) {
    ASSERT_EQ(clips().size(), SoundSynth::kClipNames.size());
    for (std::size_t i = 0; i < clips().size(); ++i) {
        const AudioClip& clip = clips()[i];
        SCOPED_TRACE(clip.name);
        // BuildAll has to keep the order of kClipNames, as clips are matched to names by index.
        EXPECT_EQ(clip.name, SoundSynth::kClipNames[i]);
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_GT(clip.sampleRate, 0);
        // Of a full scale of 32767, the loudest sample has to lie between about 13107 and 26541.
        EXPECT_LE(Peak(clip), 0.81 * 32767);
        EXPECT_GE(Peak(clip), 0.4 * 32767);
        if (IsLoop(clip)) {
            EXPECT_GE(clip.length(), 8.0f);
            EXPECT_LE(clip.length(), 16.0f);
        } else {
            EXPECT_GE(clip.length(), 0.04f);
            EXPECT_LE(clip.length(), 1.5f);
        }
    }
}

// The average magnitude as a share of full scale, from 0 to 1. The range has to lie within the
// clip, and count must not be 0.
double MeanLevel(const AudioClip& clip, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += std::abs(clip.samples[i]);
    return sum / static_cast<double>(count) / 32767.0;
}

TEST_F(SoundSynthTest, OneShotsFadeInAndOutWithoutAClick) {
    for (const AudioClip& clip : clips()) {
        if (IsLoop(clip)) continue;
        SCOPED_TRACE(clip.name);
        const std::size_t size = clip.samples.size();
        // 327 is about 1% of full scale, so playback starts and stops close to silence.
        EXPECT_LE(std::abs(clip.samples.front()), 327);
        EXPECT_LE(std::abs(clip.samples.back()), 327);
        // A quarter of a millisecond in, the sound is still rising; a millisecond before the end it is all but gone.
        const auto quarterMillisecond = static_cast<std::size_t>(clip.sampleRate) / 4000;
        // Whole samples, rounded down: at 44100 a second this would be 44, and the quarter above
        // 11.
        const auto millisecond = static_cast<std::size_t>(clip.sampleRate) / 1000;
        EXPECT_LT(MeanLevel(clip, 0, quarterMillisecond), 0.1);
        EXPECT_LT(MeanLevel(clip, size - millisecond, millisecond), 0.02);
    }
}

TEST_F(SoundSynthTest, LoopsJoinWithoutASeam) {
    for (const AudioClip& clip : clips()) {
        if (!IsLoop(clip)) continue;
        SCOPED_TRACE(clip.name);
        int largestStep = 0;
        for (std::size_t i = 1; i < clip.samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
        }
        // When a loop repeats, the last sample is followed by the first. That step may be at most
        // a quarter of the largest step inside the clip: 500 if the largest is 2000.
        EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), largestStep / 4);
    }
}

TEST_F(SoundSynthTest, EveryClipSoundsDifferent) {
    for (std::size_t i = 0; i < clips().size(); ++i) {
        for (std::size_t j = i + 1; j < clips().size(); ++j) {
            // The magnitude is taken so that a clip that is merely another one inverted counts as
            // the same sound.
            EXPECT_LT(std::abs(Correlation(clips()[i], clips()[j])), 0.9)
                << clips()[i].name << " vs " << clips()[j].name;
        }
    }
}

TEST_F(SoundSynthTest, RegistersTheSameSamplesOnEveryRun) {
    AudioClips::Clear();
    const double milliseconds = SoundSynth::RegisterAll();
    std::cout << "synthesis of " << AudioClips::Count() << " clips: " << milliseconds << " ms\n";
    ASSERT_EQ(AudioClips::Count(), SoundSynth::kClipNames.size());
    // The samples must match those built for the suite exactly, so synthesis may not depend on the
    // time or on an earlier run.
    for (const AudioClip& clip : clips()) EXPECT_EQ(AudioClips::Get(clip.name)->samples, clip.samples) << clip.name;
    AudioClips::Clear();
}

}  // namespace
}  // namespace qv
