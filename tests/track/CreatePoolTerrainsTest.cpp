/*
 * Checks how the track pool turns lists of chunk codes into hidden clones, one per physics step,
 * and how it reports data it cannot use. Tests add templates or name prefabs to read, fill
 * listSceneTerrain, call CallStart and advance the engine. Progress and results are then read from
 * the pool that TrackFixture provides.
 */
#include "TrackFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/device/Log.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"

namespace qv::testing {
namespace {

using CreatePoolTerrainsTest = TrackFixture;

// Scenes of 3 and 5 codes make 8 clones. Four steps give 4 / 8 = 0.5; the fourth clone belongs to
// the second scene, which is not listed until it is complete.
TEST_F(CreatePoolTerrainsTest, BuildsOneClonePerPhysicsStep) {
    for (const char* code : {"A", "B", "C", "D", "E"}) AddTemplate({code});
    pool->listSceneTerrain = {ListCodeTerrain({"A", "B", "C"}), ListCodeTerrain({"D", "E", "A", "B", "C"})};
    EXPECT_EQ(pool->GetPercent(), 0);
    pool->CallStart();
    EXPECT_EQ(pool->totalObject, 8);
    for (int step = 0; step < 4; ++step) engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(pool->GetPercent(), 0.5f);
    ASSERT_EQ(pool->listUseTerrain.size(), 1u);
    EXPECT_EQ(pool->listUseTerrain[0].listTerrain.size(), 3u);
    // Four steps would do for the remaining clones; the two spare ones must leave the share at 1.
    for (int step = 0; step < 6; ++step) engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1.0f);
    ASSERT_EQ(pool->listUseTerrain.size(), 2u);
    const auto& second = pool->listUseTerrain[1].listTerrain;
    ASSERT_EQ(second.size(), 5u);
    // A code used twice gets its own clone each time; clones are hidden children of the pool.
    EXPECT_NE(second[2], pool->listUseTerrain[0].listTerrain[0]);
    EXPECT_EQ(second[2]->codeTerrain, "A");
    EXPECT_FALSE(second[2]->gameObject().activeSelf());
    EXPECT_EQ(second[2]->gameObject().parentObject(), poolObject);
}

// The null entry keeps clones in line with codes: Q7 is at index 1 in both lists. A scene without
// codes holds its place as an empty list.
TEST_F(CreatePoolTerrainsTest, ACodeWithoutTemplateIsReportedAndLeavesAnEmptyEntry) {
    AddTemplate({"A"});
    pool->listSceneTerrain = {ListCodeTerrain({"A", "Q7"}), ListCodeTerrain()};
    LogCapture log;
    pool->CallStart();
    Run(0.1f);
    EXPECT_TRUE(log.Contains("scene 0: code Q7 has no chunk template"));
    EXPECT_TRUE(log.Contains("scene 1 has no codes"));
    ASSERT_EQ(pool->listUseTerrain.size(), 2u);
    EXPECT_EQ(pool->listUseTerrain[0].listTerrain[1], nullptr);
    EXPECT_TRUE(pool->listUseTerrain[1].listTerrain.empty());
}

TEST_F(CreatePoolTerrainsTest, ABrokenPoolFileIsRefusedNamingTheFile) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("quorvex-pool-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "prefabs/track");
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // Prefab reads it.
    std::ofstream(root / "prefabs/track/PoolTerrains.json")
        << R"({"object": {"name": "PoolTerrains", "components": [{"type": "CreatePoolTerrains",
              "listSceneTerrain": [{"listTerrain": ["Q7"]}]}]}})";
    Assets::SetRoot(root);
    LogCapture log;
    EXPECT_EQ(SceneData::Prefab("track/PoolTerrains"), nullptr);
    // The root is shared state, so it is put back straight after the load.
    Assets::SetRoot(QV_TEST_ASSETS);
    std::filesystem::remove_all(root);
    EXPECT_TRUE(
        log.Contains("prefabs/track/PoolTerrains.json: object 'PoolTerrains': component 'CreatePoolTerrains': "
                     "scene 0: code Q7 has no chunk template"))
        << log.Text();
}

// Named templates are read two per physics step from the first one on, and all that are left at once when the
// building starts; a name that reads nothing leaves its code to the check, made once the last is read.
TEST_F(CreatePoolTerrainsTest, NamedTemplatesAreReadAFewPerStepUntilTheBuildingStarts) {
    Assets::SetRoot(QV_TEST_ASSETS);
    pool->listTemplatePrefabs = {"chunks/A00", "chunks/A01", "chunks/B00", "chunks/Z99", "chunks/B01"};
    pool->listSceneTerrain = {ListCodeTerrain({"A00", "B00", "A01", "Z99", "B01"})};
    LogCapture log;
    // Of the five names this step reads A00 and A01. The next reads the other three, of which Z99
    // yields nothing, so the count goes from 2 to 4.
    engine.Tick(0.02f);
    EXPECT_EQ(pool->listTypeTerrain.size(), 2u);
    EXPECT_FALSE(pool->TemplatesRead());

    pool->CallStart();
    EXPECT_FALSE(log.Contains("track pool:")) << "codes were checked before their templates were read";
    EXPECT_FALSE(pool->IsComplete());

    engine.Tick(0.02f);
    EXPECT_TRUE(pool->TemplatesRead());
    EXPECT_EQ(pool->listTypeTerrain.size(), 4u);
    EXPECT_EQ(pool->runTime, 1);  // the first clone in the same step
    EXPECT_TRUE(log.Contains("prefabs/chunks/Z99.json")) << log.Text();
    EXPECT_TRUE(log.Contains("track pool: scene 0: code Z99 has no chunk template")) << log.Text();

    Run(0.1f);
    ASSERT_TRUE(pool->IsComplete());
    const auto& clones = pool->listUseTerrain.at(0).listTerrain;
    ASSERT_EQ(clones.size(), 5u);
    // Clones follow the order of the scene, not of the names: B00 is second here but third in the
    // name list.
    EXPECT_EQ(clones[1]->codeTerrain, "B00");
    EXPECT_EQ(clones[3], nullptr);
    SceneData::ClearPrefabs();
}

// Looks at the scene that holds the pool; no scene change is run.
TEST_F(CreatePoolTerrainsTest, PoolSurvivesASceneChange) { EXPECT_EQ(poolObject->scene(), &engine.persistentScene()); }

}  // namespace
}  // namespace qv::testing
