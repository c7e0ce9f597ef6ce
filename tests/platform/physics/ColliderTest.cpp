/*
 * Builds colliders from scene JSON and checks their size in two ways: through the bounds they
 * report, and through where they come to rest and where a ray meets them in the simulated world.
 * Both tables run the same path, from JSON text through SceneData::BuildScene to an object found
 * by its name, which is destroyed before the next row reuses that name. The last test checks that
 * the fields of a rigidbody arrive and that a child's collider joins its parent's body.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/object/SceneData.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/SphereCollider.h"

namespace qv::testing {
namespace {

using ColliderTest = PhysicsFixture;

// Compares with a tolerance on each axis, since scaling and rotating leave small rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Scene data sets every field; bounds follow centre, size and the object's scale and rotation.
TEST_F(ColliderTest, SceneFieldsShapeTheBounds) {
    struct Case {
        const char* component;
        const char* pose;
        // Expected centre and full size of the bounds in world space, after scale and rotation.
        Vector3 center;
        Vector3 size;
    };
    // A box scales per axis: 1 * 2 gives width 2. Turning it 90 degrees about y swaps width and
    // depth, so 1, 2, 3 becomes 3, 2, 1. A sphere takes the largest scale: 0.25 * 4 is radius 1,
    // size 2. A capsule's direction is 0 for x, 1 for y and 2 for z, and its height includes the
    // caps. The last one keeps length 3 along x, while its radius takes the larger cross scale:
    // 0.5 * 2 is 1, so 2 across.
    const Case cases[] = {
        {R"({"type": "BoxCollider", "size": [1, 2, 3], "center": [0, 1, 0]})",
         R"("scale": [2, 1, 1])",
         {0, 1, 0},
         {2, 2, 3}},
        {R"({"type": "BoxCollider", "size": [1, 2, 3]})", R"("rotation": [0, 90, 0])", {0, 0, 0}, {3, 2, 1}},
        {R"({"type": "SphereCollider", "radius": 0.25, "center": [1, 0, 0]})",
         R"("scale": [1, 4, 2])",
         {1, 0, 0},
         {2, 2, 2}},
        {R"({"type": "CapsuleCollider", "radius": 0.5, "height": 3, "direction": 2})",
         R"("scale": [1, 1, 1])",
         {0, 0, 0},
         {1, 1, 3}},
        {R"({"type": "CapsuleCollider", "radius": 0.5, "height": 3, "direction": 0})",
         R"("scale": [1, 2, 1])",
         {0, 0, 0},
         {3, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string text =
            std::string(R"({"objects": [{"name": "Shape", )") + c.pose + R"(, "components": [)" + c.component + "]}]}";
        std::vector<std::string> errors;
        ASSERT_TRUE(SceneData::BuildScene(engine.activeScene(), nlohmann::json::parse(text), "test", errors))
            << (errors.empty() ? "" : errors[0]);
        GameObject& shape = *engine.activeScene().FindByPath("Shape");
        const Bounds bounds = shape.GetComponent<Collider>()->bounds();
        ExpectNear(bounds.center, c.center);
        ExpectNear(bounds.size, c.size);
        // Half the size reaches a corner of the bounds, so 0.49 lies just inside it and 0.51 just
        // outside.
        EXPECT_TRUE(bounds.Contains(c.center + c.size * 0.49f));
        EXPECT_FALSE(bounds.Contains(c.center + c.size * 0.51f));
        engine.DestroyImmediate(&shape);
    }
}

// Each shape, sized by its fields and the object's scale, rests on its lowest point and is hit on its top.
TEST_F(ColliderTest, ShapesRestAndAreHitWhereTheirSizeSays) {
    struct Case {
        const char* component;
        const char* scale;
        float restY;
        float topY;
    };
    // The floor's top is at 0.5. The sphere's radius is 0.5 * 2 = 1, so it rests at 1.5 with its
    // top at 2.5. The upright capsule has half height 1 and gives the same numbers. Lying along x
    // it rests on its radius, 0.5 + 0.25 = 0.75. The last capsule lies along z, and its radius
    // takes the larger of the x and y scales: 0.25 * 2 = 0.5, hence 1.0 and 1.5.
    const Case cases[] = {
        {R"({"type": "SphereCollider", "radius": 0.5})", "[2, 2, 2]", 1.5f, 2.5f},
        {R"({"type": "CapsuleCollider", "radius": 0.25, "height": 2, "direction": 1})", "[1, 1, 1]", 1.5f, 2.5f},
        {R"({"type": "CapsuleCollider", "radius": 0.25, "height": 2, "direction": 0})", "[1, 1, 1]", 0.75f, 1.0f},
        {R"({"type": "CapsuleCollider", "radius": 0.25, "height": 2, "direction": 2})", "[2, 1, 3]", 1.0f, 1.5f},
    };
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string text = std::string(R"({"objects": [{"name": "Shape", "position": [0, 4, 0], "scale": )") +
                                 c.scale + R"(, "components": [{"type": "Rigidbody"}, )" + c.component + "]}]}";
        std::vector<std::string> errors;
        ASSERT_TRUE(SceneData::BuildScene(engine.activeScene(), nlohmann::json::parse(text), "test", errors));
        GameObject& shape = *engine.activeScene().FindByPath("Shape");
        // Two seconds at 0.02 a step, enough to fall from y 4 and settle.
        Step(100);
        EXPECT_NEAR(shape.transform().position().y, c.restY, 0.02f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), Physics::kInfinity, Physics::kAllLayers, hit));
        EXPECT_EQ(hit.gameObject(), &shape);
        EXPECT_NEAR(hit.point.y, c.topY, 0.02f);
        engine.DestroyImmediate(&shape);
    }
}

TEST_F(ColliderTest, SceneDataSetsRigidbodyFields) {
    const char* text = R"({"objects": [{"name": "Hero", "components": [
        {"type": "Rigidbody", "mass": 2, "isKinematic": true, "useGravity": false, "interpolate": true,
         "freezeRotation": false}],
        "children": [{"name": "myCollider", "components": [{"type": "BoxCollider", "isTrigger": true}]}]}]})";
    std::vector<std::string> errors;
    ASSERT_TRUE(SceneData::BuildScene(engine.activeScene(), nlohmann::json::parse(text), "test", errors));
    GameObject& hero = *engine.activeScene().FindByPath("Hero");
    const Rigidbody& body = *hero.GetComponent<Rigidbody>();
    EXPECT_EQ(body.mass, 2.0f);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);
    EXPECT_TRUE(body.interpolate);
    EXPECT_FALSE(body.freezeRotation);
    const Collider& collider = *engine.activeScene().FindByPath("Hero/myCollider")->GetComponent<Collider>();
    EXPECT_TRUE(collider.isTrigger);
    // The child has no rigidbody of its own, so its collider belongs to the nearest one above it,
    // even as a trigger.
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    Step(20);
    EXPECT_EQ(hero.transform().position(), Vector3::zero());  // kinematic: no fall
}

}  // namespace
}  // namespace qv::testing
