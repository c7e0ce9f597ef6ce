/*
 * Drops, flies and carries boxes through small scenes and checks which contact and trigger
 * callbacks arrive, how often and in what order. A test builds colliders, adds a body, attaches a
 * probe, steps the engine and then reads the events the probe has written down. Probes go on
 * before their object's first step, so the first touch is recorded too. Totals are checked as well
 * as names, because a pair that flickered between touching and apart would show up as extra
 * events.
 */
#include <gtest/gtest.h>

#include "platform/device/Log.h"
#include "platform/object/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"

namespace qv::testing {
namespace {

using ContactTest = PhysicsFixture;

// The floor is a bare collider (moved by code) or a kinematic body.
class LandingTest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(LandingTest, DroppedBoxLandsOnceWithContactsUnderIt) {
    GameObject& floor = Floor("Floor", Layers::kTerrain);
    // A floor with a body has to be kinematic, or gravity would pull it down together with the
    // crate.
    if (GetParam()) Body(floor).isKinematic = true;
    const ContactProbe& floorProbe = Probe(floor);
    GameObject& crate = Box("Crate", {0, 3, 0}, Vector3::one(), Layers::kBarrier);
    Body(crate);
    const ContactProbe& crateProbe = Probe(crate);

    // The crate's bottom falls from 2.5 to the floor's top at 0.5 in about 0.64 s, some 32 of
    // these 100 steps. The remaining steps are spent at rest, where a repeated enter or a stray
    // exit would break the count of one.
    Step(100);

    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
    ASSERT_EQ(crateProbe.events.size(), 1u);
    const ContactEvent& landing = crateProbe.events[0];
    EXPECT_EQ(landing.kind, ContactKind::enter);
    EXPECT_EQ(landing.other, "Floor");
    EXPECT_EQ(landing.otherLayer, Layers::kTerrain);
    ASSERT_FALSE(landing.contacts.empty());
    for (const ContactPoint& contact : landing.contacts) {
        EXPECT_NEAR(contact.point.y, 0.5f, 0.05f);
        // Half the crate's width is 0.5, so the contacts must lie under the crate and not
        // elsewhere on the 20-wide floor.
        EXPECT_LE(std::abs(contact.point.x), 0.51f);
        EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);  // from the floor towards the crate
    }
    ASSERT_EQ(floorProbe.events.size(), 1u);
    EXPECT_EQ(floorProbe.events[0].other, "Crate");
    EXPECT_EQ(floorProbe.events[0].otherLayer, Layers::kBarrier);
    ASSERT_FALSE(floorProbe.events[0].contacts.empty());
    // Each side receives the normal that points towards itself, so the floor sees the crate's
    // upward normal reversed.
    EXPECT_NEAR(floorProbe.events[0].contacts[0].normal.y, -1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FloorKinds, LandingTest, ::testing::Bool());

TEST_F(ContactTest, PairsStartingTogetherAreReportedInCreationOrder) {
    // The boxes are created in neither name order nor left-to-right order, so a report sorted by
    // name or by position would not match.
    Box("C", {1, 0, 0});
    Box("A", {-1, 0, 0});
    Box("B", {0, 0, 0});
    // The plank spans x from -1.5 to 1.5, just the width of the three boxes side by side. It falls
    // level from a bottom at 1.1 to their tops at 0.5 and so meets them together.
    GameObject& plank = Box("Plank", {0, 1.2f, 0}, {3, 0.2f, 1});
    Body(plank);
    const ContactProbe& probe = Probe(plank);

    Step(50);

    EXPECT_EQ(probe.Others(ContactKind::enter), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(probe.Count(ContactKind::exit), 0);
}

// How the floor leaves: its object is hidden, destroyed, or its collider disabled.
enum class Leaving { hidden, destroyed, disabled };

class FloorLeavingTest : public PhysicsFixture, public ::testing::WithParamInterface<Leaving> {};

TEST_P(FloorLeavingTest, RestingBodyGetsOneExit) {
    GameObject& floor = Floor();
    // The crate starts with its bottom at 0.5, level with the floor's top, so ten steps are enough
    // to make contact.
    GameObject& crate = Box("Crate", {0, 1, 0});
    Body(crate);
    const ContactProbe& probe = Probe(crate);
    Step(10);
    ASSERT_EQ(probe.Count(ContactKind::enter), 1);

    if (GetParam() == Leaving::hidden) floor.SetActive(false);
    if (GetParam() == Leaving::destroyed) GameObject::Destroy(&floor);
    if (GetParam() == Leaving::disabled) floor.GetComponent<BoxCollider>()->SetEnabled(false);
    Step(20);

    EXPECT_EQ(probe.Count(ContactKind::enter), 1);
    ASSERT_EQ(probe.Count(ContactKind::exit), 1);
    // The probe reads the other object's name inside the exit callback, so even a destroyed floor
    // must still be readable when its exit is delivered.
    EXPECT_EQ(probe.events.back().other, "Floor");
    // Twenty steps are 0.4 s of free fall, about 0.8 units, which takes the crate from 1.0 to
    // roughly 0.2.
    EXPECT_LT(crate.transform().position().y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, FloorLeavingTest,
                         ::testing::Values(Leaving::hidden, Leaving::destroyed, Leaving::disabled));

// A pickup passed by a body that flies (dynamic, no gravity) or is carried by code (kinematic).
class TriggerTest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TriggerTest, PassingThroughEntersAndLeavesOnceOnBothSides) {
    const bool kinematic = GetParam();
    GameObject& coin = Box("Coin", {0, 1, 5});
    coin.GetComponent<BoxCollider>()->isTrigger = true;
    const ContactProbe& coinProbe = Probe(coin);
    GameObject& hero = Box("Hero", {0, 1, 0});
    Rigidbody& body = Body(hero);
    // No floor is built here, so gravity would carry the dynamic hero below the coin before
    // reaching it.
    body.useGravity = false;
    body.isKinematic = kinematic;
    const ContactProbe& heroProbe = Probe(hero);
    Step();
    if (!kinematic) body.SetVelocity({0, 0, 5});

    for (int i = 0; i < 150; ++i) {
        // 0.1 per step matches the dynamic case's 5 units per second over 0.02 s. Both kinds
        // travel 15 units and overlap the coin while z is between 4 and 6.
        if (kinematic) hero.transform().Translate({0, 0, 0.1f});
        Step();
    }

    EXPECT_GT(hero.transform().position().z, 10.0f);
    EXPECT_NEAR(hero.transform().position().y, 1.0f, 1e-4f);
    if (!kinematic) {
        EXPECT_NEAR(body.velocity().z, 5.0f, 1e-4f);  // a trigger never pushes
    }
    EXPECT_EQ(heroProbe.Others(ContactKind::triggerEnter), std::vector<std::string>{"Coin"});
    EXPECT_EQ(heroProbe.Others(ContactKind::triggerExit), std::vector<std::string>{"Coin"});
    // A total of two also rules out collision callbacks, which the lookups by trigger kind would
    // not reveal.
    EXPECT_EQ(heroProbe.events.size(), 2u);
    EXPECT_EQ(coinProbe.Others(ContactKind::triggerEnter), std::vector<std::string>{"Hero"});
    EXPECT_EQ(coinProbe.Others(ContactKind::triggerExit), std::vector<std::string>{"Hero"});
    EXPECT_EQ(coinProbe.events.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BodyKinds, TriggerTest, ::testing::Bool());

TEST_F(ContactTest, IgnoredLayerPairNeverTouchesUntilAllowedAgain) {
    Physics::IgnoreLayerCollision(Layers::kHero, Layers::kBarrier);
    // Set as hero and barrier but read as barrier and hero: the order of the two layers must not
    // matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::kBarrier, Layers::kHero));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::kHero, Layers::kTerrain));
    Floor("Barrier", Layers::kBarrier);
    GameObject& ghost = Box("Ghost", {0, 2, 0}, Vector3::one(), Layers::kHero);
    Body(ghost);
    const ContactProbe& ghostProbe = Probe(ghost);
    Step(60);
    // Below -1 the ghost's top is under the floor's bottom at -0.5, so it has gone right through
    // and cannot land when the pair is allowed again.
    EXPECT_LT(ghost.transform().position().y, -1.0f);
    EXPECT_TRUE(ghostProbe.events.empty());

    Physics::IgnoreLayerCollision(Layers::kHero, Layers::kBarrier, false);
    GameObject& lander = Box("Lander", {0, 2, 0}, Vector3::one(), Layers::kHero);
    Body(lander);
    const ContactProbe& landerProbe = Probe(lander);
    Step(60);
    EXPECT_NEAR(lander.transform().position().y, 1.0f, 0.02f);
    EXPECT_EQ(landerProbe.Others(ContactKind::enter), std::vector<std::string>{"Barrier"});

    const LogCapture log;
    // kCount is one past the last layer index, so the call must be refused with a log message; the
    // capture has to exist before it.
    Physics::IgnoreLayerCollision(Layers::kCount, 0);
    EXPECT_TRUE(log.Contains("no layer pair"));
}

// A track chunk of three slabs scrolls by code under a resting hero, sideways or towards it.
class ScrollingFloorTest : public PhysicsFixture, public ::testing::WithParamInterface<Vector3> {};

TEST_P(ScrollingFloorTest, RestingBodyCrossesSlabsWithoutBeingDragged) {
    const Vector3 along = GetParam();
    const Vector3 slab = Vector3{12, 1, 12};
    GameObject& chunk = GameObject::Create("Chunk");
    // Slabs 12 long placed 12 apart meet edge to edge, at 6 and -6 along the direction of travel.
    for (const auto& [name, offset] : {std::pair{"Ahead", 12.0f}, {"Middle", 0.0f}, {"Behind", -12.0f}}) {
        Box(name, along * offset, slab, Layers::kTerrain, &chunk.transform());
    }
    GameObject& hero = Box("Hero", {0, 1, 0});
    Body(hero);
    const ContactProbe& probe = Probe(hero);
    Step(10);

    for (int i = 0; i < 50; ++i) {
        // The chunk travels 50 * 0.3 = 15. "Behind" reaches the hero's near edge after 5.5 and
        // "Middle" leaves its far edge after 6.5, so the new enter comes before the exit and the
        // hero is supported throughout. "Ahead" only moves away.
        chunk.transform().Translate(along * 0.3f);
        Step();
    }

    const Vector3 position = hero.transform().position();
    EXPECT_NEAR(position.y, 1.0f, 0.02f);
    EXPECT_NEAR(position.x, 0.0f, 0.01f);
    EXPECT_NEAR(position.z, 0.0f, 0.01f);
    EXPECT_EQ(probe.Others(ContactKind::enter), (std::vector<std::string>{"Middle", "Behind"}));
    EXPECT_EQ(probe.Others(ContactKind::exit), std::vector<std::string>{"Middle"});
}

INSTANTIATE_TEST_SUITE_P(Directions, ScrollingFloorTest, ::testing::Values(Vector3::right(), Vector3::back()));

}  // namespace
}  // namespace qv::testing
