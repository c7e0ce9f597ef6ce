// The settings, catalog and text files, each read through its field list: a broken one is refused with a
// fault naming the file and the field, and every shipped one loads cleanly.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "data/SaveLoadData.h"
#include "frontend/dialogs/LinkSettings.h"
#include "frontend/dialogs/RewardSettings.h"
#include "frontend/pages/ShopCatalog.h"
#include "frontend/texts/AllLanguages.h"
#include "online/OnlineSettings.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"
#include "runner/CharacterFile.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Pairs a data file with the loader that reads it, so the tests can treat them alike. The path is
// relative to the asset root, and the loader runs only when read is called, after the test has set
// that root.
struct Reader {
    const char* file;
    std::function<bool()> read;  // true when the file was taken
};

const Reader kOnline{"settings/online.json", [] { return OnlineSettings::Load(""); }};
// Read returns the settings themselves, so a refused file is recognised by an empty storeUrl.
const Reader kLinks{"settings/links.json", [] { return !LinkSettings::Read().storeUrl.empty(); }};
const Reader kRewards{"settings/rewards.json", [] { return RewardSettings::Reload(); }};
const Reader kSave{"settings/save.json", [] { return SaveLoadData::LoadDefaultKey(); }};
const Reader kTexts{"texts/AllLanguages.json", [] { return AllLanguages::Load(); }};
const Reader kShop{"catalog/shop.json", [] { return ShopCatalog::Read() != nullptr; }};
// The id in the path and the one passed to Read must stay the same, since Write places the file by
// path and Read looks it up by id.
const Reader kCharacter{"characters/901.json", [] { return CharacterFile::Read("901") != nullptr; }};

// Gives each test its own asset root in the temporary directory, with the readers' subfolders
// already made, and puts the shipped root back afterwards. The asset root is shared by the whole
// process, so a test that left it on the deleted folder would break the ones that run after it.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quorvex-data-files-" + std::to_string(::getpid()));
        for (const char* folder : {"settings", "texts", "catalog", "characters"}) fs::create_directories(root / folder);
    }
    void TearDown() override {
        Assets::SetRoot(QV_TEST_ASSETS);
        fs::remove_all(root);
    }
    // The shipped file of reader with text put over it, under a root of its own.
    void Write(const Reader& reader, const std::string& text) {
        Assets::SetRoot(root);
        std::ofstream(root / reader.file, std::ios::trunc) << text;
    }

    Engine engine;
    fs::path root;
};

