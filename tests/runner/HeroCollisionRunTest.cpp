// Scripted headless runs of the crash rules, played as a player would: the shipped obstacles come down the
// middle lane, the script swipes, crashes, answers the save-me offer with `click` and reads `dump`s.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/HubState.h"
#include "core/Modules.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneData.h"
#include "platform/render/Renderer.h"
#include "runner/HeroController.h"
#include "runner/HeroFixture.h"
#include "runner/HeroTemplates.h"
#include "runner/ObstacleConveyor.h"
#include "track/BarrierController.h"

namespace qv::testing {

namespace {

// The middle lane, in order: a hurdle to jump, a sign to roll under, a ramp onto a train, a train alongside
// in the right lane to bump, a hurdle run into, then a block after the revival.
constexpr const char* kScene = R"({"objects": [
 {"name": "MainCamera", "position": [0, 6.8, -9.5], "rotation": [17, 0, 0],
  "components": [{"type": "Camera", "fieldOfView": 62, "nearClip": 0.3, "farClip": 400, "clearColor": "#a9cde8",
                  "fogColor": "#cfe1ee", "fogStart": 60, "fogEnd": 150}]},
 {"name": "Sun", "rotation": [48, -35, 0],
  "components": [{"type": "Light", "color": "#fff3e0", "intensity": 1.05, "ambient": "#7d8aa3"}]},
 {"name": "Ground", "layer": "ZQD-Terrain", "position": [0, -0.5, 150], "scale": [16, 1, 400],
  "components": [{"type": "MeshRenderer", "color": "#6f6a62"}, {"type": "BoxCollider"}]},
 {"name": "Obstacles", "components": [{"type": "ObstacleConveyor"}], "children": [
  {"prefab": "obstacles/BarrierLow", "name": "Hurdle", "position": [0, 0, 30]},
  {"prefab": "obstacles/BarrierHigh", "name": "Sign", "position": [0, 0, 60]},
  {"prefab": "obstacles/TrainRamp", "name": "RampTrain", "position": [0, 0, 119]},
  {"prefab": "obstacles/TrainStatic", "name": "SideTrain", "position": [5, 0, 170]},
  {"prefab": "obstacles/BarrierLow", "name": "CrashHurdle", "position": [0, 0, 230]},
  {"prefab": "obstacles/BlockFull", "name": "CrashBlock", "position": [0, 0, 340]}]},
 {"name": "Interface", "layer": "UI", "components": [{"type": "Canvas", "sortOrder": 5}], "children": [
  {"name": "panelCrackGlass", "layer": "UI", "active": false, "components": [
    {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "UiImage", "color": [0.9, 0.95, 1, 0.35], "raycastTarget": false}]},
  {"name": "mesSaveMeBox", "layer": "UI", "active": false, "components": [
    {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "MessageSaveMe", "iconCooldown": "Interface/mesSaveMeBox/Window/Cooldown",
     "textKey": "Interface/mesSaveMeBox/Window/ButtonSaveMe/TextKey",
     "totalTextKey": "Interface/mesSaveMeBox/Window/TotalKey", "textSaveMe": "Interface/mesSaveMeBox/Window/Title"}],
   "children": [
    {"name": "PanelOutside", "layer": "UI", "components": [
      {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "UiImage", "color": [0, 0, 0, 0.45]},
      {"type": "Button",
       "onClick": {"calls": [{"target": "Interface/mesSaveMeBox", "operation": "PanelOutsideClick"}]}}]},
    {"name": "Window", "layer": "UI", "components": [
      {"type": "UiRect", "sizeDelta": [340, 330]},
      {"type": "UiImage", "sprite": "rounded", "imageType": 1, "color": [0.08, 0.12, 0.26, 0.92]}], "children": [
      {"name": "Title", "layer": "UI", "components": [
        {"type": "UiRect", "anchoredPosition": [0, 125], "sizeDelta": [320, 50]},
        {"type": "Label", "fontSize": 38, "alignment": 4, "color": [1, 0.85, 0.2, 1]}]},
      {"name": "Ring", "layer": "UI", "components": [
        {"type": "UiRect", "anchoredPosition": [0, 20], "sizeDelta": [130, 130]},
        {"type": "UiImage", "sprite": "rounded", "color": [1, 1, 1, 0.15]}]},
      {"name": "Cooldown", "layer": "UI", "components": [
        {"type": "UiRect", "anchoredPosition": [0, 20], "sizeDelta": [130, 130]},
        {"type": "UiImage", "sprite": "rounded", "imageType": 2, "fillMethod": 2, "color": [0.3, 0.85, 1, 1]}]},
      {"name": "TotalKey", "layer": "UI", "components": [
        {"type": "UiRect", "anchoredPosition": [120, 125], "sizeDelta": [60, 40]},
        {"type": "Label", "fontSize": 26, "alignment": 4}]},
      {"name": "ButtonSaveMe", "layer": "UI", "components": [
        {"type": "UiRect", "anchoredPosition": [0, -115], "sizeDelta": [220, 64]},
        {"type": "UiImage", "sprite": "rounded", "imageType": 1, "color": [0.2, 0.7, 0.25, 1]},
        {"type": "Button",
         "onClick": {"calls": [{"target": "Interface/mesSaveMeBox", "operation": "ButtonSaveMeClick"}]}}],
       "children": [
        {"name": "TextKey", "layer": "UI", "components": [
          {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Label", "fontSize": 32, "alignment": 4}]}]}]}]},
  {"name": "mesNotEnoughKey", "layer": "UI", "active": false, "components": [
    {"type": "UiRect", "sizeDelta": [340, 200]}, {"type": "MessageBuyKeys",
     "textNeedKeys": "Interface/mesNotEnoughKey/NeedKeys"}], "children": [
    {"name": "NeedKeys", "layer": "UI", "components": [{"type": "UiRect", "sizeDelta": [320, 50]}, {"type": "Label"}]},
    {"name": "ButtonCancel", "layer": "UI", "components": [{"type": "UiRect", "anchoredPosition": [0, -60]},
      {"type": "Button",
       "onClick": {"calls": [{"target": "Interface/mesNotEnoughKey", "operation": "ButtonCancel"}]}}]}]},
  {"name": "bonusFirstBox", "layer": "UI", "active": false, "components": [
    {"type": "UiRect", "sizeDelta": [340, 200]}, {"type": "MessageBonusFirst"}]},
  {"name": "containAchievement", "layer": "UI", "active": false}]}
]})";

// Runs script lines against the scene the way the headless program does, writing screenshots and dumps.
class RunSession final : public ScriptSession {
public:
    explicit RunSession(Engine& engine) : engine_(engine) {}

    void Advance(float seconds) override {
        // Rounds to whole frames at 60 a second, so a wait of 0.7 is 42 ticks even if the product
        // lands slightly off.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) engine_.Tick(1.0f / 60);
    }
    nlohmann::json& report() override { return report_; }
    nlohmann::json Dump(const std::string& name) override {
        const auto* provider = ScriptCommands::FindDump(name);
        // An unknown name gives an object with the key "missing" instead of failing here; the test
        // then fails on the value it expected.
        return provider != nullptr ? (*provider)() : nlohmann::json{{"missing", name}};
    }
    // One line: "wait S", "screenshot FILE", "dump NAME" or a registered command; errors fail the test.
    void Run(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::vector<std::string> arguments;
        for (std::string word; words >> word;) arguments.push_back(word);
        // A line without its argument makes at() throw, which the test framework reports as a
        // failure.
        if (command == "wait") return Advance(std::stof(arguments.at(0)));
        if (command == "dump") {
            // Each entry holds the game time and the dump under its own name, the key that
            // LastDump looks up.
            report_["dumps"].push_back({{"at", Time::time}, {arguments.at(0), Dump(arguments.at(0))}});
            return;
        }
        if (command == "screenshot") return Screenshot(arguments.at(0));
        const auto* handler = ScriptCommands::Find(command);
        // Leaves this method only: the lines that follow in the same script are still played.
        ASSERT_NE(handler, nullptr) << line;
        // The handler gets the session itself, through which it can advance time or write to the
        // report. An empty string means success.
        const std::string error = (*handler)(*this, arguments);
        EXPECT_TRUE(error.empty()) << line << ": " << error;
        report_["commands"].push_back({{"at", Time::time}, {"line", line}});
    }
    // Looks at the newest dump alone, so the name must be that of the last dump line played.
    // Asking for Crash after a dump of Dialogs breaks the lookup, because a const JSON object
    // can't add a key it lacks.
    const nlohmann::json& LastDump(const std::string& name) const { return report_["dumps"].back()[name]; }

private:
    void Screenshot(const std::string& file) {
        Renderer& renderer = engine_.GetOrCreateSystem<Renderer>();
        std::string error;
        // Where no pixels can be had, the reason goes into the report and the run continues, so
        // the rules are still tested without a picture.
        if (!renderer.EnsurePixels(error)) {
            report_["screenshotErrors"].push_back(error);
            return;
        }
        // Draws the current state without a tick, so taking a picture does not shift the timing of
        // the script.
        renderer.RenderFrame();
        Image image;
        ASSERT_TRUE(renderer.ReadScreen(image, PixelFormat::rgb8));
        const EncodedImage png = ImageCodec::EncodePng(image);
        ASSERT_TRUE(png.Ok()) << png.error;
        const std::string path = std::string(QV_BINARY_DIR) + "/" + file;
        // Binary mode keeps the PNG bytes as they are on platforms that translate line ends.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
        report_["screenshots"].push_back(path);
    }

    Engine& engine_;
    // Starts as null and grows as it is used: the first access by key makes it an object, and the
    // first push_back makes that entry an array.
    nlohmann::json report_;
};

class HeroCollisionRunTest : public ::testing::Test {
protected:
    // Goes from the outside in: clean state, random seed and asset root, then the scene, the
    // dialogs published in Modules, the hero, and at last the obstacles and the hero's restart.
    void SetUp() override {
        HubState::Restore();
        // A fixed seed makes the random numbers repeat from run to run, which scripts timed to a
        // tenth of a second rely on.
        Random::InitState(7);
        Assets::SetRoot(QV_TEST_ASSETS);
        std::vector<std::string> errors;
        // The scene refers to its obstacles by prefab name, so the asset root has to be set by
        // now.
        ASSERT_TRUE(SceneData::BuildScene(engine.activeScene(), nlohmann::json::parse(kScene), "crash run", errors))
            << (errors.empty() ? "" : errors.front());
        Scene& scene = engine.activeScene();
        // These boxes start inactive in the scene, so the tests reach them through the pointers
        // found here by path.
        Modules::mesSaveMeBox = scene.FindByPath("Interface/mesSaveMeBox");
        Modules::mesNotEnoughKey = scene.FindByPath("Interface/mesNotEnoughKey");
        Modules::bonusFirstBox = scene.FindByPath("Interface/bonusFirstBox");
        Modules::containAchievement = scene.FindByPath("Interface/containAchievement");
        Modules::panelCrackGlass = scene.FindByPath("Interface/panelCrackGlass");
        Modules::bonusFirst = 1;
        // Exactly enough for the two revivals of the long test, which cost 1 and 2.
        Modules::totalKey = 3;
        GameObject* hero = HeroTemplates::Create("001");
        ASSERT_NE(hero, nullptr);
        hero->SetActive(true);
        // The hero and the play status are in place before the obstacles start and the hero
        // restarts below.
        Modules::mainCharacter = hero;
        Modules::statusGame = StatusGame::play;
        std::vector<BarrierController*> obstacles;
        scene.FindByPath("Obstacles")->GetComponentsInChildren(obstacles);
        for (BarrierController* obstacle : obstacles) obstacle->CallStart();
        hero->GetComponent<HeroController>()->ReStart();
    }
    void TearDown() override {
        // The test's name is part of the file name, so the two tests don't overwrite each other's
        // report. The framework calls TearDown after a failed assertion as well, so a failing run
        // also leaves its report behind.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ofstream(std::string(QV_BINARY_DIR) + "/crash-run-" + test + ".json") << session.report().dump(1);
        HubState::Restore();
    }
    // Calls continue one another: engine and session live for the whole test, so the game time
    // carries on from one script to the next.
    void Play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) session.Run(line);
    }

    Engine engine;
    // Declared after the engine it refers to, so it is destroyed first.
    RunSession session{engine};
};

// One continuous run through every obstacle of the scene. The waits add up to 1.5 s at the first
// dump, 2.8 s at the second and 5.4 s on the roof, so changing one wait or the hero's speed moves
// all later swipes against the obstacles.
TEST_F(HeroCollisionRunTest, JumpRollRideAndBumpThenTwoCrashesRevivedForOneAndTwoKeys) {
    Play({"wait 1.0", "swipe up", "wait 0.5", "dump Crash"});
    // The dump gives the status as a number: 2 where an obstacle was cleared, 5 where the hero ran
    // into one.
    EXPECT_EQ(session.LastDump("Crash")["statusGame"], 2) << "the hurdle was jumped";

    Play({"wait 0.7", "swipe down", "wait 0.6", "dump Crash"});
    EXPECT_EQ(session.LastDump("Crash")["statusGame"], 2) << "the sign was rolled under";

    Play({"wait 2.6", "dump Hero", "screenshot crash-run-roof.png"});
    // Index 1 is the height. Above 4 the hero can't be on the ground, whose top is at 0: the
    // ground box is centred at -0.5 and 1 thick.
    EXPECT_GT(session.LastDump("Hero")["position"][1].get<float>(), 4.0f) << "running along the train's roof";

    // The train alongside stands at x 5, so the swipe to the right runs into its side. The dump
    // comes 0.2 s later to catch the bounce while it is still under way.
    Play({"wait 1.5", "swipe right", "wait 0.2", "dump Crash"});
    EXPECT_EQ(session.LastDump("Crash")["typeCollider"], "right");
    EXPECT_EQ(session.LastDump("Crash")["bouncingBack"], true);
    Play({"wait 1.0", "dump Hero"});
    // Lane 0 is the middle one. The hero has to be back there for the next hurdle, which stands at
    // x 0, to be hit.
    EXPECT_EQ(session.LastDump("Hero")["numberLaneOld"], 0) << "bounced back to the middle lane";

    Play({"wait 2.2", "dump Crash", "screenshot crash-run-crash.png"});
    // Stops the test on failure, because without a crash there is no offer for the clicks below to
    // answer.
    ASSERT_EQ(session.LastDump("Crash")["statusGame"], 5) << "ran into the second hurdle";
    EXPECT_EQ(session.LastDump("Crash")["typeCollider"], "front");
    EXPECT_EQ(session.LastDump("Crash")["statusHero"], "fallA");

    // The offer is looked for 1.2 s after the crash was read, not at once.
    Play({"wait 1.2", "dump Dialogs", "screenshot crash-run-save-me.png"});
    ASSERT_EQ(session.LastDump("Dialogs")["saveMe"]["shown"], true);
    // The cost is compared as text, since JSON holds "1" and 1 to be different values; revivalCost
    // below is a number.
    EXPECT_EQ(session.LastDump("Dialogs")["saveMe"]["cost"], "1");
    Play({"click ButtonSaveMe", "wait 0.2", "dump Dialogs"});
    // Three keys less the price of 1 leave 2, and the price of the next revival has gone up to 2.
    EXPECT_EQ(session.LastDump("Dialogs")["totalKey"], 2);
    EXPECT_EQ(session.LastDump("Dialogs")["revivalCost"], 2);
    // Read from Modules, as the last dump is of Dialogs and has no Crash entry.
    EXPECT_EQ(Modules::statusGame, StatusGame::play);

    // No swipe this time: the revived hero runs on in the middle lane into the block at z 340.
    Play({"wait 4.5", "dump Crash"});
    ASSERT_EQ(session.LastDump("Crash")["statusGame"], 5) << "ran into the block";
    Play({"wait 1.2", "dump Dialogs"});
    EXPECT_EQ(session.LastDump("Dialogs")["saveMe"]["cost"], "2");
    Play({"click ButtonSaveMe", "wait 0.2", "dump Dialogs"});
    // The second revival takes the 2 keys that were left, so the total ends at exactly 0.
    EXPECT_EQ(session.LastDump("Dialogs")["totalKey"], 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// Without a swipe the hero meets the first hurdle, at z 30, within 1.6 s.
TEST_F(HeroCollisionRunTest, TappingOutsideTheOfferEndsTheRun) {
    Play({"wait 1.6", "dump Crash"});
    ASSERT_EQ(session.LastDump("Crash")["statusGame"], 5) << "ran into the first hurdle";
    // PanelOutside covers the whole screen behind the window, and its button calls
    // PanelOutsideClick on the save-me box.
    Play({"wait 1.2", "click PanelOutside", "dump Dialogs"});
    EXPECT_EQ(session.LastDump("Dialogs")["saveMe"]["shown"], false);
    // This panel is inactive in the scene, so being active now shows that the run has ended
    // instead of resuming.
    EXPECT_TRUE(Modules::containAchievement->activeSelf());
    // Still the three keys from SetUp: turning the offer down costs nothing.
    EXPECT_EQ(Modules::totalKey, 3);
}

}  // namespace
}  // namespace qv::testing
