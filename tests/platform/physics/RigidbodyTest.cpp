/*
 * Drives rigidbodies step by step and checks how velocity, transform changes, kinematic mode,
 * sleep and child colliders act on the simulated world. Tests change a body or transform directly,
 * call Step to let physics take it up, then read positions, contact probes or ray hits. A step
 * lasts 0.02 seconds, and the expected numbers are derived from that and from unit boxes whose
 * faces lie 0.5 from their centres. Several checks are made before any step on purpose, to show
 * what takes effect at once.
 */
#include <gtest/gtest.h>

#include "platform/object/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"

namespace qv::testing {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, VelocityChangeIsImmediateAndZeroVelocityHolds) {
    GameObject& hero = Box("Hero", {0, 10, 0});
    Rigidbody& body = Body(hero);
    body.SetUseGravity(false);

    body.AddVelocityChange({0, -7, 0});
    // Read before any step: the change must show at once and not wait for the simulation.
    EXPECT_EQ(body.velocity(), (Vector3{0, -7, 0}));
    Step();
    // One step at speed 7 moves 7 * 0.02 = 0.14, so the box is at 9.86.
    EXPECT_NEAR(hero.transform().position().y, 10 - 7 * 0.02f, 1e-4f);
    body.AddVelocityChange({1, 0, 0});
    EXPECT_EQ(body.velocity(), (Vector3{1, -7, 0}));

    body.ZeroVelocity();
    const Vector3 stopped = hero.transform().position();
    Step(10);
    EXPECT_EQ(body.velocity(), Vector3::zero());
    // Compared exactly, because with gravity off a body at zero velocity must not drift at all.
    EXPECT_EQ(hero.transform().position(), stopped);

    body.SetUseGravity(true);
    Step(10);
    // Ten steps are 0.2 seconds, so the speed is 9.81 * 0.2 = 1.962 downwards, with nothing left
    // over from the earlier motion.
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.2f, 1e-3f);
}

TEST_F(RigidbodyTest, BodyMovedByCodeIsTeleportedAndKeepsItsVelocity) {
    GameObject& hero = Box("Hero", {0, 1, 0});
    Rigidbody& body = Body(hero);
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 1});
    Step();

    // The current z is passed back in, so only x jumps. The first step brought z to 0.02 and the
    // next must add another 0.02; the jump itself must not turn into velocity.
    hero.transform().SetPosition({3, 1, hero.transform().position().z});
    Step();

    EXPECT_FLOAT_EQ(hero.transform().position().x, 3.0f);
    EXPECT_NEAR(hero.transform().position().z, 0.04f, 1e-5f);
    EXPECT_EQ(body.velocity(), (Vector3{0, 0, 1}));
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformUntilReleased) {
    GameObject& hero = Box("Hero", {0, 5, 0});
    Rigidbody& body = Body(hero);
    body.SetKinematic(true);
    Step(20);
    EXPECT_EQ(hero.transform().position(), (Vector3{0, 5, 0}));

    body.MovePosition({1, 6, 0});
    Step();
    EXPECT_EQ(hero.transform().position(), (Vector3{1, 6, 0}));

    // From here gravity applies again, starting from the position the kinematic body was moved to.
    body.SetKinematic(false);
    Step(10);
    EXPECT_LT(hero.transform().position().y, 6.0f);
    EXPECT_LT(body.velocity().y, 0.0f);
}

TEST_F(RigidbodyTest, KinematicBodyPushesDynamicOnesExceptAlongAFrozenAxis) {
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "z frozen" : "free");
        // Both rounds use the same names and places, so the first round's objects must be gone
        // before the second begins.
        engine.activeScene().Clear();
        Floor();
        GameObject& crate = Box("Crate", {0, 1, 0});
        Body(crate).freezePositionZ = frozen;
        GameObject& pusher = Box("Pusher", {-2, 1, -2});
        Body(pusher).SetKinematic(true);
        Step(5);
        // Fifty moves of 0.05 take the pusher from -2 to 0.5 on x and z, through the place where
        // the crate stands.
        for (int i = 0; i < 50; ++i) {
            pusher.transform().Translate({0.05f, 0, 0.05f});
            Step();
        }
        EXPECT_GT(crate.transform().position().x, 1.0f);
        if (frozen) EXPECT_FLOAT_EQ(crate.transform().position().z, 0);
        else EXPECT_GT(crate.transform().position().z, 0.2f);
    }
}

TEST_F(RigidbodyTest, SleepingBodyFollowsItsFloorDown) {
    GameObject& floor = Floor();
    GameObject& hero = Box("Hero", {0, 1, 0});
    Rigidbody& body = Body(hero);
    Step(10);
    body.Sleep();
    Step();
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(hero.transform().position().y, 1.0f, 0.02f);

    // A sleeping body is not simulated, so unless the moving floor wakes it the hero would hang at
    // 1. With the floor's top at -1.5 it must come to rest at -1.
    floor.transform().Translate({0, -2, 0});
    Step(60);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_NEAR(hero.transform().position().y, -1.0f, 0.02f);

    body.Sleep();
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
}

