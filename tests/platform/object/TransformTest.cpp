/*
 * Checks that the world pose a Transform reports stays right after changes anywhere above it. The
 * helpers compute the expected pose afresh from local values up the parent chain, and the tests
 * compare it with every world query. The fixture asks for all world poses once before a test
 * begins, so each change meets values that were already computed and must now be renewed. The
 * tests then change local poses, set world poses, reparent and clone.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"

namespace qv {
namespace {

// The world matrix composed afresh from the local fields up the chain, with nothing cached.
Matrix4x4 ComposedWorld(const Transform& transform) {
    // Starts with the node's own matrix and multiplies each ancestor's on the left, so a point
    // passes through the node first and the root last. The reverse order would give another pose
    // as soon as a parent is turned or scaled.
    Matrix4x4 world = Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
    for (const Transform* up = transform.parent(); up != nullptr; up = up->parent())
        world = Matrix4x4::TRS(up->localPosition(), up->localRotation(), up->localScale()) * world;
    return world;
}

// Rotation is composed separately from quaternions, because the world matrix also holds scale, and
// its axes no longer give the pure rotation once a parent is scaled unevenly.
Quaternion ComposedRotation(const Transform& transform) {
    Quaternion rotation = transform.localRotation();
    for (const Transform* up = transform.parent(); up != nullptr; up = up->parent())
        rotation = up->localRotation() * rotation;
    return rotation;
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Every world query of the transform agrees with the pose composed from scratch.
void ExpectWorldPoseComposed(const Transform& transform, const std::string& what) {
    const Matrix4x4 world = ComposedWorld(transform);
    // The fourth column of the matrix holds the translation, which is the world position of the
    // node's origin.
    const Vector3 composedPosition{world.at(0, 3), world.at(1, 3), world.at(2, 3)};
    ExpectNear(transform.position(), composedPosition, what + ": position");
    ExpectNear(transform.TransformPoint({1, 2, 3}), world.MultiplyPoint3x4({1, 2, 3}), what + ": point");
    // The node's own world position must map back to its local origin, which tests the inverse
    // matrix without composing a second one.
    ExpectNear(transform.InverseTransformPoint(composedPosition), Vector3::zero(), what + ": inverse");
    const Vector3 forward = ComposedRotation(transform) * Vector3::forward();
    ExpectNear(transform.forward(), forward, what + ": rotation");
    // Comparing all 16 elements also covers scale and shear, which the position and the forward
    // direction alone can miss.
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(transform.localToWorldMatrix().m[static_cast<std::size_t>(i)], world.m[static_cast<std::size_t>(i)],
                    1e-4f)
            << what << ": matrix element " << i;
    }
}

// A chain root > a > b > leaf, each with a pose of its own, every world pose already asked for once.
class TransformChain : public ::testing::Test {
protected:
    TransformChain() {
        // The first node gets a null parent and becomes the root; each later one hangs below the
        // node made before it. The names Node0 to Node3 are used for lookup in the clone test.
        Transform* parent = nullptr;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            chain[i] = &GameObject::Create("Node" + std::to_string(i), parent).transform();
            chain[i]->SetLocalPosition({1, static_cast<float>(i), 2});
            chain[i]->SetLocalEulerAngles({0, 30, 10});
            // Scale multiplies down the chain, so the leaf ends with a world scale of 1.5 to the
            // fourth power, 5.0625. It is the same on all axes, which lets a kept world pose be
            // expressed exactly in local values after reparenting.
            chain[i]->SetLocalScale({1.5f, 1.5f, 1.5f});
            parent = chain[i];
        }
        AskAll();
    }
    void AskAll() {
        // The results are dropped on purpose; the calls are made so that every node has computed
        // its position and its inverse matrix.
        for (const Transform* node : chain) {
            node->position();
            node->worldToLocalMatrix();
        }
    }
    void ExpectChainComposed(const std::string& what) {
        for (std::size_t i = 0; i < chain.size(); ++i)
            ExpectWorldPoseComposed(*chain[i], what + ", node " + std::to_string(i));
    }

    Engine engine;
    std::array<Transform*, 4> chain{};
};

TEST_F(TransformChain, EveryLocalChangeDeepInTheHierarchyReachesTheDescendants) {
    const struct {
        const char* what;
        std::function<void(std::array<Transform*, 4>&)> change;
    } cases[] = {
        {"root moved",
         [](auto& c) {
             c[0]->SetLocalPosition({5, 0, -3});
         }},
        {"root turned",
         [](auto& c) {
             c[0]->SetLocalEulerAngles({0, 90, 0});
         }},
        {"root scaled",
         [](auto& c) {
             c[0]->SetLocalScale({3, 1, 0.5f});
         }},
        {"middle moved",
         [](auto& c) {
             c[1]->Translate({0, 0, 4});
         }},
        {"middle turned",
         [](auto& c) {
             c[2]->Rotate({45, 0, 0});
         }},
        {"middle rotation set",
         [](auto& c) {
             c[1]->SetLocalRotation(Quaternion::Euler({10, 20, 30}));
         }},
        {"leaf scaled",
         [](auto& c) {
             c[3]->SetLocalScale({2, 2, 2});
         }},
    };
    // The chain is not reset between cases, so each change starts from the pose left by the one
    // before. The check asks every node, which also leaves all of them up to date for the next
    // change.
    for (const auto& testCase : cases) {
        testCase.change(chain);
        ExpectChainComposed(testCase.what);
    }
}

TEST_F(TransformChain, AMoveAndATurnMeetingInOneSubtreeBothCount) {
    // A move leaves the leaf waiting for its position only; a turn above must still refresh all of it.
    chain[0]->Translate({1, 0, 0});
    chain[2]->SetLocalEulerAngles({0, 0, 60});
    // Only the leaf is asked, since a check of the whole chain would refresh the nodes above it
    // first.
    ExpectWorldPoseComposed(*chain[3], "move then turn");

    // A turn leaves the leaf waiting for all of it; refreshing the middle and then moving it must not lose that.
    chain[0]->SetLocalEulerAngles({0, -45, 0});
    // Brings this node up to date while the leaf still waits, so the move that follows starts from
    // a refreshed node above a stale one.
    chain[1]->position();
    chain[1]->Translate({0, 2, 0});
    ExpectWorldPoseComposed(*chain[3], "turn, ask the middle, move");
}

TEST_F(TransformChain, SettingWorldPoseKeepsTheDescendantsAndSiblingsRight) {
    Transform& sibling = GameObject::Create("Sibling", chain[1]).transform();
    sibling.SetLocalPosition({0, 0, 7});
    // Taken before the changes, because the sibling hangs beside the changed node and must not
    // move with it.
    const Vector3 siblingBefore = sibling.position();

    chain[2]->SetPosition({10, -2, 4});
    ExpectNear(chain[2]->position(), {10, -2, 4}, "world position set");
    chain[2]->SetRotation(Quaternion::Euler({0, 180, 0}));
    ExpectNear(chain[2]->forward(), Quaternion::Euler({0, 180, 0}) * Vector3::forward(), "world rotation set");
    chain[3]->SetEulerAngles({90, 0, 0});
    ExpectNear(chain[3]->forward(), Quaternion::Euler({90, 0, 0}) * Vector3::forward(), "leaf world rotation set");
    ExpectChainComposed("world pose set");
    // Setting a world pose may rewrite only the node's own local values, never those of its
    // parent. Multiplying the zero point yields the matrix's translation.
    ExpectNear(chain[1]->position(), ComposedWorld(*chain[1]).MultiplyPoint3x4({}), "parent untouched");
    ExpectNear(sibling.position(), siblingBefore, "sibling untouched");
}

TEST_F(TransformChain, ReparentingMovesTheSubtreeWithItsNewParent) {
    Transform& other = GameObject::Create("Other").transform();
    other.SetLocalPosition({-20, 0, 0});
    other.SetLocalEulerAngles({0, 90, 0});
    // Asked now so that the new parent, too, has a computed pose before the subtree arrives.
    other.position();

    const Vector3 leafWorld = chain[3]->position();
    // Keeping the world pose means new local values for the moved node; the leaf keeps its own and
    // must still end up where it was.
    chain[2]->SetParent(&other, true);
    ExpectNear(chain[3]->position(), leafWorld, "world pose kept");
    ExpectChainComposed("kept under the new parent");

    chain[2]->SetParent(chain[0], false);
    ExpectChainComposed("local pose kept under the old root");

    chain[2]->SetParent(&other, false);
    // The subtree must now follow its new parent, and the next move, of the old root, must no
    // longer reach it.
    other.Translate({0, 5, 0});
    ExpectChainComposed("new parent moved");
    chain[0]->SetLocalPosition({100, 0, 0});
    ExpectNear(chain[3]->position(), ComposedWorld(*chain[3]).MultiplyPoint3x4({}), "old root moved");
    ExpectWorldPoseComposed(*chain[3], "no longer under the old root");

    chain[2]->SetParent(nullptr, false);
    ExpectChainComposed("made a root");
}

TEST_F(TransformChain, AClonePlacedAtAPoseHasItsOwnWorldPose) {
    // Copies Node1 with everything below it. The original's world poses are already computed and
    // include Node0, while the clone has no parent, so values carried over from the original would
    // be wrong.
    GameObject& clone = Instantiate(chain[1]->gameObject(), Vector3{0, 3, 0}, Quaternion::Euler({0, 45, 0}), nullptr);
    Transform& cloneLeaf = *clone.transform().Find("Node2/Node3");
    ExpectNear(clone.transform().position(), {0, 3, 0}, "clone placed");
    ExpectWorldPoseComposed(cloneLeaf, "clone's leaf");
    ExpectChainComposed("original untouched");
}

}  // namespace
}  // namespace qv
