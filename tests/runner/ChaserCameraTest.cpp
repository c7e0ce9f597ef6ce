/*
 * Drives the chaser and the follow camera at 60 frames a second behind a hero object that the
 * tests move by hand. The controllers take the state of the run from the globals in Modules, so a
 * test sets a flag, a distance or a game status there, ticks the engine and then looks at
 * positions, clips, visibility or recorded sounds. Such a value has to be set before the tick or
 * restart that is meant to see it. Where a single rule or an exact step count matters, the
 * controller is called directly. Both fixtures restore the hub state before and after each test.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/characters/CharacterClips.h"
#include "core/GameServices.h"
#include "core/HubState.h"
#include "core/Modules.h"
#include "core/NullServices.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/Layers.h"
#include "platform/object/SceneData.h"
#include "platform/physics/BoxCollider.h"
#include "runner/CameraController.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class RecordedSounds final : public AbsentService<SoundService> {
public:
    RecordedSounds() : AbsentService("test") {}
    // Stores its own copy of the name, since the view may not outlive the call.
    void PlaySound(std::string_view clipName) override { played.emplace_back(clipName); }
    std::vector<std::string> played;
};

// The shipped guard (chaser/EnemyLeft) behind a bare hero object that the test moves by hand, in play.
class ChaserTest : public ::testing::Test {
protected:
    // The order matters: the guard's clips are registered before its prefab is instantiated, the
    // hero is published in Modules before the chaser exists, and the game is in play before
    // ReStart.
    void SetUp() override {
        HubState::Restore();
        Assets::SetRoot(QV_TEST_ASSETS);
        InstallTestServices().sound = &sounds;
        ASSERT_FALSE(CharacterClips::RegisterGuard().empty());
        heroObject = &GameObject::Create("Hero");
        hero = &heroObject->AddComponent<HeroController>();
        Modules::mainCharacter = heroObject;
        const GameObject* prefab = SceneData::Prefab("chaser/EnemyLeft");
        ASSERT_NE(prefab, nullptr);
        chaser = Instantiate(*prefab).GetComponent<EnemyController>();
        ASSERT_NE(chaser, nullptr);
        Modules::statusGame = StatusGame::play;
        chaser->ReStart(false);
    }
    void TearDown() override { HubState::Restore(); }

    void Run(float seconds) {
        // Rounds to the nearest whole frame, because a quotient such as 0.1 s over a sixtieth
        // could land just below 6 and lose a tick if it were cut off. Run(kFrame) is exactly one
        // tick.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) engine.Tick(kFrame);
    }
    // Looks at the first child and not at the chaser's own object: hiding is judged by that
    // child's active flag.
    bool Shown() const { return chaser->gameObject().children().front()->activeSelf(); }
    float Z() const { return chaser->transform().position().z; }
    std::string Clip() const {
        // If several clips play at once, the one listed first is returned; the result is empty
        // when none plays.
        for (const std::string& clip : chaser->aniEnemy->clips)
            if (chaser->aniEnemy->IsPlaying(clip)) return clip;
        return {};
    }

    Engine engine;
    RecordedSounds sounds;
    GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    EnemyController* chaser = nullptr;
};

// With a delay of 10, step 9 is the first to give a delayed point, that of step 0. Step 12 gives
// step 3, so x is 0.3 and y is 0.15, each less the offset.
TEST_F(ChaserTest, ReplaysTheHeroNinePhysicsStepsLateShiftedByItsOffset) {
    ASSERT_EQ(chaser->timeDelayFollow, 10);
    const Vector3 offset = chaser->detalPoint;
    std::vector<Vector3> path;
    for (int step = 0; step < 30; ++step) {
        const Vector3 at{static_cast<float>(step) * 0.1f, static_cast<float>(step) * 0.05f, 0};
        heroObject->transform().SetPosition(at);
        path.push_back(at);
        // Called directly and not through engine ticks, so that each pass of the loop is exactly
        // one physics step.
        chaser->FixedUpdate();
        if (step < 9) continue;
        EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, path[step - 9].x - offset.x) << "step " << step;
        EXPECT_FLOAT_EQ(chaser->pointNewEnemy.y, path[step - 9].y - offset.y) << "step " << step;
        // The queue of remembered points must stay bounded; without this check it could grow for
        // as long as the run lasts.
        EXPECT_LE(chaser->stepHero.size(), 9u);
    }
}

TEST_F(ChaserTest, RetreatAndApproachPlayTheirSoundsAndShowTheChaserAsTheyShould) {
    ASSERT_TRUE(Shown());
    Modules::distanceEnemy = 2;
    Run(0.1f);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"audioPoFar"});
    EXPECT_TRUE(Shown()) << "a retreating chaser stays visible on its way";
    Run(3.0f);
    EXPECT_FLOAT_EQ(Z(), chaser->pointZFar);
    EXPECT_FALSE(Shown());
    // Still one sound after the whole retreat: it belongs to the change of distance, not to each
    // frame spent moving.
    EXPECT_EQ(sounds.played.size(), 1u);

    sounds.played.clear();
    Modules::useBonus = true;
    Modules::distanceEnemy = 1;
    Run(kFrame);
    EXPECT_FALSE(Shown()) << "hidden during the bonus road";
    Modules::useBonus = false;
    // Sends the chaser back to the far point, so that the approach below starts from a hidden
    // chaser with the bonus over. The sounds of this leg are cleared as they are not under test.
    Modules::distanceEnemy = 2;
    Run(3.0f);
    sounds.played.clear();
    Modules::distanceEnemy = 1;
    Run(kFrame);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"audioPoNear"});
    EXPECT_TRUE(Shown()) << "an approaching chaser is shown as it sets off";
    Run(3.0f);
    EXPECT_FLOAT_EQ(Z(), chaser->pointZNear);
}

TEST_F(ChaserTest, DistanceZeroStartsNoMoveAndPlaysNoSound) {
    Modules::distanceEnemy = 0;
    Run(0.5f);
    EXPECT_FALSE(chaser->mesMoveNearFar);
    // The old distance stays at 1, so zero isn't recorded as a new distance to move from.
    EXPECT_EQ(chaser->oldDistanceEnemy, 1);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_FLOAT_EQ(Z(), chaser->pointZNear);
}

TEST_F(ChaserTest, EndOfRunReactionPlaysOnceForEachCrashKind) {
    // The clip is held as a pointer to a member, so each case reads the name from the live chaser.
    struct Case {
        StatusHero crash;
        std::string EnemyController::*clip;
    } const cases[] = {
        {StatusHero::fallC, &EnemyController::aniAttack},
        {StatusHero::fallB, &EnemyController::aniStan},
        {StatusHero::fallA, &EnemyController::aniStan},
    };
    for (const Case& c : cases) {
        // Back in play and restarted for each case, because the reaction of the case before has
        // left overGame set.
        Modules::statusGame = StatusGame::play;
        chaser->ReStart(false);
        hero->statusHero = StatusHero::run;
        Modules::statusGame = StatusGame::over;
        Run(0.1f);
        EXPECT_FALSE(chaser->overGame) << "a run state starts no reaction";
        hero->statusHero = c.crash;
        Run(kFrame);
        EXPECT_TRUE(chaser->overGame);
        EXPECT_EQ(Clip(), chaser->*c.clip);
        ClipState* state = chaser->aniEnemy->State(chaser->*c.clip);
        Run(0.5f);
        const float played = state->time;
        // A clip started again on every frame would stay near time 0. After half a second more, a
        // time above 0.3 shows that it was started once and left to run.
        EXPECT_GT(played, 0.3f) << "not restarted";
        EXPECT_EQ(state->wrapMode, WrapMode::once);
    }
}

TEST_F(ChaserTest, RunsItsRunClipAtThreeQuartersAndARollChangesNothing) {
    EXPECT_FLOAT_EQ(chaser->aniEnemy->State(chaser->aniRun)->speed, 0.75f);
    // A value this large shows the cap: after the restart the clip runs at maxSpeedAni and no
    // faster.
    Modules::moreSpeedAni = 5;
    chaser->ReStart(false);
    EXPECT_FLOAT_EQ(chaser->aniEnemy->State(chaser->aniRun)->speed, Modules::maxSpeedAni);
    hero->statusHero = StatusHero::down;
    Run(0.5f);
    EXPECT_EQ(Clip(), chaser->aniRun);
}

// A camera following a bare object, the run view reached.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        InstallTestServices();
        followed = &GameObject::Create("Hero");
        camera = &GameObject::Create("MainCamera").AddComponent<CameraController>();
        // Both offsets are set alike, so 7 up and 10 back is the full view that the low-camera
        // rule lowers.
        camera->deltaPoint = camera->originDeltaPoint = {0, 7, -10};
        camera->mesStartFollow = true;
        camera->objectFollow = followed;
        Modules::allowUseHoverbike = false;  // the head start locked: the low-camera rule applies
    }
    void TearDown() override { HubState::Restore(); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) engine.Tick(kFrame);
    }
    // The height comes from the camera's own OffsetY, so tests using this check the movement;
    // LowCameraRule is the one that pins the offset itself.
    Vector3 Target() const {
        const Vector3 at = followed->transform().position();
        return at + Vector3{0, camera->OffsetY(at.y), -10};
    }

    Engine engine;
    GameObject* followed = nullptr;
    CameraController* camera = nullptr;
};

// The full offset is 7. Height 4 lowers it to 5 and height -10 to 2.72, while 14.5 and -1 leave it
// whole.
TEST_F(CameraTest, LowCameraRule) {
    struct Case {
        float height;
        float offsetY;
    } const cases[] = {{4, 7 - 2.0f}, {14.5f, 7}, {-10, 7 - 4.28f}, {-1, 7}};
    for (const Case& c : cases) EXPECT_NEAR(camera->OffsetY(c.height), c.offsetY, 1e-4f) << "height " << c.height;
    Modules::useRocket = true;
    EXPECT_FLOAT_EQ(camera->OffsetY(4), 7);
    // Cleared again so that the last check rests on the hoverbike flag alone.
    Modules::useRocket = false;
    Modules::allowUseHoverbike = true;
    EXPECT_FLOAT_EQ(camera->OffsetY(4), 7);
}

TEST_F(CameraTest, FollowTimeOfAHundredthReachesTheTargetWithinAFewFrames) {
    camera->timeFollow = 0.01f;
    followed->transform().SetPosition({5, 3, 0});
    Run(4 * kFrame);
    EXPECT_LT(Vector3::Distance(camera->transform().position(), Target()), 0.01f);

    // Same test with the normal follow time: the hero jumps 10 units sideways, and after four
    // frames the camera must still be more than 1 unit short.
    camera->timeFollow = camera->originTimeFollow;
    followed->transform().SetPosition({-5, 3, 0});
    Run(4 * kFrame);
    EXPECT_GT(Vector3::Distance(camera->transform().position(), Target()), 1.0f) << "the normal follow is smooth";
}

TEST_F(CameraTest, BonusRoadViewHoldsForItsTimeThenGlidesBackSlowly) {
    const Vector3 view{0, 19.5f, -5.5f};
    // The third argument is how long the view holds, and the fourth becomes timeFollow once
    // following resumes.
    camera->SetPointAngle(view, {25, 0, 0}, Modules::timeShowChest, 1.0f);
    followed->transform().SetPosition({0, 10, 0});
    // These 87 frames end just inside the hold and the 6 below run past it, so its end is pinned
    // between 1.45 and 1.55 s.
    Run(1.45f);
    EXPECT_EQ(camera->transform().position(), view);
    Run(0.1f);
    EXPECT_TRUE(camera->allowFollow);
    EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f);
    EXPECT_NE(camera->transform().position(), view);
    EXPECT_GT(Vector3::Distance(camera->transform().position(), Target()), 1.0f);
}

// A tunnel's roof (a terrain collider from 9 to 10) sweeping past at the fastest track speed while the hero
// runs on a train's roof, and a bridge's thinner deck as the hero jumps under it.
TEST_F(CameraTest, NeverEntersARoofPassingOverTheHero) {
    struct Case {
        const char* roof;
        float bottom, depth, length, heroHeight;
    } const cases[] = {{"tunnel", 9, 1, 20, 4.5f}, {"bridge", 9, 1.2f, 6, 6.5f}};
    for (const Case& c : cases) {
        GameObject& roof = GameObject::Create(c.roof);
        roof.SetLayer(Layers::kTerrain);
        roof.transform().SetLocalScale({17, c.depth, c.length});
        roof.AddComponent<BoxCollider>();
        followed->transform().SetPosition({0, c.heroHeight, 0});
        // Starts at rest on its target, so what the previous roof did to the camera has no part in
        // this case.
        camera->transform().SetPosition(Target());
        constexpr float kSpeed = 48;
        // At speed 48 the roof moves 0.8 units a frame, so it gives little warning: the sweep from
        // 40 to -40 takes about a hundred ticks.
        for (float z = 40; z > -40; z -= kSpeed * kFrame) {
            roof.transform().SetPosition({0, c.bottom + c.depth / 2, z});
            engine.Tick(kFrame);
            const Vector3 at = camera->transform().position();
            // Half the roof's length plus a margin of 0.3: 10.3 for the tunnel and 3.3 for the
            // bridge. Within that range the camera must be below 8.7.
            const bool under = std::abs(at.z - z) < c.length / 2 + 0.3f;
            if (under) {
                ASSERT_LT(at.y, c.bottom - 0.3f) << c.roof << " at z " << z;
            }
        }
        Run(1.5f);
        EXPECT_NEAR(camera->transform().position().y, Target().y, 0.1f) << c.roof << ": back up once it has passed";
        // Removed so that the next case meets its own roof only.
        GameObject::Destroy(&roof);
    }
}

}  // namespace
}  // namespace qv::testing
