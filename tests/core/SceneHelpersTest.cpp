/*
 * Checks the hub's scene helpers on a small hand-built hero: child search by name, putting on and
 * hiding an item's model, setting layers and parsing digits. The item carries one record per body
 * that names a bone and the model's position, rotation and scale there. Models are worn first
 * through the hub directly, where the test destroys each copy, and then through WornModels, which
 * keeps a copy hidden for the next use.
 */
#include <gtest/gtest.h>

#include "HubState.h"
#include "core/ItemAddHero.h"
#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "runner/WornModels.h"

namespace qv::testing {
namespace {

class SceneHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { HubState::Restore(); }
    void TearDown() override { HubState::Restore(); }

    // hero / Body / Spine / Skis (the grandchild), then hero / Skis (a later sibling of Body).
    GameObject& Hero() {
        GameObject& hero = GameObject::Create("Hero");
        GameObject& body = GameObject::Create("Body", &hero.transform());
        GameObject& spine = GameObject::Create("Spine", &body.transform());
        // Raises the bone above the hero, so a model placed relative to anything but the bone
        // would show a different local position.
        spine.transform().SetLocalPosition({0, 2, 0});
        GameObject::Create("Skis", &spine.transform());
        GameObject::Create("Skis", &hero.transform());
        return hero;
    }

    GameObject& Magnet() {
        GameObject& magnet = GameObject::Create("Magnet");
        // A scale other than 1 tells the two modes apart: auto scaling multiplies it by the
        // record's {1, 2, 3} to give {2, 4, 6}, and without it {2, 2, 2} stays.
        magnet.transform().SetLocalScale({2, 2, 2});
        magnet.AddComponent<ItemAddHero>().setupItem = {
            {"girl", "Hand", {9, 9, 9}, {0, 0, 0}, {5, 5, 5}},
            {"boy", "Spine", {0, 0.5f, 0}, {0, 90, 0}, {1, 2, 3}},
        };
        return magnet;
    }

    Engine engine;
};

TEST_F(SceneHelpersTest, ChildSearchIsDepthFirstAndSkipsTheObjectItself) {
    GameObject& hero = Hero();
    GameObject* skis = Modules::GetChildObject(hero, "Skis");
    ASSERT_NE(skis, nullptr);
    // A breadth-first search would meet the Skis directly under Hero first, and the parent would
    // then be Hero.
    EXPECT_EQ(skis->parentObject()->name, "Spine");
    EXPECT_EQ(Modules::GetChildObject(hero, "Hero"), nullptr);
    EXPECT_EQ(Modules::GetChildObject(hero, "Nothing"), nullptr);
}

TEST_F(SceneHelpersTest, WornItemFollowsTheRecordOfItsBody) {
    GameObject& hero = Hero();
    const GameObject& magnet = Magnet();
    struct Case {
        const char* body;
        bool autoScale;
        bool attached;
        Vector3 scale;
    };
    // The last two cases fail for different reasons: the girl's record names a Hand bone that this
    // hero lacks, and the robot has no record at all.
    const Case cases[] = {{"boy", true, true, {2, 4, 6}},
                          {"boy", false, true, {2, 2, 2}},
                          {"girl", true, false, {}},
                          {"robot", true, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.body) + (c.autoScale ? " scaled" : ""));
        GameObject* worn = Modules::SetModelUseItem(hero.transform(), c.body, magnet, "MagnetUse", c.autoScale);
        ASSERT_EQ(worn != nullptr, c.attached);
        if (worn == nullptr) {
            // A failed attachment must leave no stray copy in the hero's tree.
            EXPECT_EQ(Modules::GetChildObject(hero, "MagnetUse"), nullptr);
            continue;
        }
        EXPECT_EQ(worn->parentObject()->name, "Spine");
        EXPECT_EQ(worn->transform().localPosition(), (Vector3{0, 0.5f, 0}));
        EXPECT_NEAR(worn->transform().localEulerAngles().y, 90, 1e-3);
        EXPECT_EQ(worn->transform().localScale(), c.scale);
        EXPECT_EQ(Modules::HideModelUseItem(hero.transform(), "MagnetUse"), worn);
        EXPECT_FALSE(worn->activeSelf());
        // Destroyed at once, so that the later cases which expect no MagnetUse do not find this
        // one.
        engine.DestroyImmediate(worn);
    }
}

