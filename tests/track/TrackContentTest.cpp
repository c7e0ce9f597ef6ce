/*
 * Loads the demo scene from the test assets and checks that the laid track, the chunk templates,
 * the pool's scenes and the service's task list agree with one another. SetUp ticks the engine
 * until the first chunk is shown, so a test body starts with a running track and with pool set.
 * Checks on content read the templates through Templates, Codes and FindTemplate rather than the
 * shown chunks. Geometry checks reduce a chunk's ground colliders to merged z spans per lane, and
 * the speed test alone ticks the engine further.
 */
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/SoundSynth.h"
#include "core/HubState.h"
#include "core/Modules.h"
#include "frontend/startup/ListResourcesGame.h"
#include "online/TaskText.h"
#include "platform/audio/AudioClips.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/object/SceneData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "track/CreatePoolTerrains.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackAutoRun.h"

namespace qv::testing {
namespace {

// The x of each lane as the ground checks sample it. A lane is judged along this one line, not
// across its width.
constexpr float kLanes[] = {-5, 0, 5};

// The shipped track: the demo scene with the real chunk prefabs, loaded and run until the track is laid.
class TrackContentTest : public ::testing::Test {
protected:
    // The scene's music and sounds are the game's synthesised clips.
    static void SetUpTestSuite() { SoundSynth::RegisterOnDemand(std::nullopt); }
    // The clips are registered once for the whole suite and outlive the single tests, so they are
    // cleared here and not in TearDown.
    static void TearDownTestSuite() { AudioClips::Clear(); }

    // The asset root and the scene builder are set before the load that needs them. A failed
    // ASSERT here keeps the test body from running, so the tests use track without a null check.
    void SetUp() override {
        HubState::Restore();
        Assets::SetRoot(QV_TEST_ASSETS);
        engine.SetSceneBuilder(SceneData::LoadScene);
        ASSERT_TRUE(engine.LoadSceneNow("TrackDemo"));
        track = TerrainController::OnMainCamera();
        ASSERT_NE(track, nullptr);
        // Allows 150 frames of 0.02, which is 3 simulated seconds, and stops at the first frame
        // that shows a chunk.
        for (int frame = 0; frame < 150 && !Started(); ++frame) engine.Tick(0.02f);
        ASSERT_TRUE(Started()) << log.Text();
        pool = track->poolTerrains;
    }
    void TearDown() override { HubState::Restore(); }

    bool Started() const { return !track->listShowTerrain.empty(); }
    // Follows the order of listTypeTerrain. Callers dereference each entry, so every template must
    // carry a TerrainInformation.
    std::vector<const TerrainInformation*> Templates() const {
        std::vector<const TerrainInformation*> found;
        for (const GameObject* chunk : pool->listTypeTerrain)
            found.push_back(chunk->GetComponent<TerrainInformation>());
        return found;
    }
    const std::vector<std::string>& Codes(int scene) const { return pool->listSceneTerrain[scene].listTerrain; }

