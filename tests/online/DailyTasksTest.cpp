/*
 * Runs the daily mission and challenge from the service's reply to the paid reward. A dialog
 * fetches a task into the New entry in Modules; accepting it, by itself or by a tap, copies it to
 * Use and prepares the run. DailyTasks counts items or letters against Use, pays when the goal is
 * met and moves the task to Old, which blocks the same task for the rest of the day. The entries
 * are static, so tests that loop over cases clear or set them first. The last tests run the same
 * path through the shipped scenes.
 */
#include "online/OnlineFixture.h"

#include <set>

#include "frontend/dialogs/ChallengeController.h"
#include "frontend/dialogs/MissionsController.h"
#include "frontend/pages/PageMainGame.h"
#include "online/DailyTasks.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "platform/ui/Label.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

// The fourth field is the number of items to collect and the last is the reward. The dialog shows
// the reward as x250, while 200 coins are paid after rounding.
constexpr const char* kMission = "7;Coins;0;12;0;250";
// The third field is the word to spell and the last is the range the reward is drawn from, 5 up to
// but not including 10.
constexpr const char* kChallenge = "3;Word;RUN;1;5,10";

// The daily tasks as the game runs them: the real counting and rewards, and the two dialogs against the fake
// service, each with its action button and its no-content text.
class DailyTasksTest : public OnlineFixture {
protected:
    void SetUp() override {
        // The base has to come first: it sets up what the replies below are registered with.
        // Installing the real tasks as run goals lets an accepted task prepare the run's counters.
        OnlineFixture::SetUp();
        InstallTestServices().runGoals = &tasks;
        Reply("GetMissions.php", kMission);
        Reply("GetChallenge.php", kChallenge);
    }
    // Supplies the button text, the no-content text and the content parent by hand, which is
    // enough for these tests without loading a scene.
    template <typename Dialog>
    Dialog& CreateDialog() {
        GameObject& root = GameObject::Create("Dialog");
        auto& dialog = root.AddComponent<Dialog>();
        dialog.textApplyCancel = &GameObject::Create("Button", &root.transform()).AddComponent<Label>();
        dialog.textNoContent = &GameObject::Create("NoContent", &root.transform()).AddComponent<Label>();
        dialog.parentContent = &GameObject::Create("Content", &root.transform());
        return dialog;
    }
    // The no-content text hides once a task is on offer, so that is the signal to wait for, for at
    // most two seconds. A timeout fails the test. The extra 0.2 s runs before the caller looks at
    // the dialog.
    template <typename Dialog>
    Dialog& OpenedWhenTheServiceHasReplied() {
        Dialog& dialog = CreateDialog<Dialog>();
        dialog.StartShowMessage(true);
        EXPECT_TRUE(RunUntil([&] { return !dialog.textNoContent->gameObject().activeSelf(); }, 2));
        RunFor(0.2f);
        return dialog;
    }
    static bool Offering(const TaskDialog& dialog) { return !dialog.textNoContent->gameObject().activeSelf(); }
    // The button offers to cancel once a task has been accepted, so its text tells an accepted
    // task from one that still waits for a tap.
    static bool SaysCancel(const TaskDialog& dialog) {
        return dialog.textApplyCancel->text == AllLanguages::Text("menuCancel");
    }

    DailyTasks tasks;
};

TEST_F(DailyTasksTest, TheFirstTaskOfALaunchIsAcceptedWithoutATapAndLaterOnesWaitForApply) {
    struct Case {
        bool autoGet;
        bool accepted;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.autoGet);
        // Without this the task accepted in the first round would still be in use in the second,
        // and the round without automatic accepting would prove nothing.
        Modules::dataMissionsUse.clear();
        Modules::dataChallengeUse.clear();
        Modules::autoGetMissions = Modules::autoGetChallenge = c.autoGet;
        const auto& missions = OpenedWhenTheServiceHasReplied<MissionsController>();
        const auto& challenge = OpenedWhenTheServiceHasReplied<ChallengeController>();
        EXPECT_TRUE(Offering(missions));
        EXPECT_TRUE(Offering(challenge));
        // The fetched task is stored here in both rounds; the automatic accept decides just
        // whether it goes on to the Use entry.
        EXPECT_EQ(Modules::dataMissionsNew, kMission);
        EXPECT_EQ(Modules::dataMissionsUse, c.accepted ? kMission : "");
        EXPECT_EQ(Modules::dataChallengeUse, c.accepted ? kChallenge : "");
        EXPECT_EQ(SaysCancel(missions), c.accepted);
        EXPECT_EQ(SaysCancel(challenge), c.accepted);
        // Each dialog has its own flag and clears it when it accepts, so a task fetched later in
        // the same launch waits for the button.
        EXPECT_FALSE(Modules::autoGetMissions || Modules::autoGetChallenge) << "one automatic accept per launch";
        if (c.accepted) {
            EXPECT_EQ(Modules::totalItemMissions, 12) << "accepting prepares the run";
            EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"R", "U", "N"}));
        }
    }
}

