/*
 * Exercises the hub, a set of static fields and functions, through revival, game over,
 * interstitials, the first-run bonus and reset. Because that state outlives a test, the fixture
 * restores it before and after each one, then plugs in a save log and hidden pages whose
 * behaviours write to a shared journal. The tests set hub fields, call one operation and read back
 * the fields, the journal and the save counts. The last part scrambles the hub's value fields and
 * compares dumps to show exactly which ones a reset or a revival puts back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "HubState.h"
#include "core/Balances.h"
#include "core/Modules.h"
#include "core/NullServices.h"
#include "platform/ads/AdService.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/StateDump.h"
#include "support/Recorder.h"
#include "support/SavedValuesLog.h"

namespace qv::testing {
namespace {

// A page behaviour that notes "<page>.CallStart" when the hub opens its page.
class PageStarter final : public Behaviour {
    QV_COMPONENT(PageStarter)

public:
    std::string page;
    const OperationTable& Operations() const override {
        // Binds the text "CallStart" to the method, so a caller can start the page by operation
        // name without knowing this type.
        static const OperationTable table = OperationTable::Of<PageStarter>({{"CallStart", &PageStarter::CallStart}});
        return table;
    }
    void CallStart() { Journal().push_back(page + ".CallStart"); }
};

class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        Journal().clear();
        // Has to come after Restore, which installs fresh test services and would replace this
        // pointer.
        Services().savedValues = &saves;
        Modules::containMainGame = &GameObject::Create("MainGame");
        Modules::containHighScore = &Page("HighScore");
        Modules::containOpenBox = &Page("OpenBox");
        Modules::containAchievement = &Page("Achievement");
    }
    // Runs while engine and saves still exist, so the hub lets go of its references before the
    // objects behind them are destroyed.
    void TearDown() override { HubState::Restore(); }

    // A hidden page root whose "MainCamera" child carries the page behaviour.
    GameObject& Page(const char* name) {
        GameObject& root = GameObject::Create(name);
        GameObject& camera = GameObject::Create("MainCamera", &root.transform());
        camera.AddComponent<PageStarter>().page = name;
        root.SetActive(false);
        return root;
    }

    Engine engine;
    SavedValuesLog saves;
};

TEST_F(ModulesTest, RevivalCostDoublesAndResetsWithTheRun) {
    Modules::totalKey = 100;
    // The cost is 2 to the power of timeSaveMe, which goes up by one with each revival. The four
    // rounds take 1 + 2 + 4 + 8 = 15 of the 100 keys.
    const int expectedCosts[] = {1, 2, 4, 8};
    for (const int cost : expectedCosts) {
        const int before = Modules::totalKey;
        // A successful revival leaves the status at play, so each round has to put the game back
        // to over first.
        Modules::statusGame = StatusGame::over;
        ASSERT_TRUE(Modules::HandleReborn());
        EXPECT_EQ(before - Modules::totalKey, cost);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::distanceEnemy, 2);
    }
    EXPECT_EQ(saves.Count(SavedValue::key), 4);
    // The reset sets timeSaveMe back, so the next revival costs 1 again and not 16.
    Modules::ResetGame();
    const int before = Modules::totalKey;
    ASSERT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(before - Modules::totalKey, 1);
}

TEST_F(ModulesTest, RevivalWithExactKeysLeavesNoneAndWithTooFewChangesNothing) {
    // Two earlier revivals make this one cost 4, exactly the keys held. It raises timeSaveMe to 3,
    // so the second attempt would cost 8 with 0 keys left.
    Modules::timeSaveMe = 2;
    Modules::totalKey = 4;
    Modules::statusGame = StatusGame::over;
    EXPECT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 0);
    Modules::statusGame = StatusGame::over;
    // A successful revival clears this flag. Finding it still set afterwards shows that the
    // refused one stopped before touching the run.
    Modules::useMagnet = true;
    EXPECT_FALSE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::timeSaveMe, 3);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_TRUE(Modules::useMagnet);
    // Only the paid revival saves the keys; the refused one writes nothing.
    EXPECT_EQ(saves.Count(SavedValue::key), 1);
}

struct GameOverCase {
    const char* name;
    float score;
    int mysteryBoxes;
    const char* page;
};

TEST_F(ModulesTest, GameOverBanksTheRunAndOpensOnePage) {
    // The best score before each case is 100, and only a higher one opens the high score page: 150
    // does, 100 does not. Without a new best, a mystery box leads to the box page, and with
    // neither the achievement page opens.
    const GameOverCase cases[] = {
        {"a new best", 150, 0, "HighScore"},
        {"a new best wins over mystery boxes", 150, 2, "HighScore"},
        {"an equal score is no new best", 100, 1, "OpenBox"},
        {"neither", 99, 0, "Achievement"},
    };
    for (const GameOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        Modules::totalScore = 100;
        Modules::totalCoin = 10;
        Modules::coinPlayer = 5;
        Modules::scorePlayer = c.score;
        Modules::totalMysteryBox = c.mysteryBoxes;
        // Pages opened by the case before are hidden again, so each case starts from the same
        // scene.
        for (GameObject* page : {Modules::containHighScore, Modules::containOpenBox, Modules::containAchievement}) {
            page->SetActive(false);
        }
        Modules::containMainGame->SetActive(true);
        Modules::HandleGameOver();
        EXPECT_EQ(Modules::totalCoin, 15);
        EXPECT_TRUE(Modules::showScorePlay);
        EXPECT_FLOAT_EQ(Modules::totalScore, std::max(100.0f, c.score));
        EXPECT_FALSE(Modules::containMainGame->activeSelf());
        // Comparing the whole journal, not just looking for the entry, also shows that neither of
        // the other pages was started.
        EXPECT_EQ(Journal(), std::vector<std::string>{std::string(c.page) + ".CallStart"});
    }
}

TEST_F(ModulesTest, BankingAFullBalanceHoldsItAtTheCap) {
    // This balance already lies above the cap, so banking 5 coins must neither raise it, which
    // would overflow, nor pull it down to the cap.
    Modules::totalCoin = std::numeric_limits<int>::max() - 3;
    Modules::coinPlayer = 5;
    Modules::HandleGameOver();
    EXPECT_EQ(Modules::totalCoin, std::numeric_limits<int>::max() - 3);
    Modules::totalCoin = Balances::kMaxBalance - 2;
    // The run's 5 coins are still in coinPlayer after the first game over, so this one would reach
    // the cap plus 3 and is held at the cap.
    Modules::HandleGameOver();
    EXPECT_EQ(Modules::totalCoin, Balances::kMaxBalance);
    Modules::ShowBonusFirst();
    EXPECT_EQ(Modules::totalCoin, Balances::kMaxBalance);
    // Two game overs and one bonus each save the coins once, even where the balance did not
    // change.
    EXPECT_EQ(saves.Count(SavedValue::coin), 3);
}

// Counts the interstitials the hub asks for.
class CountingAds final : public AdService {
public:
    int interstitials = 0;
    void Initialize() override {}
    bool IsReady() const override { return true; }
    void ShowInterstitial() override { ++interstitials; }
    void ShowRewardedVideo(RewardCompletion completion) override { completion(false); }
};

TEST_F(ModulesTest, InterstitialOnEveryNthCountedCall) {
    // Each list holds the running total after each call. With 3 the ads come on calls 3 and 6,
    // giving 0, 0, 1, 1, 1, 2; with 1 each call shows one.
    const struct {
        int every;
        std::vector<int> shownAfterEachCall;
    } cases[] = {{2, {0, 1, 1, 2, 2, 3}}, {1, {1, 2, 3}}, {3, {0, 0, 1, 1, 1, 2}}};
    CountingAds ads;
    AdService::Install(&ads);
    for (const auto& c : cases) {
        Modules::timeShowInterstitial = c.every;
        // The call counter is a static hub field, so a count left over from the case before would
        // shift the first ad.
        Modules::runTimeShowInterstitial = 0;
        ads.interstitials = 0;
        std::vector<int> shown;
        for (std::size_t call = 0; call < c.shownAfterEachCall.size(); ++call) {
            Modules::CheckShowAds();
            shown.push_back(ads.interstitials);
        }
        EXPECT_EQ(shown, c.shownAfterEachCall) << c.every;
    }
    // The service is a local object, so its pointer is withdrawn before it goes out of scope.
    AdService::Install(nullptr);
}

TEST_F(ModulesTest, SecondsBecomeWholePhysicsSteps) {
    const struct {
        int seconds;
        int steps;
    } cases[] = {{0, 0}, {1, 50}, {3, 150}, {5, 250}};
    // One second is 50 steps of 0.02 s, so 3 seconds give 150.
    for (const auto& c : cases) EXPECT_EQ(Modules::SecondsToTimePerFrame(c.seconds), c.steps) << c.seconds;
}

TEST_F(ModulesTest, FirstRunBonusIsGivenOnce) {
    Modules::ShowBonusFirst();
    Modules::ShowBonusFirst();
    // Two calls leave the result of one: 10000 coins and not 20000, and each ski listed once.
    EXPECT_EQ(Modules::totalCoin, 10000);
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002"}));
    EXPECT_EQ(Modules::bonusFirst, 1);
}

TEST_F(ModulesTest, FirstRunBonusBoxOpensWithItsAnimation) {
    Assets::SetRoot(QV_TEST_ASSETS);
    GameObject& box = GameObject::Create("BonusFirstBox");
    // Starts hidden, so that finding it active later shows the bonus opened it.
    box.SetActive(false);
    box.AddComponent<Animator>().controller = "Dialog";
    Modules::bonusFirstBox = &box;
    Modules::ShowBonusFirst();
    // One tick gives the animator a step in which to reach the state checked below.
    engine.Tick(0.02f);
    EXPECT_TRUE(box.activeSelf());
    EXPECT_TRUE(box.GetComponent<Animator>()->IsInState("Open"));
}

TEST_F(ModulesTest, ResetGameClearsTheRunAndItsButtons) {
    Modules::statusGame = StatusGame::over;
    Modules::speedGame = 1.3f;
    Modules::scorePlayer = 500;
    Modules::useRocket = true;
    Modules::allowUseHoverbike = false;
    GameObject& buttons = GameObject::Create("Buttons");
    GameObject::Create("HeadStart", &buttons.transform());
    buttons.SetActive(false);  // left in a balloon ride
    Modules::containButtonBuy = &buttons;
    Modules::ResetGame();
    // The tick gives a pending destruction time to finish before the children are counted.
    engine.Tick(0.02f);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_EQ(Modules::scorePlayer, 0);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_TRUE(buttons.children().empty());
    EXPECT_TRUE(buttons.activeSelf());
}

// Moves every value field of the hub away from what it holds; references stay unset.
class HubScrambler final : public FieldVisitor {
public:
    void Visit(const FieldSlot& slot) override {
        switch (slot.kind) {
            case FieldKind::boolean:
                slot.As<bool>() = !slot.As<bool>();
                return;
            case FieldKind::integer:
                // Goes through the slot's own functions and not through As<int>, so nothing is
                // assumed here about the integer type behind the field.
                slot.ops->setInteger(slot.address, slot.ops->getInteger(slot.address) + 3);
                return;
            case FieldKind::number:
                slot.As<float>() += 3;
                return;
            case FieldKind::text:
                slot.As<std::string>() += "~";
                return;
            case FieldKind::vector2:
                slot.As<Vector2>() = slot.As<Vector2>() + Vector2{3, 3};
                return;
            case FieldKind::color:
                slot.As<Color>().g += 0.5f;
                return;
            case FieldKind::list:
                // One more element is enough to make the list differ from its initial value.
                slot.ops->resize(slot.address, slot.ops->size(slot.address) + 1);
                return;
            // Kinds not handled above keep their value, and ExpectRestored skips such fields
            // because their scrambled and initial values are equal.
            default:
                return;
        }
    }
};

nlohmann::json HubDump() { return StateDump::Fields(Modules::VisitFields); }

nlohmann::json ScrambledHub() {
    HubScrambler scrambler;
    Modules::VisitFields(scrambler);
    return HubDump();
}

// Each field is back at its initial value when restored names it, else still holds the scrambled value;
// set names the fields the operation gives values of its own.
void ExpectRestored(const nlohmann::json& initial, const nlohmann::json& scrambled,
                    const std::set<std::string>& restored, const std::set<std::string>& set) {
    const nlohmann::json now = HubDump();
    ASSERT_EQ(now.size(), initial.size());
    for (const auto& [name, value] : now.items()) {
        // A field the scrambler left unchanged cannot tell restored from kept, and one named in
        // set gets a value of its own that the caller checks.
        if (set.contains(name) || scrambled[name] == initial[name]) continue;
        // Both directions are checked. A field that an operation newly restores fails as "was
        // restored" until its name joins the expected set, and a listed one that it stops
        // restoring fails as "was not restored".
        if (restored.contains(name)) EXPECT_EQ(value, initial[name]) << name << " was not restored";
        else EXPECT_EQ(value, scrambled[name]) << name << " was restored";
    }
}

// The fields a revival puts back. A new run restores these as well, so the test below copies this
// set and adds to it; a name added here is expected of both operations.
const std::set<std::string> kRevivalRestores{"speedAddMoreUse", "useSkis",           "usePower",     "useMagnet",
                                             "useRocket",       "useJumper",         "useXPoint",    "useCable",
                                             "useBonus",        "runGameOverEffect", "getPointFirst"};

TEST_F(ModulesTest, ResetGameAndRevivalRestoreExactlyTheirFields) {
    // The fixture has already set page references and gameGuide, so the hub is restored once more
    // to make the dump hold true initial values.
    Modules::RestoreAll();
    const nlohmann::json initial = HubDump();

    std::set<std::string> newRun = kRevivalRestores;
    newRun.insert({"statusGame", "startBonusRoad", "speedGame", "coinPlayer", "scorePlayer", "xPointPlayer",
                   "numberXpoint", "timeSaveMe", "totalMysteryBox", "allowUseHoverbike", "distanceEnemy", "pitchCoin",
                   "oldTime", "showScorePlay", "startViewOnline"});
    nlohmann::json scrambled = ScrambledHub();
    Modules::ResetGame();
    ExpectRestored(initial, scrambled, newRun, {});

    Modules::RestoreAll();
    scrambled = ScrambledHub();
    Modules::RebornGame();
    // The three fields in the last set are neither restored nor kept: a revival writes play, 2 and
    // one more than the scrambled count, as the next lines check.
    ExpectRestored(initial, scrambled, kRevivalRestores, {"statusGame", "distanceEnemy", "timeSaveMe"});
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(Modules::timeSaveMe, scrambled["timeSaveMe"].get<int>() + 1);

    Modules::RestoreAll();
    scrambled = ScrambledHub();
    // Set after the scrambling, which appends "~" to each text field and would spoil the value.
    // Without a pending tutorial stepGuide is not expected to be restored, as it is not in newRun.
    Modules::gameGuide = "YES";
    Modules::ResetGame();
    EXPECT_EQ(Modules::stepGuide, 0) << "a pending tutorial starts again from its first step";
}

TEST_F(ModulesTest, HoverbikePermissionTouchesButtonsOnlyWhenItChanges) {
    GameObject& buttons = GameObject::Create("Buttons");
    GameObject& button = GameObject::Create("HeadStart", &buttons.transform());
    GameObject& lock = GameObject::Create("IconLock", &button.transform());
    GameObject& chain = GameObject::Create("Chain", &lock.transform());
    Modules::containButtonBuy = &buttons;
    struct HeadStartButtons final : NoItemButtons {
        int asked = 0;
        // Counts each question before answering yes, so asked tells how often the buttons were
        // looked at.
        bool IsHeadStartButton(const GameObject&) override { return ++asked, true; }
    } buttonsService;
    Services().itemButtons = &buttonsService;
    // The permission is already given after a restore, so this call changes nothing and must not
    // ask about any button.
    Modules::SetAllowHoverbike(true);
    EXPECT_EQ(buttonsService.asked, 0);
    Modules::SetAllowHoverbike(false);
    EXPECT_TRUE(chain.activeSelf());
    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(chain.activeSelf());
    // Two real changes with one button make two questions; the first call added none.
    EXPECT_EQ(buttonsService.asked, 2);
}

}  // namespace
}  // namespace qv::testing
