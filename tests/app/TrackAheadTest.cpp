/*
 * Builds a small track by hand and checks what the reader says a runner must do at a given
 * distance ahead in a given lane. SetUp makes one chunk and enters it in the track's list, and
 * each test hangs ground slabs and obstacles on that chunk. Read is called once everything is
 * placed, and At then turns distances into the reader's cells.
 */
#include <gtest/gtest.h>

#include "app/TrackAhead.h"
#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace qv {
namespace {

constexpr float kSpeed = 30;

// One 80-long chunk centred 40 ahead of a hero standing at the origin, with ground slabs in every lane unless
// a case cuts one; obstacles are boxes placed in lane space.
class TrackAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::RestoreAll();
        track = &GameObject::Create("MainCamera").AddComponent<TerrainController>();
        GameObject& chunk = GameObject::Create("A01");
        chunk.transform().SetPosition({0, 0, 40});
        information = &chunk.AddComponent<TerrainInformation>();
        information->codeTerrain = "A01";
        information->lengthTerrain = 80;
        // The tests hand Read the track and not the chunk, so this list is what ties the chunk to
        // it.
        track->listShowTerrain.push_back(information);
    }
    void TearDown() override { Modules::RestoreAll(); }

    // Takes world z values, which run from 0 to 80 over the chunk. The slab is 1 thick and centred
    // at -0.5, so its top lies at height 0; Slab(x, 0, 30) is centred at z = 15 and 30 long.
    void Slab(float x, float fromZ, float toZ) {
        GameObject& slab = GameObject::Create("Slab", &information->transform());
        slab.SetLayer(Layers::kTerrain);
        slab.transform().SetPosition({x, -0.5f, (fromZ + toZ) / 2});
        slab.transform().SetLocalScale({5, 1, toZ - fromZ});
        slab.AddComponent<BoxCollider>();
    }
    void Ground() {
        for (const float x : TrackAhead::kLaneX) Slab(x, 0, 80);
    }
    // The controller sits on a root object, while the collider and the information sit on a child
    // that points back to the root. The reference is returned so that a case can still set
    // typeBarrier before reading.
    BarrierInformation& Obstacle(const char* name, Vector3 centre, Vector3 size, float speedMove = 0) {
        GameObject& root = GameObject::Create(name, &information->transform());
        root.AddComponent<BarrierController>().speedMove = speedMove;
        GameObject& part = GameObject::Create("Part", &root.transform());
        part.SetLayer(Layers::kBarrier);
        part.transform().SetPosition(centre);
        part.transform().SetLocalScale(size);
        part.AddComponent<BoxCollider>();
        auto& obstacle = part.AddComponent<BarrierInformation>();
        obstacle.parentBarrier = &root;
        return obstacle;
    }
    // Cells start kBehind behind the hero, hence the shift before dividing. The cast cuts towards
    // zero, so `ahead` should not be less than -kBehind.
    LaneNeed At(float ahead, int lane) const {
        return reader.At(static_cast<int>((ahead + TrackAhead::kBehind) / TrackAhead::kCell), lane);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine engine;
    TerrainController* track = nullptr;
    TerrainInformation* information = nullptr;
    TrackAhead reader;
};

TEST_F(TrackAheadTest, EachObstacleAsksForWhatItsHeightLeaves) {
    Ground();
    // Centre and height decide the answer: this one spans 0.8 to 1.6 and is jumped, the next spans
    // 2 to 6.5 and leaves room to roll under, and the third fills 0 to 6.
    Obstacle("BarrierLow", {-5, 1.2f, 20}, {3.6f, 0.8f, 0.6f});
    Obstacle("BarrierHigh", {0, 4.25f, 20}, {3.6f, 4.5f, 0.4f});
    Obstacle("BlockFull", {5, 3, 20}, {3.6f, 6, 2});
    Obstacle("SlowBags", {0, 0.25f, 40}, {3.4f, 0.5f, 0.6f}).typeBarrier = TypeBarrier::slowSpeed;
    Obstacle("TrainRamp", {5, 2.25f, 50}, {3.6f, 4.5f, 20}).typeBarrier = TypeBarrier::neverFall;
    reader.Read(*track, {0, 0, 0}, 0, kSpeed);
    EXPECT_EQ(At(20, 0), LaneNeed::jump);
    EXPECT_EQ(At(20, 1), LaneNeed::roll);
    EXPECT_EQ(At(20, 2), LaneNeed::blocked);
    EXPECT_EQ(At(40, 1), LaneNeed::jump) << "bags slow the runner: jumped";
    EXPECT_EQ(At(50, 2), LaneNeed::climb) << "run up its ramp, not changed into from beside it";
    EXPECT_EQ(At(10, 0), LaneNeed::run);
}

TEST_F(TrackAheadTest, AGapIsJumpedWhenShortAndBlocksWhenLong) {
    // Lane 0 has a gap of 8 from z = 30 to 38 and lane 1 a gap of 20 from 30 to 50. The same
    // distance, 34, lies inside both, so only the length of the gap differs.
    Slab(-5, 0, 30);
    Slab(-5, 38, 80);
    Slab(0, 0, 30);
    Slab(0, 50, 80);
    Slab(5, 0, 80);
    reader.Read(*track, {0, 0, 0}, 0, kSpeed);
    EXPECT_EQ(At(34, 0), LaneNeed::jump);
    EXPECT_EQ(At(34, 1), LaneNeed::blocked);
    EXPECT_EQ(At(34, 2), LaneNeed::run);
}

TEST_F(TrackAheadTest, AnOncomingTrainIsMetSoonerThanItStands) {
    Ground();
    // At 30 units a second towards a train coming at 10 (0.2 a fixed step), its front at 60 is met at 45.
    Obstacle("TrainOncoming", {0, 2.25f, 70}, {3.6f, 4.5f, 20}, -0.2f);
    reader.Read(*track, {0, 0, 0}, 0, kSpeed);
    // The two samples lie on either side of 45: the 60 units between them close at 30 + 10 a
    // second in 1.5 seconds, in which the hero covers 45.
    EXPECT_EQ(At(44, 1), LaneNeed::run);
    EXPECT_EQ(At(46.5f, 1), LaneNeed::blocked);
}

TEST_F(TrackAheadTest, OnARoofWhatIsBelowIsRunOverUntilTheRoofEnds) {
    Ground();
    Obstacle("TrainStatic", {0, 2.25f, 10}, {3.6f, 4.5f, 24});  // its roof under the hero, to z = 22
    // Spans heights 2 to 4, under the roof at 4.5, so a hero up there passes over it.
    Obstacle("BlockFull", {0, 3, 15}, {3.6f, 2, 2}).typeBarrier = TypeBarrier::normal;
    Obstacle("BlockFull", {0, 3, 40}, {3.6f, 6, 2});
    reader.Read(*track, {0, 4.5f, 0}, 4.5f, kSpeed);
    EXPECT_EQ(At(5, 1), LaneNeed::run) << "the roof itself";
    EXPECT_EQ(At(15, 1), LaneNeed::run) << "below the roof's top";
    EXPECT_EQ(At(40, 1), LaneNeed::blocked) << "past the roof the hero is back on the ground";
    EXPECT_EQ(reader.NearestObstacle(*track, {0, 4.5f, 0}), "A01/TrainStatic");
}

}  // namespace
}  // namespace qv
