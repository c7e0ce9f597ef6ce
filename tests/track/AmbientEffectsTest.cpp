/*
 * Tests small track decorations by building a few objects, ticking the engine in fixed steps and
 * looking at the result: fence lamps, turning models, one-shot particles, the board on the hero's
 * back and the balloon fog. Components read shared state in Modules, such as the effects level,
 * which tests set before they tick; the fixture restores it around each test. Random is seeded as
 * well, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/HubState.h"
#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "track/ChangeHeightFog.h"
#include "track/ChangeLightFence.h"
#include "track/CheckUseSkis.h"
#include "track/DestroyParticle.h"
#include "track/PlaySparksSkis.h"
#include "track/RotateParticleSpeed.h"
#include "track/RotateQuads.h"
#include "track/RotateZModels.h"

namespace qv::testing {
namespace {

// Seconds per engine tick; the tolerances below are chosen with this step in mind.
constexpr float kStep = 0.02f;

class AmbientEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The values in Modules outlive a test, so they are restored before as well as after each
        // one.
        HubState::Restore();
        Random::InitState(11);
    }
    void TearDown() override { HubState::Restore(); }

    void Run(float seconds) {
        // The small margin keeps rounding in the summed floats from adding a tick: Run(0.5f) makes
        // 25 ticks and Run(kStep) exactly one.
        for (float t = 0; t < seconds - 1e-4f; t += kStep) engine.Tick(kStep);
    }

    Engine engine;
};

class LampTest : public AmbientEffectsTest {
protected:
    struct Change {
        float at;
        Color color;
    };

    ChangeLightFence& Lamp(Color lightYellow) {
        GameObject& object = GameObject::Create("Light");
        mesh = &object.AddComponent<MeshRenderer>();
        // Black to begin with, so a lamp colour seen later was put there by the component.
        mesh->color = Color::black();
        ChangeLightFence& lamp = object.AddComponent<ChangeLightFence>();
        lamp.lightYellow = lightYellow;
        return lamp;
    }
    // The lamp's colour changes over the next seconds, with the time of each.
    std::vector<Change> Watch(float seconds) {
        // Compares the colour after each tick with the last one seen. The time noted is that of
        // the tick's start, counted from this call, so it can be a step early.
        std::vector<Change> changes;
        Color last = mesh->color;
        for (float t = 0; t < seconds; t += kStep) {
            engine.Tick(kStep);
            if (mesh->color == last) continue;
            last = mesh->color;
            changes.push_back({t, last});
        }
        return changes;
    }

    const Color yellow = Color::Rgb(255, 181, 46);
    MeshRenderer* mesh = nullptr;
};

TEST_F(LampTest, CyclesRedGreenYellowOrRedGreenWithDelaysInTheRange) {
    for (const bool withYellow : {true, false}) {
        SCOPED_TRACE(withYellow ? "with yellow" : "without yellow");
        const ChangeLightFence& lamp = Lamp(withYellow ? yellow : Color::clear());
        // The first tick starts the component, which shows red at once; the cycle expected below
        // therefore begins with green.
        Run(kStep);
        EXPECT_EQ(mesh->color, lamp.lightRed) << "red when it starts";
        // With waits of 5 to 10 seconds, 80 seconds hold roughly 8 to 16 changes, enough to go
        // round either cycle more than twice.
        const std::vector<Change> changes = Watch(80);
        const std::vector<Color> cycle = withYellow ? std::vector<Color>{lamp.lightGreen, yellow, lamp.lightRed}
                                                    : std::vector<Color>{lamp.lightGreen, lamp.lightRed};
        ASSERT_GE(changes.size(), 8u);
        float previous = 0;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].color, cycle[i % cycle.size()]) << "change " << i;
            // Two steps of 0.02 either way allow for changes landing on whole ticks, so waits from
            // 4.96 to 10.04 pass.
            EXPECT_GE(changes[i].at - previous, 5 - 2 * kStep) << "change " << i;
            EXPECT_LE(changes[i].at - previous, 10 + 2 * kStep) << "change " << i;
            previous = changes[i].at;
        }
        // Destroyed through mesh while it still points to this lamp; the next Lamp() call points
        // it to a new one.
        GameObject::Destroy(&mesh->gameObject());
    }
}

TEST_F(LampTest, ALampSwitchedOffAndOnKeepsCycling) {
    Lamp(Color::clear());
    Run(kStep);
    mesh->gameObject().SetActive(false);
    // Off for longer than the longest wait of 10 seconds. The 11 seconds watched afterwards are
    // also longer than one, so a lamp that still cycles must change in them.
    Run(20);
    mesh->gameObject().SetActive(true);
    EXPECT_FALSE(Watch(11).empty());
}

TEST_F(AmbientEffectsTest, TurningModelsTurnAboutZOnlyWhenTheyShould) {
    GameObject& quad = GameObject::Create("Quad");
    quad.AddComponent<RotateQuads>().speedRotate = 90;
    GameObject& thumb = GameObject::Create("Thumb");
    RotateZModels& spinner = thumb.AddComponent<RotateZModels>();
    spinner.originAngle = {50, -215, -10};
    // Placed at originAngle by hand, so that start is also the rotation StopRotate() has to return
    // to.
    thumb.transform().SetEulerAngles(spinner.originAngle);
    const Quaternion start = thumb.transform().rotation();

    Run(0.5f);
    // 25 ticks of 0.02 seconds at 90 degrees a second make 45 degrees.
    EXPECT_NEAR(quad.transform().eulerAngles().z, 45, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(thumb.transform().rotation(), start), 0, 0.01f) << "idle until started";
    spinner.StartRotate();
    Run(0.5f);
    EXPECT_NEAR(Quaternion::Angle(thumb.transform().rotation(), start), 50, 0.5f);
    // Takes effect at once: the check comes without a tick in between.
    spinner.StopRotate();
    EXPECT_NEAR(Quaternion::Angle(thumb.transform().rotation(), start), 0, 0.01f) << "back at its angles";

    const RotateParticleSpeed& tilt = GameObject::Create("Speed").AddComponent<RotateParticleSpeed>();
    // The angle depends on the shape of the screen, not its size: taller than wide gives -135, and
    // wide or square gives -110.
    const struct {
        int width, height;
        float angle;
    } screens[] = {{1080, 1920, -135}, {1920, 1080, -110}, {1000, 1000, -110}, {3000, 1000, -110}, {480, 800, -135}};
    for (const auto& screen : screens)
        EXPECT_NEAR(tilt.AngleFor(screen.width, screen.height), screen.angle, 1e-3f)
            << screen.width << "x" << screen.height;
}

// A one-shot effect goes once its particles' cycle and timeMore are over; a negative timeMore keeps it. At
// the low effects level its particles are not drawn, and it goes at the same moment.
TEST_F(AmbientEffectsTest, AOneShotEffectRemovesItselfAfterItsParticles) {
    // A lifetime of 1 plus a timeMore of 0.5 puts the end at 1.5 seconds, between the checks at
    // 1.4 and 1.6.
    const struct {
        int effectLevel;
        float timeMore;
        bool kept;
        bool drawn;
    } cases[] = {{0, 0.5f, false, true}, {1, 0.5f, false, true}, {2, 0.5f, false, false}, {0, -1, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << row.effectLevel << ", timeMore " << row.timeMore);
        Modules::reducedEffect = row.effectLevel;
        GameObject& burst = GameObject::Create("Burst");
        ParticleEmitter& particles = burst.AddComponent<ParticleEmitter>();
        particles.lifetime = 1;
        burst.AddComponent<DestroyParticle>().timeMore = row.timeMore;
        GameObject* const parent = GameObject::Find("Burst");
        Run(1.4f);
        EXPECT_EQ(GameObject::Find("Burst"), parent) << "still there before its time";
        // Checked while the burst still exists, since the emitter is destroyed along with it.
        EXPECT_EQ(particles.enabled(), row.drawn);
        Run(0.2f);
        EXPECT_EQ(GameObject::Find("Burst") != nullptr, row.kept);
        // A burst that is kept would otherwise still be found by name in a later case.
        if (row.kept) GameObject::Destroy(&burst);
        Run(kStep);
    }
}

// What only moves or sparkles rests at the low effects level: turning quads, speed lines, board sparks.
TEST_F(AmbientEffectsTest, AtTheLowEffectsLevelDecorationRests) {
    for (const int level : {0, 1, 2}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        Modules::reducedEffect = level;
        GameObject& quad = GameObject::Create("Quad");
        quad.AddComponent<RotateQuads>().speedRotate = 90;
        GameObject& lines = GameObject::Create("SpeedFly");
        ParticleEmitter& speedLines = GameObject::Create("Lines", &lines.transform()).AddComponent<ParticleEmitter>();
        // With playOnAwake off, emission can only come from the Play calls below.
        speedLines.playOnAwake = false;
        lines.AddComponent<RotateParticleSpeed>();
        GameObject& board = GameObject::Create("Board");
        ParticleEmitter& sparks = board.AddComponent<ParticleEmitter>();
        sparks.playOnAwake = false;
        PlaySparksSkis& boardSparks = board.AddComponent<PlaySparksSkis>();
        // One emitter stands for both sides, so a single check covers left and right.
        boardSparks.parLeft = boardSparks.parRight = &sparks;
        // The components start in this tick, before anything is told to play. At level 2 the
        // requests that follow must still leave both emitters silent.
        Run(kStep);
        speedLines.Play();
        boardSparks.PlayParticle(true);
        Run(0.5f);
        // The quad has turned through the starting tick too: 0.02 + 0.5 = 0.52 seconds at 90
        // degrees a second is 46.8 degrees.
        EXPECT_NEAR(quad.transform().eulerAngles().z, level < 2 ? 90 * 0.52f : 0, 0.5f);
        EXPECT_EQ(speedLines.IsEmitting(), level < 2);
        EXPECT_EQ(sparks.IsEmitting(), level < 2);
        for (GameObject* made : {&quad, &lines, &board}) GameObject::Destroy(made);
        Run(kStep);
    }
}

TEST_F(AmbientEffectsTest, BoardOnTheBackShowsOnlyWhenOwnedAndNotRidden) {
    GameObject& hero = GameObject::Create("Hero");
    GameObject& bone = GameObject::Create("Model", &hero.transform());
    GameObject& back = GameObject::Create("SkisBack", &hero.transform());
    // Sits below the bone handed to the component, and its active state stands for riding.
    GameObject& ridden = GameObject::Create("Skis", &bone.transform());
    CheckUseSkis& check = hero.AddComponent<CheckUseSkis>();
    check.boneControllSkis = &bone;
    check.meshShowSkis = &back;

    // The board on the back shows only with a count above 0 and no ridden board. In the last row
    // the count is already 0 while the board is in use, and nothing shows.
    const struct {
        const char* name;
        int boards;
        bool riding;
        bool shown;
    } cases[] = {{"owned, riding", 3, true, false},
                 {"owned, not riding", 3, false, true},
                 {"none owned", 0, false, false},
                 {"last one ridden", 0, true, false}};
    for (const auto& row : cases) {
        Modules::totalSkis = row.boards;
        ridden.SetActive(row.riding);
        Run(kStep);
        EXPECT_EQ(back.activeSelf(), row.shown) << row.name;
    }
    // The object stays under the bone and active, but under this name it no longer counts as the
    // ridden board.
    ridden.name = "Skis(Removed)";
    ridden.SetActive(true);
    Modules::totalSkis = 1;
    Run(kStep);
    EXPECT_TRUE(back.activeSelf()) << "a board taken off is not ridden";
}

TEST_F(AmbientEffectsTest, BalloonFogClosesInWithHeightAndResets) {
    GameObject& camera = GameObject::Create("MainCamera");
    Camera& view = camera.AddComponent<Camera>();
    ChangeHeightFog& fog = camera.AddComponent<ChangeHeightFog>();
    MeshRenderer& city = GameObject::Create("City").AddComponent<MeshRenderer>();
    fog.matBGFakeCity = &city;
    GameObject& hero = GameObject::Create("Hero");
    // The fog follows the height of this object, and the game state is set to the flying scene
    // before the first tick.
    Modules::mainCharacter = &hero;
    Modules::statusGame = StatusGame::flyScene;

    // At height 25 everything is halved: 70 to 35, 130 to 65, alpha 1 to 0.5. From 50 up the start
    // and the alpha rest at 0, while the end stops at 30 and goes no lower.
    const struct {
        float height, start, end, alpha;
    } heights[] = {{0, 70, 130, 1}, {25, 35, 65, 0.5f}, {50, 0, 30, 0}, {80, 0, 30, 0}};
    for (const auto& row : heights) {
        hero.transform().SetPosition({0, row.height, 0});
        Run(kStep);
        EXPECT_NEAR(view.fogStart, row.start, 1e-3f) << row.height;
        EXPECT_NEAR(view.fogEnd, row.end, 1e-3f) << row.height;
        EXPECT_NEAR(city.color.a, row.alpha, 1e-3f) << row.height;
    }
    Modules::statusGame = StatusGame::play;
    // The last row left the fog fully closed in, and no tick follows, so the opening values
    // checked next can only come from this call.
    fog.ResetValue();
    EXPECT_EQ(view.fogStart, 70);
    EXPECT_EQ(view.fogEnd, 130);
    // The whole colour is compared here, so the alpha that had faded to 0 must be back as well.
    EXPECT_EQ(city.color, fog.colorOrigin);
}

}  // namespace
}  // namespace qv::testing
