#include <gtest/gtest.h>

#include <algorithm>

#include "core/HubState.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "track/BonusRoadDown.h"

namespace qv::testing {
namespace {

// A platform piece of the bonus road at height 0 and a box dropped onto it from 2 units up.
class BonusRoadDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        Random::InitState(3);
        GameObject& piece = GameObject::Create("Piece");
        piece.SetLayer(Layers::kTerrain);
        piece.AddComponent<BoxCollider>().size = {5, 1, 10};
        trap = &piece.AddComponent<BonusRoadDown>();
        trap->parentTran = &piece;
    }
    void TearDown() override { HubState::Restore(); }

    GameObject& Drop(int layer) {
        GameObject& box = GameObject::Create("Lander");
        box.SetLayer(layer);
        box.transform().SetLocalPosition({0, 2, 0});
        box.AddComponent<BoxCollider>();
        box.AddComponent<Rigidbody>();
        return box;
    }
    float Height() const { return trap->gameObject().transform().localPosition().y; }
    // Ticks until the trap's drop starts; the number of frames, or -1 when it never does.
    int FramesUntilDrop(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Tick(0.02f);
            if (trap->GetStatusTrap()) return frame;
        }
        return -1;
    }

    Engine engine;
    BonusRoadDown* trap = nullptr;
};

TEST_F(BonusRoadDownTest, LandingHeroDipsTheTrapBringsItBackThenDropsIt) {
    Drop(Layers::kHero);
    float lowest = 0;
    bool returned = false;
    for (int frame = 0; frame < 200 && !trap->GetStatusTrap(); ++frame) {
        engine.Tick(0.02f);
        lowest = std::min(lowest, Height());
        returned = returned || (trap->statusRun && !trap->startRunStart && !trap->startRunEnd);
    }
    EXPECT_TRUE(trap->statusRun);
    EXPECT_NEAR(lowest, -3.2f, 1e-3f);
    EXPECT_TRUE(returned);
    EXPECT_NEAR(Height(), 0, 1e-3f) << "back at its height before the drop";
    ASSERT_TRUE(trap->GetStatusTrap());

    for (int frame = 0; frame < 150; ++frame) engine.Tick(0.02f);
    EXPECT_FALSE(trap->GetStatusTrap());
    EXPECT_NEAR(Height(), -140, 1e-2f);
}

TEST_F(BonusRoadDownTest, DelayBeforeTheDropStaysWithinTimeFall) {
    Drop(Layers::kHero);
    for (int frame = 0; frame < 100 && !trap->statusRun; ++frame) engine.Tick(0.02f);
    ASSERT_TRUE(trap->statusRun);
    // 10 frames of dip and 20 of return, each ended in a frame of its own, then 0.1 .. 0.5 s of delay.
    const int frames = FramesUntilDrop(200);
    EXPECT_GE(frames, 32 + 5);
    EXPECT_LE(frames, 32 + 25);
}

TEST_F(BonusRoadDownTest, OnlyTheHeroTriggersAndOnlyWhenTheChanceAllows) {
    struct Case {
        const char* what;
        int layer;
        int percentPlay;
    };
    const Case cases[] = {{"a falling barrier", Layers::kBarrier, 100}, {"a hero out of luck", Layers::kHero, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trap->percentPlay = c.percentPlay;
        GameObject& lander = Drop(c.layer);
        EXPECT_EQ(FramesUntilDrop(120), -1);
        EXPECT_FALSE(trap->statusRun);
        EXPECT_FLOAT_EQ(Height(), 0);
        engine.DestroyImmediate(&lander);
    }
}

TEST_F(BonusRoadDownTest, TriggersOncePerShowingAndHidingReArmsIt) {
    GameObject& hero = Drop(Layers::kHero);
    ASSERT_GT(FramesUntilDrop(200), 0);
    for (int frame = 0; frame < 150; ++frame) engine.Tick(0.02f);
    const float rested = Height();

    // Landing again on the sunken platform starts nothing.
    hero.transform().SetLocalPosition({0, rested + 2, 0});
    hero.GetComponent<Rigidbody>()->ZeroVelocity();
    for (int frame = 0; frame < 100; ++frame) engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(Height(), rested);
    EXPECT_FALSE(trap->startRunStart || trap->startRunEnd || trap->startRunTrap);

    trap->gameObject().SetActive(false);
    trap->gameObject().SetActive(true);
    EXPECT_FALSE(trap->statusRun);
    EXPECT_FLOAT_EQ(Height(), 0);
    hero.transform().SetLocalPosition({0, 2, 0});
    hero.GetComponent<Rigidbody>()->ZeroVelocity();
    EXPECT_GT(FramesUntilDrop(200), 0);
}

}  // namespace
}  // namespace qv::testing
