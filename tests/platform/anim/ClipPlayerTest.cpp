/*
 * Drives a ClipPlayer on the fixture's rig by ticking the engine, then reads the arm's height, the
 * event count or the log. The order of setup matters: clips go into the library first, then the
 * player that lists them is added and activated, and only then is a clip played and time run. In
 * the "Raise" clip the height is twice the clip time in seconds, so a height tells which moment
 * was sampled. Events reach an EventCounter on the same object as the player.
 */
#include "AnimationFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/device/Log.h"
#include "platform/device/TempDirectory.h"
#include "platform/object/Assets.h"
#include "platform/object/UnreceivedCalls.h"

namespace qv {
namespace {

using testing::AnimationTest;
using testing::EventCounter;
using testing::Track;

class ClipPlayerTest : public AnimationTest {
protected:
    // Added the way a scene builds it: fields first, then the object becomes active.
    ClipPlayer& AddPlayer(std::vector<std::string> clips, bool playAutomatically = false) {
        hero.SetActive(false);
        ClipPlayer& added = hero.AddComponent<ClipPlayer>();
        added.clips = std::move(clips);
        added.playAutomatically = playAutomatically;
        // Activation is the moment the player looks up its clips: by the time this returns, an
        // automatic clip is playing and a missing one has been logged. Clips must therefore be in
        // the library before AddPlayer is called.
        hero.SetActive(true);
        return added;
    }
};

// Here seconds is engine time, not clip time, and height is the arm's y expected after it.
struct PlaybackCase {
    const char* description;
    WrapMode wrapMode;
    float speed;
    float seconds;
    float height;
    bool playing;
};

class ClipPlayback : public ClipPlayerTest, public ::testing::WithParamInterface<PlaybackCase> {};

TEST_P(ClipPlayback, SamplesTheChildAtTheRightTime) {
    const PlaybackCase& playback = GetParam();
    AddRaise();
    ClipPlayer& player = AddPlayer({"Raise"});
    // Wrap mode and speed are changed on the player's own state for the clip. AddRaise() made the
    // clip itself "once", so the loop rows pass only if the state's mode is the one that counts.
    ClipState& raise = *player.State("Raise");
    raise.wrapMode = playback.wrapMode;
    raise.speed = playback.speed;
    ASSERT_TRUE(player.Play("Raise"));

    Run(playback.seconds);
    EXPECT_NEAR(ArmHeight(), playback.height, 1e-4);
    EXPECT_EQ(player.IsPlaying("Raise"), playback.playing);
    EXPECT_EQ(player.IsPlaying(), playback.playing);
    // Another half second separates a held pose from one that is still moving. Rows that are still
    // playing have moved on by now and are not checked again.
    Run(0.5f);
    if (!playback.playing) {
        EXPECT_NEAR(ArmHeight(), playback.height, 1e-4) << "a finished clip holds its last pose";
    }
}

// Clip time is seconds times speed, wrapped at the length of 1 when looping. Speed 2 for 0.48 s
// gives 0.96 and height 1.92; speed 2 for 1.2 s gives 2.4, which is 0.4 into the third pass and
// height 0.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipPlayback,
    ::testing::Values(PlaybackCase{"once, midway", WrapMode::once, 1, 0.5f, 1, true},
                      PlaybackCase{"once, at its end", WrapMode::once, 1, 1, 2, false},
                      PlaybackCase{"loop, into its second pass", WrapMode::loop, 1, 1.5f, 1, true},
                      PlaybackCase{"speed 2, a frame before its end", WrapMode::once, 2, 0.48f, 1.92f, true},
                      PlaybackCase{"speed 2, ended at half the time", WrapMode::once, 2, 0.5f, 2, false},
                      PlaybackCase{"speed 2, loop", WrapMode::loop, 2, 1.2f, 0.8f, true}));

// The second Play() comes at 0.5 s; if it restarted the clip, the clip would still be playing
// after the next half second. Finishing sets the state's time back to 0, so a later Play() begins
// at the start and 0.3 s gives height 0.6.
TEST_F(ClipPlayerTest, AFinishedOnceClipRewindsAndPlaysAgain) {
    AddRaise();
    ClipPlayer& player = AddPlayer({"Raise"});
    player.Play("Raise");
    Run(0.5f);
    player.Play("Raise");  // already playing: goes on
    Run(0.5f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.State("Raise")->time, 0);
    player.Play("Raise");
    Run(0.3f);
    EXPECT_NEAR(ArmHeight(), 0.6f, 1e-4);
    EXPECT_NEAR(player.State("Raise")->normalizedTime(), 0.3f, 1e-4);
}

TEST_F(ClipPlayerTest, PlaysTheDefaultClipWhenFirstEnabled) {
    AddRaise(WrapMode::loop);
    // No defaultClip is set, so the one listed clip is what starts. It does so on activation,
    // before any frame has run.
    ClipPlayer& player = AddPlayer({"Raise"}, true);
    EXPECT_TRUE(player.IsPlaying("Raise"));
}

// Here frame is the length of one tick, and steps is the number of events expected in total.
struct EventCase {
    const char* description;
    WrapMode wrapMode;
    float frame;
    float seconds;
    int steps;
};

class ClipEvents : public ClipPlayerTest, public ::testing::WithParamInterface<EventCase> {};

// The event sits at 0.25 s, which neither frame length hits exactly, so it must be found by the
// span a frame covers. With frames of 0.3 s the loop passes it in the frames from 0 to 0.3, from
// 1.2 to 1.5 and from 2.1 to 2.4: three events in 3 s.
TEST_P(ClipEvents, FireOncePerPassEvenWhenAFrameJumpsOverThem) {
    const EventCase& events = GetParam();
    AddRaise(events.wrapMode, {{0.25f, "Step"}});
    EventCounter& counter = hero.AddComponent<EventCounter>();
    AddPlayer({"Raise"}).Play("Raise");
    Run(events.seconds, events.frame);
    EXPECT_EQ(counter.steps, events.steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipEvents,
                         ::testing::Values(EventCase{"once, short frames", WrapMode::once, 0.02f, 2, 1},
                                           EventCase{"once, a frame past it", WrapMode::once, 0.3f, 2.1f, 1},
                                           EventCase{"loop, short frames", WrapMode::loop, 0.02f, 3, 3},
                                           EventCase{"loop, long frames", WrapMode::loop, 0.3f, 3, 3}));

// Each run of 0.6 s passes the events at 0 and at 0.5, so two runs make four. The event at 0 must
// fire both on Play() and after time is set back by hand.
TEST_F(ClipPlayerTest, RewindingByTimeFiresTheEventAgain) {
    AddRaise(WrapMode::once, {{0, "Step"}, {0.5f, "Step"}});
    EventCounter& counter = hero.AddComponent<EventCounter>();
    ClipPlayer& player = AddPlayer({"Raise"});
    player.Play("Raise");
    Run(0.6f);
    player.State("Raise")->time = 0;
    Run(0.6f);
    EXPECT_EQ(counter.steps, 4);
}

TEST_F(ClipPlayerTest, AnEventMaySwitchToAnotherClip) {
    AddRaise(WrapMode::once, {{0.5f, "Step"}, {0.6f, "Step"}});
    // A single key holds its value for the whole clip. For a one-number property such as
    // localPosition.y the number goes in the first component of the key, hence -1 there and not in
    // the second.
    AddClip({"Drop", 1, WrapMode::once, {Track("Body/ArmL", "localPosition.y", {{0, {-1, 0, 0}}})}, {}});
    EventCounter& counter = hero.AddComponent<EventCounter>();
    ClipPlayer& player = AddPlayer({"Raise", "Drop"});
    counter.onStep = [&] { player.Play("Drop"); };
    player.Play("Raise");
    Run(0.3f, 0.3f);
    // This one frame goes from 0.3 to 0.6 and reaches both events. Once the first has switched
    // clips, the second belongs to a clip no longer playing and must be dropped, so the count
    // stays at 1.
    Run(0.3f, 0.3f);  // passes both events; the first one switches
    EXPECT_EQ(counter.steps, 1);
    EXPECT_TRUE(player.IsPlaying("Drop"));
    Run(0.02f);
    EXPECT_FLOAT_EQ(ArmHeight(), -1);
}

// Halfway through the fade the arm is midway between 1, its height at the call, and 3: that is 2.
// If "Raise" went on during the fade it would be at 1.2 by then and the blend at 2.1, which the
// tolerance would reject.
TEST_F(ClipPlayerTest, CrossFadeBlendsFromThePoseAtTheCall) {
    AddRaise();
    AddClip({"Hold", 1, WrapMode::loop, {Track("Body/ArmL", "localPosition", {{0, {0, 3, 0}}})}, {}});
    ClipPlayer& player = AddPlayer({"Raise", "Hold"});
    player.Play("Raise");
    Run(0.5f);
    ASSERT_NEAR(ArmHeight(), 1, 1e-4);
    player.CrossFade("Hold", 0.2f);
    EXPECT_FALSE(player.IsPlaying("Raise"));
    Run(0.1f);
    EXPECT_NEAR(ArmHeight(), 2, 1e-4);
    Run(0.1f);
    EXPECT_NEAR(ArmHeight(), 3, 1e-4);
}

TEST_F(ClipPlayerTest, ADestroyedTargetIsSkippedUntilTheClipStartsAgain) {
    AddClip({"Wave",
             1,
             WrapMode::loop,
             {Track("Body/ArmL", "localPosition.y", {{0, {0, 0, 0}}, {1, {2, 0, 0}}}),
              Track("Body", "localScale", {{0, {1, 1, 1}}, {1, {3, 3, 3}}})},
             {}});
    ClipPlayer& player = AddPlayer({"Wave"});
    player.Play("Wave");
    Run(0.2f);
    GameObject::Destroy(&arm);
    // The other track of the clip must carry on without the arm: at 0.5 s the body's scale is
    // halfway from 1 to 3.
    Run(0.3f);
    EXPECT_NEAR(body.transform().localScale().y, 2, 1e-4);
    GameObject& newArm = GameObject::Create("ArmL", &body.transform());
    // Stop() is needed because Play() on a clip that is already playing just goes on, and targets
    // are looked up again only when the clip starts.
    player.Stop();
    player.Play("Wave");
    Run(0.3f);
    // Reads the new arm directly; ArmHeight() would use the fixture's reference to the destroyed
    // one.
    EXPECT_NEAR(newArm.transform().localPosition().y, 0.6f, 1e-4);
}

TEST_F(ClipPlayerTest, UnknownClipsAreClearErrors) {
    // The capture has to exist before AddPlayer, because the first two messages are logged while
    // the object becomes active.
    LogCapture log;
    ClipPlayer& player = AddPlayer({"Ghost"});
    EXPECT_TRUE(log.Contains("anim/clips/Ghost.json: cannot be read"));
    EXPECT_TRUE(log.Contains("ClipPlayer on 'Hero': clip 'Ghost' is missing or broken"));
    EXPECT_FALSE(player.Play("Ghost"));
    EXPECT_TRUE(log.Contains("ClipPlayer on 'Hero' has no clip 'Ghost'"));
    EXPECT_EQ(player.State("Ghost"), nullptr);
}

// No EventCounter is added, so neither event has a handler. "Footstep" is excused by the settings
// file and must stay silent. "Step" is passed twice in 2.1 s, at 0.5 and 1.5, and must still be
// logged once.
TEST_F(ClipPlayerTest, AnEventNoBehaviourHandlesIsAnErrorOnceUnlessListed) {
    const std::filesystem::path previousRoot = Assets::Root();
    test::TempDirectory assets;
    std::filesystem::create_directories(assets.Path() / "settings");
    test::WriteFile(assets.Path() / UnreceivedCalls::kSettingsFile,
                    R"({"allowed": [{"object": "Hero", "operation": "Footstep", "reason": "no sound yet"}]})");
    Assets::SetRoot(assets.Path());
    AddRaise(WrapMode::loop, {{0.2f, "Footstep"}, {0.5f, "Step"}});
    ClipPlayer& player = AddPlayer({"Raise"});
    LogCapture log;
    player.Play("Raise");
    Run(2.1f);
    // The asset root is static, so it is put back before the temporary directory goes out of
    // scope; otherwise later tests would inherit a root that belongs to this one.
    Assets::SetRoot(previousRoot);
    const std::string error = "error: clip 'Raise' on 'Hero': no behaviour handles event 'Step'";
    EXPECT_TRUE(log.Contains(error)) << log.Text();
    // The first and the last match being the same position means that the error occurs exactly
    // once.
    EXPECT_EQ(log.Text().find(error), log.Text().rfind(error));
    EXPECT_FALSE(log.Contains("Footstep")) << log.Text();
}

}  // namespace
}  // namespace qv
