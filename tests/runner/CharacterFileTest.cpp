/*
 * Builds heroes from character files written to a temporary asset folder, and checks that the
 * values of a file reach the controller and that a faulty one gives no hero and a log line naming
 * the fault. Each file starts from one complete set of fields with the test's changes merged over
 * it, so a case shows just the field it is about. The asset root and the hub state are shared by
 * the whole process, so they are set up before each test and put back after it.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "content/characters/CharacterClips.h"
#include "core/HubState.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "runner/HeroController.h"
#include "runner/HeroTemplates.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

// Character files in a folder of their own, beside the model of 001 and the clip set it plays.
class CharacterFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        root = fs::temp_directory_path() / ("quorvex-characters-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Copying a file does not create its folder, so each target folder is made first.
        fs::create_directories(root / "characters");
        fs::create_directories(root / "prefabs" / "characters");
        fs::copy_file(fs::path(QV_TEST_ASSETS) / "prefabs/characters/001.json", root / "prefabs/characters/001.json");
        fs::create_directories(root / "anim" / "characters");
        fs::copy_file(fs::path(QV_TEST_ASSETS) / CharacterClips::FileOf("Max"), root / CharacterClips::FileOf("Max"));
        Assets::SetRoot(root);
    }
    void TearDown() override {
        HubState::Restore();
        // The root moves back before the folder is deleted, so that later tests don't look for
        // assets under a removed path.
        Assets::SetRoot(QV_TEST_ASSETS);
        fs::remove_all(root);
    }
    // Writes a sound character file with the changes merged over it.
    void Write(const std::string& code, const nlohmann::json& changes) {
        nlohmann::json data = {{"name", "Test"},
                               {"model", "characters/001"},
                               {"clips", "Max"},
                               {"colliderPosition", {0, 1.5, 0}},
                               {"colliderScale", {1.6, 3, 1.2}},
                               {"probePosition", {0, 1, 0}},
                               {"HeroController", nlohmann::json::object()}};
        // Objects merge field by field, but arrays are replaced whole: a new colliderScale must
        // give all three numbers. A null inside the changes would remove its field.
        data.merge_patch(changes);
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // hero is built from it.
        std::ofstream(root / "characters" / (code + ".json")) << data.dump();
    }

    Engine engine;
    fs::path root;
};

TEST_F(CharacterFileTest, TheHeroRunsWithTheValuesOfItsFile) {
    Write("801", {{"HeroController", {{"speedJumpNormal", 3.5}, {"jumpNormalHeight", 6}, {"speedMoveLeftRight", 9}}},
                  {"colliderScale", {2, 4, 1}}});
    GameObject* hero = HeroTemplates::Create("801");
    ASSERT_NE(hero, nullptr);
    const HeroController& controller = *hero->GetComponent<HeroController>();
    EXPECT_FLOAT_EQ(controller.speedJumpNormal, 3.5f);
    EXPECT_FLOAT_EQ(controller.jumpNormalHeight, 6.0f);
    EXPECT_FLOAT_EQ(controller.speedMoveLeftRight, 9.0f);
    // The middle number of the colliderScale written above, 4 in {2, 4, 1}.
    EXPECT_FLOAT_EQ(controller.originScaleY, 4.0f);
    EXPECT_NE(controller.aniHero, nullptr);
    EXPECT_FALSE(controller.aniRunNormal.empty());
}

TEST_F(CharacterFileTest, AFaultNamesTheFileAndTheFieldAndBuildsNoHero) {
    struct Case {
        std::string code;
        nlohmann::json changes;  // null: no file is written
        std::string fault;
    };
    // Every case has its own code, so none can read a file that an earlier one wrote.
    const std::vector<Case> cases{
        {"802",
         {{"HeroController", {{"speedJumpNormal", "fast"}}}},
         "characters/802.json: HeroController: field 'speedJumpNormal': expected a number"},
        {"803",
         {{"HeroController", {{"speedJumpNormall", 12}}}},
         "characters/803.json: HeroController: unknown field 'speedJumpNormall'"},
        {"804", {{"colour", "red"}}, "characters/804.json: character 804: unknown field 'colour'"},
        {"805", {{"clips", 3}}, "characters/805.json: character 805: field 'clips': expected a string"},
        {"806",
         {{"HeroController", nlohmann::json::array()}},
         "characters/806.json: HeroController: expected an object"},
        {"807", {{"clips", "Nobody"}}, "character 807: unknown clip set 'Nobody'"},
        {"808", {{"model", "characters/none"}}, "prefabs/characters/none.json"},
        {"809", nullptr, "characters/809.json"},
        {"../scenes/Showcase", nullptr, "is not a plain name"},
    };
    for (const Case& c : cases) {
        if (!c.changes.is_null()) Write(c.code, c.changes);
        // A new capture for each case, opened before Create, so that a line logged for one case
        // can't satisfy the next.
        const LogCapture log;
        EXPECT_EQ(HeroTemplates::Create(c.code), nullptr) << c.code;
        EXPECT_TRUE(log.Contains(c.fault)) << c.code << ": " << log.Text();
    }
}

}  // namespace
}  // namespace qv::testing
