// The mystery box, the free-reward dialogs, the settings, the pause countdown, the rating request and the
// language list, on a store in memory and a fixed clock.
#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <limits>
#include <vector>

#include "core/Balances.h"
#include "core/HubState.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "data/SavedProgressService.h"
#include "frontend/dialogs/CooldownKey.h"
#include "frontend/dialogs/MessagePauseGame.h"
#include "frontend/dialogs/MessageQuitGame.h"
#include "frontend/dialogs/MessageRate.h"
#include "frontend/dialogs/MessageSetting.h"
#include "frontend/dialogs/MessageTimeCount.h"
#include "frontend/dialogs/RewardSettings.h"
#include "frontend/dialogs/RewardedVideoCall.h"
#include "frontend/pages/ItemBonusInformation.h"
#include "frontend/pages/PageOpenMysteryBox.h"
#include "frontend/pages/UpdateCountTime.h"
#include "frontend/texts/AllLanguages.h"
#include "frontend/texts/MessageListLanguage.h"
#include "platform/ads/AdService.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/loop/Engine.h"
#include "platform/loop/QuitRequest.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiImage.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

// Cases state their times relative to this moment, so cooldowns can be worked out by hand.
constexpr DateTime kNoon{2026, 3, 7, 12, 0, 0};

// Hands every rewarded video to the test, which decides when and how it ends.
class FakeAds final : public AdService {
public:
    void Initialize() override {}
    // A video is on offer at any time, so a press that shows none was stopped by the dialog's own
    // rules.
    bool IsReady() const override { return true; }
    void ShowInterstitial() override {}
    // Keeps the completion instead of calling it, which lets a test look at the state between the
    // press and the end of the video. The length of the list tells how many videos were started.
    void ShowRewardedVideo(RewardCompletion completion) override { pending.push_back(std::move(completion)); }
    std::vector<RewardCompletion> pending;
};

// Fixes the inputs that would differ between machines and runs: assets, store, clock, language,
// machine id and ads. Tests change settings or balances through the dialogs, then call Relaunch to
// see what was really saved.
class RewardsAndSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(QV_TEST_ASSETS);
        Prefs::Use(KeyValueStore::OpenInMemory());
        Clock::SetFixed(kNoon);
        DeviceLanguage::SetOverride("en");
        DeviceIdentity::SetMachineIdOverride("rewards-test-machine");
        AdService::Install(&ads);
        SavedProgress::CountLaunch();
        // Comes last because it loads progress, which needs the store, clock and overrides above
        // in place.
        Relaunch();
    }
    void TearDown() override {
        // The fake is a member of this fixture, so it is uninstalled before it is destroyed.
        AdService::Install(nullptr);
        Clock::ClearFixed();
        DeviceLanguage::SetOverride(std::nullopt);
        DeviceIdentity::SetMachineIdOverride(std::nullopt);
        Prefs::Close();
        // Pausing sets the time scale to 0, which would freeze later tests if one stopped halfway.
        Time::timeScale = 1;
        HubState::Restore();
    }
    static Label& LabelIn(GameObject& parent, const char* name) {
        return GameObject::Create(name, &parent.transform()).AddComponent<Label>();
    }
    // Makes an inactive object for the code under test to show or copy; without a parent it sits
    // at the root of the scene.
    static GameObject& Template(const char* name, GameObject* parent = nullptr) {
        GameObject& made = GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
        made.SetActive(false);
        return made;
    }
    // Stored progress read back as at the next launch.
    void Relaunch() {
        // Resetting the hub first wipes the values in memory, so whatever is right after the load
        // came from the store. The saved-values service is set in between, before the load runs.
        HubState::Restore();
        Services().savedValues = &saved;
        SavedProgress::LoadDataSave();
    }
    void Seconds(float seconds) {
        // Steps until the summed time reaches the target, so 1.1 s takes about 55 ticks.
        for (float t = 0; t < seconds; t += 0.02f) engine.Tick(0.02f);
    }

    Engine engine;
    SavedProgressService saved;
    FakeAds ads;
};

