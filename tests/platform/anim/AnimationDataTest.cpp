/*
 * Checks that clip and controller JSON is refused with an exact message when it is faulty, that
 * clip files are loaded once, that scene JSON fills component fields, and that a dialog's animator
 * opens and closes it. The two broken-input suites share one row type and compare the whole error
 * text, so rewording a message means changing its row. The later tests read real asset files and
 * therefore set the asset root before anything looks up a clip or controller. Clips sit in a
 * static library, which the fixture's destructor clears between tests.
 */
#include <nlohmann/json.hpp>

#include "AnimationFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipData.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/ControllerData.h"
#include "platform/device/Log.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"

namespace qv {
namespace {

using testing::AnimationTest;
using testing::EventCounter;
using testing::FadingWidget;
using testing::Track;

// One faulty JSON text and the error it must give. The message is only the tail: each test puts
// the file path and the clip or controller name in front of it.
struct BrokenCase {
    const char* description;
    const char* json;
    const char* message;
};

class BrokenClip : public AnimationTest, public ::testing::WithParamInterface<BrokenCase> {};

// Compares the first error as a whole string, so the fault in the row has to be reported before
// any that follows from it. The ASSERT must stay ahead of errors[0], which would index an empty
// vector if Build failed silently.
TEST_P(BrokenClip, IsAClearErrorNamingFileClipTrackAndKey) {
    std::vector<std::string> errors;
    EXPECT_FALSE(ClipData::Build(nlohmann::json::parse(GetParam().json), "anim/clips/Bad.json", "Bad", errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], std::string("anim/clips/Bad.json: clip 'Bad': ") + GetParam().message);
}

// Tracks, keys and events are numbered from 0: with key times 0.5 and 0.2 it is key 1 that is
// blamed. A track without a target shows as "" in the message. Faults of the clip itself, such as
// an unknown field or wrap mode, have no track part.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenClip,
    ::testing::Values(
        BrokenCase{
            "unknown property",
            R"({"tracks": [{"target": "Body", "property": "localPositon", "keys": [{"time": 0, "value": [0, 0, 0]}]}]})",
            "track 0 (\"Body\" localPositon): unknown property 'localPositon'"},
        BrokenCase{"one axis of a rotation",
                   R"({"tracks": [{"property": "localEulerAngles.y", "keys": [{"time": 0, "value": 0}]}]})",
                   "track 0 (\"\" localEulerAngles.y): unknown property 'localEulerAngles.y'"},
        BrokenCase{"a number for a vector",
                   R"({"tracks": [{"target": "Body", "property": "localScale", "keys": [{"time": 0, "value": 1}]}]})",
                   "track 0 (\"Body\" localScale): key 0: 'value': expected three numbers [x, y, z], got a number"},
        BrokenCase{"a vector for a float",
                   R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": [1, 1, 1]}]}]})",
                   "track 0 (\"\" alpha): key 0: 'value': expected a number, got an array"},
        BrokenCase{"a key without a time", R"({"tracks": [{"property": "alpha", "keys": [{"value": 1}]}]})",
                   "track 0 (\"\" alpha): key 0: 'time' is missing"},
        BrokenCase{
            "keys out of order",
            R"({"tracks": [{"property": "alpha", "keys": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}]})",
            "track 0 (\"\" alpha): key 1: time 0.2 does not come after the previous 0.5"},
        BrokenCase{"a key beyond the length",
                   R"({"length": 0.1, "tracks": [{"property": "alpha", "keys": [{"time": 0.2, "value": 1}]}]})",
                   "track 0 (\"\" alpha): key 0: time 0.2 is beyond the clip's length 0.1"},
        BrokenCase{"a track without keys", R"({"tracks": [{"property": "alpha", "keys": []}]})",
                   "track 0 (\"\" alpha): has no keys"},
        BrokenCase{"an unknown clip field", R"({"lenght": 1})", "unknown field 'lenght'"},
        BrokenCase{"an unknown wrap mode", R"({"wrapMode": "pingpong"})",
                   "'wrapMode': expected \"once\" or \"loop\", got \"pingpong\""},
        BrokenCase{"an event without an operation", R"({"events": [{"time": 0}]})",
                   "event 0: 'operation' is missing"}));

// Reuses the clip suite's row type; here the prefix names a controller instead of a clip.
class BrokenController : public AnimationTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenController, IsAClearErrorNamingFileControllerAndPlace) {
    // Puts the clip "Raise" in the library for the row whose state uses it, so that the bad
    // transition is the fault found there. "Ghost" is left out on purpose, for the missing-clip
    // row.
    AddRaise();
    std::vector<std::string> errors;
    EXPECT_FALSE(
        ControllerData::Build(nlohmann::json::parse(GetParam().json), "anim/controllers/Bad.json", "Bad", errors));
    ASSERT_FALSE(errors.empty());
    // Looks at the last error, unlike the clip suite, so other errors may stand before the one in
    // the row.
    EXPECT_EQ(errors.back(), std::string("anim/controllers/Bad.json: controller 'Bad': ") + GetParam().message);
}

