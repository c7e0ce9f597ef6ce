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
    std::ofstream(root / "prefabs/track/PoolTerrains.json")
        << R"({"object": {"name": "PoolTerrains", "components": [{"type": "CreatePoolTerrains",
              "listSceneTerrain": [{"listTerrain": ["Q7"]}]}]}})";
    Assets::SetRoot(root);
    LogCapture log;
    EXPECT_EQ(SceneData::Prefab("track/PoolTerrains"), nullptr);
    Assets::SetRoot(QV_TEST_ASSETS);
    std::filesystem::remove_all(root);
    EXPECT_TRUE(log.Contains("prefabs/track/PoolTerrains.json: object 'PoolTerrains': component 'CreatePoolTerrains': "
                             "scene 0: code Q7 has no chunk template"))
        << log.Text();
}

TEST_F(CreatePoolTerrainsTest, PoolSurvivesASceneChange) {
    EXPECT_EQ(poolObject->scene(), &engine.persistentScene());
}

}  // namespace
}  // namespace qv::testing
