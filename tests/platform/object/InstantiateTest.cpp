/*
 * Checks how Instantiate copies an object tree whose components refer to each other and to an
 * object outside it. The fixture wires a parent and its child with one reference of each kind,
 * single, in a list and inside a record. The tests then clone the parent and compare the copy's
 * pointers, plain values and Awake timing with the original.
 */
#include <gtest/gtest.h>

#include "platform/loop/Engine.h"
#include "platform/object/Instantiate.h"
#include "platform/object/Layers.h"
#include "support/Wiring.h"

namespace qv {
namespace {

using testing::Wiring;

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        outside = &GameObject::Create("Outside");
        original = &GameObject::Create("Chunk");
        original->SetLayer(Layers::kTerrain);
        original->transform().SetLocalPosition({1, 2, 3});
        child = &GameObject::Create("Coin", &original->transform());
        child->SetActive(false);
        // The original is active, so its Awake runs here, before count is set to 7 below; the
        // Awake test relies on that order.
        wiring = &original->AddComponent<Wiring>();
        childWiring = &child->AddComponent<Wiring>();
        wiring->count = 7;
        wiring->mood = testing::Mood::wild;
        wiring->label = "A00";
        wiring->target = child;
        wiring->anchor = &child->transform();
        wiring->partner = childWiring;
        wiring->items = {child, outside};
        wiring->codes = {"A00", "A03"};
        wiring->lanes = {{0, 5, child}, {1, 4, outside}};
        // Parent and child components point at each other, so neither can be copied completely
        // before the other exists.
        childWiring->partner = wiring;
        childWiring->target = outside;
    }

    // The engine is a member, so it exists before SetUp creates the first object.
    Engine engine;
    GameObject* outside = nullptr;
    GameObject* original = nullptr;
    GameObject* child = nullptr;
    Wiring* wiring = nullptr;
    Wiring* childWiring = nullptr;
};

TEST_F(InstantiateTest, InternalReferencesPointIntoTheCopyAndExternalOnesAreKept) {
    GameObject& copy = Instantiate(*original);
    Wiring& copied = *copy.GetComponent<Wiring>();
    GameObject& copiedChild = copy.transform().GetChild(0)->gameObject();
    Wiring& copiedChildWiring = *copiedChild.GetComponent<Wiring>();

    EXPECT_EQ(copied.target, &copiedChild);
    EXPECT_EQ(copied.anchor, &copiedChild.transform());
    EXPECT_EQ(copied.partner, &copiedChildWiring);
    EXPECT_EQ(copiedChildWiring.partner, &copied);
    EXPECT_EQ(copiedChildWiring.target, outside);
    ASSERT_EQ(copied.items.size(), 2u);
    EXPECT_EQ(copied.items[0], &copiedChild);
    EXPECT_EQ(copied.items[1], outside);
    ASSERT_EQ(copied.lanes.size(), 2u);
    EXPECT_EQ(copied.lanes[0].marker, &copiedChild);
    EXPECT_EQ(copied.lanes[1].marker, outside);
    EXPECT_EQ(copied.lanes[1].width, 4);
    // the original is untouched
    EXPECT_EQ(wiring->target, child);
    EXPECT_EQ(childWiring->partner, wiring);
}

TEST_F(InstantiateTest, CopiesNamesValuesLayersActivationAndPose) {
    GameObject& copy = Instantiate(*original, &outside->transform());
    const Wiring& copied = *copy.GetComponent<Wiring>();

    // Only the root of the copy gets the suffix; children keep their names, so paths below the
    // root still work.
    EXPECT_EQ(copy.name, "Chunk(Clone)");
    EXPECT_EQ(copy.transform().GetChild(0)->gameObject().name, "Coin");
    EXPECT_EQ(copy.layer(), Layers::kTerrain);
    EXPECT_FALSE(copy.transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(copy.transform().parent(), &outside->transform());
    // The local position is carried over unchanged under the new parent, so the world position may
    // differ from the original's.
    EXPECT_EQ(copy.transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copied.count, 7);
    EXPECT_EQ(copied.mood, testing::Mood::wild);
    EXPECT_EQ(copied.label, "A00");
    EXPECT_EQ(copied.codes, (std::vector<std::string>{"A00", "A03"}));
}

TEST_F(InstantiateTest, AwakeOfTheCopySeesItsCopiedFields) {
    const GameObject& copy = Instantiate(*original);
    // A 7 here means the fields were copied before the clone's Awake ran.
    EXPECT_EQ(copy.GetComponent<Wiring>()->awakeSawCount, 7);
}

}  // namespace
}  // namespace qv
