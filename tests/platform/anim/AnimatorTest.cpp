/*
 * Drives an Animator through a small door controller and checks the state it is in, how far the
 * hero has slid and how often the clip's event fired. The fixture registers the clip and
 * controller in code, then attaches the components to an inactive hero and switches it on. The
 * tests set triggers or fields and tick the engine before looking at the result, because
 * transitions are taken during a tick. Elapsed seconds convert directly into the hero's x, so one
 * number shows whether the clock ran correctly.
 */
#include <nlohmann/json.hpp>

#include "AnimationFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerData.h"
#include "platform/device/Log.h"
#include "platform/loop/Time.h"

namespace qv {
namespace {

using testing::AnimationTest;
using testing::EventCounter;
using testing::Track;

// A door: Idle, then Opening (0.2 s sliding x from 0 to 1, "Step" at its end) on TriOpen, which ends in
// Open; TriReset goes back to Idle from anywhere.
constexpr const char* kDoor = R"({
    "defaultState": "Idle",
    "states": [{"name": "Idle"}, {"name": "Opening", "clip": "Slide"}, {"name": "Open"}],
    "transitions": [{"from": "Idle", "to": "Opening", "trigger": "TriOpen"},
                    {"from": "Opening", "to": "Open", "exitTime": 1},
                    {"from": "*", "to": "Idle", "trigger": "TriReset"}]})";

class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        AddClip({"Slide",
                 0.2f,
                 WrapMode::once,
                 {Track("", "localPosition.x", {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}})},
                 {{0.2f, "Step"}}});
        std::vector<std::string> errors;
        // The result is tested before it is dereferenced, so a controller that fails to build
        // gives a failed expectation instead of an invalid access.
        auto door = ControllerData::Build(nlohmann::json::parse(kDoor), "test", "Door", errors);
        EXPECT_TRUE(door && AnimationLibrary::AddController(std::move(*door), errors));
        // Enabling the Animator starts its default state, so the controller name has to be set
        // first. That is why the hero is off while its components are added.
        hero.SetActive(false);
        counter = &hero.AddComponent<EventCounter>();
        animator = &hero.AddComponent<Animator>();
        animator->controller = "Door";
        hero.SetActive(true);
    }
    // The clip moves x evenly from 0 to 1 in 0.2 s, so 0.1 s of playback reads 0.5.
    float Slide() const { return hero.transform().localPosition().x; }

    EventCounter* counter = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerStartsItsStateWhoseEndLeadsIntoTheNext) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("TriOpen");
    Run(0.02f);
    EXPECT_TRUE(animator->IsInState("Opening"));
    Run(0.16f);
    EXPECT_EQ(animator->currentState(), "Opening");
    // The tick that takes the trigger already advances the clip: 0.02 + 0.16 = 0.18 s, and 0.18 /
    // 0.2 = 0.9.
    EXPECT_NEAR(Slide(), 0.9f, 1e-4);
    // This tick reaches 0.2 s, where the exit time of 1 is met. The same tick writes the final
    // pose, fires "Step" and moves on to Open.
    Run(0.02f);
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_NEAR(Slide(), 1, 1e-4) << "the state's last pose is written as it ends";
    EXPECT_EQ(counter->steps, 1);
    Run(0.5f);
    EXPECT_EQ(counter->steps, 1);
}

TEST_F(AnimatorTest, ResetTriggerPreventsTheTransition) {
    animator->SetTrigger("TriOpen");
    animator->ResetTrigger("TriOpen");
    // No tick ran between setting and resetting, so the trigger is gone before a transition can
    // use it.
    Run(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(Slide(), 0);
}

TEST_F(AnimatorTest, AnAnyStateTransitionLeavesEveryStateAndTriggersAreUsedUp) {
    animator->SetTrigger("TriOpen");
    // Stops halfway through Opening, so the reset has to interrupt a running clip.
    Run(0.1f);
    animator->SetTrigger("TriReset");
    Run(0.02f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    Run(0.5f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "TriOpen was used by the first transition";
    // Play enters Open without a transition, so the second reset leaves from a state that has no
    // clip.
    ASSERT_TRUE(animator->Play("Open"));
    animator->SetTrigger("TriReset");
    Run(0.02f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, TriggersSetWhileOffAreKeptAndEnablingStartsTheDefaultState) {
    // Leaves the default state first; otherwise the Idle check below could not tell a restart from
    // a resumed state.
    animator->Play("Open");
    animator->SetTrigger("TriReset");
    hero.SetActive(false);  // forgets TriReset
    animator->SetTrigger("TriOpen");
    hero.SetActive(true);
    // No tick has run since activation, so enabling itself enters Idle, while TriOpen waits for
    // the next tick.
    EXPECT_TRUE(animator->IsInState("Idle"));
    Run(0.02f);
    EXPECT_TRUE(animator->IsInState("Opening"));
}

// seconds is the engine time passed to Run, before any scaling; state and slide are what is
// expected afterwards.
struct ClockCase {
    const char* description;
    float timeScale;
    bool unscaledTime;
    float speed;
    float seconds;
    const char* state;
    float slide;
};

class AnimatorClock : public AnimatorTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClock, AdvancesByItsOwnClock) {
    const ClockCase& clock = GetParam();
    Time::timeScale = clock.timeScale;
    animator->unscaledTime = clock.unscaledTime;
    animator->speed = clock.speed;
    // The trigger is taken even when the clock stands still: the "paused, scaled" row ends in
    // Opening with x still 0.
    animator->SetTrigger("TriOpen");
    Run(clock.seconds);
    EXPECT_EQ(animator->currentState(), clock.state);
    EXPECT_NEAR(Slide(), clock.slide, 1e-4);
}

// Speed 2 turns 0.1 s into 0.2 s of clip, which finishes it. In the slow motion row, unscaled time
// counts the 0.1 s in full and gives 0.5; scaled time would give 0.25.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorClock,
                         ::testing::Values(ClockCase{"scaled", 1, false, 1, 0.1f, "Opening", 0.5f},
                                           ClockCase{"speed 2", 1, false, 2, 0.1f, "Open", 1},
                                           ClockCase{"paused, scaled", 0, false, 1, 0.3f, "Opening", 0},
                                           ClockCase{"paused, unscaled", 0, true, 1, 0.3f, "Open", 1},
                                           ClockCase{"slow motion, unscaled", 0.5f, true, 1, 0.1f, "Opening", 0.5f}));

TEST_F(AnimatorTest, UnknownControllersStatesAndTriggersAreClearErrors) {
    LogCapture log;
    EXPECT_FALSE(animator->Play("Ajar"));
    EXPECT_TRUE(log.Contains("Animator on 'Hero' has no state 'Ajar'"));
    animator->SetTrigger("TriSlam");
    EXPECT_TRUE(log.Contains("Animator on 'Hero' has no trigger 'TriSlam'"));
    animator->controller = "Gate";
    Run(0.02f);
    EXPECT_TRUE(log.Contains("anim/controllers/Gate.json: cannot be read"));
    EXPECT_TRUE(log.Contains("Animator on 'Hero': controller 'Gate' is missing or broken"));
    // With a controller that cannot be loaded the Animator is not even in the state it held
    // before.
    EXPECT_FALSE(animator->IsInState("Idle"));
}

}  // namespace
}  // namespace qv
