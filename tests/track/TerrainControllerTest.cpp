/*
 * Checks how the track picks, lays, moves and recycles chunks, and how speed, score, bonus scenes
 * and restarts go with that. Tests build scenes through TrackFixture, set the Modules state, then
 * call ResetTerrain to lay the first chunks; SetBonusScene and SetNewScene come after it. Engine
 * ticks move the chunks when Modules::statusGame allows it. Results are mostly read as codes and z
 * positions of the shown chunks.
 */
#include "TrackFixture.h"

#include "core/NullServices.h"
#include "platform/device/Log.h"
#include "platform/loop/Time.h"
#include "platform/ui/Label.h"

namespace qv::testing {
namespace {

using Strings = std::vector<std::string>;

class TerrainControllerTest : public TrackFixture {
protected:
    // The code index of every chunk appended while the track runs for the given seconds.
    std::vector<int> AppendedIndexes(float seconds) {
        std::vector<int> indexes;
        const TerrainInformation* last = track->listShowTerrain.back();
        // Fifty frames of 0.02 seconds make a second. A new chunk shows as a changed last pointer,
        // so at most one is recorded per frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 50); ++frame) {
            engine.Tick(0.02f);
            if (track->listShowTerrain.back() == last) continue;
            last = track->listShowTerrain.back();
            // Skips the three characters of the scene prefix: S0-8 gives 8.
            indexes.push_back(std::stoi(last->codeTerrain.substr(3)));
        }
        return indexes;
    }
};

TEST_F(TerrainControllerTest, RestartFromSnapshotIndexWrapsAroundTheScene) {
    BuildStandardTrack(10);
    // From index 8 of 10 the four chunks take 8, 9, 0 and 1, which leaves 2 as the next code.
    Modules::indexRunTerrain = 8;
    Modules::pointRunTerrain = -5;
    track->ResetTerrain();
    EXPECT_EQ(ShownCodes(), (Strings{"S0-8", "S0-9", "S0-0", "S0-1"}));
    EXPECT_EQ(ShownZ(), (std::vector<float>{-5, 5, 15, 25}));
    EXPECT_EQ(track->runCodeTerrain, 2);
}

TEST_F(TerrainControllerTest, ChunksMoveRecycleAndScoreWhilePlaying) {
    BuildStandardTrack(10);
    track->numEditSpeed = 50;
    track->pointBySpeed = 0.5f;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::xPointPlayer = 2;
    engine.Tick(0.02f);
    // The game speed starts at 0.78, so a frame covers 50 * 0.78 * 0.02 = 0.78 units. With 0.5
    // points per unit and a multiplier of 2 the score is 0.78 as well.
    const float travelled = 50 * 0.78f * 0.02f;
    EXPECT_NEAR(ShownZ()[0], -travelled, 1e-4);
    EXPECT_NEAR(Modules::scorePlayer, travelled * 0.5f * 2, 1e-4);
    // The oldest chunk (centre 0, length 10) is recycled once it lies 15 units behind: 20 units of travel.
    EXPECT_EQ(AppendedIndexes(1.0f), (std::vector<int>{4, 5}));
    // The 51 frames so far cover 39.78 units, past the recycling marks at 20 and 30 but short of
    // 40, so two chunks have gone.
    EXPECT_EQ(ShownCodes().front(), "S0-2");
}

TEST_F(TerrainControllerTest, ScoreTextIsPaddedToSevenDigits) {
    BuildStandardTrack(10);
    track->numEditSpeed = 0;
    auto& label = GameObject::Create("TextScore").AddComponent<Label>();
    Modules::textScorePlay = &label;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    // 2.5 shows as 2, not 3, and a number longer than seven digits is shown whole.
    const struct {
        float score;
        const char* text;
    } cases[] = {{0, "0000000"}, {42.4f, "0000042"}, {2.5f, "0000002"}, {12345678, "12345678"}};
    for (const auto& c : cases) {
        Modules::scorePlayer = c.score;
        engine.Tick(0.02f);
        EXPECT_EQ(label.text, c.text);
    }
}

TEST_F(TerrainControllerTest, TutorialCyclesTheFirstChunksWithoutScore) {
    BuildStandardTrack(10);
    Modules::gameGuide = "YES";
    track->numEditSpeed = 200;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    // A frame covers 200 * 0.78 * 0.02 = 3.12 units, so 25 frames make 78 and pass the six marks
    // from 20 to 70. After index 3 the tutorial starts again at 0 instead of going on to 4.
    EXPECT_EQ(AppendedIndexes(0.5f), (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(Modules::scorePlayer, 0);
}

TEST_F(TerrainControllerTest, TrackStandsStillOutsideTheRunStates) {
    BuildStandardTrack(10);
    // At this speed half a second of running would move the track 19.5 units, so a first chunk
    // still at 0 shows it stood still.
    track->numEditSpeed = 50;
    track->ResetTerrain();
    for (const StatusGame status : {StatusGame::menu, StatusGame::start, StatusGame::flyScene, StatusGame::stop}) {
        Modules::statusGame = status;
        Run(0.5f);
        EXPECT_EQ(ShownZ()[0], 0) << static_cast<int>(status);
    }
}

struct VariantCase {
    const char* name;
    int percent;
    Strings variants;
    Strings codes;  // the scene; the first code is the base chunk
    const char* expected;
};

// A swap needs the draw, a variant listed on the template and a pool entry of that code outside
// the window. V at index 5 qualifies; V at index 2 does not.
TEST_F(TerrainControllerTest, VariantRules) {
    const VariantCase cases[] = {
        {"percent 0 never swaps", 0, {"V"}, {"B", "X1", "X2", "X3", "X4", "V"}, "B"},
        {"percent 100 swaps for a hidden entry outside the window",
         100,
         {"V"},
         {"B", "X1", "X2", "X3", "X4", "V"},
         "V"},
        {"an entry inside the window is never used", 100, {"V"}, {"B", "X1", "V", "X3", "X4", "X5"}, "B"},
        {"a variant with no pool entry leaves the base", 100, {"W"}, {"B", "X1", "X2", "X3", "X4", "V"}, "B"},
        {"no variants listed", 100, {}, {"B", "X1", "X2", "X3", "X4", "V"}, "B"},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        AddTemplate({"B", 10, c.variants, c.percent});
        // The two extra scenes are needed because the track refuses data without two different
        // normal scenes and a bonus scene, with at least five codes each.
        BuildPool({c.codes, {"N0", "N1", "N2", "N3", "N4"}, {"Q0", "Q1", "Q2", "Q3", "Q4"}});
        track->listIndexScenesNormal = {0, 1};
        track->listIndexScenesBonus = {2};
        // The swap is drawn at random, so the result has to hold over many resets.
        for (int reset = 0; reset < 20; ++reset) {
            track->ResetTerrain();
            ASSERT_EQ(ShownCodes().front(), c.expected);
        }
    }
}

TEST_F(TerrainControllerTest, RestoreReplaysVariantsOfTheCodeList) {
    // Percent 0 keeps C0 and C1 from swapping by chance, so A00 in first place has to come from
    // the saved list.
    AddTemplate({"C0", 10, {"A00"}, 0});
    AddTemplate({"C1", 10, {"B09"}, 0});
    AddTemplate({"C2", 10, {"A03"}, 100});
    AddTemplate({"A00", 20});
    BuildPool({{"C0", "C1", "C2", "C3", "C4", "C5", "A00", "A03"},
               {"N0", "N1", "N2", "N3", "N4"},
               {"Q0", "Q1", "Q2", "Q3", "Q4"}});
    track->listIndexScenesNormal = {0, 1};
    track->listIndexScenesBonus = {2};
    Modules::listCodeTerrain = "A00;A03";
    track->ResetTerrain();
    // A00 is a variant of C0; A03 is not one of C1; C2 draws again and takes its variant A03.
    EXPECT_EQ(ShownCodes(), (Strings{"A00", "C1", "A03", "C3"}));
    // A00 is 20 long and C1 is 10, so their centres lie 10 + 5 = 15 apart; the later ones are 10
    // apart.
    EXPECT_EQ(ShownZ(), (std::vector<float>{0, 15, 25, 35}));
    EXPECT_EQ(track->listCodeTerrain, "");
}

TEST_F(TerrainControllerTest, SpeedRampEndsAtExactlyTheMaximum) {
    BuildStandardTrack(10);
    track->numEditSpeed = 0;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    // The ramp adds 0.001 every 3 seconds and may pass the maximum for one period: 1.4995 becomes
    // 1.5005, then exactly 1.5, and the repeating call ends.
    Modules::speedGame = 1.4995f;
    Run(3.0f);
    EXPECT_NEAR(Modules::speedGame, 1.5005f, 1e-5);
    Run(3.0f);
    EXPECT_EQ(Modules::speedGame, 1.5f);
    EXPECT_FALSE(track->IsInvoking("UpdateSpeedMap"));
}

TEST_F(TerrainControllerTest, SpeedRampWaitsOutsidePlay) {
    BuildStandardTrack(10);
    track->ResetTerrain();
    Modules::statusGame = StatusGame::over;
    // Three periods pass without a change, yet the repeating call stays scheduled, so the ramp
    // resumes by itself once play returns.
    Run(9.0f);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_TRUE(track->IsInvoking("UpdateSpeedMap"));
    Modules::statusGame = StatusGame::play;
    Run(3.0f);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.781f);
}

TEST_F(TerrainControllerTest, BonusSceneSpeedRisesFromZeroToTenAndAHalf) {
    BuildStandardTrack(10);
    track->numEditSpeed = 0;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::speedGame = 0.9f;
    track->SetBonusScene();
    EXPECT_EQ(Modules::speedGame, 0);
    EXPECT_EQ(ShownCodes(), (Strings{"S2-9", "S2-8", "S2-7", "S2-6", "S2-5"}));
    EXPECT_EQ(ShownZ(), (std::vector<float>{0, -10, -20, -30, -40}));
    // Frames of 0.05 s, so that every 0.25-second step falls on a frame.
    const auto runFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) engine.Tick(0.05f);
    };
    runFor(30);
    // The first rise comes by 1.5 seconds and the others every 0.25, each adding 0.75. The
    // fourteenth, at 1.5 + 13 * 0.25 = 4.75 seconds, reaches 10.5 and ends the repeating call.
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.75f);
    runFor(64);
    EXPECT_FLOAT_EQ(Modules::speedGame, 9.75f);
    runFor(1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 10.5f);
    EXPECT_FALSE(track->IsInvoking("UpdateSpeedBack"));
}

