/*
 * Plays the HeroRun scene from a script file and judges the run as a whole. The session reads the
 * script line by line, and its waits tick the engine one frame at a time, sampling the hero after
 * each tick. The samples gather in one RunRecord that the test inspects at the end, so a breach in
 * a single frame still shows. The asset root and scene builder have to be in place before the
 * scene is loaded.
 */
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameSceneLoader.h"
#include "core/HubState.h"
#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "runner/HeroController.h"
#include "runner/HeroFixture.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace qv::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Landings and slam-downs put the feet on the road, never into it.
constexpr float kDeepestSink = -0.05f;
constexpr float kLedgeTop = 2.5f;
constexpr float kHalfChunk = 20.0f;

// What the hero did over the run, sampled every frame.
struct RunRecord {
    // Exact sets, so the test can spot both a chunk kind or lane that was missed and one that
    // should not occur.
    std::set<std::string> chunksStoodOn;
    std::set<int> lanes;
    int jumps = 0;
    int rolls = 0;
    bool stoodOnLedge = false;
    float lowest = 0;
    float widest = 0;
    float furthestFromLine = 0;
    bool leftPlay = false;
};

// The hero run as the headless program plays it: the HeroRun scene at 60 frames a second and the swipes
// and waits of assets/scripts/hero.txt; screenshots and dumps are the program's and are left out here.
class HeroRunSession final : public ScriptSession {
public:
    explicit HeroRunSession(Engine& engine) : engine_(engine) {}

    void Advance(float seconds) override {
        // Measured on the unscaled clock, so a change of the game's time scale does not alter the
        // length of a wait. The small margin keeps rounding from adding a frame, and a wait that
        // is not a whole number of frames is rounded up to one.
        const double until = Time::unscaledTimeExact + seconds;
        while (Time::unscaledTimeExact + 1e-6 < until) {
            engine_.Tick(kFrame);
            Sample();
        }
    }
    nlohmann::json& report() override { return report_; }
    nlohmann::json Dump(const std::string&) override { return {}; }

    // Runs every line; the first refused command, or "" when all ran.
    std::string Run(std::istream& script) {
        std::string line;
        for (int number = 1; std::getline(script, line); ++number) {
            // Cuts the line at '#'. Without one, find gives npos and substr keeps the whole line;
            // blank and comment-only lines then yield no command and are skipped, but still count
            // in the line number.
            std::istringstream words(line.substr(0, line.find('#')));
            std::string command;
            if (!(words >> command) || command == "screenshot" || command == "dump") continue;
            std::vector<std::string> arguments;
            for (std::string word; words >> word;) arguments.push_back(word);
            const std::string error = Execute(command, arguments);
            if (!error.empty()) return "line " + std::to_string(number) + ": " + error;
        }
        return {};
    }

    RunRecord record;

private:
    std::string Execute(const std::string& command, const std::vector<std::string>& arguments) {
        if (command == "wait") {
            if (arguments.size() != 1) return "wait needs one number";
            Advance(std::stof(arguments[0]));
            return {};
        }
        const ScriptCommands::Handler* handler = ScriptCommands::Find(command);
        // Handlers get this session, so time they pass through Advance is sampled too. An empty
        // string means the command was accepted.
        return handler != nullptr ? (*handler)(*this, arguments) : "unknown command '" + command + "'";
    }

    void Sample() {
        // Until there is a main character there is nothing to sample; once there is one, it must
        // carry a HeroController, as the next line dereferences it unchecked.
        if (Modules::mainCharacter == nullptr) return;
        const HeroController& hero = *Modules::mainCharacter->GetComponent<HeroController>();
        const Vector3 at = hero.transform().position();
        record.leftPlay |= Modules::statusGame != StatusGame::play;
        record.lowest = std::min(record.lowest, at.y);
        record.widest = std::max(record.widest, std::abs(at.x));
        record.furthestFromLine = std::max(record.furthestFromLine, std::abs(at.z));
        record.lanes.insert(hero.numberLaneOld);
        // Counts the change from false to true, so a flag held over 20 frames adds one jump and
        // not 20.
        record.jumps += hero.mesStartJump && !wasJumping_;
        record.rolls += hero.isDown && !wasRolling_;
        wasJumping_ = hero.mesStartJump;
        wasRolling_ = hero.isDown;
        // Flying over a ledge or chunk must not count as standing on it, so the jump has to be
        // over, no fall under way and the vertical speed near zero.
        const bool standing = hero.doneJumpHero && !hero.checkFalling && std::abs(hero.body()->velocity().y) < 0.5f;
        if (!standing) return;
        if (std::abs(at.y - kLedgeTop) < 0.1f) record.stoodOnLedge = true;
        for (const TerrainInformation* chunk : TerrainController::OnMainCamera()->listShowTerrain) {
            // A chunk counts when its position is less than 20 units along z from the hero.
            if (std::abs(chunk->transform().position().z - at.z) < kHalfChunk)
                record.chunksStoodOn.insert(chunk->codeTerrain);
        }
    }

    Engine& engine_;
    nlohmann::json report_;
    bool wasJumping_ = false;
    bool wasRolling_ = false;
};

TEST(HeroRunTest, TheScriptedRunCrossesEveryChunkKindWithoutFallingThroughOrLeavingTheWorld) {
    HubState::Restore();
    Assets::SetRoot(QV_TEST_ASSETS);
    Engine engine;
    engine.SetSceneBuilder(GameSceneLoader::Load);
    ASSERT_TRUE(engine.LoadSceneNow("HeroRun"));
    std::ifstream script(std::string(QV_TEST_ASSETS) + "/scripts/hero.txt");
    ASSERT_TRUE(script.is_open());

    HeroRunSession session(engine);
    EXPECT_EQ(session.Run(script), "");
    const RunRecord& run = session.record;

    EXPECT_GE(Time::time, 60.0f);
    // Without a hero, Sample records nothing, and the record's starting values would pass the
    // limits on leaving play, depth and width below.
    ASSERT_NE(Modules::mainCharacter, nullptr);
    EXPECT_FALSE(run.leftPlay);
    EXPECT_GT(run.lowest, kDeepestSink);
    // The outer lanes are at 5 units, so the hero may reach their line but not pass it; the
    // thousandth allows for rounding.
    EXPECT_LE(run.widest, 5.0f + 1e-3f);
    EXPECT_LT(run.furthestFromLine, 0.1f);
    EXPECT_EQ(run.chunksStoodOn, (std::set<std::string>{"F0", "G0", "M0", "O0", "P0"}));
    EXPECT_TRUE(run.stoodOnLedge);
    EXPECT_EQ(run.lanes, (std::set<int>{-1, 0, 1}));
    EXPECT_GE(run.jumps, 25);
    EXPECT_GE(run.rolls, 15);
    HubState::Restore();
}

}  // namespace
}  // namespace qv::testing