// The hero's layout: the body on the root, the collision shape on a child that halves while rolling.
TEST_F(RigidbodyTest, ChildColliderIsPartOfTheBodyAndResizesAtRunTime) {
    Floor();
    GameObject& hero = GameObject::Create("Hero");
    hero.transform().SetPosition({0, 2, 0});
    Body(hero);
    const ContactProbe& heroProbe = Probe(hero);
    // The shape's centre is 0.5 above the root, which puts its underside at the root's origin. The
    // root therefore rests at the floor's top, 0.5, and the shape's top is at 1.5.
    GameObject& shape = Box("myCollider", {0, 0.5f, 0}, Vector3::one(), Layers::kHero, &hero.transform());
    const ContactProbe& shapeProbe = Probe(shape);
    const Collider& collider = *shape.GetComponent<BoxCollider>();
    const auto topHeight = [] {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), Physics::kInfinity, Physics::kAllLayers, hit));
        EXPECT_EQ(hit.gameObject()->name, "myCollider");
        return hit.point.y;
    };
    Step(60);
    EXPECT_EQ(collider.attachedRigidbody(), hero.GetComponent<Rigidbody>());
    EXPECT_NEAR(hero.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(topHeight(), 1.5f, 0.02f);

    shape.transform().SetLocalScale({1, 0.5f, 1});
    // Half the height needs half the offset to keep the underside at the root's origin. The root
    // stays at 0.5, the centre is at 0.5 + 0.25 = 0.75 and the top at 1.0. The bounds show this
    // before the next step.
    shape.transform().SetLocalPosition({0, 0.25f, 0});
    EXPECT_NEAR(collider.bounds().center.y, 0.75f, 0.02f);
    EXPECT_NEAR(collider.bounds().size.y, 0.5f, 1e-5f);
    Step(10);
    EXPECT_NEAR(topHeight(), 1.0f, 0.02f);
    EXPECT_NEAR(hero.transform().position().y, 0.5f, 0.02f);

    std::vector<Collider*> found;
    // The sphere reaches from x 0.85 to 0.95. The shape ends at 0.5 at first, and at 1 once its
    // width is doubled and a step has passed.
    EXPECT_EQ(Physics::OverlapSphere({0.9f, 0.75f, 0}, 0.05f, 1u << Layers::kHero, found), 0);
    shape.transform().SetLocalScale({2, 0.5f, 1});
    Step();
    EXPECT_EQ(Physics::OverlapSphere({0.9f, 0.75f, 0}, 0.05f, 1u << Layers::kHero, found), 1);

    for (const ContactProbe* probe : {&heroProbe, &shapeProbe}) {
        // Resizing must not break and remake the contact: one enter and no exit, for the root as
        // well as the child.
        EXPECT_EQ(probe->Others(ContactKind::enter), std::vector<std::string>{"Floor"});
        EXPECT_EQ(probe->Count(ContactKind::exit), 0);
    }
}

// Two feet on one body: each child reports its own floor, and the body's object hears both.
TEST_F(RigidbodyTest, BodyOfSeveralCollidersTellsItsChildrenApart) {
    Box("A", {-1, 0, 0});
    Box("B", {1, 0, 0});
    GameObject& walker = GameObject::Create("Walker");
    walker.transform().SetPosition({0, 1.5f, 0});
    Body(walker);
    const ContactProbe& walkerProbe = Probe(walker);
    GameObject& left = Box("Left", {-1, 0, 0}, {0.8f, 0.5f, 0.8f}, 0, &walker.transform());
    const ContactProbe& leftProbe = Probe(left);
    GameObject& right = Box("Right", {1, 0, 0}, {0.8f, 0.5f, 0.8f}, 0, &walker.transform());
    const ContactProbe& rightProbe = Probe(right);
    const auto hitBelow = [](float x) {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({x, 10, 0}, Vector3::down(), Physics::kInfinity, Physics::kAllLayers, hit));
        return hit.gameObject() != nullptr ? hit.gameObject()->name : "";
    };
    Step(60);

    // The boxes' tops are at 0.5 and each foot is 0.25 from centre to sole, so the walker's origin
    // rests at 0.75.
    EXPECT_NEAR(walker.transform().position().y, 0.75f, 0.02f);
    EXPECT_EQ(leftProbe.Others(ContactKind::enter), std::vector<std::string>{"A"});
    EXPECT_EQ(rightProbe.Others(ContactKind::enter), std::vector<std::string>{"B"});
    EXPECT_EQ(walkerProbe.Others(ContactKind::enter), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(hitBelow(-1), "Left");
    EXPECT_EQ(hitBelow(1), "Right");

    // The remaining foot spans x from -1.4 to -0.6, which leaves the walker's origin unsupported.
    // The height must hold all the same, so the body may not tip over, and Left must not lose its
    // contact when its sibling leaves the body.
    right.SetActive(false);
    Step(30);
    EXPECT_NEAR(walker.transform().position().y, 0.75f, 0.02f);
    EXPECT_EQ(hitBelow(-1), "Left");
    EXPECT_EQ(hitBelow(1), "B");
    EXPECT_EQ(leftProbe.Count(ContactKind::exit), 0);

    GameObject& load = Box("Load", {1, 1.5f, 0}, {0.5f, 0.5f, 0.5f});
    // A collider that joins the hierarchy at run time becomes part of the walker's body after one
    // step.
    load.transform().SetParent(&walker.transform());
    Step();
    EXPECT_EQ(load.GetComponent<BoxCollider>()->attachedRigidbody(), walker.GetComponent<Rigidbody>());
    EXPECT_EQ(hitBelow(1), "Load");
}

}  // namespace
}  // namespace qv::testing