TEST_F(TerrainControllerTest, BonusSceneTurnsAroundWhenItsCodesAreUsedUp) {
    BuildStandardTrack(10);
    struct Banner final : NoHudBanner {
        // Stays -1 unless a message is shown.
        int shown = -1;
        void ShowMessageBonusRoad(int type) override { shown = type; }
    } banner;
    Services().hudBanner = &banner;
    track->numEditSpeed = 20;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::useBonus = true;
    Modules::speedGame = 0.9f;
    track->SetBonusScene();
    while (track->runFront < 0 && Time::time < 60) engine.Tick(0.02f);
    EXPECT_EQ(ShownCodes(), (Strings{"S2-0", "S2-1", "S2-2", "S2-3", "S2-4"}));
    // SetBonusScene had set the speed to 0; the turn brings back the 0.9 from before it.
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_FALSE(track->IsInvoking("UpdateSpeedBack"));
    EXPECT_EQ(banner.shown, 2);
    const std::vector<float> z = ShownZ();
    for (std::size_t i = 1; i < z.size(); ++i) EXPECT_NEAR(z[i] - z[i - 1], 10, 1e-3);
    // Forward to the end of the bonus codes, then nothing more while the bonus road lasts.
    while (track->runCodeTerrain < 10 && Time::time < 60) engine.Tick(0.02f);
    EXPECT_EQ(ShownCodes().back(), "S2-9");
    // Index 10 is one past the last code. Unlike a normal scene, this one does not wrap to 0.
    Run(1.0f);
    EXPECT_EQ(track->runCodeTerrain, 10);
}

