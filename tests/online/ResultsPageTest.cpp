/*
 * Drives the results page from its prefab through a run's end, a visit from the menu and the
 * loading of its boards. The fixture serves the board replies over loopback, CallStart starts the
 * page, and the engine's ticks then move both the requests and the counting effects forward.
 * Modules carries the run's score and coins into the page, so each test sets those fields before
 * CallStart. Waiting for three country rows is the sign that the boards have begun to arrive.
 */
#include "online/OnlineFixture.h"

#include "core/Balances.h"
#include "core/EffectUpScore.h"
#include "frontend/pages/PageAchievement.h"
#include "frontend/texts/AllLanguages.h"
#include "online/BoardView.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv::testing {
namespace {

// The shipped results page under its page root, with the country board served by the fake service.
class ResultsPageTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        Assets::SetRoot(QV_TEST_ASSETS);
        GameObject* prefab = SceneData::Prefab("pages/PageAchievement");
        // A missing prefab ends SetUp at the next line, and gtest then skips the test body, so no
        // test runs with page still null.
        ASSERT_NE(prefab, nullptr);
        Modules::containAchievement = &GameObject::Create("containAchievement");
        page = Instantiate(*prefab, &Modules::containAchievement->transform()).GetComponent<PageAchievement>();
        page->gameObject().SetActive(true);
        Reply("PostScoreQV.php", "Done");
        // Each line is name;avatar;score. Only Ann has an avatar address, while Bo and Cy carry
        // the word Null, which the tests expect as an empty slot in the avatar list.
        Reply("GetScoreCountryQV.php", "Ann;" + server.Url("/avatar/ann.png") + ";9000\nBo;Null;5000\nCy;Null;4000\n");
        Reply("GetDataMultiplayerQV.php", "null");
    }
    void TearDown() override {
        SceneData::ClearPrefabs();
        OnlineFixture::TearDown();
    }
    // Gives an empty list while the country panel does not exist, so RunUntil can poll it from the
    // first frame. Inactive children are left out, which keeps a hidden template row from being
    // counted.
    std::vector<GameObject*> Rows() const {
        std::vector<GameObject*> rows;
        if (page->panelTopCountry == nullptr) return rows;
        for (const auto& child : page->panelTopCountry->transform().Find("Content")->gameObject().children())
            if (child->activeSelf()) rows.push_back(child.get());
        return rows;
    }
    static std::string Text(GameObject& row, const char* child) {
        return row.transform().Find(child)->gameObject().GetComponent<Label>()->text;
    }
    // Counts exact frames, for checks where one step more or less changes the text. RunFor adds up
    // floats instead, so its frame count can be off by one.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(0.02f);
    }
    UiImage& DoubleCoinImage() const { return *page->doubleCoin->gameObject().GetComponent<UiImage>(); }

    PageAchievement* page = nullptr;
};

TEST_F(ResultsPageTest, TheCountryBoardShowsEveryLineWithOddRowsTintedAndNullAvatarsKept) {
    page->CallStart();
    ASSERT_TRUE(RunUntil([&] { return Rows().size() == 3; }));
    const std::vector<GameObject*> rows = Rows();
    EXPECT_EQ(Text(*rows[0], "Name"), "Ann");
    EXPECT_EQ(Text(*rows[2], "Index"), "3");
    EXPECT_EQ(Text(*rows[1], "Score"), "5000");
    // Indexes count from 0, so of the three rows only the second, index 1, has the list colour.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->GetComponent<UiImage>()->color == Modules::colorListLine, i % 2 == 1) << i;
    EXPECT_FALSE(page->panelLoadingC->activeSelf());
    RunFor(1);
    // The list has three slots for three rows and slot 1 is null, so an avatar's index matches its
    // row even when a player has none.
    EXPECT_EQ(page->listAvatarCountry.size(), 3u);
    EXPECT_EQ(page->listAvatarCountry[1], nullptr);
}

