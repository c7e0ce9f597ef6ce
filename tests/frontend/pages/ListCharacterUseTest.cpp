/*
 * Checks the two ways the character catalog fills its list: all at once as it awakes, or one
 * character per engine step when a LoadController refers to it. The catalog is created switched
 * off, and each test decides when it awakes and whether a loading screen is there first.
 */
#include <gtest/gtest.h>

#include "core/HubState.h"
#include "core/Modules.h"
#include "frontend/pages/ListCharacterUse.h"
#include "frontend/startup/LoadController.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"

namespace qv::testing {
namespace {

// The character catalog built at once, or behind the loading screen that asked for it before it awoke.
class ListCharacterUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        Assets::SetRoot(QV_TEST_ASSETS);
        catalogObject = &GameObject::Create("ListCharacterUse");
        // Switched off before the component is added, so the codes are in place by the time the
        // catalog awakes.
        catalogObject->SetActive(false);
        catalog = &catalogObject->AddComponent<ListCharacterUse>();
        catalog->listCodeHero = {"001", "002", "003"};
    }
    void TearDown() override { HubState::Restore(); }
    void Step() { engine.Tick(0.02f); }

    Engine engine;
    GameObject* catalogObject = nullptr;
    ListCharacterUse* catalog = nullptr;
};

TEST_F(ListCharacterUseTest, WithoutALoadingScreenEveryCharacterIsBuiltAsTheCatalogAwakes) {
    catalogObject->SetActive(true);
    EXPECT_EQ(catalog->listHeroUse.size(), 3u);
    Step();
    EXPECT_EQ(Modules::listHeroUse.size(), 3u);
}

TEST_F(ListCharacterUseTest, BehindALoadingScreenOneCharacterIsBuiltPerStepAndTheHubGetsThemAll) {
    GameObject& loadingObject = GameObject::Create("Loading");
    // The loading screen is wired while inactive and awakes before the catalog, which must find it
    // already there to hold back its building.
    loadingObject.SetActive(false);
    loadingObject.AddComponent<LoadController>().listCharacters = catalogObject;
    loadingObject.SetActive(true);
    catalogObject->SetActive(true);
    EXPECT_TRUE(catalog->listHeroUse.empty());
    EXPECT_FALSE(catalog->HeroesBuilt());

    // After step 1 the list holds one character, after step 3 all three; a step that built two or
    // none would fail here.
    for (std::size_t built = 1; built <= 3; ++built) {
        Step();
        EXPECT_EQ(catalog->listHeroUse.size(), built);
    }
    EXPECT_TRUE(catalog->HeroesBuilt());
    ASSERT_EQ(Modules::listHeroUse.size(), 3u);
    // The hub's list keeps the order of the codes, so index 1 is the second one.
    EXPECT_EQ(Modules::listHeroUse[1]->name, "002");
}

}  // namespace
}  // namespace qv::testing
