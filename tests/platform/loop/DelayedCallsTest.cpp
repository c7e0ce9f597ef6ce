/*
 * Checks calls scheduled by name on a behaviour: when they fire, how they repeat, and what cancels
 * them. The fixture owns an engine and one recorder whose Ping operation counts its runs; a test
 * schedules calls, moves the engine on in 0.02 s ticks through RunSeconds and reads the count. No
 * real time passes, so delays are exact to the frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "support/Recorder.h"

namespace qv {
namespace {

using testing::RecorderBehaviour;

class DelayedCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = &GameObject::Create("Caller");
        recorder = &object->AddComponent<RecorderBehaviour>();
        // One tick gets the recorder through its Start, so tests begin with a running behaviour.
        engine.Tick(0.02f);
    }
    void RunSeconds(float seconds) {
        // Rounding matters because the float quotient can land just under a whole number, and
        // plain truncation would then lose a frame. 0.98 s gives 49 ticks.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / 0.02f)); ++frame) engine.Tick(0.02f);
    }

    Engine engine;
    GameObject* object = nullptr;
    RecorderBehaviour* recorder = nullptr;
};

TEST_F(DelayedCallsTest, FiresOnceAfterItsDelay) {
    recorder->Invoke("Ping", 1.0f);
    RunSeconds(0.98f);
    EXPECT_EQ(recorder->pings, 0);
    EXPECT_TRUE(recorder->IsInvoking("Ping"));
    // The 50th tick brings the total to the full second.
    RunSeconds(0.02f);
    EXPECT_EQ(recorder->pings, 1);
    EXPECT_FALSE(recorder->IsInvoking("Ping"));
    RunSeconds(2);
    EXPECT_EQ(recorder->pings, 1);
}

TEST_F(DelayedCallsTest, TimeScaleZeroFreezesAndOneResumes) {
    recorder->Invoke("Ping", 0.5f);
    Time::timeScale = 0;
    // 250 ticks pass without using up any of the half second, so the whole delay is still to run
    // afterwards.
    RunSeconds(5);
    EXPECT_EQ(recorder->pings, 0);
    Time::timeScale = 1;
    RunSeconds(0.5f);
    EXPECT_EQ(recorder->pings, 1);
}

TEST_F(DelayedCallsTest, RepeatsAtItsRateUntilCancelledByName) {
    recorder->InvokeRepeating("Ping", 0.2f, 1.0f);
    RunSeconds(3.2f);
    EXPECT_EQ(recorder->pings, 4);  // at 0.2, 1.2, 2.2 and 3.2
    recorder->CancelInvoke("Ping");
    RunSeconds(3);
    EXPECT_EQ(recorder->pings, 4);
}

TEST_F(DelayedCallsTest, CancelAllLeavesOtherBehavioursCalls) {
    RecorderBehaviour& other = GameObject::Create("Other").AddComponent<RecorderBehaviour>();
    recorder->Invoke("Ping", 0.1f);
    // A one-off and a repeating call share a name and an owner, and CancelInvoke without a name
    // must remove both. The other behaviour uses the same name, which shows that cancelling goes
    // by owner.
    recorder->InvokeRepeating("Ping", 0.1f, 0.1f);
    other.Invoke("Ping", 0.1f);
    recorder->CancelInvoke();
    EXPECT_FALSE(recorder->IsInvoking());
    RunSeconds(1);
    EXPECT_EQ(recorder->pings, 0);
    EXPECT_EQ(other.pings, 1);
}

TEST_F(DelayedCallsTest, DeactivatingTheObjectCancelsItsCalls) {
    recorder->Invoke("Ping", 0.1f);
    object->SetActive(false);
    EXPECT_FALSE(recorder->IsInvoking("Ping"));
    // Switching the object back on must not revive the cancelled call.
    object->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(recorder->pings, 0);
}

TEST_F(DelayedCallsTest, DeactivatingAParentCancelsItsChildrensCalls) {
    GameObject& child = GameObject::Create("Child", &object->transform());
    RecorderBehaviour& childRecorder = child.AddComponent<RecorderBehaviour>();
    childRecorder.Invoke("Ping", 0.1f);
    // The child's own switch is never touched; it goes inactive only through its parent, and that
    // has to cancel its calls too.
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(childRecorder.pings, 0);
}

TEST_F(DelayedCallsTest, AnUnknownOperationIsAnErrorAndNothingIsScheduled) {
    LogCapture log;
    recorder->Invoke("Pong", 0.1f);
    EXPECT_TRUE(log.Contains("error: RecorderBehaviour has no operation 'Pong' (called by name on 'Caller')"));
    EXPECT_FALSE(recorder->IsInvoking());
    object->SetActive(false);  // an inactive object's call is dropped, but a wrong name is still wrong
    // The name must be checked before the active state, or the mistake would go unreported here.
    recorder->InvokeRepeating("Pang", 0.1f, 1);
    EXPECT_TRUE(log.Contains("RecorderBehaviour has no operation 'Pang'"));
}

TEST_F(DelayedCallsTest, DestroyedOwnerNeverRuns) {
    recorder->Invoke("Ping", 0.1f);
    // Destruction happens at the end of a frame, so the first of these 50 ticks removes the
    // object, well before the call is due at 0.1 s.
    GameObject::Destroy(object);
    RunSeconds(1);  // would be a use after free under the sanitizer if the call survived
    EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
}

}  // namespace
}  // namespace qv