TEST_F(ResultsPageTest, AnEmptyBoardFromTheServiceEndsItsLoadingAndOnlyNoAnswerKeepsIt) {
    struct Case {
        const char* reply;
        bool loading;
    };
    // The word null is an answer that says the board is empty, so loading ends. An empty body
    // counts as no answer, so the loading panel stays.
    for (const Case& served : {Case{"null", false}, Case{"", true}}) {
        SCOPED_TRACE(std::string("multiplayer board reply '") + served.reply + "'");
        Reply("GetDataMultiplayerQV.php", served.reply);
        // Dropping the panel and clearing the pointer makes each pass start without a multiplayer
        // board, so the later null check speaks for this reply alone.
        GameObject::Destroy(page->panelTopMultiplayer);
        page->panelTopMultiplayer = nullptr;
        page->CallStart();
        ASSERT_TRUE(RunUntil([&] { return Rows().size() == 3; }));
        RunFor(1);
        EXPECT_EQ(page->panelLoadingD->activeSelf(), served.loading);
        ASSERT_EQ(page->panelTopMultiplayer != nullptr, !served.loading);
        // With no answer there is no panel to look into, so the remaining checks apply to the
        // empty board only.
        if (served.loading) continue;
        EXPECT_FALSE(page->panelTopMultiplayer->transform().Find("Content/Item")->gameObject().activeSelf())
            << "an empty board shows no placeholder row";
        const GameObject& note = page->panelTopMultiplayer->transform().Find("Empty")->gameObject();
        EXPECT_TRUE(note.activeSelf());
        EXPECT_EQ(note.GetComponent<Label>()->text, AllLanguages::Text("topNoOneYet"));
        EXPECT_FALSE(page->panelTopCountry->transform().Find("Empty")->gameObject().activeSelf())
            << "a board with rows has no note";
    }
}

TEST_F(ResultsPageTest, DoubleCoinsOnAFullBalanceHoldItAtTheCap) {
    Modules::showScorePlay = true;
    Modules::coinPlayer = 60;
    // The balance is 20 below the cap and the reward is 60, so a plain sum would end 40 above it.
    // The total and its label must both stop at kMaxBalance.
    Modules::totalCoin = Balances::kMaxBalance - 20;
    page->CallStart();
    page->CallReward(true);
    EXPECT_EQ(Modules::totalCoin, Balances::kMaxBalance);
    EXPECT_EQ(page->textCoin->text, std::to_string(Balances::kMaxBalance));
}

TEST_F(ResultsPageTest, AfterARunTheScoreAndCoinsCountUpAndTheDoubleCoinsPayOnce) {
    Modules::showScorePlay = true;
    Modules::scorePlayer = 1234.4f;
    Modules::coinPlayer = 60;
    Modules::totalCoin = 500;
    page->CallStart();
    EXPECT_TRUE(page->doubleCoin->interactable);
    const Label& score = *page->textHighScore->myText;
    // After one step the label shows 123, a tenth of 1234.4 with the fraction cut. Twelve steps in
    // all bring it to 1234, and mesEffect is then false.
    Steps(1);
    EXPECT_EQ(score.text, "123");
    Steps(11);
    EXPECT_EQ(score.text, "1234");
    EXPECT_EQ(page->textHighCoin->myText->text, "60");
    EXPECT_FALSE(page->textHighScore->mesEffect);

    const Color first = DoubleCoinImage().color;
    // A little over half a second is enough for the offer's image to change colour, which shows
    // that it blinks while the reward is open.
    RunFor(0.52f);
    EXPECT_NE(DoubleCoinImage().color, first);

    // Only the first of the two calls pays: 500 + 60 gives 560, where a second payment would give
    // 620.
    page->CallReward(true);
    page->CallReward(false);
    EXPECT_EQ(Modules::totalCoin, 560);
    EXPECT_EQ(page->textCoin->text, "560");
    EXPECT_FALSE(page->doubleCoin->interactable);
    Steps(12);
    // The run's coin label counts on from 60 to 120, twice the run's coins, while the balance
    // above grew by 60.
    EXPECT_EQ(page->textHighCoin->myText->text, "120");
    const Color settled = DoubleCoinImage().color;
    // Two equal samples 1.2 seconds apart, both colorBlinkCoinA, show that the blinking has
    // stopped on its first colour and not merely been caught there.
    RunFor(1.2f);
    EXPECT_EQ(DoubleCoinImage().color, settled);
    EXPECT_EQ(settled, page->colorBlinkCoinA);
}

TEST_F(ResultsPageTest, FromTheMenuThePageShowsTheTotalsAndNoOffer) {
    Modules::totalScore = 777;
    Modules::totalCoin = 42;
    // showScorePlay is not set here, so the labels take the saved totals and the double-coin offer
    // stays off, with its image plain white.
    page->CallStart();
    Steps(12);
    EXPECT_EQ(page->textHighScore->myText->text, "777");
    EXPECT_EQ(page->textHighCoin->myText->text, "42");
    EXPECT_FALSE(page->doubleCoin->interactable);
    EXPECT_EQ(DoubleCoinImage().color, Color::white());
}

}  // namespace
}  // namespace qv::testing