TEST_F(TerrainControllerTest, NewSceneAfterBonusReturnsToThePreviousScene) {
    BuildStandardTrack(10);
    Modules::indexTypeTerrain = 1;
    track->ResetTerrain();
    track->SetBonusScene();
    EXPECT_EQ(track->indexScenesNow, 2);
    // The first call goes back to scene 1, left for the bonus, and clears the remembered index.
    // The second has nothing to return to and moves on to scene 0.
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 1);
    EXPECT_EQ(track->oldIndexScenesNow, -1);
    EXPECT_EQ(track->runFront, 1);
    EXPECT_EQ(track->listShowTerrain.size(), 4u);
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0);
}

TEST_F(TerrainControllerTest, CrashKnockBackSlidesTheTrackOverThirteenFrames) {
    BuildStandardTrack(10);
    Modules::pointRunTerrain = -7.3f;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::over;
    int frames = 0;
    while (!Modules::runGameOverEffect && frames < 100) {
        engine.Tick(0.02f);
        ++frames;
    }
    // The slide covers 3.25 units in 13 frames, 0.25 a frame on average, so -7.3 ends at -4.05 and
    // must stay there.
    EXPECT_EQ(frames, 13);
    EXPECT_NEAR(ShownZ()[0], -7.3f + 3.25f, 1e-4);
    Run(1.0f);
    EXPECT_NEAR(ShownZ()[0], -7.3f + 3.25f, 1e-4);
}

