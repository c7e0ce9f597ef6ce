/*
 * Checks the bonus road's trap, a platform that dips under a landing hero, comes back up, waits a
 * moment and then drops away. The first fixture drops a box onto a single piece and follows the
 * trap's flags and height tick by tick. The second lays a shipped chunk and moves it under a real
 * hero at speeds from the starting one up to the maximum, to see that the fall comes in time. Both
 * restore the shared game state before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameServices.h"
#include "core/HubState.h"
#include "core/Modules.h"
#include "core/NullServices.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/Layers.h"
#include "platform/object/SceneData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroController.h"
#include "runner/HeroFixture.h"
#include "runner/HeroTemplates.h"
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
        // The trap moves its own piece here, which is why Height can read the trap's own object.
        trap->parentTran = &piece;
    }
    void TearDown() override { HubState::Restore(); }

    // The layer is the only difference between landers, so it alone tells a hero from a barrier.
    // The box needs the Rigidbody to fall onto the piece.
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
        // With statusRun set and both other flags clear, the dip and the return are over.
        returned = returned || (trap->statusRun && !trap->startRunStart && !trap->startRunEnd);
    }
    EXPECT_TRUE(trap->statusRun);
    EXPECT_NEAR(lowest, -3.2f, 1e-3f);
    EXPECT_TRUE(returned);
    EXPECT_NEAR(Height(), 0, 1e-3f) << "back at its height before the drop";
    ASSERT_TRUE(trap->GetStatusTrap());

    // 150 ticks are 3 s, enough for the drop to finish; GetStatusTrap turns false again once the
    // platform rests at -140.
    for (int frame = 0; frame < 150; ++frame) engine.Tick(0.02f);
    EXPECT_FALSE(trap->GetStatusTrap());
    EXPECT_NEAR(Height(), -140, 1e-2f);
}

TEST_F(BonusRoadDownTest, DelayBeforeTheDropStaysWithinTimeFall) {
    Drop(Layers::kHero);
    // Counting begins at the landing, so the time the box spends falling stays out of the frame
    // limits below.
    for (int frame = 0; frame < 100 && !trap->statusRun; ++frame) engine.Tick(0.02f);
    ASSERT_TRUE(trap->statusRun);
    // 10 frames of dip and 20 of return, each ended in a frame of its own, then 0.1 .. 0.5 s of delay.
    const int frames = FramesUntilDrop(200);
    // The 32 is 10 + 1 for the dip and 20 + 1 for the return. At 0.02 s a frame the delay adds 5
    // to 25, so the drop starts 37 to 57 frames after the landing. A result of -1 fails here too.
    EXPECT_GE(frames, 32 + 5);
    EXPECT_LE(frames, 32 + 25);
}

TEST_F(BonusRoadDownTest, OnlyTheHeroTriggersAndOnlyWhenTheChanceAllows) {
    struct Case {
        const char* what;
        int layer;
        int percentPlay;
    };
    // Each row breaks one condition and keeps the other: the barrier has a full chance but the
    // wrong layer, the hero the right layer but no chance.
    const Case cases[] = {{"a falling barrier", Layers::kBarrier, 100}, {"a hero out of luck", Layers::kHero, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trap->percentPlay = c.percentPlay;
        GameObject& lander = Drop(c.layer);
        EXPECT_EQ(FramesUntilDrop(120), -1);
        EXPECT_FALSE(trap->statusRun);
        EXPECT_FLOAT_EQ(Height(), 0);
        // Removed so that the next lander meets the bare platform and not this box.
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
    // Moving the box does not stop it; speed left from the earlier fall would carry into this
    // landing.
    hero.GetComponent<Rigidbody>()->ZeroVelocity();
    for (int frame = 0; frame < 100; ++frame) engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(Height(), rested);
    EXPECT_FALSE(trap->startRunStart || trap->startRunEnd || trap->startRunTrap);

    // Hiding and showing again clears statusRun and puts the platform back at height 0, so the
    // next landing can set it off once more.
    trap->gameObject().SetActive(false);
    trap->gameObject().SetActive(true);
    EXPECT_FALSE(trap->statusRun);
    EXPECT_FLOAT_EQ(Height(), 0);
    hero.transform().SetLocalPosition({0, 2, 0});
    hero.GetComponent<Rigidbody>()->ZeroVelocity();
    EXPECT_GT(FramesUntilDrop(200), 0);
}

// The shipped bonus road at every speed of the run: the hero runs in the middle lane of D02 onto its trap, which
// must have dropped it off the road before it reaches the far end.
class ShippedTrapTest : public ::testing::Test {
protected:
    // The track passes at numEditSpeed x speedGame units a second, numEditSpeed 32 in the shipped scenes.
    static constexpr float kUnitsPerSpeed = 32.0f;
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        HubState::Restore();
        Random::InitState(5);
        Assets::SetRoot(QV_TEST_ASSETS);
    }
    void TearDown() override { HubState::Restore(); }

    GameObject& LayChunk(const std::string& code, float z) {
        const GameObject* prefab = SceneData::Prefab("chunks/" + code);
        // An ASSERT cannot be used here, since it returns without a value and this function
        // returns a reference.
        EXPECT_NE(prefab, nullptr);
        GameObject& chunk = Instantiate(*prefab);
        chunk.transform().SetPosition({0, 0, z});
        chunk.SetActive(true);
        return chunk;
    }

    Engine engine;
};

TEST_F(ShippedTrapTest, TheTrapDropsTheHeroOffTheBonusRoadAtEverySpeedOfTheRun) {
    const float startSpeed = Modules::speedGame;
    // The small margin keeps the top speed in the loop, although adding 0.06 over and over gathers
    // rounding errors.
    for (float speed = startSpeed; speed <= Modules::maxSpeedGame + 1e-3f; speed += 0.06f) {
        SCOPED_TRACE(::testing::Message() << "speedGame " << speed);
        engine.activeScene().Clear();
        HubState::Restore();
        Modules::statusGame = StatusGame::play;
        Modules::useBonus = true;
        Modules::distanceEnemy = 2;
        Modules::speedGame = speed;
        // Stands in for the bonus road service and counts how often the hero is sent down; a new
        // one each pass starts again from 0.
        struct RoadEnds final : NoBonusRoad {
            int count = 0;
            void SetDownBonusRoad(HeroController&, int typeAni) override {
                EXPECT_EQ(typeAni, 0) << "fell off the road";
                ++count;
            }
        } roadEnds;
        Services().bonusRoad = &roadEnds;
        GameObject* hero = HeroTemplates::Create("001");
        ASSERT_NE(hero, nullptr);
        Modules::mainCharacter = hero;
        hero->GetComponent<HeroController>()->ReStart();
        GameObject& chunk = LayChunk("D02", 0);
        const auto* trap = chunk.GetComponentInChildren<BonusRoadDown>();
        ASSERT_NE(trap, nullptr);
        // Measured while the chunk lies at 0, so the move below can put the trap's near end at z
        // 2. A trap from -10 to 10 would put the chunk at 12 and make farEnd 22.
        const Bounds span = trap->gameObject().GetComponent<BoxCollider>()->bounds();
        chunk.transform().SetPosition({0, 0, 2 - span.min().z});  // the hero starts on the road just before it
        const float farEnd = span.max().z - span.min().z + 2;
        float travelled = 0;
        // The extra 20 units end the loop when the hero never falls, so the checks below fail
        // instead of the test hanging.
        while (roadEnds.count == 0 && travelled < farEnd + 20) {
            // The road moves and the hero stays in place: at speedGame 1.5 a frame shifts the
            // chunk by 32 * 1.5 / 60 = 0.8 units.
            const float step = kUnitsPerSpeed * speed * kFrame;
            chunk.transform().Translate({0, 0, -step});
            travelled += step;
            engine.Tick(kFrame);
        }
        EXPECT_EQ(roadEnds.count, 1);
        EXPECT_LT(travelled, farEnd) << "the hero crossed the trap before it fell";
        engine.DestroyImmediate(hero);
    }
}

}  // namespace
}  // namespace qv::testing
