/*
 * Checks what follows once a race has a winner, and how the opponent's live picture travels during
 * it. Results go through the banner: StartView records the win or loss at once, and when the
 * banner's time is up the result message fills the texts and pays milestone coins. The dialog's
 * button then banks the run and returns to the menu. The live view tests call Serialize by hand on
 * a writer or a reader, with the fake link's queues standing between them. The race flag in
 * Modules gates the sending of frames.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "multiplayer/WinMilestones.h"
#include "platform/image/ImageCodec.h"

namespace qv::testing {
namespace {

TEST(WinMilestones, EachMilestonePaysWithTheOnesNotYetPaid) {
    // bonusWin is the number of milestones already paid, out of those at 3, 10 and 30 wins, worth
    // 1000, 5000 and 10000 coins. Skipped ones are added up: 10 wins with none paid gives 1000 +
    // 5000 = 6000, and 30 wins with one paid gives 5000 + 10000 = 15000. The payment names the
    // highest milestone reached, so 9 wins with none paid still reports 3.
    struct Case {
        int totalWin, bonusWin;
        std::optional<WinMilestones::Payment> paid;
    } const cases[] = {
        {2, 0, std::nullopt},      {3, 0, {{1000, 1, 3}}},    {9, 0, {{1000, 1, 3}}}, {4, 1, std::nullopt},
        {10, 0, {{6000, 2, 10}}},  {10, 1, {{5000, 2, 10}}},  {29, 2, std::nullopt},  {30, 0, {{16000, 3, 30}}},
        {30, 1, {{15000, 3, 30}}}, {30, 2, {{10000, 3, 30}}}, {100, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.totalWin) + " wins, milestone " + std::to_string(c.bonusWin) + " paid");
        const auto paid = WinMilestones::For(c.totalWin, c.bonusWin);
        // Has to be an ASSERT: past this point both optionals are read, and the early continue
        // looks at just one of them.
        ASSERT_EQ(paid.has_value(), c.paid.has_value());
        if (!paid) continue;
        EXPECT_EQ(paid->coins, c.paid->coins);
        EXPECT_EQ(paid->bonusWinAfter, c.paid->bonusWinAfter);
        EXPECT_EQ(paid->wins, c.paid->wins);
    }
}

class RaceResult : public RaceFixture {
protected:
    // Goes through child 1 because child 0 is the backing. Index 0 is the result, 1 the title and
    // 2 the coins line.
    Label& ResultText(int index) {
        return *Modules::panelTextEffectWinLose->transform()
                    .GetChild(1)
                    ->GetChild(index)
                    ->gameObject()
                    .GetComponent<Label>();
    }
};

// A win counted towards the milestones: the banner records it, the result message pays it.
TEST_F(RaceResult, AWinCountsTowardsTheMilestonesUpToTheHundredth) {
    // The second win reaches no milestone, yet the progress is saved. With 100 wins already
    // counted the total stays at 100 and nothing is saved, although the race itself still counts
    // as won.
    struct Case {
        int totalWinBefore, bonusWinBefore;
        int totalWinAfter, bonusWinAfter, coins;
        std::string title;
        long saves;
    } const cases[] = {
        {1, 0, 2, 0, 0, "", 1},
        {2, 0, 3, 1, 1000, "WIN 3 TIMES", 1},
        {9, 0, 10, 2, 6000, "WIN 10 TIMES", 1},
        {100, 3, 100, 3, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalWinBefore + 1);
        Modules::totalWin = c.totalWinBefore;
        Modules::bonusWin = c.bonusWinBefore;
        Modules::totalCoin = 500;
        Modules::winNow = 0;
        // The log is shared by all cases, so it is emptied to make the save count below belong to
        // this case alone.
        saved.saved.clear();
        Racing(true);
        banner->StartView(true);
        EXPECT_EQ(banner->textMessage->text, "YOU\nWIN");
        EXPECT_EQ(Modules::winNow, 1);
        EXPECT_EQ(Modules::totalWin, c.totalWinAfter);
        EXPECT_EQ(Modules::bonusWin, c.bonusWinAfter);
        EXPECT_EQ(saved.Count(SavedValue::bonusWinFirst), c.saves);
        EXPECT_EQ(Modules::totalCoin, 500) << "the coins come with the result message";
        // Outlasts the two-second banner, whose end closes the race and opens the result message.
        // Coins are paid in that step: for the third win the balance goes from 500 to 1500.
        Seconds(2.1f);
        EXPECT_FALSE(Modules::startViewOnline);
        EXPECT_TRUE(Modules::resultOnlineBox->activeSelf());
        EXPECT_EQ(ResultText(0).text, "YOU WIN");
        EXPECT_EQ(Modules::totalCoin, 500 + c.coins);
        EXPECT_EQ(ResultText(1).gameObject().activeSelf(), c.coins > 0);
        if (c.coins > 0) {
            EXPECT_EQ(ResultText(1).text, c.title);
            EXPECT_EQ(ResultText(2).text, "+" + std::to_string(c.coins) + " coins");
        }
    }
}

TEST_F(RaceResult, OnlyTheFirstResultOfARaceCounts) {
    Racing(false);
    banner->StartView(false);
    // The second call comes without a ResetView in between, so it must change neither the text nor
    // the counters.
    banner->StartView(true);
    EXPECT_EQ(banner->textMessage->text, "YOU\nLOSE");
    EXPECT_EQ(Modules::loseNow, 1);
    EXPECT_EQ(Modules::winNow, 0);
    Seconds(2.1f);
    EXPECT_EQ(ResultText(0).text, "YOU LOSE");
}

// The crash of this player's hero leaves the room; its reset shows the loss.
TEST_F(RaceResult, TheCrashInARaceLeavesTheRoomAndTheResetShowsTheLoss) {
    Racing(false);
    Services().room->CancelRoom();
    EXPECT_EQ(link.leaves, 1);
    // The test plays the service's part here: it clears the room state and then announces the
    // departure. The loss is counted on that event, not by CancelRoom itself.
    link.inRoom = false;
    link.Notify(RoomLink::Event::Kind::leftRoom);
    Seconds(0.02f);
    EXPECT_EQ(Modules::loseNow, 1);
    EXPECT_EQ(mainPage.pauseEnabled, 1) << "the race disabled the pause button";
}

TEST_F(RaceResult, TheResultDialogBanksTheRunAndShowsTheMenu) {
    Modules::totalCoin = 100;
    // The run's coins are added to the balance, 100 + 40 = 140, while its score replaces the
    // stored one because 80 beats 50.
    Modules::coinPlayer = 40;
    Modules::totalScore = 50;
    Modules::scorePlayer = 80;
    Modules::resultOnlineBox->SetActive(true);
    Modules::resultOnlineBox->GetComponent<MessageResultOnline>()->ButtonOkayClick();
    EXPECT_EQ(Modules::totalCoin, 140);
    EXPECT_EQ(Modules::totalScore, 80);
    EXPECT_EQ(saved.Count(SavedValue::score), 1);
    EXPECT_FALSE(Modules::resultOnlineBox->activeSelf());
    EXPECT_EQ(mainPage.menusShown, 1);
}

class LiveView : public RaceFixture {
protected:
    SendViewEnemyNew& View(bool writing, UiImage* display) {
        GameObject& object = GameObject::Create(writing ? "Writer" : "Reader");
        auto& view = object.AddComponent<SendViewEnemyNew>();
        // The link's written and toRead queues are keyed by this number, which is why the tests
        // use index 5. The fields are set before CallStart so that the view starts in its final
        // role.
        view.objectId = 5;
        view.isWriting = writing;
        view.myImage = display;
        view.CallStart();
        return view;
    }
    static RoomLink::Bytes Frame(std::uint8_t shade) {
        // Three bytes per pixel, 60 * 80 * 3 = 14400 in all, encoded to JPEG because that is the
        // form in which a frame crosses the link.
        Image image{.width = 60,
                    .height = 80,
                    .format = PixelFormat::rgb8,
                    .pixels = std::vector<std::uint8_t>(60 * 80 * 3, shade)};
        return ImageCodec::EncodeJpeg(image).bytes;
    }
};

TEST_F(LiveView, AFrameIsSentAtMostOnceAndOnlyDuringTheRace) {
    SendViewEnemyNew& view = View(true, nullptr);
    // The frame is put in by hand and no engine frames run in this test, so a capture cannot add a
    // second one.
    view.byteImage = Frame(10);
    view.statusSend = true;
    view.Serialize(link);
    EXPECT_TRUE(link.written[5].empty()) << "no race yet";
    Modules::startViewOnline = true;
    // The frame refused before the race is still pending and goes out now. The second call finds
    // nothing left to send, so one entry is written.
    view.Serialize(link);
    view.Serialize(link);
    EXPECT_EQ(link.written[5].size(), 1u);
}

TEST_F(LiveView, TheReaderShowsFramesOnlyWhenItHasAPictureToShowThemOn) {
    Modules::startViewOnline = true;
    SendViewEnemyNew& blind = View(false, nullptr);
    // The view without a display leaves this frame in the queue, and the next reader picks up the
    // very same one.
    link.toRead[5] = {Frame(40)};
    blind.Serialize(link);
    EXPECT_EQ(link.toRead[5].size(), 1u) << "not even read";

    UiImage& display = GameObject::Create("Display").AddComponent<UiImage>();
    SendViewEnemyNew& reader = View(false, &display);
    reader.Serialize(link);
    ASSERT_NE(display.texture(), nullptr);
    EXPECT_EQ(display.texture()->width, 60);
    EXPECT_EQ(display.texture()->height, 80);
    // Bytes that do not decode are dropped without touching the display, so the picture freezes
    // instead of vanishing.
    link.toRead[5] = {RoomLink::BytesOf("garbage")};
    reader.Serialize(link);
    EXPECT_NE(display.texture(), nullptr) << "a broken frame keeps the last picture";
}

TEST_F(LiveView, NoCaptureAboveTheRoundTripLimit) {
    Modules::startViewOnline = true;
    // At 501 ms the writer skips capturing altogether: after 25 frames of a running race there is
    // neither a pending flag nor any image data.
    link.roundTripMs = 501;
    SendViewEnemyNew& view = View(true, nullptr);
    Seconds(0.5f);
    EXPECT_FALSE(view.statusSend);
    EXPECT_TRUE(view.byteImage.empty());
}

}  // namespace
}  // namespace qv::testing
