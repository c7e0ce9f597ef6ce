/*
 * Checks that the position of a run can be stored in Modules and rebuilt from there. The tests
 * build a track through the fixture, lay the chunks with ResetTerrain and then take the snapshot,
 * through Modules::UpdateIndexRunTerrain, which fills the stored fields, or through
 * GetPointRunTerrain directly. The pool and the scene lists have to be in place before
 * ResetTerrain.
 */
#include "TrackFixture.h"

#include "core/NullServices.h"
#include "support/SavedValuesLog.h"

namespace qv::testing {
namespace {

using SnapshotTest = TrackFixture;

TEST_F(SnapshotTest, RoundTripRebuildsTheSameChunksAtTheSamePlaces) {
    BuildStandardTrack(10);
    SavedValuesLog saves;
    struct GroundAt final : NoHero {
        float GroundNear(GameObject&) override { return 2.5f; }
    } ground;
    Services().savedValues = &saves;
    Services().hero = &ground;
    Modules::mainCharacter = camera;
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 8;
    track->numEditSpeed = 10;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    // 25 ticks at 10 * 0.78 units a second move the track 3.9 units, too little to recycle a
    // chunk, so the run index is still 8 when it is stored.
    Run(0.5f);
    const std::vector<std::string> codes = ShownCodes();
    const std::vector<float> z = ShownZ();
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(saves.Count(SavedValue::codeRunTerrain), 1);
    EXPECT_EQ(Modules::indexTypeTerrain, 1);
    EXPECT_EQ(Modules::indexRunTerrain, 8);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, z[0]);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 2.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "S1-8;S1-9;S1-0;S1-1");
    // Switching to scene 0 replaces the shown chunks, so the reset below can only match by reading
    // the stored fields.
    track->SetNewScene(0);
    track->ResetTerrain();
    EXPECT_EQ(ShownCodes(), codes);
    for (std::size_t i = 0; i < z.size(); ++i) EXPECT_NEAR(ShownZ()[i], z[i], 1e-4);
}

TEST_F(SnapshotTest, NegativeRunIndexLeavesTheStoredPositionAlone) {
    std::vector<std::vector<std::string>> scenes(3);
    for (int scene = 0; scene < 3; ++scene) {
        for (int i = 0; i < 6; ++i) {
            // The last field turns supportMenu off for every chunk, which leaves the snapshot no
            // chunk to name, so its y is -1.
            AddTemplate({Code(scene, i), 10, {}, 0, false});
            scenes[scene].push_back(Code(scene, i));
        }
    }
    BuildPool(scenes);
    track->listIndexScenesNormal = {0, 1};
    track->listIndexScenesBonus = {2};
    track->ResetTerrain();
    Modules::indexRunTerrain = 3;
    Modules::pointRunTerrain = 7;
    Modules::listCodeTerrain = "S0-3";
    EXPECT_EQ(track->GetPointRunTerrain().y, -1);
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexRunTerrain, 3);
    EXPECT_EQ(Modules::pointRunTerrain, 7);
    EXPECT_EQ(Modules::listCodeTerrain, "S0-3");
}

TEST_F(SnapshotTest, OutsideANormalSceneTheSnapshotIsZero) {
    BuildStandardTrack(10);
    track->ResetTerrain();
    track->SetBonusScene();
    const TerrainPoint point = track->GetPointRunTerrain();
    EXPECT_EQ(point.x + point.y + point.z + point.w, 0);
}

}  // namespace
}  // namespace qv::testing