TEST_F(SceneHelpersTest, AWornModelIsCopiedOnceThenOnlyShownAndHidden) {
    GameObject& hero = Hero();
    const GameObject& magnet = Magnet();
    WornModels models;
    GameObject* worn = models.Wear(hero.transform(), "boy", magnet, "Magnet");
    ASSERT_NE(worn, nullptr);
    models.TakeOff(hero.transform(), "Magnet");
    EXPECT_FALSE(worn->activeSelf());
    // Taking off only hides the model. The object has to live on, since the next Wear hands out
    // the same pointer.
    EXPECT_FALSE(worn->destroyPending());
    EXPECT_EQ(Modules::GetChildObject(hero, "Magnet"), nullptr) << "a search by name no longer finds it";

    EXPECT_EQ(models.Wear(hero.transform(), "boy", magnet, "Magnet"), worn);
    EXPECT_TRUE(worn->activeSelf());
    EXPECT_EQ(Modules::GetChildObject(hero, "Magnet"), worn);
    EXPECT_EQ(worn->transform().localScale(), (Vector3{2, 4, 6})) << "scaled once, when copied";

    // The first copy is still worn under another name, so it cannot be shared even though body and
    // item are the same.
    GameObject* second = models.Wear(hero.transform(), "boy", magnet, "MagnetToo");
    EXPECT_NE(second, worn) << "a model already worn is copied again";
    EXPECT_EQ(models.Wear(hero.transform(), "robot", magnet, "Magnet"), nullptr);
}

TEST_F(SceneHelpersTest, APreparedModelWaitsHiddenAndIsWornWithoutANewCopy) {
    GameObject& hero = Hero();
    const GameObject& magnet = Magnet();
    WornModels models;
    models.Prepare(hero.transform(), "boy", magnet, "Magnet");
    // Preparing twice must not add a second copy: the bone ends with its own Skis and one Magnet,
    // 2 children.
    models.Prepare(hero.transform(), "boy", magnet, "Magnet");
    GameObject* spine = Modules::GetChildObject(hero, "Spine");
    ASSERT_EQ(spine->children().size(), 2u) << "one copy beside the bone's own child";
    // A new child goes to the end of the list, so the last one is the prepared copy.
    GameObject* prepared = spine->children().back().get();
    EXPECT_FALSE(prepared->activeSelf());
    EXPECT_EQ(Modules::GetChildObject(hero, "Magnet"), nullptr) << "not worn until a pick-up";

    EXPECT_EQ(models.Wear(hero.transform(), "boy", magnet, "Magnet"), prepared);
    EXPECT_TRUE(prepared->activeSelf());
    EXPECT_EQ(prepared->transform().localScale(), (Vector3{2, 4, 6}));
    EXPECT_EQ(spine->children().size(), 2u);
}

TEST_F(SceneHelpersTest, LayerGoesDownTheWholeHierarchy) {
    GameObject& hero = Hero();
    Modules::SetLayer(hero, "ZQD-Night", true);
    EXPECT_EQ(Modules::GetChildObject(hero, "Skis")->layer(), Layers::kNight);
    // With false only the hero itself changes, so Body keeps the night layer from the call before.
    Modules::SetLayer(hero, "Default", false);
    EXPECT_EQ(hero.layer(), Layers::kDefault);
    EXPECT_EQ(Modules::GetChildObject(hero, "Body")->layer(), Layers::kNight);
}

TEST_F(SceneHelpersTest, IntParseFastReadsDigitsOnly) {
    EXPECT_EQ(Modules::IntParseFast("0042"), 42);
    EXPECT_EQ(Modules::IntParseFast(""), 0);
    // The text is 2^31, one more than int can hold, and comes out as the lowest int. That value is
    // written as a subtraction because the literal 2147483648 does not fit in an int.
    EXPECT_EQ(Modules::IntParseFast("2147483648"), -2147483647 - 1) << "wraps in 32 bits";
}

}  // namespace
}  // namespace qv::testing
