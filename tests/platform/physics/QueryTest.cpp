/*
 * Casts rays and overlaps spheres against small sets of boxes and checks which colliders are
 * found, where, and in what order. Layer masks, trigger rules, range limits and hidden colliders
 * each narrow the result. Several tests query without stepping first, because a query has to see
 * the current fields, visibility and positions by itself and not wait for the simulation.
 */
#include <gtest/gtest.h>

#include "platform/object/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"

namespace qv::testing {
namespace {

using QueryTest = PhysicsFixture;

// Keeps the order of the input, so comparing the names also checks the order of the results. The
// pointers must not be null.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->gameObject().name);
    return names;
}

TEST_F(QueryTest, RayHitsTheNearestColliderTheMaskAndTriggerRuleAccept) {
    GameObject& coin = Box("Coin", {0, 0, 3});
    coin.GetComponent<BoxCollider>()->isTrigger = true;
    Box("Barrier", {0, 0, 5}, Vector3::one(), Layers::kBarrier);
    GameObject& wall = Box("Wall", {0, 0, 10}, {4, 4, 1}, Layers::kTerrain);
    Box("FarWall", {0, 0, 20}, {4, 4, 1}, Layers::kTerrain);
    Step();

    struct Case {
        unsigned mask;
        QueryTriggers triggers;
        const char* expected;  // nullptr: no hit
        // Box centre minus half its depth, for example 5 - 0.5 = 4.5 for the barrier; not read
        // when no hit is expected.
        float distance;
    };
    const unsigned withoutBarrier = Physics::kAllLayers & ~(1u << Layers::kBarrier);
    const Case cases[] = {
        {Physics::kAllLayers, QueryTriggers::ignore, "Barrier", 4.5f},
        {withoutBarrier, QueryTriggers::ignore, "Wall", 9.5f},
        {Physics::kAllLayers, QueryTriggers::collide, "Coin", 2.5f},
        {1u << Layers::kNight, QueryTriggers::collide, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected != nullptr ? c.expected : "no hit");
        // A fresh hit for each case, so the null check after a miss cannot pass or fail because of
        // an earlier result.
        RaycastHit hit;
        // The direction has length 2 on purpose of the check below: distances must come back in
        // world units, 4.5 and not 2.25.
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, Physics::kInfinity, c.mask, hit, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) {
            EXPECT_EQ(hit.collider, nullptr);
            continue;
        }
        EXPECT_EQ(hit.gameObject()->name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    }
    RaycastHit wallHit;
    // No trigger rule is passed, and the ray goes through the coin at z = 3 to the wall, so a
    // raycast ignores triggers by default.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, withoutBarrier, wallHit));
    EXPECT_EQ(wallHit.transform(), &wall.transform());
}

TEST_F(QueryTest, RayReachesAnyDistanceUnlessLimited) {
    Box("Deep", {0, -5000, 0}, {10, 1, 10});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::down(), Physics::kInfinity, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 4999.5f, 0.01f);
    EXPECT_NEAR(hit.point.y, -4999.5f, 0.01f);
    // The top of the box is 4999.5 below the origin, so a limit of 4000 falls short and one of
    // 5000 just reaches it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::down(), 4000, Physics::kAllLayers, hit));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::down(), 5000, Physics::kAllLayers, hit));
}

// The ground probe restarts just below each hit, inside the collider it hit.
TEST_F(QueryTest, RayStartingInsideAColliderPassesOutOfIt) {
    Box("Upper", {0, 0, 0}, {2, 1, 2});
    Box("Lower", {0, -5, 0}, {2, 1, 2});
    Step();
    RaycastHit hit;
    // The start at y = 0.4 is inside "Upper", which spans -0.5 to 0.5. Neither the start nor the
    // way out counts as a hit, so the first hit is the top of "Lower" at -5 + 0.5 = -4.5.
    ASSERT_TRUE(Physics::Raycast({0, 0.4f, 0}, Vector3::down(), Physics::kInfinity, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name, "Lower");
    EXPECT_NEAR(hit.point.y, -4.5f, 1e-3f);
}

// Scene loading adds a collider, then fills its fields in; a query before any step sees them.
TEST_F(QueryTest, FieldsFilledInAfterAddingCountBeforeTheFirstStep) {
    Box("Floor", {0, 0, 0}, {20, 1, 20});
    RaycastHit hit;
    // x = 8 is inside the floor only because of its size of 20, which reaches 10 to each side; the
    // builder sets that size after adding the collider.
    ASSERT_TRUE(Physics::Raycast({8, 5, 0}, Vector3::down(), Physics::kInfinity, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
}

// Hidden by deactivating the object (true) or disabling the collider (false).
class HiddenColliderTest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(HiddenColliderTest, IsMissedUntilShownWhereItNowStands) {
    GameObject& box = Box("Box", {0, 0, 5});
    BoxCollider& collider = *box.GetComponent<BoxCollider>();
    const auto show = [&](bool shown) {
        if (GetParam()) box.SetActive(shown);
        else collider.SetEnabled(shown);
    };
    RaycastHit hit;
    const auto cast = [&] { return Physics::Raycast({0, 0, 0}, Vector3::forward(), 100, Physics::kAllLayers, hit); };
    ASSERT_TRUE(cast());

    show(false);
    // No step lies between hiding and casting, so hiding must take effect for queries at once.
    EXPECT_FALSE(cast());
    // Moved while hidden: once shown again the box must be found at its new place, at 8 - 0.5 =
    // 7.5, without another step.
    box.transform().SetPosition({0, 0, 8});
    Step();
    EXPECT_FALSE(cast());

    show(true);
    ASSERT_TRUE(cast());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ways, HiddenColliderTest, ::testing::Bool());

TEST_F(QueryTest, OverlapSphereFindsCollidersTouchingTheSphereInCreationOrder) {
    GameObject& hero = GameObject::Create("Hero");
    Body(hero).useGravity = false;
    Box("myCollider", {-1.5f, 0, 0}, Vector3::one(), Layers::kHero, &hero.transform());
    Box("Centre", {0, 0, 0});
    Box("Outside", {0, 0, 3});
    // The nearest corner is at (1.3, 1.3), about 1.84 from the centre and so within the radius of
    // 2. For the next box it is at (1.8, 1.8), about 2.55 away.
    Box("NearCorner", {1.8f, 1.8f, 0});
    Box("FarCorner", {2.3f, 2.3f, 0});  // inside the sphere's box, outside the sphere
    Box("Coin", {0, -1.5f, 0}).GetComponent<BoxCollider>()->isTrigger = true;
    Box("Barrier", {2.2f, 0, 0}, Vector3::one(), Layers::kBarrier);
    Step();

    // The leftover null entry must be gone after the call: results replace the vector's content,
    // they are not appended.
    std::vector<Collider*> found{nullptr};
    // Without a trigger rule the coin is included, the opposite of the raycast default.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2, Physics::kAllLayers, found), 5);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"myCollider", "Centre", "NearCorner", "Coin", "Barrier"}));

    Physics::OverlapSphere({0, 0, 0}, 2, 1u << Layers::kBarrier, found);
    EXPECT_EQ(Names(found), std::vector<std::string>{"Barrier"});
    Physics::OverlapSphere({0, 0, 0}, 2, Physics::kAllLayers, found, QueryTriggers::ignore);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"myCollider", "Centre", "NearCorner", "Barrier"}));
}

}  // namespace
}  // namespace qv::testing