// "*" as the source stands for any state. Such a transition needs a trigger, while one from a
// named state may have a trigger, an exit time or both; the last row has neither and gets the
// other message.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenController,
    ::testing::Values(
        BrokenCase{"no states", R"({"states": []})", "'states': needs at least one state"},
        BrokenCase{"a missing clip", R"({"states": [{"name": "Up", "clip": "Ghost"}]})",
                   "state 'Up': clip 'Ghost' is missing or broken"},
        BrokenCase{"a state listed twice", R"({"states": [{"name": "Up"}, {"name": "Up"}]})",
                   "state 'Up': is listed twice"},
        BrokenCase{"an unknown default state", R"({"states": [{"name": "Up"}], "defaultState": "Down"})",
                   "'defaultState': no state 'Down'"},
        BrokenCase{
            "a transition to an unknown state",
            R"({"states": [{"name": "Up", "clip": "Raise"}], "transitions": [{"from": "Up", "to": "Dwn", "exitTime": 1}]})",
            "transition 0: 'to': no state 'Dwn'"},
        BrokenCase{"an any-state transition without a trigger",
                   R"({"states": [{"name": "Up"}], "transitions": [{"from": "*", "to": "Up"}]})",
                   "transition 0: a transition from any state needs a trigger and no exit time"},
        BrokenCase{"a transition with no condition",
                   R"({"states": [{"name": "Up"}], "transitions": [{"from": "Up", "to": "Up"}]})",
                   "transition 0: needs a trigger, an exit time or both"}));

// Comparing pointers shows that the second lookup returns the same clip object and not a second
// load with equal content. A failed lookup is remembered as well: asking for "Ghost" twice must
// leave one line in the log.
TEST_F(AnimationTest, AClipFileIsLoadedOnceAndAMissingOneIsLoggedOnce) {
    Assets::SetRoot(QV_TEST_ASSETS);
    const auto open = AnimationLibrary::Clip("DialogOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(AnimationLibrary::Clip("DialogOpen"), open);
    EXPECT_FLOAT_EQ(open->length, 0.2f);
    LogCapture log;
    EXPECT_EQ(AnimationLibrary::Clip("Ghost"), nullptr);
    EXPECT_EQ(AnimationLibrary::Clip("Ghost"), nullptr);
    const std::string& text = log.Text();
    const std::size_t first = text.find("Ghost.json: cannot be read");
    EXPECT_NE(first, std::string::npos);
    // Searches on from just behind the first hit. Had there been no hit, npos + 1 wraps to 0 and
    // the whole text is searched, so this line stays well defined after the failed EXPECT above
    // it.
    EXPECT_EQ(text.find("Ghost.json: cannot be read", first + 1), std::string::npos) << text;
    // A name with path parts is turned down as a name, with its own message, instead of being
    // reported as a file that cannot be read.
    EXPECT_EQ(AnimationLibrary::Clip("../scenes/Main"), nullptr);
    EXPECT_TRUE(log.Contains("clip name '../scenes/Main' is not a file name"));
}

TEST_F(AnimationTest, ScenesDeclarePlayersAndAnimatorsByTheirFields) {
    Assets::SetRoot(QV_TEST_ASSETS);
    const auto scene = nlohmann::json::parse(R"({"objects": [{"name": "Box", "components": [
        {"type": "ClipPlayer", "clips": ["DialogOpen"], "defaultClip": "DialogOpen", "playAutomatically": false},
        {"type": "Animator", "controller": "Dialog", "speed": 2, "unscaledTime": true}]}]})");
    std::vector<std::string> errors;
    // The streamed errors[0] is evaluated only when the assertion fails, so an empty vector does
    // no harm on success. The ASSERT also guards the lookups below, which dereference their
    // results unchecked.
    ASSERT_TRUE(SceneData::BuildScene(engine.activeScene(), scene, "scenes/Box.json", errors)) << errors[0];
    GameObject& box = *engine.activeScene().FindByPath("Box");
    const ClipPlayer& player = *box.GetComponent<ClipPlayer>();
    EXPECT_EQ(player.clips, std::vector<std::string>{"DialogOpen"});
    // A default clip is named, yet nothing plays, because playAutomatically is false.
    EXPECT_FALSE(player.IsPlaying());
    const Animator& animator = *box.GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator.speed, 2);
    EXPECT_TRUE(animator.unscaledTime);
    // No trigger has been set and no frame has run, so this is the state the controller starts in.
    EXPECT_TRUE(animator.IsInState("Hidden"));
}

