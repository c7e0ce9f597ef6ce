#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimatableProperties.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"

namespace qv::testing {

// Counts the animation events it receives; onStep lets a test react from inside one.
class EventCounter final : public Behaviour {
    QV_COMPONENT(EventCounter)

public:
    int steps = 0;
    std::function<void()> onStep;

    const OperationTable& Operations() const override {
        static const OperationTable table = OperationTable::Of<EventCounter>(
            {{"Step", &EventCounter::Step}, {"DeactiveBox", &EventCounter::DeactiveBox}});
        return table;
    }
    void Step() {
        ++steps;
        if (onStep) onStep();
    }
    void DeactiveBox() { gameObject().SetActive(false); }
};

// Stands in for an interface widget with an animatable alpha.
class FadingWidget final : public Component, public AnimatableProperties {
    QV_COMPONENT(FadingWidget)

public:
    float alpha = 1;

    int FindAnimatedProperty(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
    float GetAnimatedProperty(int) const override { return alpha; }
    void SetAnimatedProperty(int, float value) override { alpha = value; }
};

inline AnimationTrack Track(std::string target, std::string_view property, std::vector<AnimationKey> keys) {
    AnimationTrack track;
    track.target = std::move(target);
    EXPECT_TRUE(track.SetProperty(property)) << property;
    track.keys = std::move(keys);
    return track;
}

// An engine, a small rig "Hero" > "Body" > "ArmL", and clips added in code for the test's life.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest()
        : hero(GameObject::Create("Hero")),
          body(GameObject::Create("Body", &hero.transform())),
          arm(GameObject::Create("ArmL", &body.transform())) {}
    ~AnimationTest() override { AnimationLibrary::Clear(); }

    static void AddClip(AnimationClip clip) {
        std::vector<std::string> errors;
        EXPECT_TRUE(AnimationLibrary::AddClip(std::move(clip), errors)) << (errors.empty() ? "" : errors[0]);
    }
    // A clip raising the arm from y 0 to y 2 over one second.
    static void AddRaise(WrapMode wrapMode = WrapMode::once, std::vector<AnimationEvent> events = {}) {
        AddClip({"Raise",
                 1,
                 wrapMode,
                 {Track("Body/ArmL", "localPosition", {{0, {0, 0, 0}}, {1, {0, 2, 0}}})},
                 std::move(events)});
    }
    void Run(float seconds, float frame = 0.02f) {
        for (long ticks = std::lround(seconds / frame); ticks > 0; --ticks) engine.Tick(frame);
    }
    float ArmHeight() const { return arm.transform().localPosition().y; }

    Engine engine;
    GameObject& hero;
    GameObject& body;
    GameObject& arm;
};

}  // namespace qv::testing