TEST_F(DailyTasksTest, TheTaskCompletedEarlierTodayIsRefusedUntilTheNextDay) {
    struct Case {
        const char* old;
        bool newDay;
        bool offered;
    };
    // The whole text is compared with the completed one. The third case differs from the mission
    // in its reward alone, 300 against 250, and therefore counts as a new task even on the same
    // day.
    const Case cases[] = {
        {kMission, false, false},
        {kMission, true, true},
        {"7;Coins;0;12;0;300", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.old) + (c.newDay ? " new day" : " same day"));
        Modules::dataMissionsUse.clear();
        Modules::dataMissionsNew.clear();
        Modules::dataMissionsOld = c.old;
        Modules::newMissions = c.newDay;
        Modules::autoGetMissions = true;
        auto& dialog = CreateDialog<MissionsController>();
        dialog.StartShowMessage(true);
        // The result is ignored on purpose: in the refused case the condition never holds and the
        // full second passes, which gives a wrong offer time to show up.
        RunUntil([&] { return !Received("GetMissions.php").empty() && Offering(dialog); }, 1);
        EXPECT_EQ(Received("GetMissions.php"), (Form{{"table", "MissionsTazlo"}}));
        EXPECT_EQ(Offering(dialog), c.offered);
        EXPECT_EQ(Modules::dataMissionsUse, c.offered ? kMission : "");
        dialog.ButtonApplyCancelClick();
        if (!c.offered) {
            EXPECT_EQ(Modules::dataMissionsUse, "") << "with nothing offered the button only closes";
        }
    }
}

TEST_F(DailyTasksTest, CoinRewardsPayAtLeastAHundredRoundedToHundredsHalvesToEven) {
    // Amounts are rounded to the nearest hundred, then raised to at least 100. Exact halves go to
    // the even hundred: 150 is 1.5 hundreds and becomes 200, 250 is 2.5 and also becomes 200, 2450
    // is 24.5 and becomes 2400.
    const std::pair<int, int> cases[] = {{0, 100},   {30, 100},  {100, 100}, {150, 200},  {250, 200},
                                         {260, 300}, {349, 300}, {350, 400}, {2450, 2400}};
    for (const auto& [amount, paid] : cases) {
        SCOPED_TRACE(amount);
        Modules::totalCoin = 1000;
        EXPECT_EQ(DailyTasks::BonusMissionsChallenge(DailyTasks::coins, "", amount), paid);
        EXPECT_EQ(Modules::totalCoin, 1000 + paid);
    }
}

TEST_F(DailyTasksTest, StockRewardsStopAtTheirLimitsAndTouchNoOtherStock) {
    struct Case {
        DailyTasks::Bonus kind;
        int amount;
        int expected;
        // A reference to the live counter, so the value read after the reward is the new one.
        int& stock;
    };
    Modules::totalKey = Modules::totalSkis = Modules::totalHeadStart = Modules::totalScoreBooster = 5;
    // All stocks start at 5. Head starts would reach 14 but stop at 10, and score boosters would
    // reach 9 but stop at 7; the other two receive their full amount.
    const Case cases[] = {
        {DailyTasks::keys, 9, 14, Modules::totalKey},
        {DailyTasks::hoverboards, 3, 8, Modules::totalSkis},
        {DailyTasks::headStarts, 9, 10, Modules::totalHeadStart},
        {DailyTasks::scoreBoosters, 4, 7, Modules::totalScoreBooster},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The sum without the rewarded stock is taken afresh per case, because earlier rewards
        // stay in place: it is 15 for the keys, then 24 for the hoverboards.
        const int others =
            Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster - c.stock;
        DailyTasks::BonusMissionsChallenge(c.kind, "", c.amount);
        EXPECT_EQ(c.stock, c.expected);
        EXPECT_EQ(
            Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster - c.stock,
            others);
    }
}

