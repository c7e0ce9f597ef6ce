/*
 * Tests the loading of scenes and prefabs from JSON, the dump that writes objects back as JSON,
 * and the refusal of bad data. Good files come from the test data folder, where the engine reaches
 * them through SceneData::LoadScene as its scene builder. Faulty scenes are either handed to
 * BuildScene as parsed text, which reports into a list of errors, or written to a temporary asset
 * folder and loaded by name, which reports to the log. In both cases a refusal must say which file
 * and which place is at fault. A refused scene must also leave the objects already in the active
 * scene alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"
#include "platform/object/SceneName.h"
#include "platform/object/StateDump.h"
#include "support/Wiring.h"

namespace qv {
namespace {

using testing::Wiring;

class SceneDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene and prefab names are resolved below this folder, so it must be set before the
        // first load.
        Assets::SetRoot(std::string(QV_TEST_DATA) + "/assets");
        // With this builder LoadSceneNow("Track") reads scenes/Track.json.
        engine.SetSceneBuilder(SceneData::LoadScene);
    }
    Engine engine;
};

TEST_F(SceneDataTest, LoadsObjectsPoseComponentsAndEveryFieldKind) {
    ASSERT_TRUE(engine.LoadSceneNow("Track"));
    Scene& scene = engine.activeScene();
    GameObject* track = scene.FindByPath("Track");
    // Lane is inactive, as checked below, yet a lookup by path still finds it, unlike
    // GameObject::Find.
    GameObject* lane = scene.FindByPath("Track/Lane");
    GameObject* other = scene.FindByPath("Other");
    ASSERT_TRUE(track && lane && other);

    EXPECT_EQ(track->layerName(), "ZQD-Terrain");
    EXPECT_NEAR(track->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_FALSE(lane->activeSelf());
    const Wiring& wiring = *track->GetComponent<Wiring>();
    EXPECT_TRUE(wiring.flag);
    EXPECT_EQ(wiring.count, 3);
    // Awake already saw the 3 from the file, so fields are filled in before Awake runs.
    EXPECT_EQ(wiring.awakeSawCount, 3);
    EXPECT_EQ(wiring.mood, testing::Mood::eager);
    EXPECT_FLOAT_EQ(wiring.speed, 2.5f);
    EXPECT_EQ(wiring.label, "city");
    EXPECT_EQ(wiring.offset, (Vector3{1, 2, 3}));
    // 128 / 255 is about 0.50196; the tolerance is tight enough to tell it from a plain 0.5.
    EXPECT_NEAR(wiring.tint.g, 128 / 255.0f, 1e-6);
    EXPECT_EQ(wiring.target, lane);
    EXPECT_EQ(wiring.anchor, &lane->transform());
    // The reference leads to another root object and is resolved to the component there, not to
    // the object itself.
    EXPECT_EQ(wiring.partner, other->GetComponent<Wiring>());
    // A null in the list keeps its place, so the positions of the other elements do not shift.
    EXPECT_EQ(wiring.items, (std::vector<GameObject*>{lane, other, nullptr}));
    EXPECT_EQ(wiring.codes, (std::vector<std::string>{"A00", "B01"}));
    ASSERT_EQ(wiring.lanes.size(), 1u);
    EXPECT_EQ(wiring.lanes[0].index, 2);
    EXPECT_EQ(wiring.lanes[0].marker, other);
}

TEST_F(SceneDataTest, PrefabInstancesAreClonesWithTheirOwnInternalReferences) {
    ASSERT_TRUE(engine.LoadSceneNow("Track"));
    GameObject* coin = engine.activeScene().FindByPath("Track/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->layerName(), "ZQD-Barrier");
    // The instance must point at its own Glow; a pointer into the prefab would make all instances
    // share one target.
    EXPECT_EQ(coin->GetComponent<Wiring>()->target, &coin->transform().Find("Glow")->gameObject());
    EXPECT_EQ(coin->transform().localPosition(), (Vector3{0, 1, 0}));
    GameObject* prefab = SceneData::Prefab("Pickup");
    // A field can also refer to the prefab itself. It holds the same pointer that Prefab returns,
    // so the loaded prefab is kept and handed out again.
    EXPECT_EQ(engine.activeScene().FindByPath("Other")->GetComponent<Wiring>()->target, prefab);
    // The prefab is a real object kept hidden, so that it does not take part in the scene as its
    // instances do.
    EXPECT_FALSE(prefab->activeInHierarchy());
}

TEST_F(SceneDataTest, PrefabsInFoldersLoadOnceUnderTheirWholeName) {
    GameObject* sleeper = SceneData::Prefab("parts/Sleeper");
    ASSERT_NE(sleeper, nullptr);
    EXPECT_EQ(sleeper->name, "parts/Sleeper");
    EXPECT_EQ(sleeper->GetComponent<Wiring>()->label, "sleeper");
    // The second request returns the same object instead of reading the file into a new one.
    EXPECT_EQ(SceneData::Prefab("parts/Sleeper"), sleeper);
}

TEST_F(SceneDataTest, TheDumpShowsFieldsAndReferencesAsPaths) {
    ASSERT_TRUE(engine.LoadSceneNow("Track"));
    const nlohmann::json dump = StateDump::Object(*engine.activeScene().FindByPath("Track"));
    const nlohmann::json& fields = dump["components"][0];
    EXPECT_EQ(fields["type"], "Wiring");
    // References are written as paths from the root, the same form a scene file uses, and an empty
    // reference becomes null.
    EXPECT_EQ(fields["target"], "Track/Lane");
    EXPECT_EQ(fields["items"], nlohmann::json::parse(R"(["Track/Lane", "Other", null])"));
    EXPECT_EQ(fields["lanes"][0]["marker"], "Other");
    EXPECT_EQ(dump["children"][1]["name"], "Coin");
}

// One faulty scene: its JSON text and a fragment that the first reported error must contain.
struct BrokenCase {
    const char* description;
    const char* json;
    const char* message;
};

// Inherits the asset root and the engine from SceneDataTest, since some of the cases use a real
// prefab.
class BrokenSceneData : public SceneDataTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSceneData, IsAClearErrorNamingFileObjectAndFieldAndBuildsNothing) {
    const BrokenCase& broken = GetParam();
    std::vector<std::string> errors;
    // This object stands in the scene before the build, so any object left behind by the refused
    // build shows up as a second root.
    GameObject& survivor = engine.activeScene().CreateRoot("Survivor");
    const bool built =
        SceneData::BuildScene(engine.activeScene(), nlohmann::json::parse(broken.json), "scenes/Broken.json", errors);

    EXPECT_FALSE(built);
    // Stops the test here when the list is empty, because errors[0] is read next.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find(broken.message), std::string::npos) << errors[0];
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the file name.
    EXPECT_EQ(errors[0].rfind("scenes/Broken.json: ", 0), 0u) << errors[0];
    ASSERT_EQ(engine.activeScene().roots().size(), 1u);
    EXPECT_EQ(engine.activeScene().roots()[0].get(), &survivor);
}

// Each text parses as JSON and fails only in the scene rules. Messages lead from the object's path
// down to the field and list index, as in 'A/B' or 'lanes'[0]. The number cases sit past a limit:
// 2147483648 is one more than a 32-bit int holds, 18446744073709551615 is the largest unsigned
// 64-bit value, and 1e300 and -1e39 fit a double but not a float. The speed of -1e39 also breaks
// the rule of a value above 0, yet it is reported as out of range, so conversion is checked before
// the field's own range.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenSceneData,
    ::testing::Values(
        BrokenCase{"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                   "object 'A': unknown component 'Nope'"},
        BrokenCase{"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "sped": 1}]}]})",
                   "object 'A': component 'Wiring': unknown field 'sped'"},
        BrokenCase{"wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "count": "3"}]}]})",
                   "object 'A': component 'Wiring': field 'count': expected an integer, got a string"},
        BrokenCase{"fraction for an integer",
                   R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "count": 2.5}]}]})",
                   "field 'count': expected an integer, got a number"},
        BrokenCase{
            "missing reference",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Wiring", "target": "A/C"}]}]}]})",
            "object 'A/B': component 'Wiring': field 'target': no object at path 'A/C'"},
        BrokenCase{"component of the wrong type",
                   R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "partner": "B"}]}, {"name": "B"}]})",
                   "field 'partner': object 'B' has no Wiring"},
        BrokenCase{"bad list element",
                   R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "codes": ["x", 1]}]}]})",
                   "field 'codes'[1]: expected a string, got an integer"},
        BrokenCase{"unknown record field",
                   R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "lanes": [{"idx": 1}]}]}]})",
                   "field 'lanes'[0]: unknown field 'idx'"},
        BrokenCase{"unknown layer", R"({"objects": [{"name": "A", "layer": "ZQD-Nope"}]})",
                   "object 'A': 'layer': unknown layer"},
        BrokenCase{"number out of range",
                   R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "speed": 0}]}]})",
                   "object 'A': component 'Wiring': field 'speed': expected a value above 0, got 0"},
        BrokenCase{
            "integer out of range in a record",
            R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "lanes": [{"index": 3}]}]}]})",
            "object 'A': component 'Wiring': field 'lanes'[0]: field 'index': expected a value from 0 to 2, got 3"},
        BrokenCase{"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
                   "object 'A': unknown field 'colour'"},
        BrokenCase{"missing prefab", R"({"objects": [{"prefab": "Ghost"}]})",
                   "object 'Ghost': prefab \"Ghost\" could not be loaded"},
        BrokenCase{"no objects", R"({"things": []})", "a scene file needs an \"objects\" array"},
        BrokenCase{"requirements not a list", R"({"requires": "sound", "objects": []})",
                   "\"requires\" must be an array of names, not a string"},
        BrokenCase{"requirement not a name", R"({"requires": [3], "objects": []})",
                   "\"requires\" holds an integer where a name belongs"},
        BrokenCase{"requirement with nothing to answer it", R"({"requires": ["sound"], "objects": [{"name": "A"}]})",
                   "the scene is refused: it requires 'sound' (nothing is provided to this loader)"},
        BrokenCase{"prefab instance named by a number", R"({"objects": [{"prefab": "Pickup", "name": 7}]})",
                   "object 'Pickup': 'name': expected a string, got an integer"},
        BrokenCase{"prefab instance named null", R"({"objects": [{"prefab": "Pickup", "name": null}]})",
                   "object 'Pickup': 'name': expected a string, got null"},
        BrokenCase{
            "position beyond float", R"({"objects": [{"name": "A", "position": [1e300, 0, 0]}]})",
            "object 'A': 'position': expected an array of 3 numbers, got an array holding a number out of range"},
        BrokenCase{"number beyond float",
                   R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "speed": -1e39}]}]})",
                   "field 'speed': expected a number, got a number out of range"},
        BrokenCase{"integer beyond int",
                   R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "count": 2147483648}]}]})",
                   "field 'count': integer 2147483648 is out of range"},
        BrokenCase{
            "integer beyond long long",
            R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "codes": [], "count": 18446744073709551615}]}]})",
            "field 'count': integer 18446744073709551615 is out of range"}));

// Objects nested levels deep, each the only child of the one above.
std::string NestedObjects(int levels) {
    // For two levels the result is {"objects": [{"name": "N", "children": [{"name": "N",
    // "children": []}]}]}: the first loop opens every level, the second closes them, and the
    // innermost list stays empty.
    std::string text = R"({"objects": [)";
    for (int level = 0; level < levels; ++level) text += R"({"name": "N", "children": [)";
    for (int level = 0; level < levels; ++level) text += "]}";
    return text + "]}";
}

TEST_F(SceneDataTest, HierarchiesDeeperThanTheLimitAreRefused) {
    // Both builds share this list, so the single error expected at the end also proves that the 32
    // levels, the deepest allowed, added none.
    std::vector<std::string> errors;
    EXPECT_TRUE(
        SceneData::BuildScene(engine.activeScene(), nlohmann::json::parse(NestedObjects(32)), "Deep.json", errors));
    EXPECT_FALSE(
        SceneData::BuildScene(engine.activeScene(), nlohmann::json::parse(NestedObjects(33)), "Deep.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("objects are nested deeper than 32 levels"), std::string::npos) << errors[0];
}

// Files that would throw out of the JSON library or exhaust the stack, each a logged error naming the file.
class HostileDataFiles : public SceneDataTest {
protected:
    void SetUp() override {
        // The base class points the asset root at the test data, so it must run before the root is
        // moved to the temporary folder below.
        SceneDataTest::SetUp();
        // An ofstream does not create missing folders, so they have to exist before Write is
        // called.
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "prefabs/chunks");
        Assets::SetRoot(root);
        // A sound prefab, which the faulty chunk among the cases uses as its child.
        Write("prefabs/Coin.json", R"({"object": {"name": "Coin"}})");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next call reads it.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(root / file) << text; }

    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "hostile-assets";
};

TEST_F(HostileDataFiles, AreLoggedErrorsNamingFileAndPlace) {
    // The text is a std::string because two of the cases build theirs at run time. Here 1e400 is
    // too large even for a double and fails in the parser, unlike the 1e300 above, which parses.
    // The two deep texts must stop at the nesting limit of the reader, long before the limit of 32
    // object levels could be applied. The last case puts its fault in a prefab that the scene
    // uses.
    const struct {
        const char* file;
        std::string text;
        const char* message;
    } cases[] = {
        {"scenes/Hostile.json", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})",
         "scenes/Hostile.json: not valid JSON at objects[0].position[0]: [json.exception.out_of_range.406] number "
         "overflow"},
        {"scenes/Hostile.json", NestedObjects(10'000), "scenes/Hostile.json: not valid JSON at objects[0]"},
        {"scenes/Hostile.json", std::string(100'000, '['), "nested deeper than 128 levels"},
        {"scenes/Hostile.json", R"({"objects": [{"name": "A", "rotation": [0, 0, 0]}], "comment": "\ud800"})",
         "scenes/Hostile.json: not valid JSON at comment: [json.exception.parse_error.101]"},
        {"prefabs/chunks/A00.json", R"({"object": {"name": "A00", "children": [{"prefab": "Coin", "name": null}]}})",
         "prefabs/chunks/A00.json: object 'A00/Coin': 'name': expected a string, got null"},
    };
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.message);
        // A valid scene that uses the chunk is written first. Cases aimed at the scene overwrite
        // it on the next line; the prefab case leaves it, so that loading the scene pulls the
        // faulty prefab in.
        Write("scenes/Hostile.json", R"({"objects": [{"prefab": "chunks/A00"}]})");
        Write(hostile.file, hostile.text);
        // Loaded prefabs are kept, so without this a case could get an earlier result instead of
        // reading the files just written.
        SceneData::ClearPrefabs();
        // A new capture for each case keeps a message logged by an earlier one from satisfying
        // this check.
        LogCapture log;
        EXPECT_FALSE(SceneData::LoadScene(engine.activeScene(), "Hostile"));
        // Some inputs are very long, so a failure prints only the first 2000 characters of the
        // log.
        EXPECT_TRUE(log.Contains(hostile.message)) << log.Text().substr(0, 2000);
    }
}

TEST_F(SceneDataTest, APrefabWithAValueOutsideItsFieldRangeIsRefused) {
    const LogCapture log;
    // Prefab has no list of errors to fill; a refusal shows as a null pointer and a logged
    // message. The path in it points at the second element of lanes, whose index of -1 lies below
    // the range of 0 to 2.
    EXPECT_EQ(SceneData::Prefab("broken/LaneOutOfRange"), nullptr);
    EXPECT_TRUE(
        log.Contains("prefabs/broken/LaneOutOfRange.json: object 'Hurdle': component 'Wiring': field "
                     "'lanes'[1]: field 'index': expected a value from 0 to 2, got -1"))
        << log.Text();
}

TEST_F(SceneDataTest, ASceneIsNamedNeverReachedByAPath) {
    // The first three lead to the existing Track scene when read as paths, so they must fail by
    // the rule for names and not because a file is missing. The last is one character over the
    // longest allowed name: 65 where 64 is the limit.
    const std::string names[] = {
        "../scenes/Track", "./Track", std::string(QV_TEST_DATA) + "/assets/scenes/Track", "Track.",
        "Tr ack",          "",        std::string(SceneName::kMaxLength + 1, 'T')};
    for (const std::string& name : names) {
        const LogCapture log;
        EXPECT_FALSE(SceneData::LoadScene(engine.activeScene(), name)) << name;
        EXPECT_TRUE(log.Contains("scene '" + name +
                                 "' is not loaded: it needs a scene name (letters, digits, '_' and "
                                 "'-', at most 64; not a path)"))
            << log.Text();
    }
    // The plain name of the same scene still loads, so the refusals above are due to the form of
    // the name.
    EXPECT_TRUE(SceneData::LoadScene(engine.activeScene(), "Track"));
}

TEST_F(SceneDataTest, AFailedSceneLoadKeepsTheRunningScene) {
    ASSERT_TRUE(engine.LoadSceneNow("Track"));
    LogCapture log;
    // The running scene must be given up only once the new one is built, so a file that cannot be
    // read leaves both the name and the objects of Track in place.
    EXPECT_FALSE(engine.LoadSceneNow("Missing"));
    EXPECT_TRUE(log.Contains("scenes/Missing.json: cannot be read"));
    EXPECT_EQ(engine.activeScene().name(), "Track");
    EXPECT_NE(engine.activeScene().FindByPath("Track/Lane"), nullptr);
}

}  // namespace
}  // namespace qv
