/*
 * Exercises the save-me offer: its price, its countdown, and the ways to answer it or let it
 * lapse. Time moves only through Steps, so the countdown is checked to the exact step. Window
 * events are fed straight to Input, which lets the tests leave and return to the game without a
 * real window.
 */
#include "frontend/dialogs/DialogFixture.h"

#include <SDL2/SDL_events.h>

#include "platform/input/Input.h"

namespace qv::testing {
namespace {

using MessageSaveMeTest = DialogFixture;

void WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    Input::HandleEvent(event);
}

TEST_F(MessageSaveMeTest, RevivalCostsDoubleEachTimeAndShortfallOpensTheKeysDialog) {
    // One earlier revival puts the price at 2, which uses up both keys. The next offer costs 4 and
    // cannot be paid.
    Modules::timeSaveMe = 1;
    Modules::totalKey = 2;
    OpenSaveMe();
    EXPECT_EQ(saveMe->textKey->text, "2");
    EXPECT_EQ(saveMe->totalTextKey->text, "2");
    EXPECT_EQ(saveMe->textSaveMe->text, "Save me!");

    saveMe->ButtonSaveMeClick();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
    EXPECT_FALSE(Modules::mesNotEnoughKey->activeSelf());

    // The revival set the status to play; putting it back to over stands for a second crash in the
    // same run.
    Modules::statusGame = StatusGame::over;
    OpenSaveMe();
    EXPECT_EQ(saveMe->textKey->text, "4");
    saveMe->ButtonSaveMeClick();
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // A refused revival takes no keys.
    EXPECT_EQ(Modules::totalKey, 0);
    ASSERT_TRUE(Modules::mesNotEnoughKey->activeSelf());
    EXPECT_EQ(buyKeys->textNeedKeys->text, "NEED KEYS: 4");
    EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
    EXPECT_FALSE(RunEnded());
}

TEST_F(MessageSaveMeTest, CountdownRunsThreeSecondsOfPhysicsStepsThenEndsTheRun) {
    // With 1 the first-run bonus counts as given, so the end of the run goes straight to the
    // result page.
    Modules::bonusFirst = 1;
    OpenSaveMe();
    // 3 s at 0.02 s a step.
    EXPECT_EQ(saveMe->totalTime, 150);
    EXPECT_FLOAT_EQ(saveMe->iconCooldown->fillAmount, 1);

    Steps(75);
    EXPECT_FLOAT_EQ(saveMe->iconCooldown->fillAmount, 0.5f);
    Steps(75);
    EXPECT_FLOAT_EQ(saveMe->iconCooldown->fillAmount, 0);
    EXPECT_TRUE(Modules::mesSaveMeBox->activeSelf()) << "the last step of the 3 s still shows the empty ring";
    EXPECT_FALSE(RunEnded());

    // Step 150 empties the ring and step 151 closes the offer.
    Steps(1);
    EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
    EXPECT_TRUE(RunEnded());

    saveMe->ButtonSaveMeClick();
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "a tap after the countdown is ignored";
}

TEST_F(MessageSaveMeTest, CountdownHoldsWhileTheWindowIsLeftOrMinimised) {
    for (const auto& [leave, back] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                      std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        SCOPED_TRACE(leave == SDL_WINDOWEVENT_FOCUS_LOST ? "focus lost" : "minimised");
        StartOver();
        Modules::bonusFirst = 1;
        OpenSaveMe();
        Steps(75);
        WindowEvent(leave);
        // 600 steps are 12 s, four times the whole countdown, yet the ring must stay at the half
        // it had reached.
        Steps(600);
        EXPECT_FLOAT_EQ(saveMe->iconCooldown->fillAmount, 0.5f);
        EXPECT_TRUE(Modules::mesSaveMeBox->activeSelf());
        EXPECT_FALSE(RunEnded());

        WindowEvent(back);
        // The 75 steps still left of 150, plus the one that closes the dialog.
        Steps(76);
        EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
        EXPECT_TRUE(RunEnded());
    }
}

TEST_F(MessageSaveMeTest, TapOutsideEndsTheRunAtOnceOrGivesTheFirstRunBonus) {
    // 1 means the bonus was given before and the run ends at once; 0 means the bonus box comes
    // first.
    for (const int given : {1, 0}) {
        SCOPED_TRACE(given == 0 ? "first run" : "later run");
        StartOver();
        Modules::bonusFirst = given;
        OpenSaveMe();
        Steps(10);

        saveMe->PanelOutsideClick();

        EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
        EXPECT_FALSE(saveMe->mesShow);
        EXPECT_EQ(RunEnded(), given == 1);
        EXPECT_EQ(Modules::bonusFirstBox->activeSelf(), given == 0);
    }
}

TEST_F(MessageSaveMeTest, AnsweredOfferIgnoresFurtherTaps) {
    Modules::totalKey = 10;
    OpenSaveMe();
    saveMe->ButtonSaveMeClick();
    // No earlier revival in this run, so the price is a single key.
    ASSERT_EQ(Modules::totalKey, 9);
    // The dialog may still be on screen while it closes: neither tap may act again.
    Modules::mesSaveMeBox->SetActive(true);
    saveMe->ButtonSaveMeClick();
    saveMe->PanelOutsideClick();
    EXPECT_EQ(Modules::totalKey, 9);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(RunEnded());
}

}  // namespace
}  // namespace qv::testing