TEST_F(DailyTasksTest, AChallengeRangePaysFromItsMinimumUpToBelowItsMaximum) {
    Modules::dataChallengeUse = kChallenge;
    std::set<int> drawn;
    // Each reset draws the reward again. Two hundred draws over five values make it practically
    // certain that an evenly drawn range shows all of them, and a 10 would show up as an extra
    // entry.
    for (int reset = 0; reset < 200; ++reset) {
        tasks.ResetChallenge();
        drawn.insert(Modules::totalBonusChallenge);
    }
    EXPECT_EQ(drawn, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(DailyTasksTest, OnlyTheNextLetterInOrderCountsAndARunResetStartsTheWordAgain) {
    Modules::dataChallengeUse = kChallenge;
    Modules::totalKey = 0;
    tasks.ResetChallenge();
    struct Pick {
        const char* letter;
        int index;
        std::size_t collected;
    };
    // The picks run as one sequence: U is too early, R fits, N is too early, a second R is no
    // longer wanted, and U fits. Letters out of order are ignored and do not undo what was
    // collected.
    const Pick picks[] = {{"U", 1, 0}, {"R", 0, 1}, {"N", 2, 1}, {"R", 0, 1}, {"U", 1, 2}};
    for (const Pick& pick : picks) {
        tasks.CountChallengeLetter(pick.letter, pick.index);
        EXPECT_EQ(Modules::listTextColect.size(), pick.collected) << pick.letter << pick.index;
    }
    tasks.ResetChallenge();
    EXPECT_TRUE(Modules::listTextColect.empty()) << "a crash's next run starts the word again";
    // Read after the reset, since that draws a new amount, and before the last letter, since
    // completing the word ends the challenge.
    const int reward = Modules::totalBonusChallenge;
    for (const Pick& pick : {Pick{"R", 0, 1}, Pick{"U", 1, 2}}) tasks.CountChallengeLetter(pick.letter, pick.index);
    EXPECT_EQ(Modules::totalKey, 0);
    // Set to true so that the check for false below shows the completion clearing it.
    Modules::newChallenge = true;
    tasks.CountChallengeLetter("N", 2);
    EXPECT_EQ(Modules::totalKey, reward) << "the last letter pays the key reward";
    EXPECT_EQ(Modules::dataChallengeOld, kChallenge);
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_FALSE(Modules::newChallenge);
}

TEST_F(DailyTasksTest, AMissionIsPaidOnceWhenItsCountIsReachedInOneRun) {
    Modules::dataMissionsUse = kMission;
    Modules::totalCoin = 0;
    Modules::newMissions = true;
    tasks.ResetMissions();
    // Stops one short of the twelve required. If these carried over into the next run, the mission
    // would be paid after a single further item.
    for (int item = 0; item < 11; ++item) tasks.CountMissionItem();
    tasks.ResetMissions();
    EXPECT_EQ(Modules::runItemMissions, 0) << "progress is per run";
    for (int item = 0; item < 12; ++item) tasks.CountMissionItem();
    // The reward of 250 is paid as 200, because a half goes to the even hundred.
    EXPECT_EQ(Modules::totalCoin, 200);
    EXPECT_EQ(Modules::dataMissionsOld, kMission);
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_FALSE(Modules::newMissions);
    // The mission has left the Use entry, so a thirteenth item has nothing to count towards and
    // pays nothing.
    tasks.CountMissionItem();
    EXPECT_EQ(Modules::totalCoin, 200);
}

// The shipped reward banner shows each reward a while, a reward paid while another shows getting its own
// time, and then leaves the track in view.
TEST_F(DailyTasksTest, TheShippedRewardBannerShowsEachRewardForAWhileThenHides) {
    Assets::SetRoot(QV_TEST_ASSETS);
    GameObject* prefab = SceneData::Prefab("hud/PanelBonus");
    ASSERT_NE(prefab, nullptr);
    GameObject& banner = Instantiate(*prefab);
    // Hidden at the start, so seeing it active later proves that paying a reward brought it up.
    banner.SetActive(false);
    Modules::panelBonus = &banner;
    DailyTasks::BonusMissionsChallenge(DailyTasks::coins, "", 300);
    RunFor(DailyTasks::kBonusPanelSeconds - 1);
    EXPECT_TRUE(banner.activeSelf()) << "the reward is shown";
    DailyTasks::BonusMissionsChallenge(DailyTasks::keys, "", 1);
    // With K for the panel time, this ends 2K - 2 seconds after the first reward but K - 1 after
    // the second. The 1.5 seconds that follow take the second reward half a second past its time.
    RunFor(DailyTasks::kBonusPanelSeconds - 1);
    EXPECT_TRUE(banner.activeSelf()) << "the second reward is shown its full time";
    RunFor(1.5f);
    EXPECT_FALSE(banner.activeSelf()) << "and then the banner hides";
}

// The shipped dialogs under a main page, as the game scene lays them out: the page's first reset at start-up
// reaches both controllers while the dialogs are closed, and the menu buttons open them in the player's language.
class ShippedTaskDialogsTest : public DailyTasksTest {
protected:
    void SetUp() override {
        DailyTasksTest::SetUp();
        Assets::SetRoot(QV_TEST_ASSETS);
        GameObject& dialogs = GameObject::Create("Dialogs");
        // The page exists before its boxes do; both are assigned before any frame runs in the
        // test.
        page = &GameObject::Create("MainCamera").AddComponent<PageMainGame>();
        page->missionsBox = &ShippedDialog("MissionsBox", dialogs);
        page->challengeBox = &ShippedDialog("ChallengeBox", dialogs);
    }
    static GameObject& ShippedDialog(const std::string& name, GameObject& dialogs) {
        GameObject* prefab = SceneData::Prefab("dialogs/" + name);
        EXPECT_NE(prefab, nullptr);
        GameObject& holder = Instantiate(*prefab, &dialogs.transform());
        // The holder carries the controller and has to be active for it to fetch and accept a
        // task. What the player sees is its MessageBox child, returned here, which can stay closed
        // meanwhile.
        holder.SetActive(true);
        return holder.transform().Find("MessageBox")->gameObject();
    }
    // Goes one level up from the box, as the controller sits on the holder around it.
    template <typename Dialog>
    const Dialog& ControllerOf(const GameObject* box) const {
        return *box->parentObject()->GetComponent<Dialog>();
    }

    PageMainGame* page = nullptr;
};

TEST_F(ShippedTaskDialogsTest, StartUpFetchesAndAcceptsBothTasksAndTheDialogsShowThemInThePlayersLanguage) {
    Modules::indexLanguage = 1;
    // Guards the font checks further down: if languages 0 and 1 shared this font, they would pass
    // even when the dialogs ignored the language.
    ASSERT_NE(AllLanguages::FontA(), AllLanguages::FontAOf(0));
    // Nothing has been clicked yet, so both tasks can get here through the start-up reset alone.
    // The dialogs are opened after this wait, to show tasks already accepted.
    ASSERT_TRUE(RunUntil([] { return !Modules::dataMissionsUse.empty() && !Modules::dataChallengeUse.empty(); }, 3));
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
    EXPECT_EQ(Modules::dataChallengeUse, kChallenge);
    EXPECT_FALSE(page->missionsBox->activeSelf()) << "nothing opens by itself";

    page->ButtonMissionsClick();
    page->ButtonChallengeClick();
    const auto& missions = ControllerOf<MissionsController>(page->missionsBox);
    const auto& challenge = ControllerOf<ChallengeController>(page->challengeBox);
    EXPECT_TRUE(page->missionsBox->activeSelf());
    EXPECT_EQ(missions.numRequire->text, "x12");
    EXPECT_EQ(missions.numResult->text, "x250");
    EXPECT_EQ(challenge.textValueText->text, "RUN");
    const TaskDialog* const dialogs[] = {&missions, &challenge};
    for (const TaskDialog* dialog : dialogs) {
        EXPECT_TRUE(Offering(*dialog));
        // The tasks were accepted at start-up, so the button reads cancel from the first time the
        // dialog opens. Text and font are both checked, since a translation needs a font that
        // matches its language.
        EXPECT_EQ(dialog->textApplyCancel->text, AllLanguages::Text("menuCancel", 1));
        EXPECT_EQ(dialog->textApplyCancel->font, AllLanguages::FontA());
        EXPECT_EQ(dialog->textNote->font, AllLanguages::FontB());
    }
    EXPECT_EQ(missions.textTitle->text, AllLanguages::Text("menuMissions", 1));
    EXPECT_EQ(challenge.textTitle->text, AllLanguages::Text("menuChallenge", 1));
}

}  // namespace
}  // namespace qv::testing
