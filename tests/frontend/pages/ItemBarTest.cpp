/*
 * Checks the item bar of a run: the buttons for owned items and the panels that count down items
 * in use. The fixture builds the containers and a small button template by hand, and the tests
 * read results back from the children of those containers, from Modules and from ItemPanels. That
 * state is static and outlives a test, so the hub is restored both before and after each one. Time
 * passes only through Step, so a test acts, steps the engine where the effect needs it, then
 * looks.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/HubState.h"
#include "core/ItemPanels.h"
#include "core/Modules.h"
#include "frontend/pages/ButtonItemBuy.h"
#include "frontend/pages/ItemBar.h"
#include "frontend/pages/PanelShowUseItem.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelBody2D.h"
#include "platform/ui/UiImage.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

class ItemBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        Modules::containButtonBuy = &GameObject::Create("ContainButtonBuy");
        Modules::containMesItems = &GameObject::Create("ContainMesItems");
        // A minimal template: a ButtonItemBuy with a Number label below it. It does not sit under
        // containButtonBuy, so Buttons() never counts it as a button.
        GameObject& button = GameObject::Create("PanelShowBuyItems");
        button.AddComponent<ButtonItemBuy>();
        GameObject::Create("Number", &button.transform()).AddComponent<Label>();
        button.SetActive(false);
        bar = &GameObject::Create("MainPage").AddComponent<ItemBar>();
        bar->panelShowBuyItems = &button;
        // Panels are dropped once the status is over, as the crash test shows, so every test has
        // to begin in play.
        Modules::statusGame = StatusGame::play;
    }
    void TearDown() override { HubState::Restore(); }

    // Puts a panel straight into a slot without going through ItemBar, so a test can pick any
    // layout of slots and items.
    PanelShowUseItem& Panel(int slot, TypeItems item) {
        GameObject& object = GameObject::Create("Panel" + std::to_string(slot), &Modules::containMesItems->transform());
        PanelShowUseItem& panel = object.AddComponent<PanelShowUseItem>();
        panel.numberSlot = slot;
        panel.codeItemNow = item;
        // Ten seconds at 0.02 s a step make the 500 steps that the flight test expects as
        // totalTime.
        panel.timeUseItem = {10, 10};
        return panel;
    }

    // Maps each live button's item code to its place. Two buttons for the same item would collapse
    // into one entry.
    std::map<std::string, Vector3> Buttons() const {
        std::map<std::string, Vector3> found;
        for (const auto& button : Modules::containButtonBuy->children()) {
            // Destroying is deferred, so buttons replaced by ReCreateButtonItemBuys can still be
            // children here until a later tick.
            if (!button->destroyPending())
                found[button->GetComponent<ButtonItemBuy>()->codeItem] = button->transform().localPosition();
        }
        return found;
    }

    void Step(int steps) {
        for (int i = 0; i < steps; ++i) engine.Tick(0.02f);
    }

    // As a member the engine exists before SetUp creates objects and is still there during
    // TearDown.
    Engine engine;
    ItemBar* bar = nullptr;
};

TEST_F(ItemBarTest, ButtonsStackFromTheBottomForWhatThePlayerOwns) {
    struct Case {
        int headStarts;
        int boosters;
        std::map<std::string, Vector3> buttons;
    };
    // An item alone takes the bottom place whichever it is. With both owned the head start keeps y
    // 0 and the booster goes to y 120, and a count of 0 gives no button.
    const Case cases[] = {
        {1, 0, {{"headStart", {0, 0, 0}}}},
        {0, 2, {{"scoreBooster", {0, 0, 0}}}},
        {3, 2, {{"headStart", {0, 0, 0}}, {"scoreBooster", {0, 120, 0}}}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.headStarts) + " head starts, " + std::to_string(c.boosters) + " boosters");
        Modules::totalHeadStart = c.headStarts;
        Modules::totalScoreBooster = c.boosters;
        // Set to true first, so the check below proves that the rebuild clears it.
        Modules::allowUseHoverbike = true;
        bar->ReCreateButtonItemBuys();
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_FALSE(Modules::allowUseHoverbike) << "the head start waits for open sky";
        Step(1);
    }
}

TEST_F(ItemBarTest, RemovingAPanelMovesUpOnlyTheHigherPanelsOfItsColumn) {
    // Slots of one column differ by two: 0, 2 and 4 share one, 3 is in the other. Taking away slot
    // 2 brings 4 down to 2 and leaves 0 and 3 as they are.
    PanelShowUseItem& removed = Panel(2, TypeItems::magnet);
    PanelShowUseItem& below = Panel(0, TypeItems::sneaker);
    PanelShowUseItem& above = Panel(4, TypeItems::jetpack);
    PanelShowUseItem& otherColumn = Panel(3, TypeItems::xpoint);
    Step(1);
    EXPECT_TRUE(ItemPanels::IsShown(TypeItems::magnet));
    removed.RemovePanel(false);
    // Twenty steps are 0.4 s, time for the removal to run its course before the slots are read.
    Step(20);
    EXPECT_FALSE(ItemPanels::IsShown(TypeItems::magnet));
    EXPECT_EQ(below.numberSlot, 0);
    EXPECT_EQ(above.numberSlot, 2);
    EXPECT_EQ(otherColumn.numberSlot, 3);
    EXPECT_EQ(Modules::containMesItems->children().size(), 3u);
}

TEST_F(ItemBarTest, ACrashTakesEveryPanelAwayWithoutMovingOrEndingThem) {
    Panel(0, TypeItems::magnet);
    Panel(2, TypeItems::sneaker);
    Step(1);
    Modules::statusGame = StatusGame::over;
    // A single step has to clear both panels, unlike RemovePanel above, which is given twenty.
    Step(1);
    EXPECT_TRUE(Modules::containMesItems->children().empty());
    EXPECT_EQ(ItemPanels::Count(), 0u);
}

TEST_F(ItemBarTest, TimedPowerUpsOtherThanFlightsWaitDuringAFlight) {
    PanelShowUseItem& magnet = Panel(0, TypeItems::magnet);
    PanelShowUseItem& jetpack = Panel(1, TypeItems::jetpack);
    Step(1);
    // Both panels have counted one step by now. Ten more bring the jetpack to 11 while the magnet
    // stays at 1.
    Modules::useRocket = true;
    Step(10);
    EXPECT_EQ(magnet.runTimeCool, 1);
    EXPECT_EQ(jetpack.runTimeCool, 11);
    // The magnet's full time is unchanged too, so the wait costs the player nothing.
    EXPECT_EQ(magnet.totalTime, 500);
}

// The shipped button template, copied as a run's start copies it: a click reaches the copy's own item, the
// tutorial's last step included, and only a head start waiting for open sky wears the lock.
TEST_F(ItemBarTest, ShippedButtonsFireTheItemTheyShowWhenClicked) {
    InstallTestServices();
    Assets::SetRoot(QV_TEST_ASSETS);
    GameObject* shipped = SceneData::Prefab("hud/ButtonItemBuy");
    ASSERT_NE(shipped, nullptr);
    bar->panelShowBuyItems = shipped;
    Modules::totalHeadStart = 3;
    Modules::totalScoreBooster = 2;
    // These two values put the tutorial on its last step before the buttons are made.
    Modules::gameGuide = "YES";
    Modules::stepGuide = 5;
    bar->CreateButtonItemBuys();
    // Returns a reference, so a missing button has to throw; the test then fails with the item's
    // code in the message.
    const auto button = [](std::string_view code) -> GameObject& {
        for (const auto& child : Modules::containButtonBuy->children()) {
            if (child->GetComponent<ButtonItemBuy>()->codeItem == code) return *child;
        }
        throw std::runtime_error("no button " + std::string(code));
    };
    const auto locked = [](GameObject& item) {
        return item.transform().Find("IconLock")->gameObject().GetComponent<UiImage>()->enabled();
    };
    EXPECT_TRUE(locked(button(ButtonItemBuy::kHeadStart)));
    EXPECT_FALSE(locked(button(ButtonItemBuy::kScoreBooster)));
    // The permission reaches buttons that already exist, with no rebuild in between.
    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(locked(button(ButtonItemBuy::kHeadStart)));

    // The order matters: the booster is refused, the head start ends the tutorial, and then the
    // same booster click works. That shows the refusal came from the tutorial and not from a dead
    // button.
    button(ButtonItemBuy::kScoreBooster).GetComponent<Button>()->OnClick();
    EXPECT_EQ(Modules::totalScoreBooster, 2) << "no booster during the tutorial";
    button(ButtonItemBuy::kHeadStart).GetComponent<Button>()->OnClick();
    EXPECT_EQ(Modules::totalHeadStart, 2);
    EXPECT_EQ(Modules::gameGuide, "NO") << "the tutorial's last step is the head start";
    button(ButtonItemBuy::kScoreBooster).GetComponent<Button>()->OnClick();
    EXPECT_EQ(Modules::totalScoreBooster, 1);
}

}  // namespace
}  // namespace qv::testing
