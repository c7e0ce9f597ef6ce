/*
 * Drives small visual components of the track (lamps, spinning models, the board on the back, the
 * balloon fog) through an Engine in fixed steps and checks what they leave on meshes, transforms
 * and the camera. Run only advances time, while Watch also records when the lamp's colour changes.
 * Several tests steer the components through the static fields of Modules, so the fixture calls
 * HubState::Restore around each test.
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
#include "track/ChangeHeightFog.h"
#include "track/ChangeLightFence.h"
#include "track/CheckUseSkis.h"
#include "track/RotateParticleSpeed.h"
#include "track/RotateQuads.h"
#include "track/RotateZModels.h"

namespace qv::testing {
namespace {

constexpr float kStep = 0.02f;

class AmbientEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        Random::InitState(11);
    }
    void TearDown() override { HubState::Restore(); }

    void Run(float seconds) {
        // The small slack absorbs rounding in the summed float. Run(0.5f) is meant to be 25 ticks,
        // and a sum that lands just under 0.5 must not add a 26th.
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

    // Points mesh at the newest lamp, and Watch and the tests read the colour through it. Passing
    // a clear yellow asks for the cycle without yellow.
    ChangeLightFence& Lamp(Color lightYellow) {
        GameObject& object = GameObject::Create("Light");
        mesh = &object.AddComponent<MeshRenderer>();
        // Black is in neither cycle, so the red expected after the first tick must come from the
        // lamp.
        mesh->color = Color::black();
        ChangeLightFence& lamp = object.AddComponent<ChangeLightFence>();
        lamp.lightYellow = lightYellow;
        return lamp;
    }
    // The lamp's colour changes over the next seconds, with the time of each.
    std::vector<Change> Watch(float seconds) {
        std::vector<Change> changes;
        Color last = mesh->color;
        for (float t = 0; t < seconds; t += kStep) {
            engine.Tick(kStep);
            if (mesh->color == last) continue;
            last = mesh->color;
            // The time is that of the start of the tick just run, so a change in the very first
            // tick is recorded at 0.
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
        Run(kStep);
        EXPECT_EQ(mesh->color, lamp.lightRed) << "red when it starts";
        const std::vector<Change> changes = Watch(80);
        const std::vector<Color> cycle = withYellow ? std::vector<Color>{lamp.lightGreen, yellow, lamp.lightRed}
                                                    : std::vector<Color>{lamp.lightGreen, lamp.lightRed};
        // Delays of 5 to 10 seconds give roughly 8 to 16 changes in 80 seconds. Eight go through
        // the three-colour cycle more than twice.
        ASSERT_GE(changes.size(), 8u);
        // The first delay is counted from the start of Watch, though red was already set one step
        // earlier. The tolerance of two steps (4.96 to 10.04 seconds) takes up that difference.
        float previous = 0;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].color, cycle[i % cycle.size()]) << "change " << i;
            EXPECT_GE(changes[i].at - previous, 5 - 2 * kStep) << "change " << i;
            EXPECT_LE(changes[i].at - previous, 10 + 2 * kStep) << "change " << i;
            previous = changes[i].at;
        }
        GameObject::Destroy(&mesh->gameObject());
    }
}

TEST_F(LampTest, ALampSwitchedOffAndOnKeepsCycling) {
    Lamp(Color::clear());
    Run(kStep);
    mesh->gameObject().SetActive(false);
    // Longer than the longest delay, so a change that was pending falls due while the lamp is off.
    Run(20);
    mesh->gameObject().SetActive(true);
    // Eleven seconds exceed the longest delay of ten, so a change must show even if the delay
    // starts afresh when the lamp comes back on.
    EXPECT_FALSE(Watch(11).empty());
}

TEST_F(AmbientEffectsTest, TurningModelsTurnAboutZOnlyWhenTheyShould) {
    GameObject& quad = GameObject::Create("Quad");
    quad.AddComponent<RotateQuads>().speedRotate = 90;
    GameObject& thumb = GameObject::Create("Thumb");
    RotateZModels& spinner = thumb.AddComponent<RotateZModels>();
    spinner.originAngle = {50, -215, -10};
    thumb.transform().SetEulerAngles(spinner.originAngle);
    const Quaternion start = thumb.transform().rotation();

    Run(0.5f);
    EXPECT_NEAR(quad.transform().eulerAngles().z, 45, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(thumb.transform().rotation(), start), 0, 0.01f) << "idle until started";
    spinner.StartRotate();
    Run(0.5f);
    // No speed is set on the spinner, so 50 degrees in half a second holds its default to 100
    // degrees a second. Angle gives only the size of the turn, not its direction.
    EXPECT_NEAR(Quaternion::Angle(thumb.transform().rotation(), start), 50, 0.5f);
    spinner.StopRotate();
    // No tick runs after StopRotate, so the call itself has to put the angles back.
    EXPECT_NEAR(Quaternion::Angle(thumb.transform().rotation(), start), 0, 0.01f) << "back at its angles";

    const RotateParticleSpeed& tilt = GameObject::Create("Speed").AddComponent<RotateParticleSpeed>();
    // The two portrait sizes expect -135. The square and the landscape sizes expect -110, and a
    // very wide 3:1 screen tilts no further than 16:9.
    const struct {
        int width, height;
        float angle;
    } screens[] = {{1080, 1920, -135}, {1920, 1080, -110}, {1000, 1000, -110}, {3000, 1000, -110}, {480, 800, -135}};
    for (const auto& screen : screens)
        EXPECT_NEAR(tilt.AngleFor(screen.width, screen.height), screen.angle, 1e-3f)
            << screen.width << "x" << screen.height;
}

// The board on the back needs both conditions: at least one board in totalSkis and no active
// ridden board under the bone.
TEST_F(AmbientEffectsTest, BoardOnTheBackShowsOnlyWhenOwnedAndNotRidden) {
    GameObject& hero = GameObject::Create("Hero");
    GameObject& bone = GameObject::Create("Model", &hero.transform());
    GameObject& back = GameObject::Create("SkisBack", &hero.transform());
    GameObject& ridden = GameObject::Create("Skis", &bone.transform());
    CheckUseSkis& check = hero.AddComponent<CheckUseSkis>();
    check.boneControllSkis = &bone;
    check.meshShowSkis = &back;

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
    // The object stays active under the bone and only its name changes, so the name has to count
    // as well as the active flag.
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
    Modules::mainCharacter = &hero;
    Modules::statusGame = StatusGame::flyScene;

    const struct {
        // The expected values scale by 1 - height / 50. At 25 that gives 70 * 0.5 = 35, 130 * 0.5
        // = 65 and alpha 0.5. The fog end stops at 30, and above 50 nothing changes further.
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
    // The last row left the fog at its closest and the city transparent, so there is something to
    // undo. No tick follows, so ResetValue alone must restore all three values.
    fog.ResetValue();
    EXPECT_EQ(view.fogStart, 70);
    EXPECT_EQ(view.fogEnd, 130);
    EXPECT_EQ(city.color, fog.colorOrigin);
}

}  // namespace
}  // namespace qv::testing
