#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameSceneLoader.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/object/SceneData.h"
#include "platform/render/MeshRenderer.h"
#include "runner/HeroTemplates.h"
#include "support/TestServices.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// What a model looks like: "path mesh r g b scale" for every mesh below its root, leaving out the board
// the hero carries on its back, which is gear and not the body.
std::multiset<std::string> Looks(const GameObject& root) {
    std::vector<MeshRenderer*> meshes;
    root.GetComponentsInChildren(meshes, true);
    std::multiset<std::string> looks;
    for (const MeshRenderer* mesh : meshes) {
        std::string path = mesh->gameObject().name;
        for (const GameObject* up = mesh->gameObject().parentObject(); up != &root; up = up->parentObject())
            path = up->name + "/" + path;
        if (path.find("SkisBack/") != std::string::npos) continue;
        const Vector3 scale = mesh->transform().localScale();
        std::ostringstream look;
        look << path << ' ' << mesh->mesh << ' ' << mesh->color.r << ' ' << mesh->color.g << ' ' << mesh->color.b << ' '
             << scale.x << ' ' << scale.y << ' ' << scale.z;
        looks.insert(look.str());
    }
    return looks;
}

// The outermost objects on the hero layer that show meshes: the characters a scene puts on screen.
void FindCharacters(GameObject& object, std::vector<GameObject*>& found) {
    std::vector<MeshRenderer*> meshes;
    object.GetComponentsInChildren(meshes, true);
    if (meshes.empty()) return;
    if (object.layer() == Layers::kHero) {
        found.push_back(&object);
        return;
    }
    for (const auto& child : object.children()) FindCharacters(*child, found);
}

// Every shipped scene, with all the game's components there to load it.
class ShippedScenes : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(QV_TEST_ASSETS);
        qv::testing::InstallTestServices();
        engine.SetSceneBuilder(GameSceneLoader::Load);
    }

    Engine engine;
};

TEST_F(ShippedScenes, ShowTheOneModelOfCharacter001) {
    GameObject* hero = HeroTemplates::Create("001");
    ASSERT_NE(hero, nullptr);
    const Transform* model = hero->transform().Find("Model");
    ASSERT_NE(model, nullptr);
    const std::multiset<std::string> max = Looks(model->gameObject());
    ASSERT_FALSE(max.empty());

    int shown = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QV_TEST_ASSETS) / "scenes")) {
        const std::string scene = entry.path().stem().string();
        ASSERT_TRUE(engine.LoadSceneNow(scene)) << scene;
        for (const auto& root : engine.activeScene().roots()) {
            std::vector<GameObject*> characters;
            FindCharacters(*root, characters);
            for (const GameObject* character : characters) {
                EXPECT_EQ(Looks(*character), max) << scene << ": " << character->Path() << " is not character 001";
                ++shown;
            }
        }
    }
    EXPECT_GE(shown, 2) << "the showcase and the track demo both show the hero";
}

}  // namespace
}  // namespace qv
