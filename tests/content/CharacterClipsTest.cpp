/*
 * Checks that a character's clip set registers its clips under prefixed names and reports which
 * clips belong to each field. The first test reads the shipped sets and looks up every clip they
 * list; the second writes small sets to a temporary folder and expects an empty result for the
 * faulty ones. Both point the shared assets root at the folder they need before registering.
 */
#include "content/characters/CharacterClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "content/characters/CharacterRig.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/device/TempDirectory.h"
#include "platform/object/Assets.h"

namespace qv {
namespace {

// Whether the clip keys the rotation of every bone the rig animates, so no pose of an earlier clip lingers.
bool KeysEveryBone(const AnimationClip& clip) {
    return std::all_of(
        CharacterRig::AnimatedBones().begin(), CharacterRig::AnimatedBones().end(), [&](const std::string& bone) {
            // A track for another property does not count, nor does a rotation track without keys.
            return std::any_of(clip.tracks.begin(), clip.tracks.end(), [&](const AnimationTrack& track) {
                return track.target == bone && track.property() == "localEulerAngles" && !track.keys.empty();
            });
        });
}

TEST(CharacterClips, EachShippedSetRegistersEveryFieldsClipsKeyingEveryBone) {
    Assets::SetRoot(QV_TEST_ASSETS);
    // The counts are exact, so adding a field to a shipped set or removing one means changing the
    // number here.
    for (const auto& [set, fieldCount] : {std::pair{"Max", 62u}, std::pair{"Guard", 6u}}) {
        const CharacterClips::FieldClips fields = CharacterClips::Register(set, std::string("test") + set);
        EXPECT_EQ(fields.size(), fieldCount) << set;
        for (const auto& [field, clips] : fields) {
            // An empty list would skip the loop below and check nothing.
            ASSERT_FALSE(clips.empty()) << set << " " << field;
            for (const std::string& name : clips) {
                const auto clip = AnimationLibrary::Clip(name);
                ASSERT_NE(clip, nullptr) << name;
                EXPECT_TRUE(KeysEveryBone(*clip)) << name;
            }
        }
    }
}

TEST(CharacterClips, ASetWithAnyFaultRegistersNothing) {
    // The root is shared by the whole test program, so it is kept here and put back at the end.
    const std::filesystem::path previousRoot = Assets::Root();
    test::TempDirectory assets;
    std::filesystem::create_directories(assets.Path() / "anim/characters");
    // A sound clip, so that a case which embeds it is refused for its own fault and not for the
    // clip.
    const std::string clip =
        R"({"length": 1, "tracks": [{"target": "Hips", "property": "localEulerAngles",
            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]}]})";
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"NoFields", R"({"clips": {"run": )" + clip + "}}"},
        {"UnknownMember", R"({"fields": [["aniRun", ["run"]]], "clips": {"run": )" + clip + R"(}, "speed": 2})"},
        {"FieldOfAbsentClip", R"({"fields": [["aniRun", ["walk"]]], "clips": {"run": )" + clip + "}}"},
        {"FieldNotAPair", R"({"fields": [["aniRun"]], "clips": {"run": )" + clip + "}}"},
        {"BrokenClip", R"({"fields": [["aniRun", ["run"]]], "clips": {"run": {"length": "long"}}})"},
        {"NotJson", R"({"fields": )"},
    };
    Assets::SetRoot(assets.Path());
    for (const auto& c : cases) {
        test::WriteFile(assets.Path() / CharacterClips::FileOf(c.name), c.content);
        EXPECT_TRUE(CharacterClips::Register(c.name, c.name).empty()) << c.name;
    }
    // The counterpart to the faulty cases: the same clip with a matching field is accepted, which
    // shows that the folder and the clip were not what got them refused. The registered name is
    // the prefix, an underscore and the clip's name.
    test::WriteFile(assets.Path() / CharacterClips::FileOf("Sound"),
                    R"({"fields": [["aniRun", ["run"]]], "clips": {"run": )" + clip + "}}");
    EXPECT_EQ(CharacterClips::Register("Sound", "hero9"), (CharacterClips::FieldClips{{"aniRun", {"hero9_run"}}}));
    for (const char* unsafe : {"", "../anim/characters/Sound", "Max.json", "a/b"}) {
        EXPECT_TRUE(CharacterClips::Register(unsafe, "hero9").empty()) << unsafe;
    }
    EXPECT_TRUE(CharacterClips::Register("Missing", "hero9").empty());
    Assets::SetRoot(previousRoot);
}

}  // namespace
}  // namespace qv
