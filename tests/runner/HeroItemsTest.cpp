/*
 * Gives the hero power-ups, boosters and task items and checks their effects, their countdown
 * panels and how they end or displace one another. Pick-ups mostly go straight through
 * RunFunctionItem, with no object on the track. The effect then shows in the global Modules flags
 * and multipliers, while a panel in a shared container counts down the time until it ends. Time is
 * advanced either in frames of a 60th of a second or in physics steps, the unit the countdowns
 * use. Durations, templates and task data have to be in place before the pick-up that depends on
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "frontend/pages/CountdownPanelsService.h"
#include "frontend/pages/PanelShowUseItem.h"
#include "online/DailyTasks.h"
#include "platform/object/SceneData.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "runner/CameraController.h"
#include "runner/HeroFixture.h"
#include "support/TestServices.h"
#include "track/ItemInformation.h"

namespace qv::testing {
namespace {

// The hero on flat ground in play, with a countdown container for the power-ups' panels.
class HeroItemsTest : public HeroFixture {
protected:
    // The container must exist before a pick-up, because the panels are its children and are
    // counted there.
    void SetUp() override {
        HeroFixture::SetUp();
        AddGround();
        Modules::containMesItems = &GameObject::Create("ContainMesItems");
        StartRun();
    }
    // Null once the item's panel has closed, which tests use as the sign that its countdown is
    // gone.
    PanelShowUseItem* Panel(TypeItems item) const { return CountdownPanelsService::FindPanel(item); }
    int PanelCount() const {
        int count = 0;
        for (const auto& child : Modules::containMesItems->children()) {
            // A closed panel can remain a child, hidden for reuse or waiting to be destroyed, so
            // the plain number of children would be too high.
            if (child->activeSelf() && !child->destroyPending() && child->GetComponent<PanelShowUseItem>() != nullptr)
                ++count;
        }
        return count;
    }
    // Each tick lasts one physics step, so a countdown can be compared with the number of ticks;
    // Run's frames of a 60th of a second do not match the steps one to one.
    void Steps(int steps) {
        for (int i = 0; i < steps; ++i) engine.Tick(Time::fixedDeltaTime);
    }
};

struct DurationCase {
    TypeItems item;
    // Shortest and longest duration in seconds at upgrade level 0.
    Vector2 base;
    // Refers to the game's own upgrade level, so writing through a case changes what
    // GetTimeItemUse works with. The hoverboard and the trampoline share one level.
    int& level;
};

TEST_F(HeroItemsTest, DurationsGrowThreeSecondsAnUpgradeLevel) {
    const std::vector<DurationCase> cases{
        {TypeItems::sneaker, {5, 10}, Modules::levelUpgradePower},
        {TypeItems::magnet, {5, 10}, Modules::levelUpgradeMagnet},
        {TypeItems::jetpack, {5, 10}, Modules::levelUpgradeRocket},
        {TypeItems::xpoint, {5, 10}, Modules::levelUpgradeXPoint},
        {TypeItems::hoverbike, {5, 10}, Modules::levelUpgradeCable},
        {TypeItems::hoverboard, {10, 12}, Modules::levelUpgradeSkis},
        {TypeItems::trampoline, {10, 12}, Modules::levelUpgradeSkis},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        for (int level : {0, 10}) {
            c.level = level;
            const Vector2 range = Modules::GetTimeItemUse(c.item);
            // Both ends move by the same amount: at level 10 the magnet's 5 to 10 seconds become
            // 35 to 40.
            EXPECT_FLOAT_EQ(range.x, c.base.x + 3.0f * static_cast<float>(level));
            EXPECT_FLOAT_EQ(range.y, c.base.y + 3.0f * static_cast<float>(level));
        }
        c.level = 0;
    }
    // A countdown draws whole seconds from its range, counted in physics steps.
    PanelShowUseItem& panel = GameObject::Create("Panel").AddComponent<PanelShowUseItem>();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        panel.ResetTime({35, 40});
        // 50 physics steps make a second, so a draw of 37 seconds gives 1850. Integer division
        // drops a remainder, which the equality check then brings to light.
        const int seconds = panel.totalTime / 50;
        EXPECT_EQ(panel.totalTime, seconds * 50);
        EXPECT_GE(seconds, 35);
        EXPECT_LE(seconds, 40);
    }
}

TEST_F(HeroItemsTest, TheMultiplierPickedUpAgainOnlyRestartsItsCountdown) {
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 2);
    // Moves the countdown well away from 0, so that the 0 after the second pick-up can only come
    // from a restart.
    Steps(40);
    ASSERT_NE(Panel(TypeItems::xpoint), nullptr);
    EXPECT_GT(Panel(TypeItems::xpoint)->runTimeCool, 30);
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 2) << "not doubled again";
    EXPECT_EQ(PanelCount(), 1);
    EXPECT_EQ(Panel(TypeItems::xpoint)->runTimeCool, 0);
}

TEST_F(HeroItemsTest, BoostersThenTheMultiplierAndARevivalKeepsOnlyTheBoosters) {
    // Each booster adds 1, taking the multiplier from 1 to 3. The pick-up doubles it to 6, and
    // numberXpoint is 3, the difference between the two, so ending the multiplier leads back to 3
    // and not to 1.
    hero->RunFunctionItem(TypeItems::scoreBooster, 0, true);
    hero->RunFunctionItem(TypeItems::scoreBooster, 0, true);
    EXPECT_EQ(Modules::xPointPlayer, 3);
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    EXPECT_EQ(Modules::numberXpoint, 3);
    hero->ResetItemUse();
    Modules::RebornGame();
    EXPECT_EQ(Modules::xPointPlayer, 3);
    EXPECT_FALSE(Modules::useXPoint);
    // Its end, had it run out, brings it back to the boosters' value as well.
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    hero->RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 3);
}

TEST_F(HeroItemsTest, AMagnetsCountdownStandsStillDuringAFlightWhileTheJetpacksRuns) {
    hero->RunFunctionItem(TypeItems::magnet, 0, false);
    Steps(10);
    // Remembered before the flight: 25 steps later it must be unchanged, while the jetpack's own
    // count has moved on by about as many.
    const int magnetBefore = Panel(TypeItems::magnet)->runTimeCool;
    hero->RunFunctionItem(TypeItems::jetpack, 0, false);
    Steps(25);
    ASSERT_TRUE(Modules::useRocket);
    EXPECT_EQ(Panel(TypeItems::magnet)->runTimeCool, magnetBefore);
    EXPECT_GE(Panel(TypeItems::jetpack)->runTimeCool, 24);
    // Even slots are in the left column and odd ones in the right: 0 and 1 form the first row, 2
    // and 3 the second.
    EXPECT_EQ(Panel(TypeItems::magnet)->numberSlot, 0);
    EXPECT_EQ(Panel(TypeItems::jetpack)->numberSlot, 1);
}

TEST_F(HeroItemsTest, TheJetpackEndsAtTheFallAfterItsCountdownAndTheHeroLands) {
    // Equal ends leave nothing to the random draw: the countdown lasts one second.
    Modules::timeUseRocket = {1, 1};
    // The lane follows from the 4.6, which is closest to the right lane at x = 5.
    hero->RunFunctionItem(TypeItems::jetpack, 4.6f, false);
    EXPECT_EQ(hero->numberLaneOld, 1) << "the hero takes the jetpack's lane";
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
    Run(0.5f);
    EXPECT_GT(Position().y, 5.0f);
    // The limit is well above the countdown, because useRocket is cleared at the fall that follows
    // it and not the moment the second is over.
    const float ended = RunUntil([] { return !Modules::useRocket; }, 4.0f);
    ASSERT_GE(ended, 0) << "the jetpack never ended";
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_GE(RunUntil([&] { return Grounded(); }, 5.0f), 0);
    EXPECT_EQ(Modules::GetChildObject(*heroObject, "Rocket"), nullptr);
}

// The follow camera rides 3 units higher from the balloon's pick-up until its fall; the item bar, which
// fires nothing during the ride, is hidden as long.
TEST_F(HeroItemsTest, TheBalloonRideRaisesTheCameraAndHidesTheItemBarUntilTheFall) {
    InstallTestServices();
    auto& camera = GameObject::Create("MainCamera").AddComponent<CameraController>();
    Modules::containButtonBuy = &GameObject::Create("ButtonBuy");
    const Vector3 normal{0, 7, -10};
    const Vector3 raised{0, 10, -10};
    // Both offsets start out equal, so the raise from 7 to 10 and the way back can be read from
    // deltaPoint alone.
    camera.originDeltaPoint = camera.deltaPoint = normal;
    hero->RunFunctionItem(TypeItems::balloon, 0, false);
    // Checked before a single tick: the pick-up itself raises the camera and hides the bar, not
    // the later take-off.
    EXPECT_EQ(camera.deltaPoint, raised);
    EXPECT_FALSE(Modules::containButtonBuy->activeSelf());
    ASSERT_GE(RunUntil([&] { return hero->mesFlyBalloon; }), 0) << "the balloon never took off";
    EXPECT_EQ(camera.deltaPoint, raised);
    EXPECT_FALSE(Modules::containButtonBuy->activeSelf());
    // The ride's own length plus 10 seconds of slack, as RunUntil's default of 5 seconds is not
    // tied to timeFlying.
    ASSERT_GE(RunUntil([&] { return !hero->mesFlyBalloon; }, hero->timeFlying + 10), 0) << "the balloon never fell";
    EXPECT_EQ(camera.deltaPoint, normal);
    EXPECT_TRUE(Modules::containButtonBuy->activeSelf());
}

TEST_F(HeroItemsTest, ATrampolineDuringTheJetpackEndsTheJetpackAndLaunches) {
    hero->RunFunctionItem(TypeItems::jetpack, 0, false);
    Run(0.3f);
    hero->RunFunctionItem(TypeItems::trampoline, 0, false);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_TRUE(Modules::useJumper);
    // The trampoline's 1.5 replaces the jetpack's 2.0; the two are not multiplied.
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.5f);
    // The flag changes at once, but the panel gets a moment to close before it is expected to be
    // gone.
    Run(0.4f);
    EXPECT_EQ(Panel(TypeItems::jetpack), nullptr);
    EXPECT_GE(RunUntil([] { return !Modules::useJumper; }, 8.0f), 0);
}

TEST_F(HeroItemsTest, EnteringTheBonusRoadEndsEveryPowerUpWithoutACrash) {
    // The board is only a flag here, while the other three are real pick-ups whose panels must
    // also be gone after the 0.4 seconds below.
    Modules::useSkis = true;
    hero->RunFunctionItem(TypeItems::magnet, 0, false);
    hero->RunFunctionItem(TypeItems::sneaker, 0, false);
    hero->RunFunctionItem(TypeItems::xpoint, 0, false);
    hero->RunFunctionItem(TypeItems::roadBonus, 0, false);
    EXPECT_FALSE(Modules::useSkis || Modules::useMagnet || Modules::usePower || Modules::useXPoint);
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_TRUE(Modules::useBonus);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    Run(0.4f);
    EXPECT_EQ(PanelCount(), 0);
}

TEST_F(HeroItemsTest, TheRewardBoxPaysOnlyOnTheBonusRoad) {
    DailyTasks rewards;
    Services().runGoals = &rewards;
    // The four counts are summed, so the check holds whichever of them the box pays into.
    const int before = Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster;
    hero->RunFunctionItem(TypeItems::boxBonus, 0, false);
    EXPECT_EQ(Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster, before);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    Modules::useBonus = true;
    hero->RunFunctionItem(TypeItems::boxBonus, 0, false);
    EXPECT_GT(Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster, before);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect) << "the road ends";
}

// The daily tasks are counted by what the hero touches on the track: mission items one by one, letters only in
// the word's order; the last one needed pays its reward and shows it on the banner.
TEST_F(HeroItemsTest, TouchedMissionItemsAndLettersCountAndTheLastOnePaysOnTheBanner) {
    DailyTasks tasks;
    Services().runGoals = &tasks;
    GameObject& banner = GameObject::Create("PanelBonus");
    // The order of creation matters: GetChild(1) of Content is read below as the amount, so Icon
    // has to come before it.
    GameObject::Create("Glow", &banner.transform());
    GameObject& content = GameObject::Create("Content", &banner.transform());
    GameObject::Create("Icon", &content.transform()).AddComponent<UiImage>();
    GameObject::Create("Amount", &content.transform()).AddComponent<Label>();
    GameObject::Create("Title", &content.transform()).AddComponent<Label>();
    banner.SetActive(false);
    Modules::panelBonus = &banner;
    // Two touched items complete the mission and pay 3 keys; the letters A and B complete the
    // challenge and add 4 to totalSkis. Both strings are set before the resets that start the
    // tasks.
    Modules::dataMissionsUse = "M;Items;0;2;1;3";
    Modules::dataChallengeUse = "C;Letters;AB;2;4,5";
    Modules::totalKey = 0;
    Modules::totalSkis = 0;
    tasks.ResetMissions();
    tasks.ResetChallenge();
    // Calls the trigger handler directly, so no physics step is needed. The item's fields are
    // filled in before the collider is handed over, since the handler works from them. The result
    // tells whether the object is still active on the track.
    const auto touch = [this](TypeItems type, const char* letter = "", int index = -1) {
        GameObject& object = GameObject::Create("Item");
        auto& item = object.AddComponent<ItemInformation>();
        item.typeItem = type;
        item.valueText = letter;
        item.indexText = index;
        hero->OnTriggerEnter(object.AddComponent<SphereCollider>());
        return object.activeSelf();
    };
    EXPECT_FALSE(touch(TypeItems::missions)) << "a touched item is taken off the track";
    EXPECT_EQ(Modules::runItemMissions, 1);
    EXPECT_FALSE(banner.activeSelf());
    touch(TypeItems::missions);
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(content.transform().GetChild(1)->gameObject().GetComponent<Label>()->text, "x3");
    EXPECT_EQ(Modules::dataMissionsUse, "");

    // Hidden again, so that the second reward has to show it anew.
    banner.SetActive(false);
    // B is the second letter of AB, so it is not collected while A is missing; A and then B
    // complete the word.
    touch(TypeItems::challenge, "B", 1);
    EXPECT_TRUE(Modules::listTextColect.empty()) << "out of order";
    touch(TypeItems::challenge, "A", 0);
    touch(TypeItems::challenge, "B", 1);
    EXPECT_EQ(Modules::totalSkis, 4);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(Modules::dataChallengeUse, "");
}

TEST_F(HeroItemsTest, WithAConsumableOwnedTheFirstPanelTakesTheRightColumn) {
    // One owned consumable is enough to keep new panels out of the left column: the first two get
    // slots 1 and 3 instead of 0 and 1.
    Modules::totalHeadStart = 1;
    hero->RunFunctionItem(TypeItems::magnet, 0, false);
    hero->RunFunctionItem(TypeItems::sneaker, 0, false);
    EXPECT_EQ(Panel(TypeItems::magnet)->numberSlot, 1);
    EXPECT_EQ(Panel(TypeItems::sneaker)->numberSlot, 3);
}

TEST_F(HeroItemsTest, PanelsCopiedFromTheShippedTemplatesCountDownOnceAndStackARowPerSlot) {
    Modules::panelShowEatItemsLeft = SceneData::Prefab("hud/PanelShowEatItemsLeft");
    Modules::panelShowEatItemsRight = SceneData::Prefab("hud/PanelShowEatItemsRight");
    ASSERT_NE(Modules::panelShowEatItemsLeft, nullptr);
    ASSERT_NE(Modules::panelShowEatItemsRight, nullptr);
    // The items are picked up below in a different order from this list, so an icon chosen by the
    // order of pick-up would be the wrong one.
    Modules::listIconItem = {"IconHoverboard", "IconSneakers",   "IconMagnet",
                             "IconJetpack",    "IconMultiplier", "IconCable"};
    Modules::totalHeadStart = Modules::totalScoreBooster = 0;
    const std::vector<std::pair<TypeItems, std::string>> picked{
        {TypeItems::magnet, "IconMagnet"}, {TypeItems::sneaker, "IconSneakers"}, {TypeItems::xpoint, "IconMultiplier"}};
    for (const auto& [item, icon] : picked) hero->RunFunctionItem(item, 0, false);
    std::vector<float> heights;
    for (const auto& [item, icon] : picked) {
        SCOPED_TRACE(icon);
        PanelShowUseItem* panel = Panel(item);
        ASSERT_NE(panel, nullptr);
        // A copied template already carries a countdown; a second one added to it would count the
        // same time twice.
        std::vector<PanelShowUseItem*> countdowns;
        panel->gameObject().GetComponentsInChildren(countdowns, true);
        EXPECT_EQ(countdowns.size(), 1u) << "the template's countdown is the only one";
        const Transform* iconChild = panel->transform().Find("Icon");
        ASSERT_NE(iconChild, nullptr);
        EXPECT_EQ(iconChild->gameObject().GetComponent<UiImage>()->sprite, icon);
        heights.push_back(panel->gameObject().GetComponent<UiRect>()->anchoredPosition.y);
    }
    EXPECT_EQ(Panel(TypeItems::xpoint)->numberSlot, 2);
    const float rowHeight = Modules::panelShowEatItemsLeft->GetComponent<UiRect>()->sizeDelta.y;
    // Rows go downwards, so the second row's y is smaller by one panel height. The magnet in slot
    // 0 gave heights[0] and the multiplier in slot 2 gave heights[2].
    EXPECT_FLOAT_EQ(heights[2], heights[0] - rowHeight) << "slot 2 is the left column's second row";
    // One second, less than the 5 that a magnet lasts at least at level 0, so the bar must be
    // neither full nor empty.
    Steps(50);
    const UiImage* bar = Panel(TypeItems::magnet)->imgProgressBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->fillAmount, 1.0f) << "the bar shows the time running out";
    EXPECT_GT(bar->fillAmount, 0.0f);
}

TEST_F(HeroItemsTest, AClosedPanelWaitsHiddenAndIsShownAgainForTheNextPickUpOfItsColumn) {
    Modules::panelShowEatItemsLeft = SceneData::Prefab("hud/PanelShowEatItemsLeft");
    Modules::panelShowEatItemsRight = SceneData::Prefab("hud/PanelShowEatItemsRight");
    Modules::totalHeadStart = Modules::totalScoreBooster = 0;
    // The panels are made here in advance, so the templates have to be set before it. The status
    // is put to play afterwards, as the pick-ups below need a run in progress.
    Modules::ResetGame();
    Modules::statusGame = StatusGame::play;
    const std::size_t made = Modules::containMesItems->children().size();
    ASSERT_GT(made, 0u) << "panels are made before the run";
    Modules::timeUseMagnet = {1, 1};
    hero->RunFunctionItem(TypeItems::magnet, 0, false);
    // Kept across the closing, which is possible because the panel is hidden and not destroyed.
    GameObject* first = &Panel(TypeItems::magnet)->gameObject();
    const float top = first->GetComponent<UiRect>()->anchoredPosition.y;
    ASSERT_GE(RunUntil([] { return !Modules::useMagnet; }, 2.0f), 0);
    // Leaves time for the close animation, which changes the panel's scale; the next use has to
    // bring it back to 1.
    Run(0.5f);
    EXPECT_FALSE(first->activeSelf()) << "closed, it waits hidden";
    EXPECT_EQ(Panel(TypeItems::magnet), nullptr);
    EXPECT_EQ(PanelCount(), 0);
    hero->RunFunctionItem(TypeItems::magnet, 0, false);
    ASSERT_NE(Panel(TypeItems::magnet), nullptr);
    const GameObject& again = Panel(TypeItems::magnet)->gameObject();
    EXPECT_EQ(Panel(TypeItems::magnet)->numberSlot, 0);
    EXPECT_FLOAT_EQ(again.GetComponent<UiRect>()->anchoredPosition.y, top) << "at the first row, as the first";
    EXPECT_FLOAT_EQ(again.transform().localScale().x, 1) << "the close animation's end is undone";
    EXPECT_EQ(Modules::containMesItems->children().size(), made) << "no panel is made";
    // A count left over from the first use would already be at its end and finish the magnet at
    // once; ten steps of the 50 show that it began again.
    Steps(10);
    EXPECT_TRUE(Modules::useMagnet) << "it counts down anew";
    EXPECT_GT(Panel(TypeItems::magnet)->runTimeCool, 0);
}

TEST_F(HeroItemsTest, TheHoverboardIsWornAndItsCountdownRemovesIt) {
    Modules::timeUseSkis = {1, 1};
    Modules::totalSkis = 2;
    hero->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 1);
    EXPECT_NE(Modules::GetChildObject(*heroObject, "Skis"), nullptr);
    EXPECT_GE(RunUntil([] { return !Modules::useSkis; }, 2.0f), 0);
    // The flag is cleared first, and the board's object is given one more step to disappear from
    // the hero.
    Steps(1);
    EXPECT_EQ(Modules::GetChildObject(*heroObject, "Skis"), nullptr);
}

}  // namespace
}  // namespace qv::testing
