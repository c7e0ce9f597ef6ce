/*
 * Checks when sounds start, stop and run out, once with the silent backend and once with a device.
 * Each parameterised test gets a new engine and one source holding a one-second clip, and moves
 * playback forward by ticking the engine instead of waiting. Expected end times are bracketed by a
 * few frames, since a sound's end is noticed in steps of a tick. The last two tests stand outside
 * the fixture and cover opening the device and refusing unusable clips.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {
namespace {

constexpr float kFrame = 0.02f;

// At 1000 samples per second the sample count is the length in milliseconds: 0.1 s gives 100
// samples, all of the same value.
AudioClip Tone(const char* name, float seconds) {
    AudioClip clip{name, 1000, {}};
    clip.samples.assign(static_cast<std::size_t>(seconds * 1000), 100);
    return clip;
}

// Runs with the silent backend and with a device (the null driver under CTest): playback must not differ.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The engine brings up the audio system, so the backend has to be chosen before it is
        // created.
        AudioSystem::useDevice = GetParam();
        AudioClips::Add(Tone("OneSecond", 1.0f));
        engine_ = std::make_unique<Engine>();
        source_ = &GameObject::Create("Speaker").AddComponent<AudioSource>();
        source_->clip = "OneSecond";
    }
    // The clip registry and the device flag are static and outlive the fixture, so they are put
    // back by hand once the engine is gone.
    void TearDown() override {
        engine_.reset();
        AudioClips::Clear();
        AudioSystem::useDevice = true;
    }
    void Run(float seconds) {
        // Rounds to whole ticks; plain truncation would lose one whenever the division comes out
        // just below a whole number.
        for (int frames = static_cast<int>(std::lround(seconds / kFrame)); frames > 0; --frames) engine_->Tick(kFrame);
    }

    std::unique_ptr<Engine> engine_;
    AudioSource* source_ = nullptr;
};

TEST_P(AudioSourceTest, PlaysForTheClipLengthScaledByPitch) {
    const struct {
        float pitch;
        float expectedSeconds;
    } cases[] = {{1.0f, 1.0f}, {2.0f, 0.5f}, {0.5f, 2.0f}, {0.75f, 1.0f / 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        source_->pitch = c.pitch;
        source_->Play();
        // Looks two frames before the expected end and about one frame after it. For pitch 0.75
        // the end is at 1.333 s: 65 ticks reach 1.30 s, and three more reach 1.36 s. Each row must
        // finish before the next one reuses the source.
        Run(c.expectedSeconds - 2 * kFrame);
        EXPECT_TRUE(source_->IsPlaying());
        Run(3 * kFrame);
        EXPECT_FALSE(source_->IsPlaying());
    }
}

TEST_P(AudioSourceTest, LoopKeepsPlayingUntilStoppedOrUnlooped) {
    source_->loop = true;
    source_->Play();
    Run(5.3f);
    EXPECT_TRUE(source_->IsPlaying());
    // After five full passes of one second, time() reports the position within the sixth.
    EXPECT_NEAR(source_->time(), 0.3f, 1e-3f);

    source_->loop = false;  // the pass now under way is the last
    // The pass stood at 0.3 s, so this reaches 0.9 s and the next 0.2 s crosses its end.
    Run(0.6f);
    EXPECT_TRUE(source_->IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source_->IsPlaying());

    source_->loop = true;
    source_->Play();
    Run(2.0f);
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_P(AudioSourceTest, PlaybackRunsOnWhileTheGameIsPaused) {
    // Ticks still carry their full length while the time scale is 0, and playback follows that
    // length, so the one-second clip is over after 1.1 s.
    Time::timeScale = 0;
    source_->Play();
    Run(1.1f);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_P(AudioSourceTest, DeactivatingTheObjectStopsItsSound) {
    source_->loop = true;
    source_->Play();
    source_->gameObject().SetActive(false);
    // No tick is needed: the sound has stopped by the time SetActive returns.
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    source_->loop = true;
    source_->gameObject().SetActive(false);
    // playOnAwake is on unless a test clears it, and now that the clip is set, enabling the object
    // starts it.
    source_->gameObject().SetActive(true);
    EXPECT_TRUE(source_->IsPlaying());
    source_->playOnAwake = false;
    source_->gameObject().SetActive(false);
    source_->gameObject().SetActive(true);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_P(AudioSourceTest, UnknownClipIsAnErrorAndPlaysNothing) {
    const LogCapture log;
    source_->clip = "NoSuchClip";
    source_->Play();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_TRUE(log.Contains("NoSuchClip"));
}

TEST_P(AudioSourceTest, OutOfRangeSettingsAreClamped) {
    // NaN compares false with everything, so a simple range check would let it through; playback
    // must still advance at a usable rate.
    source_->pitch = std::numeric_limits<float>::quiet_NaN();
    source_->volume = 7;
    source_->Play();
    Run(0.1f);
    EXPECT_TRUE(source_->IsPlaying());
    source_->pitch = 100;  // the top pitch plays one second in a quarter
    // The new pitch applies to the sound already playing. At the top pitch of 4 these 0.2 s cover
    // 0.8 s of the clip, and the next 0.1 s covers another 0.4 s and passes the end.
    Run(0.2f);
    EXPECT_TRUE(source_->IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_P(AudioSourceTest, OneShotsUseTheSharedPoolAndCutTheOldestWhenFull) {
    AudioSystem& audio = AudioSystem::Get();
    source_->PlayOneShot("OneSecond");
    // One-shots play on the pool's voices and do not count as the source's own playback.
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(audio.oneShotsPlaying(), 1u);
    Run(0.5f);
    // Starts kOneShotVoices + 2 sounds on top of the first, three more than there are voices. The
    // first is cut, and so are two of the new ones, which leaves only sounds started at this
    // moment.
    for (std::size_t i = 1; i < AudioSystem::kOneShotVoices + 3; ++i) source_->PlayOneShot("OneSecond");
    EXPECT_EQ(audio.oneShotsPlaying(), AudioSystem::kOneShotVoices);
    // The first one-shot, half-way through, was the one replaced: all end together.
    Run(1.0f - kFrame);
    // A surviving first one-shot would have ended half a second ago and left the count one short.
    EXPECT_EQ(audio.oneShotsPlaying(), AudioSystem::kOneShotVoices);
    Run(2 * kFrame);
    EXPECT_EQ(audio.oneShotsPlaying(), 0u);
}

TEST_P(AudioSourceTest, ReplacedClipKeepsPlayingItsOwnSamples) {
    source_->Play();
    AudioClips::Clear();
    AudioClips::Add(Tone("OneSecond", 0.1f));
    // Half a second is longer than the replacement clip lasts, so the source must still be playing
    // the samples it started with.
    Run(0.5f);
    EXPECT_TRUE(source_->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioSourceTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& backend) {
                             // Test names may hold only letters, digits and underscores, and these
                             // words tell the two runs apart in the output.
                             return backend.param ? "Device" : "Silent";
                         });

TEST(AudioSystemTest, OpensTheDeviceOnlyWhenAllowed) {
    AudioSystem::useDevice = false;
    {
        // Each engine lives in its own block, so it is gone before the flag changes and the next
        // one opens audio again.
        const Engine engine;
        EXPECT_FALSE(AudioSystem::Get().audible());
    }
    AudioSystem::useDevice = true;
    // CTest offers OpenAL's null driver, a device that opens everywhere.
    if (std::getenv("ALSOFT_DRIVERS") != nullptr) {
        const Engine engine;
        EXPECT_TRUE(AudioSystem::Get().audible());
    }
}

TEST(AudioClipsTest, RejectsClipsWithoutSamplesOrName) {
    const LogCapture log;
    // Each call breaks one rule: this clip has a name but no samples, the next has samples but no
    // name.
    EXPECT_FALSE(AudioClips::Add(AudioClip{"Empty", 44100, {}}));
    EXPECT_FALSE(AudioClips::Add(Tone("", 0.1f)));
    EXPECT_EQ(AudioClips::Get("Empty"), nullptr);
    EXPECT_TRUE(log.Contains("Empty"));
}

}  // namespace
}  // namespace qv
