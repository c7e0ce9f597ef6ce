/*
 * Runs the shipped shop page against an in-memory store and checks what presses on its buy and
 * upgrade buttons do to coins, counters, saved values and on-screen notes. The fixture
 * instantiates the page prefab under a root, lets one frame run and then opens it by name. Tests
 * set balances directly in Modules, press a button found by item code, and compare the live values
 * with the stored ones. Frames matter: repeated presses of a button within one frame buy once, and
 * notes revert after a set time. The last test feeds damaged copies of the catalog to its parser
 * and checks the errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/HubState.h"
#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "frontend/pages/ButtonBuyItem.h"
#include "frontend/pages/ButtonUpgradesItem.h"
#include "frontend/pages/BuyItemController.h"
#include "frontend/pages/PageShopItems.h"
#include "frontend/pages/PageSwitch.h"
#include "frontend/pages/ShopCatalog.h"
#include "frontend/pages/UpgradesController.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/DataFile.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

constexpr float kFrame = 0.02f;

// Stands in for the mystery box page: counts how often it is opened.
class BoxPage final : public Behaviour {
    QV_COMPONENT(BoxPage)

public:
    int opened = 0;
    const OperationTable& Operations() const override {
        static const OperationTable table = OperationTable::Of<BoxPage>({{"CallStart", &BoxPage::CallStart}});
        return table;
    }
    void CallStart() { ++opened; }
};

// The shipped shop page under its root, opened as the main page opens it, over an empty store.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        InstallTestServices();
        Assets::SetRoot(QV_TEST_ASSETS);
        // A fresh store in memory keeps saved values from passing between tests or touching a real
        // profile.
        Prefs::Use(KeyValueStore::OpenInMemory());
        Modules::indexLanguage = 0;
        Modules::containShopItem = &GameObject::Create("containShopItem");
        const GameObject* prefab = SceneData::Prefab("pages/PageShopItems");
        ASSERT_NE(prefab, nullptr);
        GameObject& pageObject = Instantiate(*prefab, &Modules::containShopItem->transform());
        // The call below looks the page up under its root by object name, so the instance must
        // carry the name used there.
        pageObject.name = "MainCamera";
        pageObject.SetActive(true);
        page = pageObject.GetComponent<PageShopItems>();
        ASSERT_NE(page, nullptr);
        // One frame lets the page's start hooks run before it is opened.
        Step();
        ASSERT_TRUE(PageSwitch::Call(Modules::containShopItem, "MainCamera", "CallStart"));
    }
    void TearDown() override {
        Prefs::Close();
        HubState::Restore();
    }

    // Runs frames of 0.02 s. The small tolerance keeps rounding in the summed time from adding a
    // frame: Step() ticks once, since after one frame 0.02 is no longer below 0.0199.
    void Step(float seconds = kFrame) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Tick(kFrame);
    }
    GameObject& Find(const std::string& path) {
        Transform* found = page->transform().Find("Canvas/" + path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    ButtonBuyItem& BuyButton(int code) {
        for (BuyItemController* row : page->listSingleItems) {
            if (row->codeItem == code)
                return *row->transform().Find("ButBuy")->gameObject().GetComponent<ButtonBuyItem>();
        }
        // A reference has to be returned, so an unknown code is recorded as a failure and the
        // first row stands in for it.
        ADD_FAILURE() << "no row sells code " << code;
        return *page->listSingleItems.front()->transform().Find("ButBuy")->gameObject().GetComponent<ButtonBuyItem>();
    }
    // Codes 0 to 5 index the row names, so their order must match the codes of the upgrades. The
    // upgrades tab is opened first, as a side effect callers rely on.
    UpgradesController& UpgradeRow(int code) {
        static const char* const rows[] = {"Jetpack",    "SuperSneaker", "Magnet",
                                           "Multiplier", "Hoverbike",    "HoverboardU"};
        page->ButtonUpgradesClick();
        return *Find(std::string("PanelUpgrades/List/") + rows[code]).GetComponent<UpgradesController>();
    }
    static ButtonUpgradesItem& UpgradeButton(UpgradesController& row) {
        return *row.transform().Find("Elements/ButBuy")->gameObject().GetComponent<ButtonUpgradesItem>();
    }
    // Reads the store rather than Modules, which shows that a purchase was saved and not just
    // counted in memory.
    static std::string Saved(std::string_view key) { return SaveLoadData::LoadData(key, true); }
    std::string CoinLabel() { return Find("Header/Coins/CoinTotal").GetComponent<Label>()->text; }

    Engine engine;
    PageShopItems* page = nullptr;
};

// One purchase: the state before it, the state expected after and the note shown. The count points
// at the live counter in Modules, so a row both sets it and reads it back.
struct CountedCase {
    const char* what;
    int code;
    int* count;
    const char* saveKey;
    int countBefore;
    int coins;
    int countAfter;
    int coinsAfter;
    const char* note;
};

TEST_F(ShopTest, BuyingAConsumablePaysOnceOrSaysWhyNot) {
    // The rows imply prices of 1000, 2000 and 3000 and limits of 9999, 10 and 7 for codes 2, 4 and
    // 5. Rows sit on both sides of a boundary, such as 999 against 1000 coins. The last row fails
    // on both counts and shows that the coin check comes before the limit.
    const CountedCase cases[] = {
        {"hoverboard with exactly the price", 2, &Modules::totalSkis, "SaveSkis", 5, 1000, 6, 0, "Total: 6"},
        {"hoverboard with 1200 coins", 2, &Modules::totalSkis, "SaveSkis", 5, 1200, 6, 200, "Total: 6"},
        {"hoverboard one coin short", 2, &Modules::totalSkis, "SaveSkis", 5, 999, 5, 999, "Not enough coin"},
        {"hoverboard at its limit", 2, &Modules::totalSkis, "SaveSkis", 9999, 5000, 9999, 5000, "Maximum number"},
        {"tenth head start", 4, &Modules::totalHeadStart, "SaveHeadStart", 9, 2000, 10, 0, "Total: 10"},
        {"eleventh head start", 4, &Modules::totalHeadStart, "SaveHeadStart", 10, 9000, 10, 9000, "Maximum number"},
        {"seventh score booster", 5, &Modules::totalScoreBooster, "SaveScoreBooster", 6, 3000, 7, 0, "Total: 7"},
        {"eighth score booster", 5, &Modules::totalScoreBooster, "SaveScoreBooster", 7, 9000, 7, 9000,
         "Maximum number"},
        {"full and short: coins checked first", 5, &Modules::totalScoreBooster, "SaveScoreBooster", 7, 2999, 7, 2999,
         "Not enough coin"},
    };
    for (const CountedCase& c : cases) {
        SCOPED_TRACE(c.what);
        *c.count = c.countBefore;
        Modules::totalCoin = c.coins;
        // Opening the page again after changing the balance and counter makes its labels start
        // from the new values.
        page->CallStart();
        ButtonBuyItem& button = BuyButton(c.code);
        button.ButtonClick();
        EXPECT_EQ(*c.count, c.countAfter);
        EXPECT_EQ(Modules::totalCoin, c.coinsAfter);
        EXPECT_EQ(button.textNote->text, c.note);
        // A refused purchase leaves the counter alone, so a changed count marks the rows that must
        // also have been saved.
        const bool bought = c.countAfter != c.countBefore;
        EXPECT_EQ(button.textNote->color, bought ? button.originColorNote : button.colorNotCoin);
        if (bought) {
            EXPECT_EQ(Saved("SaveCoin"), std::to_string(c.coinsAfter));
            EXPECT_EQ(Saved(c.saveKey), std::to_string(c.countAfter));
            EXPECT_EQ(CoinLabel(), std::to_string(c.coinsAfter));
        }
        // Waits out the note and one frame more, so the row is back to its plain total, which
        // after a refusal is the unchanged count.
        Step(ButtonBuyItem::kMessageSeconds + kFrame);
        EXPECT_EQ(button.textNote->text, "Total: " + std::to_string(c.countAfter));
        EXPECT_EQ(button.textNote->color, button.originColorNote);
    }
}

TEST_F(ShopTest, AMysteryBoxIsPaidAndOpenedAtOnce) {
    GameObject& boxRoot = GameObject::Create("containOpenBox");
    BoxPage& box = GameObject::Create("MainCamera", &boxRoot.transform()).AddComponent<BoxPage>();
    // Hidden beforehand, so finding it active below proves that the purchase opened it.
    boxRoot.SetActive(false);
    Modules::containOpenBox = &boxRoot;

    Modules::totalCoin = 499;
    BuyButton(3).ButtonClick();
    EXPECT_EQ(Modules::totalCoin, 499);
    EXPECT_EQ(BuyButton(3).textNote->text, "Not enough coin");
    EXPECT_EQ(box.opened, 0);

    // Moves on a frame so that the second press can't be taken for a repeat of the first.
    Step();
    Modules::totalCoin = 500;
    BuyButton(3).ButtonClick();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Saved("SaveCoin"), "0");
    EXPECT_EQ(Modules::nextPageOpenBox, "ShopItems");
    EXPECT_TRUE(boxRoot.activeSelf());
    EXPECT_FALSE(Modules::containShopItem->activeSelf());
    // Opening means two things: the box root replaces the shop on screen, and the page under it
    // gets exactly one CallStart.
    EXPECT_EQ(box.opened, 1);
}

TEST_F(ShopTest, UpgradeRowsShowPriceAndLevelAndBuyTheNextLevel) {
    struct Level {
        int level;
        const char* price;
        float fill;
        const char* priceAfter;  // after one level more
    };
    // The price doubles with each level from 500: level 5 costs 500 x 32 = 16000 and level 9 costs
    // 500 x 512 = 256000. Buying the tenth level leaves 256000 on show, as no dearer level
    // follows. The bar fills by a tenth per level.
    const Level levels[] = {{0, "500", 0.0f, "1000"}, {5, "16000", 0.5f, "32000"}, {9, "256000", 0.9f, "256000"}};
    // Indexed by upgrade code, in step with the row names in UpgradeRow and the save keys below;
    // code 0, for instance, is the Jetpack row, levelUpgradeRocket and SaveLevelRocket. Reordering
    // one list alone would check the wrong upgrade.
    int* const fields[] = {&Modules::levelUpgradeRocket, &Modules::levelUpgradePower, &Modules::levelUpgradeMagnet,
                           &Modules::levelUpgradeXPoint, &Modules::levelUpgradeCable, &Modules::levelUpgradeSkis};
    const char* const saveKeys[] = {"SaveLevelRocket", "SaveLevelPower", "SaveLevelMagnet",
                                    "SaveLevelXPoint", "SaveLevelCable", "SaveLevelSkis"};
    for (int code = 0; code < 6; ++code) {
        for (const Level& l : levels) {
            SCOPED_TRACE("upgrade " + std::to_string(code) + " at level " + std::to_string(l.level));
            *fields[code] = l.level;
            UpgradesController& row = UpgradeRow(code);
            // The level was written straight into Modules, so the row has to reload before its
            // price and bar reflect it.
            row.LoadDataNow();
            EXPECT_EQ(row.textCost->text, l.price);
            EXPECT_FLOAT_EQ(row.progressBox->fillAmount, l.fill);

            const int price = std::stoi(l.price);
            // Exactly the price, so a correct purchase ends at 0 coins.
            Modules::totalCoin = price;
            UpgradeButton(row).ButtonClick();
            EXPECT_EQ(*fields[code], l.level + 1);
            EXPECT_EQ(Modules::totalCoin, 0);
            EXPECT_EQ(Saved(saveKeys[code]), std::to_string(l.level + 1));
            EXPECT_EQ(Saved("SaveCoin"), "0");
            EXPECT_EQ(row.textCost->text, l.priceAfter);
            EXPECT_FLOAT_EQ(row.progressBox->fillAmount, (l.level + 1) / 10.0f);
            // Ends the frame, so the next press isn't dropped as a repeat.
            Step();
        }
    }
}

TEST_F(ShopTest, TheLastLevelStillShowsItsPriceButSellsNothing) {
    struct Case {
        int coins;
        const char* error;
    };
    // At level 10 the coin check still comes first: one coin below 256000 reports the coins, and
    // only a sufficient balance reports the level.
    for (const Case c : {Case{255999, "Not enough coin"}, Case{300000, "Maximum level"}}) {
        SCOPED_TRACE(c.error);
        Modules::levelUpgradeMagnet = 10;
        UpgradesController& row = UpgradeRow(2);
        row.LoadDataNow();
        EXPECT_EQ(row.textCost->text, "256000");
        EXPECT_FLOAT_EQ(row.progressBox->fillAmount, 1.0f);
        Modules::totalCoin = c.coins;
        ButtonUpgradesItem& button = UpgradeButton(row);
        button.ButtonClick();
        EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
        EXPECT_EQ(Modules::totalCoin, c.coins);
        // The error takes the place of the progress bar, so the two are never shown together here;
        // once the message time is over they swap back and the text is emptied.
        EXPECT_TRUE(button.textNote->gameObject().activeSelf());
        EXPECT_FALSE(row.progressBox->gameObject().activeSelf());
        EXPECT_EQ(button.textNote->text, c.error);
        EXPECT_EQ(button.textNote->color, button.colorError);
        Step(ButtonUpgradesItem::kMessageSeconds + kFrame);
        EXPECT_FALSE(button.textNote->gameObject().activeSelf());
        EXPECT_TRUE(row.progressBox->gameObject().activeSelf());
        EXPECT_EQ(button.textNote->text, "");
    }
}

TEST_F(ShopTest, TwoPressesInOneFramePayOnce) {
    Modules::totalSkis = 0;
    Modules::totalCoin = 5000;
    BuyButton(2).ButtonClick();
    // Same button, same frame: the press is ignored although 4000 coins would pay for another
    // hoverboard.
    BuyButton(2).ButtonClick();
    EXPECT_EQ(Modules::totalSkis, 1);
    EXPECT_EQ(Modules::totalCoin, 4000);

    Modules::levelUpgradeRocket = 0;
    // No frame has passed since the hoverboard was bought, yet this upgrade still goes through.
    // The limit of one purchase per frame is therefore not page-wide. The 500 it costs takes 4000
    // down to 3500.
    ButtonUpgradesItem& upgrade = UpgradeButton(UpgradeRow(0));
    upgrade.ButtonClick();
    upgrade.ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeRocket, 1);
    EXPECT_EQ(Modules::totalCoin, 3500);

    Step();
    BuyButton(2).ButtonClick();
    EXPECT_EQ(Modules::totalSkis, 2) << "a press in the next frame is a purchase of its own";
    EXPECT_EQ(Modules::totalCoin, 2500);
}

TEST_F(ShopTest, OpeningThePageShowsBalancesAndTexts) {
    Modules::totalCoin = 4321;
    Modules::totalKey = 7;
    // The balances are written after the fixture opened the page, so it must be opened again to
    // show them.
    page->CallStart();
    EXPECT_EQ(CoinLabel(), "4321");
    EXPECT_EQ(page->textKey->text, "7");
    EXPECT_EQ(page->textJetpackNote->text, "Increase time to use JETPACK");
    EXPECT_EQ(BuyButton(3).textNote->text, "Use right after purchase");
    EXPECT_EQ(BuyButton(4).textCost->text, "2000");
    for (const Label* label : page->textBuy) EXPECT_EQ(label->text, "BUY");
    // These are the limits the purchase tests run into: seven score boosters and ten upgrade
    // levels.
    EXPECT_EQ(Modules::maxScorebooster, 7);
    EXPECT_EQ(Modules::maxLevelItem, 10);
}

// Reads the shipped catalog anew at every call, so a case can damage its copy without affecting
// the next.
nlohmann::json ShippedCatalog() {
    nlohmann::json data;
    std::string problem;
    EXPECT_TRUE(Assets::ReadJson(ShopCatalog::kFile, data, problem)) << problem;
    return data;
}

TEST_F(ShopTest, ABrokenCatalogIsRefusedNamingFileAndField) {
    struct Case {
        const char* fault;
        std::function<void(nlohmann::json&)> breakIt;
    };
    // Each case pairs one change with text the error must contain. Setting the first consumable's
    // code to 3 makes a duplicate, because another entry already sells 3, while 7 is refused as a
    // code.
    const Case cases[] = {
        {"missing field 'maxCost'", [](nlohmann::json& d) { d.erase("maxCost"); }},
        {"consumables[1]: missing field 'price'", [](nlohmann::json& d) { d["consumables"][1].erase("price"); }},
        {"price", [](nlohmann::json& d) { d["consumables"][0]["price"] = 0; }},
        {"codeItem", [](nlohmann::json& d) { d["consumables"][0]["codeItem"] = 7; }},
        {"codeItem 3 is listed 2 times", [](nlohmann::json& d) { d["consumables"][0]["codeItem"] = 3; }},
        {"maxLevelItem", [](nlohmann::json& d) { d["maxLevelItem"] = 0; }},
        {"maxHeadstart", [](nlohmann::json& d) { d["maxHeadstart"] = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        nlohmann::json data = ShippedCatalog();
        c.breakIt(data);
        ShopCatalog catalog;
        DataFile file(ShopCatalog::kFile);
        // Parse signals failure by its result and leaves the reasons in the DataFile, which is why
        // both are checked.
        EXPECT_FALSE(ShopCatalog::Parse(data, catalog, file));
        const std::vector<std::string>& errors = file.errors();
        ASSERT_FALSE(errors.empty());
        // File and field must appear in the same message; two errors naming one each would not do.
        const bool named = std::any_of(errors.begin(), errors.end(), [&c](const std::string& error) {
            return error.find("catalog/shop.json") != std::string::npos && error.find(c.fault) != std::string::npos;
        });
        EXPECT_TRUE(named) << errors.front();
    }
}

}  // namespace
}  // namespace qv::testing
