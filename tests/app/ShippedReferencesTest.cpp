/*
 * Walks the JSON of the shipped scenes, prefabs, characters and animator controllers, gathers the
 * prefab, controller and clip names found there, and checks that each one loads. The scan fills a
 * member of the fixture, so it runs again for each test, before SetUp. Each test first looks for a
 * few known names among the results, because a scan that found nothing would leave the loops empty
 * and let them pass.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ShippedGame.h"
#include "content/characters/CharacterClips.h"
#include "core/GameSceneLoader.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"
#include "support/TestServices.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefabPrefix = "prefab:";

// What the shipped data names, each name with a file that names it.
struct NamedAssets {
    std::map<std::string, std::string> prefabs;
    std::map<std::string, std::string> controllers;
    std::map<std::string, std::string> clips;

    // Carries down the nearest enclosing string "type" and the key a value sits under. An array
    // hands its own key to its elements, so in {"type": "ClipPlayer", "clips": ["A"]} the string
    // "A" arrives with key "clips" and type "ClipPlayer".
    void Collect(const nlohmann::json& node, const std::string& type, const std::string& key, const std::string& file) {
        if (node.is_object()) {
            const std::string ownType =
                node.contains("type") && node["type"].is_string() ? node["type"].get<std::string>() : type;
            for (const auto& [childKey, child] : node.items()) Collect(child, ownType, childKey, file);
        } else if (node.is_array()) {
            for (const auto& element : node) Collect(element, type, key, file);
        } else if (node.is_string()) {
            CollectName(node.get<std::string>(), type, key, file);
        }
    }

    // The first matching rule wins, so a name with the prefix counts as a prefab under any key. A
    // name met again is not overwritten by emplace, so a failure reports the first file that held
    // it.
    void CollectName(const std::string& name, const std::string& type, const std::string& key,
                     const std::string& file) {
        if (name.starts_with(kPrefabPrefix)) prefabs.emplace(name.substr(kPrefabPrefix.size()), file);
        else if (key == "prefab") prefabs.emplace(name, file);
        else if (key == "model" && file.starts_with("characters/")) prefabs.emplace(name, file);
        else if (key == "controller" && type == "Animator") controllers.emplace(name, file);
        else if (key == "clips" && type == "ClipPlayer") clips.emplace(name, file);
        else if (key == "clip" && file.starts_with("anim/controllers/")) clips.emplace(name, file);
    }
};

NamedAssets ScanShippedData() {
    NamedAssets named;
    for (const char* folder : {"scenes", "prefabs", "characters", "anim/controllers"}) {
        // A missing folder makes the iterator throw, and an unreadable or malformed file makes the
        // parser throw, so neither can quietly shrink the scan.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_TEST_ASSETS) / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // The path is stored relative to the assets root because CollectName compares its
            // start with "characters/" and "anim/controllers/".
            named.Collect(nlohmann::json::parse(in), "", "", fs::relative(entry.path(), QV_TEST_ASSETS).string());
        }
    }
    return named;
}

class ShippedReferences : public ShippedGame {
protected:
    void SetUp() override {
        ShippedGame::SetUp();
        CharacterClips::RegisterGuard();  // registered at start-up, as the hero's are when he is made
    }

    const NamedAssets named = ScanShippedData();
};

TEST_F(ShippedReferences, EveryPrefabTheShippedDataNamesLoads) {
    for (const char* needed : {"hud/ButtonItemBuy", "chaser/EnemyLeft", "characters/001", "shadows/Blob"})
        EXPECT_TRUE(named.prefabs.count(needed)) << needed << " is not found by the scan";
    LogCapture log;
    for (const auto& [name, file] : named.prefabs) {
        // Checked apart from the load, so a failure tells an absent file from one that exists but
        // does not load.
        EXPECT_TRUE(fs::exists(Assets::Path("prefabs/" + name + ".json")))
            << "prefab '" << name << "' named in " << file;
        EXPECT_NE(SceneData::Prefab(name), nullptr)
            << "prefab '" << name << "' named in " << file << ": " << log.Text();
    }
}

TEST_F(ShippedReferences, EveryClipAndAnimatorControllerTheShippedDataNamesLoads) {
    EXPECT_TRUE(named.controllers.count("Dialog")) << "the dialogs' controller is not found by the scan";
    EXPECT_TRUE(named.clips.count("RewardSpin")) << "the reward pop-up's clip is not found by the scan";
    EXPECT_TRUE(named.clips.count("DialogOpen")) << "the clips of controllers are not found by the scan";
    LogCapture log;
    for (const auto& [name, file] : named.controllers)
        EXPECT_NE(AnimationLibrary::Controller(name), nullptr)
            << "controller '" << name << "' named in " << file << ": " << log.Text();
    for (const auto& [name, file] : named.clips)
        EXPECT_NE(AnimationLibrary::Clip(name), nullptr)
            << "clip '" << name << "' named in " << file << ": " << log.Text();
}

}  // namespace
}  // namespace qv