    // Declared before the engine, so it is built first and destroyed last and covers the engine's
    // whole life, scene loading included.
    LogCapture log;
    Engine engine;
    TerrainController* track = nullptr;
    CreatePoolTerrains* pool = nullptr;
};

// The colliders of a chunk's ground; obstacles in its containers have colliders of their own.
std::vector<BoxCollider*> GroundColliders(const TerrainInformation& chunk) {
    std::vector<BoxCollider*> colliders;
    // A chunk without a child of this name yields an empty list, which later reads as a gap in
    // every lane.
    if (const Transform* ground = chunk.transform().Find("Ground")) {
        ground->gameObject().GetComponentsInChildren(colliders, true);
    }
    return colliders;
}

// The z ranges of a chunk's solid ground under lane x, merged and clipped to the chunk.
std::vector<std::pair<float, float>> SolidSpans(const TerrainInformation& chunk, float x) {
    std::vector<std::pair<float, float>> spans;
    const std::vector<BoxCollider*> colliders = GroundColliders(chunk);
    // Taking off the chunk's own z makes the spans relative to its middle: a solid chunk of length
    // 10 gives -5 to 5 wherever it stands.
    const float origin = chunk.transform().position().z;
    for (const BoxCollider* collider : colliders) {
        const Bounds bounds = collider->bounds();
        // Both edges count, so a box from x -2.5 to 2.5 carries lane 0 but neither -5 nor 5.
        if (bounds.min().x <= x && bounds.max().x >= x) {
            spans.emplace_back(bounds.min().z - origin, bounds.max().z - origin);
        }
    }
    // The merge below compares each span with the last merged one only, which works only when the
    // spans come ordered by their start.
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<float, float>> merged;
    for (const auto& span : spans) {
        // The tolerance joins boxes that meet with a rounding gap: -5 to 0 and 0.0005 to 5 become
        // -5 to 5. The max keeps the longer end when one box lies within another.
        if (!merged.empty() && span.first <= merged.back().second + 1e-3f) {
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

bool SolidAt(const std::vector<std::pair<float, float>>& spans, float z) {
    return std::any_of(spans.begin(), spans.end(), [z](const auto& s) { return z >= s.first && z <= s.second; });
}

TEST_F(TrackContentTest, TheDemoBuildsEveryChunkAndScrollsWithoutADataError) {
    std::vector<std::string> errors;
    EXPECT_TRUE(track->CheckData(errors)) << ::testing::PrintToString(errors);
    // The loading loop stops at the first shown chunk, so this also demands that the pool was
    // fully built by then.
    EXPECT_EQ(pool->runTime, pool->totalObject);
    EXPECT_EQ(track->listShowTerrain.size(), static_cast<std::size_t>(track->maxShowTerrainFront));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(log.Contains("error:")) << log.Text();
}

TEST_F(TrackContentTest, ThreeNormalScenesAndABonusSceneFromManyCodesWithVariants) {
    // Going through a set counts a scene listed twice only once.
    EXPECT_GE(std::set<int>(track->listIndexScenesNormal.begin(), track->listIndexScenesNormal.end()).size(), 3u);
    EXPECT_GE(track->listIndexScenesBonus.size(), 1u);
    std::set<std::string> codes;
    int withVariants = 0;
    for (const TerrainInformation* chunk : Templates()) {
        codes.insert(chunk->codeTerrain);
        // A percentage of 0 or 100 does not count, even when variants are listed.
        if (!chunk->listTerrainRan.empty() && chunk->percentRan > 0 && chunk->percentRan < 100) ++withVariants;
    }
    EXPECT_GE(codes.size(), 24u);
    EXPECT_GE(withVariants, 4);
}

// A variant is only used when a hidden pool entry with its code lies outside the shown window after its base.
TEST_F(TrackContentTest, EveryVariantIsReachableFromSomePlaceOfItsBase) {
    for (std::size_t scene = 0; scene < pool->listSceneTerrain.size(); ++scene) {
        const std::vector<std::string>& codes = Codes(static_cast<int>(scene));
        const int count = static_cast<int>(codes.size());
        for (int i = 0; i < count; ++i) {
            const std::vector<std::string>& variants =
                pool->FindTemplate(codes[i])->GetComponent<TerrainInformation>()->listTerrainRan;
            for (const std::string& variant : variants) {
                bool reachable = false;
                for (int base = 0; base < count && !reachable; ++base) {
                    if (codes[base] != codes[i]) continue;
                    for (int j = 0; j < count && !reachable; ++j) {
                        // With a window of 4 and the base at index 2, places 0, 1 and from 6 on
                        // qualify, while 2 to 5 do not. One good pair of places is enough, since
                        // both loops stop once reachable is set.
                        reachable = codes[j] == variant && (j < base || j >= base + track->maxShowTerrainFront);
                    }
                }
                EXPECT_TRUE(reachable) << "scene " << scene << ": variant " << variant << " of " << codes[i];
            }
        }
    }
}

TEST_F(TrackContentTest, ChunksAreSolidGroundWithTheContainersForObstaclesAndCollectibles) {
    for (const TerrainInformation* chunk : Templates()) {
        SCOPED_TRACE(chunk->codeTerrain);
        const std::vector<BoxCollider*> colliders = GroundColliders(*chunk);
        ASSERT_FALSE(colliders.empty());
        for (const BoxCollider* collider : colliders) {
            EXPECT_EQ(collider->gameObject().layer(), Layers::kTerrain);
            EXPECT_FALSE(collider->isTrigger);
            // The top of each ground box must lie at height 0, so neighbouring boxes and chunks
            // meet without a step.
            EXPECT_NEAR(collider->bounds().max().y, 0.0f, 1e-4f);
            const auto* renderer = collider->gameObject().GetComponent<MeshRenderer>();
            EXPECT_TRUE(renderer != nullptr && renderer->mesh == "box");
        }
        // Each container must be set and be a direct child of its chunk. The null check is an
        // ASSERT because the next line dereferences the pointer.
        for (GameObject* container : {chunk->containDisplays, chunk->containInsteads, chunk->coinDisplays,
                                      chunk->coinInsteads, chunk->objectTwoSide}) {
            ASSERT_NE(container, nullptr);
            EXPECT_EQ(container->transform().parent(), &chunk->transform());
        }
        bool anyGap = false;
        for (const float x : kLanes) {
            const auto spans = SolidSpans(*chunk, x);
            const float half = chunk->lengthTerrain / 2;
            // A lane is whole only as a single span that reaches both ends. For length 10, -5 to 5
            // passes, while -5 to -1 with 1 to 5, or -5 to 4, is a gap. No span at all is a gap
            // too, and the size test comes first so that spans[0] is never read then.
            anyGap |= !(spans.size() == 1 && spans[0].first <= -half + 1e-3f && spans[0].second >= half - 1e-3f);
        }
        // The snapshot may rebuild the menu on a chunk; the hero must not stand over a gap there.
        EXPECT_EQ(chunk->supportMenu, !anyGap);
    }
}

// Every kind of pick-up and track marker is laid somewhere, so each can happen in a run; the daily tasks' items
// wear models the start-up lists give for every mission kind and letter the shipped service can name.
TEST_F(TrackContentTest, EveryKindOfItemIsLaidAndEveryTaskTheServiceNamesHasItsModel) {
    std::set<int> laid;
    for (const TerrainInformation* chunk : Templates()) {
        std::vector<ItemInformation*> items;
        chunk->gameObject().GetComponentsInChildren(items, true);
        for (const ItemInformation* item : items) laid.insert(static_cast<int>(item->typeItem));
    }
    // Walks the enum by number from 0 to endTunner, so a kind added in that range fails here until
    // some chunk lays it.
    for (int type = 0; type <= static_cast<int>(TypeItems::endTunner); ++type) {
        EXPECT_TRUE(laid.contains(type)) << "no chunk lays an item of type " << type;
    }

    const GameObject* pictures = SceneData::Prefab("startup/StartupPictures");
    ASSERT_NE(pictures, nullptr);
    const auto* lists = pictures->GetComponent<ListResourcesGame>();
    ASSERT_NE(lists, nullptr);
    for (const ListMissionsClass& mission : lists->listMissions) EXPECT_NE(mission.model, nullptr) << mission.icon;
    std::set<std::string> letters;
    for (const ListChallengeClass& letter : lists->listChallenge) {
        EXPECT_NE(letter.model, nullptr) << letter.value;
        letters.insert(letter.value);
    }
    std::ifstream file(std::string(QV_TEST_ASSETS) + "/service/missions.json");
    const nlohmann::json tasks = nlohmann::json::parse(file);
    for (const std::string mission : tasks["missions"]) {
        const auto parsed = MissionText::Parse(mission);
        ASSERT_TRUE(parsed) << mission;
        // indexItem picks an entry of listMissions, so with 5 entries the highest allowed is 4.
        EXPECT_LT(parsed->indexItem, static_cast<int>(lists->listMissions.size())) << mission;
    }
    for (const std::string challenge : tasks["challenges"]) {
        const auto parsed = ChallengeText::Parse(challenge);
        ASSERT_TRUE(parsed) << challenge;
        for (const char letter : parsed->word) {
            // Each character is looked up as a one-letter string, so the word AB needs list values
            // "A" and "B", in the same case.
            EXPECT_TRUE(letters.contains(std::string(1, letter))) << challenge;
        }
    }
}

// In a normal scene a gap is a lane to leave, never a wall to jump: some lane stays solid all along.
TEST_F(TrackContentTest, NormalScenesStartOnMenuGroundAndKeepALaneSolidEverywhere) {
    for (const int scene : track->listIndexScenesNormal) {
        const std::vector<std::string>& codes = Codes(scene);
        EXPECT_TRUE(pool->FindTemplate(codes.front())->GetComponent<TerrainInformation>()->supportMenu) << scene;
        // The set drops repeated codes, so each template is measured once per scene.
        for (const std::string& code : std::set<std::string>(codes.begin(), codes.end())) {
            const auto& chunk = *pool->FindTemplate(code)->GetComponent<TerrainInformation>();
            const float half = chunk.lengthTerrain / 2;
            // Samples every half unit with both ends included: length 10 gives 21 points from -5
            // to 5.
            for (float z = -half; z <= half; z += 0.5f) {
                // The lanes are asked afresh at each z, so the solid lane may change along the
                // chunk as long as one of them holds at that point.
                const bool solid = std::any_of(std::begin(kLanes), std::end(kLanes),
                                               [&](float x) { return SolidAt(SolidSpans(chunk, x), z); });
                EXPECT_TRUE(solid) << code << " at z " << z;
            }
        }
    }
}

TEST_F(TrackContentTest, TheRunStartsAtAboutTwentyFiveUnitsASecondAndRampsOverAFewMinutes) {
    const TerrainInformation* newest = track->listShowTerrain.back();
    const float before = newest->transform().localPosition().z;
    // Fifty ticks of 0.02 make one second, so the distance equals the speed. The chunk's z falls
    // as the track moves, hence before minus after, and 24 to 26 passes.
    for (int frame = 0; frame < 50; ++frame) engine.Tick(0.02f);
    const float travelled = before - newest->transform().localPosition().z;
    EXPECT_NEAR(travelled, 25.0f, 1.0f);
    // Number of speed steps times the seconds between them. A range of 0.6 with steps of 0.01
    // every 2 seconds would be 60 steps, or 120 seconds, inside the limits below.
    const float rampSeconds = (Modules::maxSpeedGame - 0.78f) / track->stepSpeedMove * track->timeChangeSpeed;
    EXPECT_GT(rampSeconds, 60.0f);
    EXPECT_LT(rampSeconds, 300.0f);
}

}  // namespace
}  // namespace qv::testing
