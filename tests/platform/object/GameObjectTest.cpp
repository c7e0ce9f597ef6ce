/*
 * Tests activation, hierarchy, lookup and scene changes through the public calls of game objects
 * and the engine. Each test makes its Engine before its first object, and new objects join the
 * engine's active scene. The activation tests read a journal that outlives a single test, so they
 * clear it before adding the recorder that writes to it, and then compare both its entries and
 * their order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/Recorder.h"

namespace qv {
namespace {

using testing::Journal;
using testing::RecorderBehaviour;

TEST(Activation, FollowsTheHierarchyAndCallsEnableAndDisableOncePerChange) {
    Engine engine;
    Journal().clear();
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    // AddComponent runs Awake and OnEnable before it returns, so those two entries still carry the
    // default tag r; only later ones say child.
    child.AddComponent<RecorderBehaviour>().tag = "child";

    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    // The child is already hidden by its parent, so clearing its own flag must add no entry, nor
    // may the parent's return while that flag is off.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.activeInHierarchy());
    child.SetActive(true);

    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "child.OnDisable", "child.OnEnable"}));
}

TEST(Activation, AComponentAddedToAnInactiveObjectAwakensOnlyWhenShown) {
    Engine engine;
    Journal().clear();
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    RecorderBehaviour& recorder = hidden.AddComponent<RecorderBehaviour>();
    engine.Tick(0.02f);
    EXPECT_TRUE(Journal().empty());
    hidden.SetActive(true);
    recorder.SetEnabled(false);
    engine.Tick(0.02f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST(Hierarchy, WorldPoseComposesAndReparentingKeepsItWhenAsked) {
    Engine engine;
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetLocalPosition({0, 0, 10});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});

    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
    // moved by the parent to (2, 0, 10).
    const Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 2, 1e-5);
    EXPECT_NEAR(world.z, 10, 1e-5);

    // Passing true keeps the world pose, so the local values absorb the parent's share: scale 1
    // becomes 2.
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-5);
    EXPECT_NEAR(child.transform().localScale().x, 2, 1e-5);
    EXPECT_EQ(engine.activeScene().roots().size(), 2u);

    // Passing false keeps the local values and lets the world pose jump instead.
    child.transform().SetParent(&parent.transform(), false);
    EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-5);
    EXPECT_EQ(parent.transform().Find("Child"), &child.transform());
}

TEST(Hierarchy, AnObjectCannotBecomeItsOwnDescendant) {
    Engine engine;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST(Hierarchy, FindByPathAndByNameSeeOnlyWhatTheyShould) {
    Engine engine;
    GameObject& root = GameObject::Create("Main");
    GameObject& deep = GameObject::Create("TextHighScore", &GameObject::Create("Panel", &root.transform()).transform());
    EXPECT_EQ(engine.activeScene().FindByPath("Main/Panel/TextHighScore"), &deep);
    EXPECT_EQ(GameObject::Find("TextHighScore"), &deep);
    // Lookup by name passes over inactive objects, even one whose path is still valid.
    deep.SetActive(false);
    EXPECT_EQ(GameObject::Find("TextHighScore"), nullptr);
    EXPECT_EQ(engine.activeScene().FindByPath("Main/Panel/Missing"), nullptr);
}

TEST(Scenes, LoadingByNameReplacesTheSceneAndKeepsSurvivors) {
    Engine engine;
    engine.SetSceneBuilder([](Scene& scene, const std::string& name) {
        if (name == "Broken") return false;
        scene.CreateRoot(name + "Root");
        return true;
    });
    ASSERT_TRUE(engine.LoadSceneNow("Loading"));
    GameObject& pool = GameObject::Create("Pool");
    GameObject::DontDestroyOnLoad(&pool);
    GameObject::Create("Temporary");

    // LoadScene only queues the change; the next Tick carries it out and marks the request done.
    const auto load = engine.LoadScene("Main");
    EXPECT_FALSE(load->isDone);
    engine.Tick(0.02f);

    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed);
    EXPECT_EQ(engine.activeScene().name(), "Main");
    EXPECT_NE(engine.activeScene().FindByPath("MainRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Temporary"), nullptr);
    EXPECT_EQ(GameObject::Find("Pool"), &pool);

    // The builder returns false for this name, so the request is marked failed and Main stays
    // active.
    const auto broken = engine.LoadScene("Broken");
    engine.Tick(0.02f);
    EXPECT_TRUE(broken->failed);
    EXPECT_EQ(engine.activeScene().name(), "Main");
}

}  // namespace
}  // namespace qv