TEST_F(RewardsAndSettingsTest, TheBoxDrawsEachRewardWithItsChance) {
    const RewardSettings& odds = RewardSettings::Get();
    // Both ends of the bands: 0 to 39, 40 to 59, 60 to 74, 75 to 89, and the rest up to 99. Their
    // widths of 40, 20, 15, 15 and 10 are the chances in percent checked below.
    const std::array<std::pair<int, std::size_t>, 9> edges{
        {{0, 0}, {39, 0}, {40, 1}, {59, 1}, {60, 2}, {74, 2}, {75, 3}, {89, 3}, {99, 4}}};
    for (const auto& [draw, position] : edges) EXPECT_EQ(odds.PositionOf(draw), position) << "draw " << draw;

    constexpr int kDraws = 200000;
    std::array<int, RewardSettings::kBoxRewards> counts{};
    // A fixed seed draws the same sequence on every run, so the statistical check cannot pass one
    // time and fail the next.
    Random::InitState(20260307);
    for (int i = 0; i < kDraws; ++i) ++counts[odds.PositionOf(Random::Range(0, 100))];
    const std::array<double, 5> chances{0.40, 0.20, 0.15, 0.15, 0.10};
    // At 200000 draws the standard deviation of a 40 % share is about 0.0011, so a tolerance of
    // 0.005 leaves room for chance but still catches a band that is one draw too wide, which would
    // be off by 0.01.
    for (std::size_t position = 0; position < counts.size(); ++position)
        EXPECT_NEAR(static_cast<double>(counts[position]) / kDraws, chances[position], 0.005)
            << "position " << position;
}

