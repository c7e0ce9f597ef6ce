/*
 * Checks the not-enough-keys dialog and the first-run bonus by calling their button handlers
 * directly and reading the hub afterwards. A crashed run can go one of three ways: it is revived,
 * it ends on the result page, or it first shows the bonus box, which ends the run once closed.
 */
#include "frontend/dialogs/DialogFixture.h"

namespace qv::testing {
namespace {

using DialogsTest = DialogFixture;

TEST_F(DialogsTest, NotEnoughKeysShowsTheCostAndTheBalance) {
    // The price doubles with each revival, so a count of 2 asks for 4 keys, one more than the 3
    // held.
    Modules::timeSaveMe = 2;
    Modules::totalKey = 3;
    Modules::mesNotEnoughKey->SetActive(true);
    buyKeys->StartShowMessage();
    EXPECT_EQ(buyKeys->textNeedKeys->text, "NEED KEYS: 4");
    EXPECT_EQ(buyKeys->textTotalKeySave->text, "3");
}

TEST_F(DialogsTest, NotEnoughKeysRetriesOrEndsTheRun) {
    struct Case {
        const char* what;
        bool apply;
        int keys;
        int bonusFirst;
        bool revived;
        bool bonusShown;
    };
    const Case cases[] = {
        {"retry with the keys now there revives", true, 1, 1, true, false},
        {"retry failing again ends the run", true, 0, 1, false, false},
        {"retry failing on the first run gives the bonus", true, 0, 0, false, true},
        {"cancel ends the run", false, 5, 1, false, false},
        {"cancel on the first run gives the bonus", false, 5, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        // Set after StartOver, which resets the hub and would wipe them.
        Modules::totalKey = c.keys;
        Modules::bonusFirst = c.bonusFirst;
        Modules::mesNotEnoughKey->SetActive(true);

        if (c.apply) buyKeys->ButtonApply();
        else buyKeys->ButtonCancel();

        EXPECT_FALSE(Modules::mesNotEnoughKey->activeSelf());
        EXPECT_EQ(Modules::statusGame == StatusGame::play, c.revived);
        EXPECT_EQ(Modules::bonusFirstBox->activeSelf(), c.bonusShown);
        // The result page is due exactly when neither of the other two outcomes happened.
        EXPECT_EQ(RunEnded(), !c.revived && !c.bonusShown);
        // The bonus pays 5000 as its box appears, while the run's 40 coins stay unbanked until it
        // closes. A revived run banks nothing yet, and an ended one banks the 40.
        EXPECT_EQ(Modules::totalCoin, c.bonusShown ? 5000 : (c.revived ? 0 : 40));
    }
}

TEST_F(DialogsTest, FirstRunBonusFillsItsTextsAndEndsTheRunWhenClosed) {
    Modules::ShowBonusFirst();
    ASSERT_TRUE(Modules::bonusFirstBox->activeSelf());
    EXPECT_EQ(bonusFirst->textButtonBonusFirst->text, "OKAY");
    EXPECT_FALSE(RunEnded());

    bonusFirst->ButtonCloseBox();

    EXPECT_FALSE(Modules::bonusFirstBox->activeSelf());
    EXPECT_TRUE(RunEnded());
    // The 5000 of the bonus plus the 40 coins banked on closing.
    EXPECT_EQ(Modules::totalCoin, 5040);
}

}  // namespace
}  // namespace qv::testing
