/*
 * Checks how a track obstacle is placed, replaced, moved, hidden and made to sound its horn. A
 * test builds an obstacle at a chosen z, fills in its fields and then starts it, through CallStart
 * or through its chunk's Restart, which settles whether it shows. Engine ticks of 0.02 s then
 * drive what it does on the track. The game's state sits in static fields of Modules, so the
 * fixture restores it around each test and the tests set the values they depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HubState.h"
#include "core/Modules.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"
#include "support/TestSoundPool.h"
#include "track/BarrierController.h"
#include "track/TerrainInformation.h"

namespace qv::testing {
namespace {

class BarrierControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        Random::InitState(7);
        // Written after Restore, so that the test begins in play whatever status Restore leaves
        // behind.
        Modules::statusGame = StatusGame::play;
    }
    void TearDown() override { HubState::Restore(); }

    // Leaves the obstacle unstarted, so that a test can still change its fields before CallStart.
    // The z is local to the parent: z 0 under a chunk at 110 lies at 110 on the track. The length
    // spreads evenly about that point, so z 50 with length 10 has its near end at 45.
    BarrierController& Obstacle(float z, float length = 10, Transform* parent = nullptr) {
        GameObject& object = GameObject::Create("Obstacle", parent);
        object.transform().SetLocalPosition({0, 0, z});
        auto& obstacle = object.AddComponent<BarrierController>();
        obstacle.lengthBarrier = length;
        return obstacle;
    }
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) engine.Tick(0.02f);
    }

    Engine engine;
};

struct Placement {
    const char* what;
    StatusGame status;
    float z;
    float length;
    bool shown;
    // The flags and the guide come last and have defaults, so a row can stop at the last value it
    // needs.
    bool useBonus = false;
    bool useRocket = false;
    bool useCable = false;
    const char* guide = "NO";
};

// The near end is z minus half the length. In the menu it must lie beyond 30: z 32 with length 4
// gives exactly 30 and is hidden, while z 30.1 with length 0 is placed. In play an obstacle 2
// ahead still shows, but on a jetpack the length decides.
TEST_F(BarrierControllerTest, RestartPlacesByStateRangeAndFlight) {
    const Placement cases[] = {
        {"tutorial hides everything", StatusGame::play, 80, 4, false, false, false, false, "YES"},
        {"play places right ahead", StatusGame::play, 2, 4, true},
        {"menu: near end at 30 is too close", StatusGame::menu, 30, 0, false},
        {"menu: near end at 30.1 is placed", StatusGame::menu, 30.1f, 0, true},
        {"menu: the near end counts, not the centre", StatusGame::menu, 32, 4, false},
        {"start keeps the range", StatusGame::start, 25, 0, false},
        {"balloon ride keeps the range", StatusGame::flyScene, 40, 0, true},
        {"launch to the bonus road keeps the range", StatusGame::bonusEffect, 20, 0, false},
        {"on the bonus road anything goes", StatusGame::bonusEffect, 20, 0, true, true},
        {"after a crash nothing is placed", StatusGame::over, 200, 4, false},
        {"a decided race places nothing", StatusGame::stop, 200, 4, false},
        {"jetpack: length 3.0 is skipped", StatusGame::play, 50, 3.0f, false, false, true},
        {"jetpack: length 3.5 is placed", StatusGame::play, 50, 3.5f, true, false, true},
        {"cable: length 3.0 is skipped", StatusGame::play, 50, 3.0f, false, false, false, true},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.what);
        // These five are static and outlive the row, so each row writes them all, defaults
        // included; otherwise a jetpack row would leak into the cable row.
        Modules::statusGame = c.status;
        Modules::useBonus = c.useBonus;
        Modules::useRocket = c.useRocket;
        Modules::useCable = c.useCable;
        Modules::gameGuide = c.guide;
        BarrierController& obstacle = Obstacle(c.z, c.length);
        obstacle.CallStart();
        EXPECT_EQ(obstacle.gameObject().activeSelf(), c.shown);
        // A hidden obstacle must not count as started either.
        EXPECT_EQ(obstacle.startNow, c.shown);
        engine.DestroyImmediate(&obstacle.gameObject());
    }
}

TEST_F(BarrierControllerTest, TutorialHidesEveryObstacleOfARestartedChunk) {
    Modules::gameGuide = "YES";
    GameObject& chunk = GameObject::Create("Chunk");
    auto& information = chunk.AddComponent<TerrainInformation>();
    GameObject& displays = GameObject::Create("Displays", &chunk.transform());
    information.containDisplays = &displays;
    for (float z : {10.0f, 40.0f, 90.0f}) Obstacle(z, 4, &displays.transform());
    information.GetStart();

    // Starts the obstacles by way of the chunk instead of calling CallStart on each, so this also
    // covers the chunk passing the restart on to its displays.
    information.Restart(false);

    for (const auto& display : displays.children()) EXPECT_FALSE(display->activeSelf()) << display->name;
}

TEST_F(BarrierControllerTest, NotShownObstacleHandsOverToItsReplacement) {
    BarrierController& obstacle = Obstacle(50);
    // A chance of 0 makes the outcome certain, so the test does not hang on the random seed.
    obstacle.percentShow = 0;
    BarrierController& other = Obstacle(50);
    other.gameObject().SetActive(false);
    obstacle.objectOther = &other.gameObject();
    GameObject& coins = GameObject::Create("Coins");
    coins.SetActive(false);
    // Each coin is switched off by itself. Switching on just the parent would leave the coins' own
    // flags false, so the handover has to reach the children too.
    for (int i = 0; i < 3; ++i) GameObject::Create("Coin", &coins.transform()).SetActive(false);

    obstacle.CallStart();
    EXPECT_FALSE(obstacle.gameObject().activeSelf());
    EXPECT_TRUE(other.gameObject().activeSelf());
    EXPECT_TRUE(other.startNow);

    // The previous CallStart switched the obstacle off; it is switched on again so that the next
    // check can see it hide anew.
    obstacle.gameObject().SetActive(true);
    obstacle.objectOther = &coins;
    obstacle.CallStart();
    EXPECT_FALSE(obstacle.gameObject().activeSelf());
    EXPECT_TRUE(coins.activeSelf());
    for (const auto& coin : coins.children()) EXPECT_TRUE(coin->activeSelf());

    obstacle.gameObject().SetActive(true);
    obstacle.objectOther = nullptr;
    obstacle.CallStart();
    EXPECT_FALSE(obstacle.gameObject().activeSelf());
}

// The near end starts at 110 - 5 = 105 and the chunk brings it 1 closer per step. Once it is no
// longer beyond rangeRunObj, the train adds its own -0.1 * 1.2 = -0.12 per tick, measured in local
// z so that the chunk's motion does not count.
TEST_F(BarrierControllerTest, OncomingTrainWaitsUntilWithinRangeThenClosesEachStep) {
    Modules::speedGame = 1.2f;
    GameObject& chunk = GameObject::Create("Chunk");
    chunk.transform().SetLocalPosition({0, 0, 110});
    BarrierController& train = Obstacle(0, 10, &chunk.transform());
    train.speedMove = -0.1f;
    train.CallStart();
    const float trackPerStep = 1.0f;

    int stepsStill = 0;
    float local = 0;
    for (int step = 0; step < 40; ++step) {
        // Read before the tick, because this is the distance at which the tick decides whether the
        // train moves.
        const float nearEnd = train.NearEnd();
        engine.Tick(0.02f);
        const float moved = train.transform().localPosition().z - local;
        local = train.transform().localPosition().z;
        if (nearEnd > Modules::rangeRunObj) {
            EXPECT_FLOAT_EQ(moved, 0) << "near end " << nearEnd;
            ++stepsStill;
        } else {
            EXPECT_NEAR(moved, -0.1f * Modules::speedGame, 1e-4f) << "near end " << nearEnd;
        }
        chunk.transform().Translate({0, 0, -trackPerStep});
    }
    EXPECT_EQ(stepsStill, 5);  // near ends 105 .. 101: the chunk alone brings it in
}

TEST_F(BarrierControllerTest, ObstacleStopsWhenResetOrOutOfPlay) {
    BarrierController& train = Obstacle(20);
    train.speedMove = -1;
    train.CallStart();
    Modules::statusGame = StatusGame::over;
    Step(5);
    EXPECT_FLOAT_EQ(train.transform().position().z, 20);
    // Back in play, so that only ResetBarrier can be what holds the train still.
    Modules::statusGame = StatusGame::play;
    train.ResetBarrier();
    Step(5);
    EXPECT_FLOAT_EQ(train.transform().position().z, 20);
}

TEST_F(BarrierControllerTest, PassedObstacleHidesItselfBeyondItsAllowance) {
    struct Case {
        float farMoreHide;
        float z;
        bool hidden;
    };
    // Length 10: the far end is 5 ahead of the centre; hidden once it is rangeHireBack + farMoreHide behind.
    const Case cases[] = {{0, -14.9f, false}, {0, -15, true}, {5, -19.9f, false}, {5, -20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "farMoreHide " << c.farMoreHide << " z " << c.z);
        BarrierController& obstacle = Obstacle(c.z);
        obstacle.farMoreHide = c.farMoreHide;
        obstacle.CallStart();
        Step(1);
        EXPECT_EQ(!obstacle.gameObject().activeSelf(), c.hidden);
        engine.DestroyImmediate(&obstacle.gameObject());
    }
}

TEST_F(BarrierControllerTest, HornIsDecidedOnceWhenTheTrainComesWithinRange) {
    AudioSystem::useDevice = false;
    // 8000 samples at 8000 a second make a horn of one second.
    AudioClips::Add({"horn", 8000, std::vector<std::int16_t>(8000, 1000)});
    const SoundPool& pool = MakeSoundPool(2);
    struct Case {
        const char* what;
        Vector3 hero;
        bool sounded;
    };
    const Case cases[] = {
        {"same lane", {0, 0, 0}, true},
        {"just inside sideways", {4.9f, 0, 0}, true},
        {"next lane", {5, 0, 0}, false},
        {"two lanes away", {-10, 0, 0}, false},
        {"high above on a jetpack", {0, 7, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& hero = GameObject::Create("Hero");
        hero.transform().SetLocalPosition(c.hero);
        Modules::mainCharacter = &hero;
        BarrierController& train = Obstacle(70.5f);
        train.audioHorn = "horn";
        GameObject& lights = GameObject::Create("Lights", &train.transform());
        train.listLights = &lights;
        train.CallStart();
        EXPECT_FALSE(lights.activeSelf());

        Step(1);
        EXPECT_FALSE(train.statusPlay) << "z 70.5 is not yet within distancePlay";
        train.transform().SetLocalPosition({0, 0, 70});
        Step(1);
        // Set in the silent cases as well: it records that the decision was taken, not that the
        // horn sounded.
        EXPECT_TRUE(train.statusPlay);
        EXPECT_EQ(lights.activeSelf(), c.sounded);
        EXPECT_EQ(AnySourcePlaying(pool), c.sounded);

        // Coming into the lane later in the same showing changes nothing.
        hero.transform().SetLocalPosition({0, 0, 0});
        Step(3);
        EXPECT_EQ(lights.activeSelf(), c.sounded);
        engine.DestroyImmediate(&train.gameObject());
        engine.DestroyImmediate(&hero);
        // The pool is shared by the cases, so a horn still playing would count for the next one;
        // 60 ticks are 1.2 s.
        Step(60);  // the one-second horn ends
    }
    AudioClips::Clear();
    AudioSystem::useDevice = true;
}

}  // namespace
}  // namespace qv::testing
