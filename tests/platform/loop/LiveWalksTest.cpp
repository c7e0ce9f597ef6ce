/*
 * Checks which behaviours the engine visits in a tick when objects are switched on, off, restarted
 * or destroyed, including in the middle of the walk itself. Recorders and the Switcher write a
 * line to a shared journal from their hooks, and the tests compare that journal with the expected
 * order. Registration order decides the outcome: a change made during the walk affects behaviours
 * still ahead, while those already passed wait for the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "support/Recorder.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::RecorderBehaviour;

// Runs what it is given from its Update, between the behaviours registered before and after it.
class Switcher final : public Behaviour {
    QV_COMPONENT(Switcher)

public:
    std::function<void()> onUpdate;
    void Update() override {
        // Written before the callback runs, so the journal shows the switch ahead of whatever it
        // causes.
        Journal().push_back("switch.Update");
        if (onUpdate) onUpdate();
    }
};

// Keeps only the Update lines, in their order. Switching objects also logs hooks such as OnEnable,
// which would blur a comparison about who was visited.
std::vector<std::string> UpdatesOf(const std::vector<std::string>& journal) {
    std::vector<std::string> updates;
    for (const std::string& entry : journal) {
        if (entry.ends_with(".Update")) updates.push_back(entry);
    }
    return updates;
}

RecorderBehaviour& Recorder(const char* tag) {
    RecorderBehaviour& recorder = GameObject::Create(tag).AddComponent<RecorderBehaviour>();
    recorder.tag = tag;
    return recorder;
}

TEST(LiveWalks, ASwitchDuringAWalkIsSeenWhereTheRegistrationOrderPutsIt) {
    struct Case {
        const char* what;
        // Whether each object is active when the tick under test begins.
        bool earlyShownFirst, lateShownFirst;
        std::function<void(GameObject& early, GameObject& late)> switching;
        std::vector<std::string> updates;
    };
    const Case cases[] = {
        {"a later one switched off is not visited",
         true,
         true,
         [](GameObject&, GameObject& late) { late.SetActive(false); },
         {"early.Update", "switch.Update"}},
        {"a later one switched on is visited",
         true,
         false,
         [](GameObject&, GameObject& late) { late.SetActive(true); },
         {"early.Update", "switch.Update", "late.Update"}},
        {"an earlier one switched on waits for the next frame",
         false,
         true,
         [](GameObject& early, GameObject&) { early.SetActive(true); },
         {"switch.Update", "late.Update"}},
        {"one switched off and on again is visited once",
         true,
         true,
         [](GameObject& early, GameObject& late) {
             // The early one has already had its turn and must not get another; the late one is
             // still ahead and must be neither lost nor visited twice.
             early.SetActive(false);
             late.SetActive(false);
             late.SetActive(true);
             early.SetActive(true);
         },
         {"early.Update", "switch.Update", "late.Update"}},
        {"a later one restarted waits for its Start",
         true,
         true,
         [](GameObject&, GameObject& late) { Engine::Current().Restart(late); },
         {"early.Update", "switch.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        // The order of these three creations is the registration order, which puts the switcher
        // between the other two.
        GameObject& early = Recorder("early").gameObject();
        Switcher& switcher = GameObject::Create("switch").AddComponent<Switcher>();
        GameObject& late = Recorder("late").gameObject();
        // Gets every Start out of the way while all are active. Otherwise a late object switched
        // on during the walk would still be waiting for its Start and would not be visited.
        engine.Tick(0.02f);
        early.SetActive(c.earlyShownFirst);
        late.SetActive(c.lateShownFirst);
        switcher.onUpdate = [&] {
            c.switching(early, late);
            switcher.onUpdate = nullptr;
        };
        // Drops the lines from the first tick and from setting up the case, as the journal is
        // shared.
        Journal().clear();

        engine.Tick(0.02f);

        EXPECT_EQ(UpdatesOf(Journal()), c.updates);
    }
}

TEST(LiveWalks, PooledBehavioursAreWalkedOnlyWhileShownAndStartInRegistrationOrder) {
    Engine engine;
    GameObject& first = Recorder("first").gameObject();
    GameObject& second = Recorder("second").gameObject();
    GameObject& third = Recorder("third").gameObject();
    // Switched off before any tick, so none of the three has started yet.
    for (GameObject* pooled : {&first, &second, &third}) pooled->SetActive(false);
    Journal().clear();

    engine.Tick(0.02f);
    EXPECT_THAT(Journal(), IsEmpty());
    // Hidden behaviours stay registered, hence the 3 below, but count neither as live nor as
    // waiting for a Start.
    EXPECT_EQ(engine.liveBehaviourCount(), 0u);
    EXPECT_EQ(engine.unstartedLiveBehaviourCount(), 0u);
    EXPECT_EQ(engine.behaviourCount(), 3u);

    // Shown in the reverse of their registration order, so the check on the Start lines can tell
    // that registration decides and not the order of activation.
    third.SetActive(true);
    first.SetActive(true);
    EXPECT_EQ(engine.unstartedLiveBehaviourCount(), 2u);
    engine.Tick(0.02f);
    EXPECT_THAT(UpdatesOf(Journal()), ElementsAre("first.Update", "third.Update"));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "first.Start"), 1);
    EXPECT_LT(std::find(Journal().begin(), Journal().end(), "first.Start"),
              std::find(Journal().begin(), Journal().end(), "third.Start"));
    EXPECT_EQ(engine.liveBehaviourCount(), 2u);
    EXPECT_EQ(engine.unstartedLiveBehaviourCount(), 0u);

    // Unlike a Restart, switching off and on keeps the behaviour started.
    first.SetActive(false);
    first.SetActive(true);
    Journal().clear();
    engine.Tick(0.02f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "first.Start"), 0);  // Start runs once

    GameObject::Destroy(&third);
    // The tick carries out the pending destruction. Of the two live behaviours only the first is
    // left; the second was never shown again.
    engine.Tick(0.02f);
    EXPECT_EQ(engine.liveBehaviourCount(), 1u);
}

TEST(LiveWalks, ABehaviourDisabledBeforeItsStartStartsWhenEnabledAgain) {
    Engine engine;
    RecorderBehaviour& recorder = Recorder("r");
    // Switches off the behaviour itself while its object stays active, and does so before the
    // first tick could start it.
    recorder.SetEnabled(false);
    Journal().clear();
    engine.Tick(0.02f);
    EXPECT_THAT(Journal(), IsEmpty());

    recorder.SetEnabled(true);
    engine.Tick(0.02f);
    // Start was put off, not skipped, and comes after OnEnable. Awake is absent because it ran
    // before the journal was cleared.
    EXPECT_THAT(Journal(), ElementsAre("r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
}

}  // namespace
}  // namespace qv
