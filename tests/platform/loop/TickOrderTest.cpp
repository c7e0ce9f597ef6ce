/*
 * Fixes the order in which one engine tick runs its stages and how time and destruction behave
 * across ticks. Behaviours and a system write to a shared journal as they are called, and each
 * test clears it just before the part it wants to compare. Frame lengths are passed to Tick by
 * hand, so the number of fixed steps can be worked out exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "support/Recorder.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::RecorderBehaviour;

// Schedules a delayed call and a routine from its first Update, so both land in the tick's journal.
class Scheduler final : public Behaviour {
    QV_COMPONENT(Scheduler)

public:
    const OperationTable& Operations() const override {
        // Maps operation names to member functions, which is how Invoke finds Due from its name.
        // It is static, so it is built once for all instances.
        static const OperationTable table = OperationTable::Of<Scheduler>({{"Due", &Scheduler::Due}});
        return table;
    }
    void Start() override {
        // Start runs in the first tick. The second tick's 0.02 s carries the call past its 0.01 s
        // delay and also resumes the routine, so both land in the tick that is compared.
        Invoke("Due", 0.01f);
        StartCoroutine(Resume());
    }
    void Due() { Journal().push_back("delayed call"); }
    Routine Resume() {
        co_await NextFrame();
        Journal().push_back("routine");
    }
};

TEST(TickOrder, HooksSystemsRoutinesAndDelayedCallsRunInTheContractOrder) {
    Engine engine;
    testing::RecorderSystem system;
    engine.AddSystem(system);
    Journal().clear();
    GameObject& object = GameObject::Create("Recorder");
    object.AddComponent<RecorderBehaviour>();
    object.AddComponent<Scheduler>();
    engine.Tick(0.02f);
    // Removes the first tick's one-time lines, such as Awake and Start, leaving one ordinary frame
    // to compare.
    Journal().clear();

    engine.Tick(0.02f);

    // There is a single fixed step because the frame is exactly as long as one step.
    EXPECT_THAT(Journal(), ElementsAre("system.BeginFrame", "r.FixedUpdate", "system.FixedStep", "r.Update", "routine",
                                       "delayed call", "r.LateUpdate", "system.Animate", "system.Render"));
}

TEST(TickOrder, FirstFrameAwakensEnablesAndStartsBeforeTheFirstUpdate) {
    Engine engine;
    Journal().clear();
    GameObject::Create("Recorder").AddComponent<RecorderBehaviour>();
    engine.Tick(0.02f);
    EXPECT_THAT(Journal(),
                ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
}

TEST(TickOrder, FixedStepsFollowScaledTimeAndFreezeAtTimeScaleZero) {
    Engine engine;
    Journal().clear();
    GameObject::Create("Recorder").AddComponent<RecorderBehaviour>();
    auto fixedSteps = [] { return std::count(Journal().begin(), Journal().end(), "r.FixedUpdate"); };

    for (int frame = 0; frame < 150; ++frame) engine.Tick(0.02f);
    EXPECT_EQ(fixedSteps(), 150);
    EXPECT_FLOAT_EQ(Time::time, 3.0f);

    Journal().clear();
    engine.Tick(0.05f);  // two and a half steps: two now, the half carried over
    // Together with the 0.01 s carried over, this frame completes the third step. Dropping the
    // remainder would leave the count at 2.
    engine.Tick(0.01f);
    EXPECT_EQ(fixedSteps(), 3);

    Journal().clear();
    Time::timeScale = 0;
    for (int frame = 0; frame < 10; ++frame) engine.Tick(0.02f);
    EXPECT_EQ(fixedSteps(), 0);
    // 3.0 plus the 0.06 s of the two uneven frames. The ten frozen frames add their 0.2 s to the
    // unscaled clock only, giving 3.26.
    EXPECT_FLOAT_EQ(Time::time, 3.06f);
    EXPECT_NEAR(Time::unscaledTime, 3.26f, 1e-4);
}

TEST(TickOrder, DestroyTakesEffectAtTheEndOfTheFrame) {
    Engine engine;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.AddComponent<RecorderBehaviour>().tag = "child";
    engine.Tick(0.02f);
    Journal().clear();

    GameObject::Destroy(&child);
    // The child is now due for destruction twice, by itself and through its parent. The single
    // OnDisable counted at the end shows it is torn down only once.
    GameObject::Destroy(&parent);
    EXPECT_EQ(parent.transform().childCount(), 1);  // still there for the rest of the frame
    engine.Tick(0.02f);

    EXPECT_TRUE(engine.activeScene().roots().empty());
    // OnDestroy is the last hook to run, after the frame's own updates and OnDisable.
    EXPECT_EQ(Journal().back(), "child.OnDestroy");
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "child.OnDisable"), 1);
}

}  // namespace
}  // namespace qv
