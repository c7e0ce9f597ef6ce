/*
 * Checks a blob shadow that follows the hero along the ground. A ray goes down from the probe on a
 * tick, and the shadow is copied once from a hidden template and from then on moved, hidden or
 * shown. It is hidden when the ray finds no ground or the status is the bonus effect, and left as
 * it is while neither the main page nor the results page is shown.
 */
#include <gtest/gtest.h>

#include "core/HubState.h"
#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "track/ShadowFixed.h"

namespace qv::testing {
namespace {

constexpr float kStep = 0.02f;

// A hero above a slab of ground 1 thick whose top is at y = 0, the main page and the results page.
class ShadowFixedTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        Modules::containMainGame = &GameObject::Create("MainGame");
        Modules::containHighScore = &GameObject::Create("PageHighScore");
        Modules::containHighScore->SetActive(false);
        ground.SetLayer(Layers::kTerrain);
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {10, 1, 10};
        template_.SetActive(false);
        hero.transform().SetPosition({0, 3, 0});
        shadow.fakeShadow = &template_;
        shadow.pointRaycast = &probe;
        // A bit mask, not a layer number: layer 3, for example, would be 1 << 3 = 8.
        shadow.colliderAllow = static_cast<int>(1u << Layers::kTerrain);
    }
    void TearDown() override { HubState::Restore(); }

    // Members are built in this order: the engine comes before the objects, and the hero before
    // the probe and the shadow made from it.
    Engine engine;
    GameObject& ground = GameObject::Create("Ground");
    GameObject& template_ = GameObject::Create("Blob");
    GameObject& hero = GameObject::Create("Hero");
    GameObject& probe = GameObject::Create("PointCheckRay", &hero.transform());
    ShadowFixed& shadow = hero.AddComponent<ShadowFixed>();
};

TEST_F(ShadowFixedTest, LiesOnTheGroundBelowOnlyWhereItShould) {
    const struct {
        const char* name;
        float heroX, heroY;
        StatusGame status;
        bool highScoreShown;
        bool shown;
        GameObject* parent;
    } cases[] = {
        {"over the ground", 0, 3, StatusGame::play, false, true, Modules::containMainGame},
        {"over a gap", 20, 3, StatusGame::play, false, false, Modules::containMainGame},
        {"higher than the ray", 0, 51, StatusGame::play, false, false, Modules::containMainGame},
        {"bonus effect", 0, 3, StatusGame::bonusEffect, false, false, Modules::containMainGame},
        {"back on the ground", 2, 1, StatusGame::play, false, true, Modules::containMainGame},
    };
    // The cases share one shadow and run in order, so the last shows that it comes back after
    // being hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero.transform().SetPosition({c.heroX, c.heroY, 0});
        Modules::statusGame = c.status;
        engine.Tick(kStep);
        ASSERT_NE(shadow.shadowShow, nullptr);
        EXPECT_EQ(shadow.shadowShow->activeSelf(), c.shown);
        EXPECT_EQ(shadow.shadowShow->parentObject(), c.parent);
        if (!c.shown) continue;
        const Vector3 at = shadow.shadowShow->transform().position();
        EXPECT_NEAR(at.x, c.heroX, 1e-4f);
        EXPECT_NEAR(at.y, ShadowFixed::kAboveGround, 1e-4f);
    }
    // Kept because RemoveShadow clears the member, while the object is still there to be asked
    // whether its end is pending.
    GameObject* const instance = shadow.shadowShow;
    Modules::containMainGame->SetActive(false);
    // Over the gap a working tick would hide the shadow, so finding it shown proves that the tick
    // left it alone.
    hero.transform().SetPosition({20, 3, 0});
    engine.Tick(kStep);
    EXPECT_TRUE(instance->activeSelf()) << "nothing is done while neither page is shown";
    shadow.RemoveShadow();
    EXPECT_EQ(shadow.shadowShow, nullptr);
    EXPECT_TRUE(instance->destroyPending());
}

TEST_F(ShadowFixedTest, IsMadeUnderTheResultsPageWhenThatIsShown) {
    // The main page stays active too, so this also shows that the results page goes first when
    // both are.
    Modules::containHighScore->SetActive(true);
    hero.transform().SetParent(&Modules::containHighScore->transform());
    engine.Tick(kStep);
    ASSERT_NE(shadow.shadowShow, nullptr);
    EXPECT_EQ(shadow.shadowShow->parentObject(), Modules::containHighScore);
    EXPECT_TRUE(shadow.shadowShow->activeSelf()) << "shown though its template is hidden";
    GameObject* const instance = shadow.shadowShow;
    shadow.SetActiveShadow(false);
    EXPECT_FALSE(instance->activeSelf());
    engine.Tick(kStep);
    EXPECT_EQ(shadow.shadowShow, instance) << "one instance, moved";
}

}  // namespace
}  // namespace qv::testing
