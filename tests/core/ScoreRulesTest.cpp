/*
 * Checks the score multiplier handled by RunScore and the count-up that EffectUpScore runs on a
 * label. The multiplier is the static Modules::xPointPlayer: it is 1 after a reset, each booster
 * adds one, and the power-up doubles it and later takes its own share back. The fixture supplies
 * the scene objects that show these changes. Time moves only through Engine::Tick, so a test
 * decides how many steps an effect has made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubState.h"
#include "core/EffectUpScore.h"
#include "core/Modules.h"
#include "core/RunScore.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv::testing {
namespace {

class ScoreRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        GameObject& popUp = GameObject::Create("PanelEffectAddPoint");
        GameObject::Create("TextXPoint", &popUp.transform()).AddComponent<Label>();
        popUp.SetActive(false);
        // The pop-ups and the multiplier text are reached through these static pointers, so they
        // must be set before a test starts the power-up.
        Modules::panelEffectAddPoint = &popUp;
        Modules::containEffectAddPoint = &GameObject::Create("ContainEffectAddPoint");
        Modules::textXPointPlay = &GameObject::Create("TextXPoint").AddComponent<Label>();
    }
    void TearDown() override { HubState::Restore(); }

    // The texts of the pop-ups shown so far.
    std::vector<std::string> PopUps() const {
        // Children come oldest first, so back() is the latest pop-up.
        std::vector<std::string> texts;
        for (const auto& popUp : Modules::containEffectAddPoint->children())
            texts.push_back(popUp->transform().Find("TextXPoint")->gameObject().GetComponent<Label>()->text);
        return texts;
    }

    Engine engine;
};

TEST_F(ScoreRulesTest, MultiplierPowerUpDoublesAndGivesBackOnlyItsShare) {
    struct Case {
        const char* what;
        int boosters;
        int expectedDuring;
        std::string expectedPopUp;
    };
    // The pop-up shows what the doubling added, not the new total: two boosters make 1 + 2 = 3,
    // doubled to 6, hence "+3".
    const Case cases[] = {
        {"no booster", 0, 2, "+1"},
        {"two boosters", 2, 6, "+3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Modules::ResetGame();
        for (int i = 0; i < c.boosters; ++i) RunScore::AddScoreBooster();
        EXPECT_EQ(Modules::xPointPlayer, 1 + c.boosters);
        ASSERT_TRUE(RunScore::StartXPointItem());
        EXPECT_EQ(Modules::xPointPlayer, c.expectedDuring);
        EXPECT_EQ(PopUps().back(), c.expectedPopUp);

        const std::size_t popUps = PopUps().size();
        EXPECT_FALSE(RunScore::StartXPointItem()) << "a second pick-up only restarts the countdown";
        EXPECT_EQ(Modules::xPointPlayer, c.expectedDuring);
        EXPECT_EQ(PopUps().size(), popUps);

        RunScore::EndXPointItem();
        EXPECT_EQ(Modules::xPointPlayer, 1 + c.boosters);
        EXPECT_EQ(Modules::textXPointPlay->text, "x" + std::to_string(1 + c.boosters));
        // 20 ticks of 0.02 s make 0.4 s, enough to outlast the pop-ups and leave the container
        // empty for the next case.
        for (int i = 0; i < 20; ++i) engine.Tick(0.02f);
        EXPECT_TRUE(Modules::containEffectAddPoint->children().empty()) << "pop-ups go after 0.3 s";
    }
}

TEST_F(ScoreRulesTest, BoosterFiredDuringThePowerUpOutlastsIt) {
    ASSERT_TRUE(RunScore::StartXPointItem());
    RunScore::AddScoreBooster();
    EXPECT_EQ(Modules::xPointPlayer, 3);
    // The multiplier went from 1 to 2 with the power-up and to 3 with the booster. Ending gives
    // back the 1 that was added at the start, which leaves 2; halving 3 would eat into the
    // booster.
    RunScore::EndXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 2);
}

TEST_F(ScoreRulesTest, CountUpEndsOnTheTargetAfterTwelveSteps) {
    GameObject& object = GameObject::Create("TextScore");
    Label& label = object.AddComponent<Label>();
    label.fontSize = 20;
    label.color = Color::white();
    EffectUpScore& effect = object.AddComponent<EffectUpScore>();
    // Both targets use the same label, so a size or colour not put back by the first run would
    // spoil the second. Zero shows that all twelve steps run even with nothing to count.
    for (const float target : {1234.0f, 0.0f}) {
        SCOPED_TRACE(target);
        effect.StartEffect(target);
        int largest = 0;
        for (int step = 1; step <= 11; ++step) {
            engine.Tick(0.02f);
            largest = std::max(largest, label.fontSize);
            EXPECT_TRUE(effect.mesEffect) << "step " << step;
        }
        // The text swells by 5 from its size of 20 and has to be back at 20 when the count ends.
        EXPECT_EQ(largest, 25);
        engine.Tick(0.02f);
        EXPECT_FALSE(effect.mesEffect);
        EXPECT_EQ(label.text, target == 0 ? "0" : "1234");
        EXPECT_EQ(label.fontSize, 20);
        EXPECT_EQ(label.color, Color::white());
    }
}

TEST_F(ScoreRulesTest, ASecondStartCountsAgainFromZero) {
    GameObject& object = GameObject::Create("TextScore");
    Label& label = object.AddComponent<Label>();
    EffectUpScore& effect = object.AddComponent<EffectUpScore>();
    effect.StartEffect(1000);
    for (int step = 0; step < 4; ++step) engine.Tick(0.02f);
    effect.StartEffect(500);
    engine.Tick(0.02f);
    // The first step shows a tenth of the target, 500 / 10 = 50. A count that carried on from the
    // four earlier steps would show more.
    EXPECT_EQ(label.text, "50");
}

}  // namespace
}  // namespace qv::testing