struct BrokenData {
    const char* name;
    std::vector<Strings> scenes;
    std::vector<int> normal;
    std::vector<int> bonus;
    const char* error;
};

TEST_F(TerrainControllerTest, BrokenDataIsReportedAndLeavesTheTrackEmpty) {
    const Strings five{"A0", "A1", "A2", "A3", "A4"};
    const Strings fiveB{"B0", "B1", "B2", "B3", "B4"};
    const BrokenData cases[] = {
        {"code without template",
         {five, {"B0", "B1", "B2", "B3", "ZZ"}, fiveB},
         {0, 1},
         {2},
         "scene 1: code ZZ has no chunk template"},
        {"normal scene too short",
         {five, {"B0", "B1", "B2", "B3"}, fiveB},
         {0, 1},
         {2},
         "normal scene 1 has 4 codes, needs at least 5"},
        {"bonus scene too short",
         {five, five, {"B0", "B1", "B2", "B3"}},
         {0, 1},
         {2},
         "bonus scene 2 has 4 codes, needs at least 5"},
        {"one normal scene", {five, five, fiveB}, {0, 0}, {2}, "at least two different scenes"},
        {"no bonus scene", {five, fiveB}, {0, 1}, {}, "listIndexScenesBonus needs at least one scene"},
        {"scene index outside the pool", {five, fiveB}, {0, 1}, {7}, "bonus scene 7 is not in the pool"},
    };
    for (const BrokenData& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        for (const auto& scene : c.scenes) {
            for (const std::string& code : scene) {
                // ZZ is left without a template on purpose. Other codes are added once, since
                // scenes may share them.
                if (code != "ZZ" && pool->FindTemplate(code) == nullptr) AddTemplate({code});
            }
        }
        for (const auto& scene : c.scenes) pool->listSceneTerrain.emplace_back(scene);
        // Opened before CallStart, because a code without a template is reported while the pool is
        // being built.
        LogCapture log;
        pool->CallStart();
        Run(0.5f);
        track->listIndexScenesNormal = c.normal;
        track->listIndexScenesBonus = c.bonus;
        track->ResetTerrain();
        track->SetBonusScene();
        track->SetNewScene(-1);
        EXPECT_TRUE(log.Contains(c.error)) << log.Text();
        EXPECT_TRUE(track->listShowTerrain.empty());
    }
}

TEST_F(TerrainControllerTest, SnapshotFromSavedDataThatNamesNoNormalSceneStartsAfresh) {
    BuildStandardTrack(10);
    // Scene 2 is the bonus scene and -3 is no valid index, so the track falls back to scene 0,
    // index 0.
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = -3;
    LogCapture log;
    track->ResetTerrain();
    EXPECT_EQ(ShownCodes(), (Strings{"S0-0", "S0-1", "S0-2", "S0-3"}));
    EXPECT_TRUE(log.Contains("starting afresh"));
}

}  // namespace
}  // namespace qv::testing
