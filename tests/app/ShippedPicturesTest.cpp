/*
 * Checks that picture names in the shipped data lead to real images. One test walks the JSON files
 * folder by folder, gathers the text of picture fields with the file it came from, and looks each
 * name up in the shared sprite library. The other empties the hub's static picture lists, loads
 * the game scene by itself and checks what the scene put back. Both rely on the fixture to set the
 * asset root first and to restore the hub afterwards.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ShippedGame.h"
#include "core/GameSceneLoader.h"
#include "core/Modules.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/ui/SpriteLibrary.h"
#include "support/TestServices.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Fields whose text names a picture; every other text field may be an object path.
bool NamesPicture(const std::string& key) {
    // A zero result from rfind with start 0 means the key begins with that prefix, so
    // "listIconBonus" matches while an unlisted "iconOther" does not.
    return key == "sprite" || key == "icon" || key.rfind("sprite", 0) == 0 || key.rfind("listIcon", 0) == 0 ||
           key == "iconHeadStart" || key == "iconScoreBooster" || key == "iconAvatarNull" || key == "iconSale";
}

void Collect(const nlohmann::json& node, const std::string& key, const std::string& file,
             std::set<std::pair<std::string, std::string>>& names) {
    if (node.is_object()) {
        for (const auto& [childKey, child] : node.items()) Collect(child, childKey, file, names);
    } else if (node.is_array()) {
        // Elements inherit the array's key, so {"listIconItem": ["A", "B"]} yields both A and B.
        for (const auto& element : node) Collect(element, key, file, names);
    } else if (node.is_string() && NamesPicture(key)) {
        // Pairing the name with its file keeps one entry per file, so a missing picture is
        // reported for each file naming it, while repeats within a file collapse.
        names.emplace(node.get<std::string>(), file);
    }
}

bool IsPicture(const std::string& name) {
    return name.empty() || name == "white" || SpriteLibrary::Shared().Find(name).image != nullptr;
}

using ShippedPictures = ShippedGame;

TEST_F(ShippedPictures, EveryPictureTheShippedDataNamesIsDrawn) {
    std::set<std::pair<std::string, std::string>> names;
    for (const char* folder : {"scenes", "prefabs", "settings", "catalog", "characters"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_TEST_ASSETS) / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            Collect(nlohmann::json::parse(in), "", fs::relative(entry.path(), QV_TEST_ASSETS).string(), names);
        }
    }
    std::set<std::string> seen;
    for (const auto& [name, file] : names) {
        seen.insert(name);
        EXPECT_TRUE(IsPicture(name)) << "'" << name << "' named in " << file;
    }
    // Guards against an empty pass: if the scan stopped recognising fields, the loop above would
    // have nothing to fail on.
    for (const char* needed : {"IconCoin", "IconKey", "IconMagnet", "FlagEN", "MissionGem"})
        EXPECT_TRUE(seen.count(needed)) << needed << " is not found by the scan";
}

// Opened without the loading scene, the game scene still hands the hub a picture for every index the game
// or the service may ask for.
TEST_F(ShippedPictures, TheGameSceneAloneCoversEveryLanguageRewardMissionItemAndPowerUp) {
    // These lists are static and outlive a scene, so leftovers from an earlier load could satisfy
    // the checks below.
    AllLanguages::listIconLang.clear();
    Modules::listIconBonus.clear();
    Modules::listMissions.clear();
    Modules::listIconItem.clear();
    Modules::iconHeadStart.clear();
    Modules::iconScoreBooster.clear();
    ASSERT_TRUE(engine.LoadSceneNow("MainGame"));
    engine.Tick(Time::fixedDeltaTime);
    EXPECT_EQ(AllLanguages::listIconLang.size(), AllLanguages::kColumns);
    EXPECT_EQ(Modules::listIconBonus.size(), 5u) << "coins, keys, hoverboards, head starts, score boosters";
    EXPECT_EQ(Modules::listIconItem.size(), 6u) << "hoverboard, sneakers, magnet, jetpack, multiplier, cable";
    std::ifstream in(fs::path(QV_TEST_ASSETS) / "service/missions.json");
    const nlohmann::json tasks = nlohmann::json::parse(in);
    for (const auto& mission : tasks["missions"]) {
        const std::string text = mission.get<std::string>();
        // The index follows the second semicolon: in "a;b;3;c" that semicolon is at 3, so the
        // field starts at 4 and stoi reads 3, stopping at the next semicolon.
        const std::size_t itemField = text.find(';', text.find(';') + 1) + 1;
        const auto index = static_cast<std::size_t>(std::stoi(text.substr(itemField)));
        // A negative index wraps to a huge size_t and fails here too, before the list is indexed.
        ASSERT_LT(index, Modules::listMissions.size()) << text;
        EXPECT_TRUE(IsPicture(Modules::listMissions[index].icon)) << text;
    }
    std::vector<std::string> handed = AllLanguages::listIconLang;
    handed.insert(handed.end(), Modules::listIconBonus.begin(), Modules::listIconBonus.end());
    handed.insert(handed.end(), Modules::listIconItem.begin(), Modules::listIconItem.end());
    handed.insert(handed.end(), {Modules::iconHeadStart, Modules::iconScoreBooster, Modules::iconAvatarNull});
    // IsPicture accepts an empty name, so emptiness is tested separately.
    for (const std::string& name : handed) EXPECT_TRUE(!name.empty() && IsPicture(name)) << "'" << name << "'";
}

}  // namespace
}  // namespace qv
