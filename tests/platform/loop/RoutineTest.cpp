/*
 * Checks how coroutines started on a behaviour run across engine frames. StartCoroutine runs the
 * body to its first wait at once, and later ticks resume it when that wait is over. Runner writes
 * each stage it reaches to steps, so the tests compare that list with the expected order and ask
 * the engine which routines are left. Waits follow scaled or real time, and deactivating the
 * object ends its routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {
namespace {

// Runs routines that write their progress to steps.
class Runner final : public Behaviour {
    QV_COMPONENT(Runner)

public:
    std::vector<std::string> steps;
    bool replyArrived = false;
    int selfStoppingId = 0;

    Routine WaitSeconds(float seconds) {
        steps.push_back("begin");
        co_await WaitForSeconds(seconds);
        steps.push_back("end");
    }
    Routine WaitRealSeconds(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        steps.push_back("real end");
    }
    Routine WaitForReply() {
        // The lambda reads the member afresh at each check, so a test lets the routine through by
        // setting the flag.
        co_await WaitUntil([this] { return replyArrived; });
        steps.push_back("reply");
    }
    Routine Inner() {
        steps.push_back("inner begin");
        co_await WaitForSeconds(0.1f);
        steps.push_back("inner end");
    }
    Routine Outer() {
        steps.push_back("outer begin");
        co_await Inner();
        steps.push_back("outer end");
    }
    Routine StopsItself() {
        // StartCoroutine returns the id only after the body has reached this first wait. Without
        // the wait, selfStoppingId would still be 0 when it is used below.
        co_await NextFrame();
        steps.push_back("stopping");
        StopCoroutine(selfStoppingId);
        // Stopping does not cut the body off at the call; the routine is left at this wait and
        // never resumed.
        co_await NextFrame();
        steps.push_back("after stop");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = &GameObject::Create("Runner");
        runner = &object->AddComponent<Runner>();
    }
    void Frames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) engine.Tick(seconds);
    }

    Engine engine;
    GameObject* object = nullptr;
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesWhenTheSecondsPass) {
    runner->StartCoroutine(runner->WaitSeconds(0.1f));
    EXPECT_EQ(runner->steps, std::vector<std::string>{"begin"});
    // Four frames make 0.08 seconds, still short of 0.1; the fifth completes the wait.
    Frames(4);
    EXPECT_EQ(runner->steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(runner->steps.back(), "end");
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFreezeWhilePausedAndRealtimeWaitsDoNot) {
    runner->StartCoroutine(runner->WaitSeconds(0.1f));
    runner->StartCoroutine(runner->WaitRealSeconds(0.1f));
    Time::timeScale = 0;
    // Twenty frames are 0.4 seconds of real time but no scaled time, so just the realtime wait can
    // end here.
    Frames(20);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "real end"}));
    Time::timeScale = 1;
    Frames(5);
    EXPECT_EQ(runner->steps.back(), "end");
}

TEST_F(RoutineTest, WaitsForAConditionAcrossFrames) {
    runner->StartCoroutine(runner->WaitForReply());
    Frames(30);
    EXPECT_TRUE(runner->steps.empty());
    runner->replyArrived = true;
    Frames(1);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"reply"});
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    runner->StartCoroutine(runner->Outer());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer begin", "inner begin"}));
    // The fifth frame completes the 0.1 seconds of Inner, and Outer goes on within that same
    // frame.
    Frames(5);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutines) {
    runner->StartCoroutine(runner->Outer());
    runner->StartCoroutine(runner->WaitForReply());
    // Outer is suspended inside Inner at this point, so the nested routine has to end along with
    // it.
    object->SetActive(false);
    EXPECT_EQ(engine.routines().count(), 0u);
    object->SetActive(true);
    // Both waits could now finish, so a routine that had survived would add a step.
    runner->replyArrived = true;
    Frames(10);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer begin", "inner begin"}));
}

TEST_F(RoutineTest, ARoutineMayStopItselfWhileRunning) {
    runner->selfStoppingId = runner->StartCoroutine(runner->StopsItself());
    Frames(5);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"stopping"});
    EXPECT_FALSE(engine.routines().IsRunning(runner->selfStoppingId));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    object->SetActive(false);
    // The id 0 means refused. The coroutine was already created as the argument, yet "begin" is
    // missing from steps, so its body does not run until it is accepted.
    EXPECT_EQ(runner->StartCoroutine(runner->WaitSeconds(1)), 0);
    EXPECT_TRUE(runner->steps.empty());
}

}  // namespace
}  // namespace qv
