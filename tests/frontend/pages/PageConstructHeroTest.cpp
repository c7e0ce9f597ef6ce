/*
 * Drives the hero page through its public button handlers and checks what the player would see and
 * what Modules then holds: rows, pictures, scrolling, purchases and the hero on show. The fixture
 * loads the real preview scene over an in-memory store, so purchases can be saved and read back
 * within a test. Two parameterized fixtures extend it for scrolling and buying. The last suite
 * needs no page and builds each character directly from HeroTemplates. Modules, Prefs and the
 * machine id are process-wide, so setup and teardown must stay paired.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/characters/CharacterRig.h"
#include "core/HubState.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/pages/ChangeImageClick.h"
#include "frontend/pages/PageConstructHero.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneData.h"
#include "platform/render/Renderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "runner/HeroController.h"
#include "runner/HeroTemplates.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

constexpr float kFrame = 1.0f / 50.0f;

// The hero page of the preview scene, opened with the catalogs of assets/.
class PageConstructHeroTest : public ::testing::Test {
protected:
    // The order counts: the hub is reset first, the store is opened before the save is loaded from
    // it, and the scene builder is set before the scene is asked for. A failed ASSERT in here
    // makes gtest skip the test body, so the tests use page without checking it for null.
    void SetUp() override {
        HubState::Restore();
        InstallTestServices();
        Prefs::Use(KeyValueStore::OpenInMemory());
        DeviceIdentity::SetMachineIdOverride("hero-page-test-machine");
        SavedProgress::LoadDataSave();  // as the loading scene does: a new player
        Assets::SetRoot(QV_TEST_ASSETS);
        engine.SetSceneBuilder(SceneData::LoadScene);
        ASSERT_TRUE(engine.LoadSceneNow("HeroPreview"));
        // Half a second of ticks lets the scene start and the page open before anything is looked
        // up.
        Run(0.5f);
        GameObject* camera = engine.activeScene().FindByPath("containHeroConstruct/MainCamera");
        ASSERT_NE(camera, nullptr);
        page = camera->GetComponent<PageConstructHero>();
        ASSERT_NE(page, nullptr);
    }
    // Undoes each process-wide setting of SetUp, so the next test does not inherit this store,
    // machine id or hub state.
    void TearDown() override {
        Prefs::Close();
        DeviceIdentity::SetMachineIdOverride(std::nullopt);
        HubState::Restore();
    }
    // Ticks whole frames until the time is reached, so a time that is not a multiple of a frame is
    // rounded up.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) engine.Tick(kFrame);
    }
    static bool Has(const std::vector<std::string>& codes, const std::string& code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    // Rows are found by name, such as Row004 for code 004. Gives null when the list has no such
    // row.
    static GameObject* Row(const UiRect* content, const std::string& code) {
        Transform* row = content->transform().Find("Row" + code);
        return row != nullptr ? &row->gameObject() : nullptr;
    }
    // The reference points into the row's label, so it follows later changes of the text and is
    // valid only as long as the label is.
    static const std::string& RowStatus(GameObject& row) {
        return row.transform().Find("Price")->gameObject().GetComponent<Label>()->text;
    }
    static UiImage& Picture(GameObject& row) {
        return *row.transform().Find("Picture")->gameObject().GetComponent<UiImage>();
    }
    // Plain pointers in child order, owned by the list. They are a snapshot, so take them again
    // after switching tabs.
    static std::vector<GameObject*> Rows(const UiRect* content) {
        std::vector<GameObject*> rows;
        for (const auto& child : content->gameObject().children()) rows.push_back(child.get());
        return rows;
    }
    // Some pixel of the picture is drawn, not the clear background.
    static bool ShowsSomething(const Image& image) {
        // Looks at the fourth byte of each pixel, its alpha: indexes 3, 7, 11 and so on. An image
        // without pixels counts as showing nothing.
        for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
            if (image.pixels[i] != 0) return true;
        }
        return false;
    }

    Engine engine;
    PageConstructHero* page = nullptr;
};

TEST_F(PageConstructHeroTest, OpensOnTheChosenCharacterWithEveryRow) {
    EXPECT_EQ(page->textValueHero->text, "SELECTED");
    EXPECT_EQ(page->contentHero->gameObject().children().size(), 7u);
    // A new player has character 001 chosen, which is the first of the seven.
    EXPECT_EQ(page->indexChooseHero, 0);
    EXPECT_NE(page->textNoteHero->text.find("Max"), std::string::npos);
}

TEST_F(PageConstructHeroTest, EveryRowShowsAPictureDrawnOnceWhileThePageIsOpen) {
    // The null renderer draws nothing: rows keep their texts and hide the empty picture.
    for (GameObject* row : Rows(page->contentHero)) {
        EXPECT_EQ(Picture(*row).texture(), nullptr);
        EXPECT_EQ(Picture(*row).color.a, 0);
    }
    std::string error;
    // From here on the renderer makes real pixels, and the page that is already open has to fill
    // in its pictures without being opened again.
    ASSERT_TRUE(engine.GetOrCreateSystem<Renderer>().EnsurePixels(error)) << error;
    Run(0.1f);
    const auto heroRows = Rows(page->contentHero);
    ASSERT_EQ(heroRows.size(), 7u);
    for (GameObject* row : heroRows) {
        const auto& image = Picture(*row).texture();
        ASSERT_NE(image, nullptr) << row->name;
        EXPECT_TRUE(ShowsSomething(*image)) << row->name;
        EXPECT_GT(Picture(*row).color.a, 0) << row->name;
    }
    // Held weakly on purpose: a shared pointer here would keep the picture alive and the last
    // check could never pass.
    const std::weak_ptr<const Image> firstHero = Picture(*heroRows[0]).texture();

    page->ButtonBuySkisClick(false);
    Run(0.3f);
    const auto boardRows = Rows(page->contentSkis);
    ASSERT_EQ(boardRows.size(), 10u);
    for (GameObject* row : boardRows) {
        ASSERT_NE(Picture(*row).texture(), nullptr) << row->name;
        EXPECT_TRUE(ShowsSomething(*Picture(*row).texture())) << row->name;
    }
    page->ButtonBuyHeroClick(false);
    Run(0.3f);
    // The same image object must come back after the trip to the board tab. Had it been dropped,
    // lock() would give null and differ from the new picture.
    EXPECT_EQ(Picture(*Rows(page->contentHero)[0]).texture(), firstHero.lock()) << "a tab switch drew again";

    // Hiding the page has to release the last owner of its pictures.
    Modules::containHeroConstruct->SetActive(false);
    Run(0.1f);
    EXPECT_TRUE(firstHero.expired()) << "the pictures outlived the page";
}

// One chosen row to scroll to. The name ends up in the test's name, so gtest allows only letters,
// digits and underscores in it.
struct ChosenRow {
    const char* name;
    bool board;
    const char* code;
};

class PageConstructHeroScrollTest : public PageConstructHeroTest, public ::testing::WithParamInterface<ChosenRow> {};

TEST_P(PageConstructHeroScrollTest, OpeningScrollsTheChosenRowIntoViewAndLightsIt) {
    const ChosenRow& c = GetParam();
    (c.board ? Modules::codeSkisUse : Modules::codeHeroUse) = c.code;
    // SetUp has already opened the page on the default choice, so it must be opened again to pick
    // up the code written above.
    page->CallStart();
    if (c.board) page->ButtonBuySkisClick(false);
    Run(0.4f);
    UiRect* content = c.board ? page->contentSkis : page->contentHero;
    GameObject* row = Row(content, c.code);
    ASSERT_NE(row, nullptr);
    const Rect shown = row->GetComponent<UiRect>()->worldRect();
    // The content's parent is the window the list scrolls in, so a row is in view when it lies
    // between that parent's left and right edges. Half a unit is allowed for rounding.
    const Rect view = content->gameObject().parentObject()->GetComponent<UiRect>()->worldRect();
    // Guards the two checks below, which a row without any size could pass by accident.
    ASSERT_FALSE(shown.IsEmpty());
    EXPECT_GE(shown.x, view.x - 0.5f);
    EXPECT_LE(shown.xMax(), view.xMax() + 0.5f);
    EXPECT_EQ(row->GetComponent<UiImage>()->color, row->GetComponent<ChangeImageClick>()->colorFontButton);
    EXPECT_EQ(RowStatus(*row), "SELECTED");
}

// Characters are tried at both ends and in the middle, boards in the middle and at the end, since
// a list can scroll no further than its last row: 007 of seven, 010 of ten.
INSTANTIATE_TEST_SUITE_P(Lists, PageConstructHeroScrollTest,
                         ::testing::Values(ChosenRow{"FirstCharacter", false, "001"},
                                           ChosenRow{"MiddleCharacter", false, "004"},
                                           ChosenRow{"LastCharacter", false, "007"},
                                           ChosenRow{"MiddleBoard", true, "006"}, ChosenRow{"LastBoard", true, "010"}),
                         [](const auto& test) { return std::string(test.param.name); });

// One attempt to buy: the price the catalog should show, the coins the player has, and whether the
// purchase should succeed.
struct Purchase {
    const char* name;
    bool board;
    const char* code;
    int price;
    int coins;
    bool bought;
};

class PageConstructHeroBuyTest : public PageConstructHeroTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(PageConstructHeroBuyTest, BuysWithExactlyThePriceAndRefusesOneShort) {
    const Purchase& c = GetParam();
    Modules::totalCoin = c.coins;
    if (c.board) {
        page->ButtonBuySkisClick(false);
        page->ButtonSkisClick(c.code);
    } else {
        page->ButtonHeroClick(c.code);
    }
    Label& label = c.board ? *page->textValueSkis : *page->textValueHero;
    // Confirms the expected price before any press, so a changed catalog fails here and not in the
    // coin sums below.
    ASSERT_EQ(label.text, std::to_string(c.price));
    c.board ? page->ButtonCoinSkisClick() : page->ButtonCoinHeroClick();
    c.board ? page->ButtonCoinSkisClick() : page->ButtonCoinHeroClick();  // a second press must not pay twice

    // Both are references into Modules, so they show the state after the presses without being
    // read again.
    const std::string& use = c.board ? Modules::codeSkisUse : Modules::codeHeroUse;
    const auto& unlocked = c.board ? Modules::listSkisUnlock : Modules::listHeroUnlock;
    if (c.bought) {
        EXPECT_EQ(Modules::totalCoin, c.coins - c.price);
        // With the exact sum, 12000 for 12000, the second press meets a purse of 0 and must still
        // leave SELECTED, not NOT ENOUGH.
        EXPECT_EQ(label.text, "SELECTED");
        EXPECT_EQ(use, c.code);
        EXPECT_TRUE(Has(unlocked, c.code));
        // Wiping the hub and loading again shows that the purchase was saved and did not just
        // change memory. The store stays open until TearDown, so the data is still there.
        HubState::Restore();
        SavedProgress::LoadDataSave();
        EXPECT_EQ(Modules::totalCoin, c.coins - c.price);
        EXPECT_EQ(c.board ? Modules::codeSkisUse : Modules::codeHeroUse, c.code);
        EXPECT_TRUE(Has(c.board ? Modules::listSkisUnlock : Modules::listHeroUnlock, c.code));
    } else {
        EXPECT_EQ(label.text, "NOT ENOUGH");
        EXPECT_EQ(Modules::totalCoin, c.coins);
        EXPECT_EQ(use, "001");
        EXPECT_FALSE(Has(unlocked, c.code));
        // The refusal is shown only for a while: a little over a second later the label is back to
        // the price and the player can try again.
        Run(1.1f);
        EXPECT_EQ(label.text, std::to_string(c.price));
    }
}

// The exact price and one coin less mark the border: 12000 buys and 11999 does not, 2500 buys and
// 2499 does not.
INSTANTIATE_TEST_SUITE_P(Catalogs, PageConstructHeroBuyTest,
                         ::testing::Values(Purchase{"CharacterExact", false, "004", 12000, 12000, true},
                                           Purchase{"CharacterOneShort", false, "004", 12000, 11999, false},
                                           Purchase{"LockedCharacterNoCoins", false, "007", 15000, 0, false},
                                           Purchase{"BoardExact", true, "003", 2500, 2500, true},
                                           Purchase{"BoardOneShort", true, "003", 2500, 2499, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PageConstructHeroTest, ChoosingAnUnlockedCharacterTakesNoCoinsAndTheRunCreatesIt) {
    // Unlocked directly in the hub's list, so that choosing is tested apart from paying.
    Modules::listHeroUnlock.push_back("005");
    Modules::totalCoin = 100;
    page->ButtonHeroClick("005");
    EXPECT_EQ(page->textValueHero->text, "UNLOCKED");
    page->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::totalCoin, 100);
    EXPECT_EQ(Modules::codeHeroUse, "005");
    // Choosing on the page must not start a run.
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // Both rows have to change: the new one becomes SELECTED and the one chosen before falls back
    // to UNLOCKED.
    EXPECT_EQ(RowStatus(*Row(page->contentHero, "005")), "SELECTED");
    EXPECT_EQ(RowStatus(*Row(page->contentHero, "001")), "UNLOCKED");
    GameObject* run = HeroTemplates::Create(Modules::codeHeroUse);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetComponent<HeroController>()->idHero, "005");
    // The test asked for this hero itself, outside the page, so it has to remove it as well.
    GameObject::Destroy(run);
}

TEST_F(PageConstructHeroTest, TheBoardTabShowsTheHeroRidingTheBoardOnView) {
    page->ButtonBuySkisClick(false);
    page->ButtonSkisClick("008");
    Run(0.3f);
    EXPECT_EQ(page->contentSkis->gameObject().children().size(), 10u);
    GameObject* worn = Modules::GetChildObject(*page->heroChooseShow, "Skis");
    ASSERT_NE(worn, nullptr);
    // Boards are listed in code order, so 008 is at index 7.
    EXPECT_EQ(page->heroChooseShow->GetComponent<HeroController>()->mySkis, Modules::listSkisUse[7]);
    // The label still shows a price, so the board is not owned: looking at a board on the hero
    // needs no purchase.
    EXPECT_EQ(page->textValueSkis->text, "15000");
}

TEST_F(PageConstructHeroTest, TheBoardTabShowsTheSelectedCharacterNotTheOneOnlyPreviewed) {
    // Only looks at 004 and does not press the buy button, so codeHeroUse stays as it was and the
    // two tabs have different heroes to show.
    page->ButtonHeroClick("004");
    ASSERT_EQ(page->heroChooseShow->GetComponent<HeroController>()->idHero, "004");
    page->ButtonBuySkisClick(false);
    page->ButtonSkisClick("007");
    Run(0.3f);
    // Compared with codeHeroUse and not with a fixed code, as the rule is that the board tab
    // follows the selection.
    EXPECT_EQ(page->heroChooseShow->GetComponent<HeroController>()->idHero, Modules::codeHeroUse);
    EXPECT_NE(Modules::GetChildObject(*page->heroChooseShow, "Skis"), nullptr);

    page->ButtonBuyHeroClick(false);
    // Checked without running a frame, so the hero must be swapped within the click itself.
    EXPECT_EQ(page->heroChooseShow->GetComponent<HeroController>()->idHero, "004")
        << "the character tab goes back to the row it previewed";
}

// Needs only the hub, the test services and the assets, as no page, scene or save takes part in
// building a hero.
class CharacterCatalogTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        HubState::Restore();
        InstallTestServices();
        Assets::SetRoot(QV_TEST_ASSETS);
    }

    Engine engine;
};

TEST_P(CharacterCatalogTest, BuildsAHeroOnTheSharedRigWithEveryClip) {
    const std::string code = GetParam();
    GameObject* hero = HeroTemplates::Create(code);
    ASSERT_NE(hero, nullptr);
    const auto& controller = *hero->GetComponent<HeroController>();
    EXPECT_EQ(controller.idHero, code);
    const Transform* model = hero->transform().Find("Model");
    ASSERT_NE(model, nullptr);
    // Clips move bones by name, so a model that lacks one of them would leave that part still.
    // Naming the bone in the message points to the faulty model.
    for (const std::string& bone : CharacterRig::AnimatedBones()) EXPECT_NE(model->Find(bone), nullptr) << bone;
    const ClipPlayer& player = *controller.aniHero;
    // Each of these fields holds one clip name, which must be set and also be among the clips the
    // player has loaded. Pointers let the loop go over the controller's own strings without
    // copying them.
    for (const std::string* clip : {&controller.aniRunNormal, &controller.aniRunSkis, &controller.aniIdleMenu,
                                    &controller.aniDieFront, &controller.aniDieCatch, &controller.aniLeftNormal}) {
        ASSERT_FALSE(clip->empty());
        EXPECT_NE(std::find(player.clips.begin(), player.clips.end(), *clip), player.clips.end()) << *clip;
    }
    // Jumping and sliding down have lists of clips, and here it is only checked that neither list
    // is empty.
    for (const auto* clips : {&controller.aniJumpNormal, &controller.aniDownNormal}) EXPECT_FALSE(clips->empty());
    GameObject::Destroy(hero);
}

// One test per character, the same seven that the page shows as rows; a new character needs its
// code added here to be covered.
INSTANTIATE_TEST_SUITE_P(Characters, CharacterCatalogTest,
                         ::testing::Values("001", "002", "003", "004", "005", "006", "007"));

}  // namespace
}  // namespace qv::testing
