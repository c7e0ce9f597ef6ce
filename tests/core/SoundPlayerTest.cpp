/*
 * Checks the hub's sound functions with made-up clips and no audio device: the rising pitch of a
 * coin streak, the choice of a source from the pool, and looping music. The streak tests set
 * Time::time by hand, while the pool and music tests let engine ticks move playback on. Streak and
 * volumes live in static hub fields, so the fixture restores the hub around each test and resets
 * the run before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HubState.h"
#include "core/HubSounds.h"
#include "core/Modules.h"
#include "core/SceneMusic.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "support/TestSoundPool.h"

namespace qv::testing {
namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        AudioSystem::useDevice = false;
        // At 8000 samples a second, Coin lasts 0.1 s and Long 10 s, so Long is still playing after
        // the short ticks used here.
        AudioClips::Add({"Coin", 8000, std::vector<std::int16_t>(800, 1000)});
        AudioClips::Add({"Long", 8000, std::vector<std::int16_t>(80000, 1000)});
        Modules::ResetGame();
        // Made after Restore, which drops the hub's scene references and with them a pool made
        // earlier.
        pool = &MakeSoundPool(1);
    }
    void TearDown() override {
        AudioClips::Clear();
        // The flag is static, so it is put back for tests that run later in the same process.
        AudioSystem::useDevice = true;
        HubState::Restore();
    }

    // The pitch a coin at that time is heard at; 0 when it is not heard.
    float CoinAt(float seconds) {
        Time::time = seconds;
        // Whether the coin was heard is read from a change in this field, so callers pass a time
        // that differs from the last heard coin's.
        const float before = Modules::oldTimePlayCoin;
        Modules::PlayAudioClipFree("Coin", true);
        return Modules::oldTimePlayCoin != before ? pool->sources().front()->pitch : 0.0f;
    }

    Engine engine;
    SoundPool* pool = nullptr;
};

TEST_F(SoundPlayerTest, CoinPitchRisesInAStreakAndStartsOverAfterAPause) {
    struct Coin {
        float time;
        float pitch;  // 0: not heard
    };
    // Each heard coin adds 0.04 up to 0.95, where the one at 2.2 stays. The coin at 1.05 comes
    // only 0.05 s after the first and is dropped; the one at 2.7 follows a pause of 0.5 s and
    // starts again at 0.75.
    const Coin coins[] = {{1.0f, 0.75f}, {1.05f, 0},    {1.2f, 0.79f}, {1.4f, 0.83f}, {1.6f, 0.87f},
                          {1.8f, 0.91f}, {2.0f, 0.95f}, {2.2f, 0.95f}, {2.7f, 0.75f}, {2.9f, 0.79f}};
    for (const Coin& coin : coins) {
        SCOPED_TRACE(coin.time);
        EXPECT_NEAR(CoinAt(coin.time), coin.pitch, 1e-4);
    }
}

TEST_F(SoundPlayerTest, SoundEffectsOffLeaveTheStreakAlone) {
    CoinAt(1.0f);
    Modules::volumeAction = 0;
    EXPECT_EQ(CoinAt(1.2f), 0);
    Modules::PlayAudioClipFree("Long", false);
    // The source still holds the coin's clip, so the muted Long was never started on it.
    EXPECT_EQ(pool->sources().front()->clip, "Coin");
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.75f);
    EXPECT_FLOAT_EQ(Modules::oldTime, 1.0f);
    Modules::volumeAction = 1;
    // This is the second step of the streak and not the third, so the muted coin at 1.2 did not
    // count; the gap of 0.4 s since 1.0 does not break the streak.
    EXPECT_NEAR(CoinAt(1.4f), 0.79f, 1e-4);
}

TEST_F(SoundPlayerTest, BusyPoolCutsOffItsFirstSource) {
    SoundPool& pair = MakeSoundPool(1);
    // The order of this list decides which source counts as the first when all are busy.
    Modules::audioSource = {pool->sources().front(), pair.sources().front()};
    Modules::PlayAudioClipFree("Long", false);
    Modules::PlayAudioClipFree("Long", false);
    EXPECT_TRUE(pair.sources().front()->IsPlaying()) << "the second sound takes the idle source";
    // Only half a second of the 10 s has passed, so both sources are still busy and the coin has
    // to cut one off.
    engine.Tick(0.5f);
    Modules::PlayAudioClipFree("Coin", false);
    EXPECT_EQ(pool->sources().front()->clip, "Coin");
    EXPECT_EQ(pair.sources().front()->clip, "Long");
}

TEST_F(SoundPlayerTest, MusicLoopsOnItsOwnSourceAtTheMusicVolume) {
    GameObject& music = GameObject::Create("Music");
    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop("Long", music.transform());
    const AudioSource* source = music.GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->volume, 0);
}

TEST_F(SoundPlayerTest, ThePickUpEffectsCoinCarriesTheStreakAndOtherEffectsPlayAtTheirPitch) {
    HubSounds sounds;
    Time::time = 1.0f;
    sounds.PlaySound("Coin");
    EXPECT_FLOAT_EQ(pool->sources().front()->pitch, 0.75f);
    Time::time = 1.2f;
    sounds.PlaySound("Coin");
    EXPECT_NEAR(pool->sources().front()->pitch, 0.79f, 1e-4);
    sounds.PlaySound("Long");
    // The one source last played at 0.79, so other effects must set their own pitch and not
    // inherit the coin's.
    EXPECT_EQ(pool->sources().front()->pitch, 1.0f);
}

// The bonus road's loop takes the run music's place on the one music source and gives it back; asking for
// the loop already playing lets it play on.
TEST_F(SoundPlayerTest, SceneMusicSwitchesLoopsOnItsOwnSource) {
    AudioClips::Add({"Road", 8000, std::vector<std::int16_t>(80000, 1000)});
    GameObject& object = GameObject::Create("Music");
    const AudioSource& source = object.AddComponent<AudioSource>();
    object.AddComponent<SceneMusic>().audio = "Long";
    // These ticks let the music start and move its position past 0, which the check that it was
    // not started over depends on.
    engine.Tick(0.5f);
    engine.Tick(0.5f);
    EXPECT_EQ(source.clip, "Long");
    EXPECT_TRUE(source.IsPlaying());
    SceneMusic::Play("Long");
    EXPECT_GT(source.time(), 0) << "already playing: not started over";
    SceneMusic::Play("Road");
    EXPECT_EQ(source.clip, "Road");
    EXPECT_EQ(source.time(), 0);
    EXPECT_TRUE(source.loop);
    SceneMusic::Play("Long");
    EXPECT_EQ(source.clip, "Long");
    EXPECT_EQ(SceneMusic::Source(), &source);
}

}  // namespace
}  // namespace qv::testing