TEST_F(DataFilesTest, ABrokenFileIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const Reader& reader;
        std::string text;
        std::string fault;
    };
    // Valid fragments joined into the rows below, so that a row fails on the field it names and
    // not on a missing neighbour.
    const std::string chances = R"("cooldownSeconds": {"GetKey": 15, "GetSkis": 15})";
    const std::string columns = R"("columns": ["EN","RU","FR","DE","ES","PT","SA","JP","KR","CN","VN"])";
    // Some values would slip past a weaker check. 4294967336 is 2^32 + 40, so cut to 32 bits it
    // would become the valid 40. The four chances 50, 20, 15 and 15 add up to 100, yet five
    // entries are required. 3e38 still fits a float, whose largest value is about 3.4e38, so it
    // takes the range limit to refuse it. A latitude of 91 is one past the end, and a GetKey of 0
    // is one below its minimum.
    const Case cases[] = {
        {kOnline, R"({"serviceUrl": 1})",
         "settings/online.json: online settings: field 'serviceUrl': expected a string"},
        {kOnline, R"({"geocoderUrl": 1})",
         "settings/online.json: online settings: field 'geocoderUrl': expected a string"},
        {kOnline, "[]", "settings/online.json: online settings: expected an object, got an array"},
        {kOnline, R"({"serviceUrl": "http://127.0.0.1/", "proxy": "x"})", "online settings: unknown field 'proxy'"},
        {kOnline, R"({"position": {"latitude": 91, "longitude": 0}})",
         "settings/online.json: position: field 'latitude': expected a value from -90 to 90"},
        {kOnline, R"({"position": {"latitude": 10}})", "settings/online.json: position: missing field 'longitude'"},
        {kOnline, "{", "settings/online.json: not valid JSON"},
        {kLinks, R"({"privacyPolicyUrl": "https://a.example/", "storeUrl": 5})",
         "settings/links.json: link settings: field 'storeUrl': expected a string"},
        {kLinks, R"({"privacyPolicyUrl": "https://a.example/", "storeUrl": "file:///etc"})",
         "settings/links.json: link settings: field 'storeUrl': must be an http(s) address"},
        {kRewards, R"({"mysteryBoxChances": [4294967336, 20, 15, 15, 10], )" + chances + "}",
         "settings/rewards.json: reward settings: field 'mysteryBoxChances'[0]: integer 4294967336 is out of range"},
        {kRewards, R"({"mysteryBoxChances": [40, 20, 15, 15, 10], "cooldownSeconds": {"GetKey": 0, "GetSkis": 15}})",
         "settings/rewards.json: reward settings: cooldownSeconds: field 'GetKey': expected a value from 1 to 604800"},
        {kRewards, R"({"mysteryBoxChances": [50, 20, 15, 15], )" + chances + "}",
         "settings/rewards.json: reward settings: field 'mysteryBoxChances': must list five percentages"},
        {kRewards, R"({"mysteryBoxChances": [40, 20, 15, 15, 10], "odds": 1, )" + chances + "}",
         "settings/rewards.json: reward settings: unknown field 'odds'"},
        {kSave, R"({"defaultScramblerKey": 5})",
         "settings/save.json: save settings: field 'defaultScramblerKey': expected a string"},
        {kSave, "[1]", "settings/save.json: save settings: expected an object"},
        {kSave, "", "settings/save.json: not valid JSON"},
        {kTexts, "[]", "texts/AllLanguages.json: the table: expected an object"},
        {kTexts, R"({"gameName": 7, )" + columns + R"(, "texts": {}, "lists": {}})",
         "texts/AllLanguages.json: the table: field 'gameName': expected a string"},
        {kTexts, R"({"gameName": "Q", )" + columns + R"(, "texts": {}})",
         "texts/AllLanguages.json: the table: missing field 'lists'"},
        {kTexts, "{\"gameName\": ", "texts/AllLanguages.json: not valid JSON"},
        {kCharacter, R"({"HeroController": {"costHero": -50000}})",
         "characters/901.json: HeroController: field 'costHero': expected a value from 0 to 100000000"},
        {kCharacter, R"({"HeroController": {"jumpNormalHeight": 3e38}})",
         "characters/901.json: HeroController: field 'jumpNormalHeight': expected a value above 0 to 100"},
        {kCharacter, R"({"HeroController": {"speedJumpNormal": 0}})",
         "characters/901.json: HeroController: field 'speedJumpNormal': expected a value above 0 to 1000"},
        {kCharacter, R"({"HeroController": {"timeFallNormal": -1}})",
         "characters/901.json: HeroController: field 'timeFallNormal': expected a value from 0 to 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.reader, c.text);
        // Opened after the file is written and anew for each row, so a fault logged by an earlier
        // row cannot satisfy the check.
        const LogCapture log;
        EXPECT_FALSE(c.reader.read());
        EXPECT_TRUE(log.Contains(c.fault)) << log.Text();
    }
}

TEST_F(DataFilesTest, AHoverboardPriceOutOfRangeRefusesItsTemplate) {
    fs::create_directories(root / "prefabs/hoverboards");
    Assets::SetRoot(root);
    // One price lies below the range and one above it: 1e9 is ten times the limit of 100000000.
    for (const char* cost : {"-50000", "1e9"}) {
        SCOPED_TRACE(cost);
        // Both rounds use the same prefab name, so templates held from the round before are
        // dropped and the new file is read.
        SceneData::ClearPrefabs();
        // The price is spliced in as a bare JSON number, not a string, so the refusal comes from
        // the range check and not from a type check.
        std::ofstream(root / "prefabs/hoverboards/901.json", std::ios::trunc)
            << R"({"object": {"name": "901", "components": [{"type": "SkisController", "costSkis": )" << cost << "}]}}";
        const LogCapture log;
        EXPECT_EQ(SceneData::Prefab("hoverboards/901"), nullptr);
        EXPECT_TRUE(log.Contains("field 'costSkis': expected a value from 0 to 100000000")) << log.Text();
    }
}

TEST_F(DataFilesTest, EveryShippedFileLoadsCleanly) {
    Assets::SetRoot(QV_TEST_ASSETS);
    // Success alone is not enough here: the log must stay empty too, so a file that loads with a
    // complaint still fails. Characters are not in this list because the folder walk below reads
    // them one by one.
    for (const Reader* reader : {&kOnline, &kLinks, &kRewards, &kSave, &kTexts, &kShop}) {
        const LogCapture log;
        EXPECT_TRUE(reader->read()) << reader->file << ": " << log.Text();
        EXPECT_EQ(log.Text(), "") << reader->file;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(QV_TEST_ASSETS) / "characters")) {
        const LogCapture log;
        // The file name without its extension serves as the character id, so a file 901.json is
        // read as 901.
        EXPECT_NE(CharacterFile::Read(entry.path().stem().string()), nullptr) << entry.path() << ": " << log.Text();
    }
}

}  // namespace
}  // namespace qv