// The game's dialog: shown, "TriOpen" grows and fades it in over 0.2 s; "TriClose" reverses that and
// its last event hides it. It runs on real time, so it works over the paused game.
class DialogAnimation : public AnimationTest {
protected:
    // The object is made inactive before its components are added, so controller and unscaledTime
    // are already set when Open() activates it. EventCounter is needed for its DeactiveBox
    // operation, which switches the object off. With timeScale at 0, scaled time stands still and
    // only an animator on unscaled time can move.
    DialogAnimation() : dialog(GameObject::Create("Dialog")) {
        Assets::SetRoot(QV_TEST_ASSETS);
        dialog.SetActive(false);
        widget = &dialog.AddComponent<FadingWidget>();
        dialog.AddComponent<EventCounter>();
        animator = &dialog.AddComponent<Animator>();
        animator->controller = "Dialog";
        animator->unscaledTime = true;
        Time::timeScale = 0;
    }
    // Activation has to come before the trigger: a trigger set while the object is inactive is not
    // kept, as the stray-close test below shows.
    void Open() {
        dialog.SetActive(true);
        animator->SetTrigger("TriOpen");
    }
    void ExpectLook(float scale, float alpha) const {
        EXPECT_NEAR(dialog.transform().localScale().x, scale, 1e-4);
        EXPECT_NEAR(widget->alpha, alpha, 1e-4);
    }

    GameObject& dialog;
    FadingWidget* widget = nullptr;
    Animator* animator = nullptr;
};

// Follows one full cycle and the start of a second. Run(0.1f) is five frames of 0.02 s, half of
// the 0.2 s fade, so scale is midway between 0.8 and 1 and alpha is 0.5. Closing passes the same
// midpoint and, 0.1 s later, switches the object off. The second Open() must reach the midpoint
// again after 0.1 s, which proves that the animator started afresh and did not stay in "Closing".
TEST_F(DialogAnimation, OpensAndClosesItselfWhilePaused) {
    Open();
    Run(0.1f);
    EXPECT_TRUE(animator->IsInState("Open"));
    ExpectLook(0.9f, 0.5f);
    // Runs well past the end of the clip to show that the last pose is held.
    Run(0.5f);
    ExpectLook(1, 1);
    animator->SetTrigger("TriClose");
    Run(0.1f);
    EXPECT_TRUE(animator->IsInState("Closing"));
    ExpectLook(0.9f, 0.5f);
    Run(0.1f);
    EXPECT_FALSE(dialog.activeSelf());
    ExpectLook(0.8f, 0);
    Open();
    Run(0.1f);
    ExpectLook(0.9f, 0.5f);
}

// The close trigger is set while the object is still inactive. The 0.5 s run leaves room for an
// opening and a whole closing of 0.2 s each, so a trigger kept from before would show up as a
// hidden dialog.
TEST_F(DialogAnimation, AStrayCloseWhileHiddenDoesNotCloseItOnceOpened) {
    animator->SetTrigger("TriClose");
    Open();
    Run(0.5f);
    EXPECT_TRUE(animator->IsInState("Open"));
    ExpectLook(1, 1);
}

}  // namespace
}  // namespace qv