TEST_F(RewardsAndSettingsTest, RewardsPayWholeCoinPackagesAndStopAtTheCaps) {
    struct Case {
        const char* what;
        std::size_t position;
        int holding;
        int drawn;
        int shown;
        int balance;
    };
    Modules::maxHeadstart = 10;
    Modules::maxHoverboard = 9999;
    // Coins are rounded to whole packages of 100 with at least one paid: 149 is 1.49 packages and
    // pays 1, 150 is 1.5 and pays 2, 250 is 2.5 and also pays 2, since halves go to the even
    // number. For the capped items the amount shown stays as drawn while the balance stops: 9 head
    // starts plus 3 show 3 but leave 10.
    const Case cases[] = {
        {"30 coins pay one package", PageOpenMysteryBox::kCoin, 0, 30, 100, 100},
        {"149 coins pay 100", PageOpenMysteryBox::kCoin, 0, 149, 100, 100},
        {"150 coins pay 200", PageOpenMysteryBox::kCoin, 0, 150, 200, 200},
        {"250 coins pay 200 (halves to even)", PageOpenMysteryBox::kCoin, 5, 250, 200, 205},
        {"keys have no cap", PageOpenMysteryBox::kKey, 100, 2, 2, 102},
        {"head starts stop at the cap, the title keeps the draw", PageOpenMysteryBox::kHeadStart, 9, 3, 3, 10},
        {"a full cap stays full", PageOpenMysteryBox::kHeadStart, 10, 2, 2, 10},
        {"hoverboards stop at theirs", PageOpenMysteryBox::kHoverboard, 9998, 3, 3, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reference to the hub's own variable, so after Relaunch the same name reads the value
        // loaded from the store.
        int& balance = c.position == PageOpenMysteryBox::kCoin         ? Modules::totalCoin
                       : c.position == PageOpenMysteryBox::kKey        ? Modules::totalKey
                       : c.position == PageOpenMysteryBox::kHoverboard ? Modules::totalSkis
                                                                       : Modules::totalHeadStart;
        balance = c.holding;
        // Returns the amount for the title, which can be more than the balance gained when a cap
        // cuts it.
        EXPECT_EQ(PageOpenMysteryBox::PayReward(c.position, c.drawn), c.shown);
        EXPECT_EQ(balance, c.balance);
        Relaunch();
        EXPECT_EQ(balance, c.balance) << "saved";
    }
}

// Each opening's burst goes once it has played, so openings leave nothing behind.
TEST_F(RewardsAndSettingsTest, TwoWaitingBoxesOpenInTurnThenTheRankingPageOpens) {
    AllLanguages::Load();
    GameObject& page = GameObject::Create("MainCamera");
    Modules::containOpenBox = &GameObject::Create("containOpenBox");
    Modules::containAchievement = &Template("containAchievement");
    auto& box = page.AddComponent<PageOpenMysteryBox>();
    box.mysteryBox = &Template("MysteryBox", &page);
    box.effectExplosion = &Template("Burst", &page);
    // Counts the copies of the burst still alive. A copy already marked for destruction can remain
    // among the children for a while, so those are left out.
    const auto bursts = [&page] {
        return std::count_if(page.children().begin(), page.children().end(), [](const auto& child) {
            return child->name == "Burst(Clone)" && !child->destroyPending();
        });
    };
    box.containItemBonus = &GameObject::Create("Rewards", &page.transform());
    box.textStatus = &LabelIn(page, "Status");
    box.textTitleItem = &LabelIn(page, "Title");
    box.textNoteItem = &LabelIn(page, "Note");
    box.textKey = &LabelIn(page, "Keys");
    // One reward for each position the draw can give, each with a range of 1 to 1. A single coin
    // still pays a full package of 100.
    for (int position = 0; position < 5; ++position) {
        GameObject& reward = Template("Reward", &page);
        auto& info = reward.AddComponent<ItemBonusInformation>();
        info.indexInfo = position;
        info.valueItem = {1, 1};
        box.listItemBonus.push_back(&reward);
    }
    Modules::totalMysteryBox = 2;
    // Starts from zero so that the sum of the balances below equals the number of rewards paid.
    Modules::totalKey = Modules::totalCoin = Modules::totalSkis = Modules::totalHeadStart = Modules::totalScoreBooster =
        0;
    Random::InitState(5);

    box.CallStart();
    EXPECT_EQ(box.textStatus->text, "Tap to open!");
    for (int opened = 1; opened <= 2; ++opened) {
        box.TapScene();
        // A second tap acting as a first would add another burst, which the count of 1 rules out.
        box.TapScene();  // ignored while the box opens
        EXPECT_EQ(bursts(), 1);
        Seconds(1.1f);
        EXPECT_EQ(bursts(), 0) << "the burst has played";
        EXPECT_TRUE(box.openDone);
        EXPECT_EQ(box.textStatus->text, "Tap to continue");
        EXPECT_EQ(Modules::totalMysteryBox, 2 - opened);
        // Coins are divided by 100 to count packages, so whichever reward was drawn adds exactly
        // one.
        const int paid = Modules::totalCoin / 100 + Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart +
                         Modules::totalScoreBooster;
        EXPECT_EQ(paid, opened) << "one reward per box";
        // The tap that continues: after the first box it moves on to the second, after the last it
        // leaves for the ranking page.
        box.TapScene();
    }
    EXPECT_TRUE(Modules::containAchievement->activeSelf());
    EXPECT_FALSE(Modules::containOpenBox->activeSelf());
}

TEST_F(RewardsAndSettingsTest, TheFreeKeyCooldownFollowsTheStoredTime) {
    struct Case {
        const char* what;
        DateTime stored;
        DateTime now;
        bool ready;
        float fill;
        bool cleared;
    };
    // The cooldown is 15 s and the bar shows the share that has passed. From 23:59:55 to 00:00:10
    // is 15 s and ready; from the last second of 28 February to 00:00:05 on 1 March is 6 s, as
    // 2026 has no leap day. A clock one minute before the stored time counts as set back: it
    // empties the keys, closes the dialog and restarts the wait.
    const Case cases[] = {
        {"first opening ever waits the full cooldown", kNoon, kNoon, false, 0, false},
        {"a second short", kNoon, {2026, 3, 7, 12, 0, 14}, false, 14.0f / 15, false},
        {"exactly the cooldown", kNoon, {2026, 3, 7, 12, 0, 15}, true, 1, false},
        {"across midnight", {2026, 3, 7, 23, 59, 55}, {2026, 3, 8, 0, 0, 10}, true, 1, false},
        {"across a month end", {2026, 2, 28, 23, 59, 59}, {2026, 3, 1, 0, 0, 5}, false, 6.0f / 15, false},
        {"clock set back", kNoon, {2026, 3, 7, 11, 59, 0}, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case, so no earlier case's time is found in it.
        Prefs::Use(KeyValueStore::OpenInMemory());
        GameObject& dialog = GameObject::Create("GetKeys");
        auto& key = dialog.AddComponent<CooldownKey>();
        key.runProgress = &GameObject::Create("Bar", &dialog.transform()).AddComponent<UiImage>();
        key.textStatus = &LabelIn(dialog, "Status");
        key.textNumMenu = &LabelIn(dialog, "MenuKeys");
        key.messageBox = &dialog;
        Modules::totalKey = 7;
        // The first case is recognised by its address and saves nothing, since it is about a store
        // that has no time yet.
        if (&c != &cases[0]) {
            // Saving records the current clock, so the clock is moved to the stored time, the save
            // made, and only then moved to the case's present.
            Clock::SetFixed(c.stored);
            SavedProgress::SaveNewDateTime("GetKey");
        }
        Clock::SetFixed(c.now);

        key.ShowMessageBox();

        EXPECT_EQ(key.allowClick, c.ready);
        EXPECT_NEAR(key.runProgress->fillAmount, c.fill, 1e-4f);
        EXPECT_EQ(key.textStatus->text, c.ready ? "Click view" : "Please wait!");
        EXPECT_EQ(Modules::totalKey, c.cleared ? 0 : 7);
        if (c.cleared) {
            EXPECT_EQ(SavedProgress::LoadOldDateTime("GetKey"), c.now) << "the cooldown starts again from now";
            EXPECT_FALSE(dialog.activeSelf());
        }
        // Removes this case's dialog and its children before the next case builds its own.
        engine.activeScene().Clear();
    }
}

TEST_F(RewardsAndSettingsTest, AWatchedVideoPaysOneKeyEvenOnADoublePress) {
    GameObject& dialog = GameObject::Create("GetKeys");
    auto& key = dialog.AddComponent<CooldownKey>();
    GameObject& button = GameObject::Create("ViewButton", &dialog.transform());
    auto& view = button.AddComponent<RewardedVideoCall>();
    view.rewardDialog = &dialog;
    Clock::SetFixed(kNoon);
    SavedProgress::SaveNewDateTime("GetKey");
    // 20 s after the saved time, past the 15 s cooldown, so the button is open.
    Clock::SetFixed({2026, 3, 7, 12, 0, 20});
    Modules::totalKey = 3;
    key.ShowMessageBox();
    ASSERT_TRUE(key.allowClick);

    view.ShowRewardedVideo();
    // The first press already closes the button by restarting the cooldown, so this one must not
    // start a second video.
    view.ShowRewardedVideo();

    ASSERT_EQ(ads.pending.size(), 1u);
    EXPECT_EQ(Modules::itemBonusViewAds, "Key");
    EXPECT_FALSE(key.allowClick) << "the cooldown starts again";
    // Reports the video as watched to its end. The key is paid here and not at the press, taking 3
    // to 4.
    ads.pending.front()(true);
    EXPECT_EQ(Modules::totalKey, 4);
    // Reloading shows the key was saved as it was paid, without a further action by the player.
    Relaunch();
    EXPECT_EQ(Modules::totalKey, 4);
}

TEST_F(RewardsAndSettingsTest, ResumingCountsDownFromThreeBeforeTimeRunsAgain) {
    AllLanguages::Load();
    GameObject& pause = GameObject::Create("PauseGame");
    auto& dialog = pause.AddComponent<MessagePauseGame>();
    GameObject& countDialog = Template("CountTime");
    auto& count = countDialog.AddComponent<MessageTimeCount>();
    count.textStartIn = &LabelIn(countDialog, "StartIn");
    // The template for the number. The dialog is given it as effectCount, and the counting copy is
    // later looked up beneath the count dialog.
    GameObject& number = Template("Number");
    number.AddComponent<Label>();
    number.AddComponent<UpdateCountTime>();
    dialog.countTimeResume = &countDialog;
    dialog.effectCount = &number;

    dialog.ShowMessageBox();
    EXPECT_EQ(Time::timeScale, 0);
    dialog.ButtonCloseClick();
    // One tick passes between closing the pause dialog and looking for the count; the time scale
    // is still 0 here.
    engine.Tick(0.02f);

    ASSERT_TRUE(countDialog.activeSelf());
    EXPECT_EQ(count.textStartIn->text, "Resume in");
    auto* shown = countDialog.GetComponentInChildren<UpdateCountTime>();
    ASSERT_NE(shown, nullptr);
    // The count is advanced by hand instead of waiting for it. The same component goes through 3,
    // 2 and 1, and the step taken at 1 hides the dialog and lets time run again.
    for (const char* expected : {"3", "2", "1"}) {
        EXPECT_EQ(shown->gameObject().GetComponent<Label>()->text, expected);
        EXPECT_EQ(Time::timeScale, 0) << "still counting at " << expected;
        shown->UpdateValueCount();
    }
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(countDialog.activeSelf());
}

TEST_F(RewardsAndSettingsTest, GoingHomeBanksTheRunsCoinsUpToTheCap) {
    GameObject& pause = GameObject::Create("PauseGame");
    auto& dialog = pause.AddComponent<MessagePauseGame>();
    // Adding the run's 40 coins here would overflow an int. The balance must stay as it is,
    // neither wrapping round to a negative number nor being cut down.
    Modules::totalCoin = std::numeric_limits<int>::max() - 10;
    Modules::coinPlayer = 40;
    dialog.ButtonHomeClick();
    EXPECT_EQ(Modules::totalCoin, std::numeric_limits<int>::max() - 10);
    // Shown again for a second press of the home button.
    pause.SetActive(true);
    // Only 10 coins fit below the cap, so the other 30 of the run's 40 are dropped.
    Modules::totalCoin = Balances::kMaxBalance - 10;
    dialog.ButtonHomeClick();
    EXPECT_EQ(Modules::totalCoin, Balances::kMaxBalance);
    Relaunch();
    EXPECT_EQ(Modules::totalCoin, Balances::kMaxBalance);
}

TEST_F(RewardsAndSettingsTest, RatingIsAskedOnceAndRemembered) {
    GameObject& rate = GameObject::Create("Rate");
    auto& dialog = rate.AddComponent<MessageRate>();
    // A new store starts at 0, so the 1 seen after the reload can only come from the press.
    ASSERT_EQ(Modules::clickRate, 0);
    dialog.ButtonRateClick();
    EXPECT_EQ(Modules::clickRate, 1);
    Relaunch();
    EXPECT_EQ(Modules::clickRate, 1) << "the main page asks only while clickRate is 0";
}

TEST_F(RewardsAndSettingsTest, SettingsActAtOnceAndSurviveARestart) {
    AllLanguages::Load();
    GameObject& box = GameObject::Create("Setting");
    auto& setting = box.AddComponent<MessageSetting>();
    setting.valueReducedEffect = &LabelIn(box, "Effects");
    setting.valueCurvedWorld = &LabelIn(box, "Curved");
    setting.sliderSensitivity = &GameObject::Create("Slider", &box.transform()).AddComponent<Slider>();
    setting.curvedWorld = &GameObject::Create("Bend");
    setting.StartShowMessage();
    EXPECT_EQ(setting.valueReducedEffect->text, "High");

    // Starting from High, the button goes round Low, Medium and High. The fourth press ends on
    // Low, which differs from the default and so shows up after the reload, stored as 2.
    for (const char* expected : {"Low", "Medium", "High", "Low"}) {
        setting.ButtonReducedEffects();
        EXPECT_EQ(setting.valueReducedEffect->text, expected);
    }
    // One press has to change three things together: the label, the object in the scene and the
    // renderer's global switch.
    setting.ButtonCurvedWorld();
    EXPECT_EQ(setting.valueCurvedWorld->text, "Off");
    EXPECT_FALSE(setting.curvedWorld->activeSelf());
    EXPECT_FALSE(CurvedWorld::IsEnabled());
    setting.ButtonVolumeBGClick();
    setting.ButtonCountryEnemy();
    // The slider's fraction is stored as a whole percentage: 0.604 gives 60.4 and is kept as 60.
    // The later 0.25 replaces it, so 25 is what the reload must bring back.
    setting.sliderSensitivity->value = 0.604f;
    setting.SliderSensitivity();
    EXPECT_EQ(Modules::valueSensitivity, 60) << "0.604 stores 60";
    setting.sliderSensitivity->value = 0.25f;
    setting.SliderSensitivity();

    Relaunch();
    EXPECT_EQ(Modules::reducedEffect, 2);
    EXPECT_EQ(Modules::curvedWorld, 0);
    EXPECT_FALSE(CurvedWorld::IsEnabled());
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(Modules::valueSensitivity, 25);
    // The bend switch lives outside the hub and TearDown does not touch it, so it is turned back
    // on for the tests that follow.
    CurvedWorld::SetEnabled(true);
}

TEST_F(RewardsAndSettingsTest, AntiAliasingAndShadingCycleTakeEffectAndSurviveARestart) {
    AllLanguages::Load();
    GameObject& box = GameObject::Create("Setting");
    auto& setting = box.AddComponent<MessageSetting>();
    setting.valueAntiAliasing = &LabelIn(box, "AntiAliasing");
    setting.valueShading = &LabelIn(box, "Shading");
    setting.StartShowMessage();
    EXPECT_EQ(setting.valueAntiAliasing->text, "Auto");
    EXPECT_EQ(setting.valueShading->text, "Auto");
    EXPECT_EQ(RenderQuality::SamplesOn(true), 1) << "a software rasteriser draws without by default";

    // One press of the anti-aliasing button: the label it must show, and the samples per pixel
    // that result on a software rasteriser and on a GPU.
    struct Step {
        const char* shown;
        int onSoftware, onGpu;
    };
    // From Auto the button goes to Off, 2x, 4x and back to Auto. Explicit choices apply alike to
    // both kinds of renderer; only Auto tells them apart, with 1 sample on software and 4 on a
    // GPU. The extra press leaves Off as the choice to be saved.
    for (const Step& step :
         {Step{"Off", 1, 1}, Step{"2x", 2, 2}, Step{"4x", 4, 4}, Step{"Auto", 1, 4}, Step{"Off", 1, 1}}) {
        setting.ButtonAntiAliasing();
        EXPECT_EQ(setting.valueAntiAliasing->text, step.shown);
        EXPECT_EQ(RenderQuality::SamplesOn(true), step.onSoftware) << step.shown;
        EXPECT_EQ(RenderQuality::SamplesOn(false), step.onGpu) << step.shown;
    }
    // The cycle runs High, Low, Auto, and the fourth press leaves High selected for the checks
    // below.
    for (const char* shown : {"High", "Low", "Auto", "High"}) {
        setting.ButtonShading();
        EXPECT_EQ(setting.valueShading->text, shown);
    }
    EXPECT_FALSE(RenderQuality::PerVertexShadingOn(true)) << "High is per pixel even on software GL";

    // Puts the renderer back to automatic without touching what was saved. Otherwise the checks
    // after the reload would pass on the values still in effect.
    RenderQuality::SetSamplesPerPixel(RenderQuality::kAutomatic);
    RenderQuality::SetShading(RenderQuality::kAutomatic);
    Relaunch();
    EXPECT_EQ(Modules::antiAliasing, 1);
    EXPECT_EQ(Modules::shadingPath, RenderQuality::kPerPixel);
    // Automatic would give 4 samples on a GPU, so 1 proves that loading applied the saved Off.
    EXPECT_EQ(RenderQuality::SamplesOn(false), 1) << "the saved choice is put into effect at launch";
    EXPECT_FALSE(RenderQuality::PerVertexShadingOn(true));
    // Render quality is global and not part of the hub, so it is reset here for later tests.
    RenderQuality::SetSamplesPerPixel(RenderQuality::kAutomatic);
    RenderQuality::SetShading(RenderQuality::kAutomatic);
}

TEST_F(RewardsAndSettingsTest, ChoosingALanguageRefreshesTheOpenDialogsAndIsSaved) {
    AllLanguages::Load();
    GameObject& settingBox = GameObject::Create("Setting");
    auto& setting = settingBox.AddComponent<MessageSetting>();
    setting.textTitle = &LabelIn(settingBox, "Title");
    setting.valueLanguage = &LabelIn(settingBox, "Language");
    GameObject& pauseBox = GameObject::Create("Pause");
    auto& pause = pauseBox.AddComponent<MessagePauseGame>();
    pause.textGoHome = &LabelIn(pauseBox, "Home");
    GameObject& listBox = GameObject::Create("Languages");
    auto& list = listBox.AddComponent<MessageListLanguage>();
    list.settingBox = &settingBox;
    list.pauseBox = &pauseBox;
    list.contentList = &GameObject::Create("Content", &listBox.transform());
    // The row the list works from. Its child called Name is the label looked up again below in the
    // row for French.
    GameObject& row = GameObject::Create("Item", &list.contentList->transform());
    LabelIn(row, "Name");

    list.StartShowMessage();
    engine.Tick(0.02f);
    // Exactly one row per language, so the row placed there by hand must not be left over as an
    // extra.
    ASSERT_EQ(list.contentList->transform().childCount(), static_cast<int>(AllLanguages::kColumns));
    const int french = AllLanguages::IndexOf("FR");
    auto* frenchName = list.contentList->transform().GetChild(french)->Find("Name")->gameObject().GetComponent<Label>();
    EXPECT_EQ(frenchName->text, AllLanguages::listLanguage[static_cast<std::size_t>(french)]);
    // Each language's name is drawn with that language's own font, not with the font of the
    // language in use.
    EXPECT_EQ(frenchName->font, AllLanguages::FontAOf(static_cast<std::size_t>(french)));

    list.ChangeLanguage(french);

    // The settings and pause dialogs were never reopened, so their new texts come from the
    // language change itself.
    EXPECT_EQ(setting.textTitle->text, AllLanguages::Text("menuSetting", static_cast<std::size_t>(french)));
    EXPECT_EQ(setting.valueLanguage->text, "FR");
    EXPECT_EQ(pause.textGoHome->text, AllLanguages::Text("playGoHome", static_cast<std::size_t>(french)));
    // Guards against a table in which the French column merely repeats column 0, where the check
    // above would prove nothing.
    EXPECT_NE(pause.textGoHome->text, AllLanguages::Text("playGoHome", 0));
    Relaunch();
    EXPECT_EQ(Modules::indexLanguage, french);
}

TEST_F(RewardsAndSettingsTest, QuitAsksFirstInEveryLanguageAndOnlyItsQuitButtonEndsTheGame) {
    AllLanguages::Load();
    // Uses the dialog from the scene data, not one put together by hand, so its labels and their
    // wiring are tested too.
    GameObject* prefab = SceneData::Prefab("dialogs/QuitGame");
    ASSERT_NE(prefab, nullptr);
    GameObject& quitBox = Instantiate(*prefab);
    // Hidden at first, so that its being active later is the work of the settings button.
    quitBox.SetActive(false);
    auto& quit = *quitBox.GetComponent<MessageQuitGame>();
    GameObject& settingBox = GameObject::Create("Setting");
    auto& setting = settingBox.AddComponent<MessageSetting>();
    setting.quitGameBox = &quitBox;

    for (std::size_t column = 0; column < AllLanguages::kColumns; ++column) {
        SCOPED_TRACE(AllLanguages::listLanguage[column]);
        // The language is switched in the hub alone, without refreshing any dialog, so the right
        // texts show that opening the box fills them in again.
        Modules::indexLanguage = static_cast<int>(column);
        setting.ButtonQuitGame();
        EXPECT_FALSE(QuitRequest::requested()) << "the quit button only asks";
        EXPECT_TRUE(quitBox.activeSelf());
        EXPECT_EQ(quit.textQuestion->text, AllLanguages::Text("menuQuitQuestion", column));
        EXPECT_FALSE(quit.textQuestion->text.empty());
        EXPECT_EQ(quit.textButQuit->text, AllLanguages::Text("menuQuitGame", column));
        EXPECT_EQ(quit.textButCancel->text, AllLanguages::Text("menuCancel", column));
        EXPECT_EQ(quit.textQuestion->font, AllLanguages::FontAOf(column));
        Seconds(0.5f);
        quit.ButtonCancelClick();
        // The box is given a second to close before it is checked. It must be gone by then, as the
        // next language opens the same box.
        Seconds(1);
        EXPECT_FALSE(quitBox.activeSelf());
        EXPECT_FALSE(QuitRequest::requested());
    }
    // Columns that all held the same text would pass the loop above, so two of them are compared
    // directly.
    EXPECT_NE(AllLanguages::Text("menuQuitQuestion", 1), AllLanguages::Text("menuQuitQuestion", 0));

    setting.ButtonQuitGame();
    quit.ButtonQuitClick();
    EXPECT_TRUE(QuitRequest::requested());
    // The quit request and the loaded prefabs outlast the fixture; left in place, the request
    // would make a later test see a game that is already quitting.
    QuitRequest::Clear();
    SceneData::ClearPrefabs();
}

}  // namespace
}  // namespace qv::testing
