/*
 * Tests the house advertisement service: which card shows, when it ends, and how often its
 * completion is called. The fixture shortens the durations, initializes the service and then moves
 * time only through engine ticks, so every countdown is exact to the frame. Completions append to
 * results, which makes a missing, repeated or early report visible. The last tests build their own
 * engine or a bare AdCard, because they need a state the fixture does not offer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/ads/AdHouseService.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/ui/InterfaceSystem.h"

namespace qv {
namespace {

constexpr float kFrame = 0.02f;

class AdServiceTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so engine exists before
    // AdService::Current() is called here.
    AdServiceTest() : ads(static_cast<AdHouseService&>(AdService::Current())) {
        ads.settings.interstitialSeconds = 3;
        ads.settings.rewardedSeconds = 5;
        ads.Initialize();
    }
    void Run(float seconds) {
        // Works out a whole number of frames first, so 1 second is 50 ticks. Rounding matters,
        // because a quotient just below a whole number would lose a frame if simply cut.
        for (int frames = static_cast<int>(std::lround(seconds / kFrame)); frames > 0; --frames) engine.Tick(kFrame);
    }
    AdService::RewardCompletion Record() {
        return [this](bool watched) { results.push_back(watched); };
    }
    bool CardShown() const { return ads.view().root()->activeSelf(); }

    Engine engine;
    AdHouseService& ads;
    std::vector<bool> results;
};

TEST_F(AdServiceTest, RewardedCardPaysOnlyWhenTheCountdownEnds) {
    ads.ShowRewardedVideo(Record());
    EXPECT_TRUE(CardShown());
    EXPECT_FALSE(ads.IsReady());
    std::vector<int> countdown;
    for (int second = 0; second < 5; ++second) {
        // Read before each second runs, so the first value is the full 5 and the last is 1. The
        // fifth second then ends the card and pays.
        countdown.push_back(ads.card().countdown());
        Run(1.0f);
    }
    EXPECT_EQ(countdown, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(ads.IsReady());
}

TEST_F(AdServiceTest, RewardedCardClosedEarlyReportsNotWatched) {
    ads.ShowRewardedVideo(Record());
    // 4.9 seconds are 245 frames, five short of the 250 that would pay.
    Run(4.9f);
    EXPECT_TRUE(results.empty());
    ads.Close();
    EXPECT_EQ(results, std::vector<bool>{false});
    // Runs past the moment the countdown would have ended, to show that closing also stopped it.
    Run(1.0f);
    EXPECT_EQ(results, std::vector<bool>{false});  // reported once
    EXPECT_FALSE(CardShown());
}

TEST_F(AdServiceTest, TheCloseButtonOnScreenClosesTheCard) {
    ads.ShowRewardedVideo(Record());
    Run(1.0f);
    InterfaceSystem& ui = engine.GetOrCreateSystem<InterfaceSystem>();
    ui.PointerDown({100, 100});  // the backdrop takes the press and does nothing
    ui.PointerUp({100, 100});
    EXPECT_TRUE(results.empty());
    // The close button sits at the panel's top-right corner: canvas (420, 650) on a 480 x 800 screen.
    ui.PointerDown({420, 650});
    ui.PointerUp({420, 650});
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdServiceTest, CountdownRunsWhileTheGameIsPaused) {
    // Scaled time stands still at 0, so a card that still finishes after 5 seconds must count
    // unscaled time.
    Time::timeScale = 0;
    ads.ShowRewardedVideo(Record());
    Run(5.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdServiceTest, InterstitialClosesByItself) {
    ads.ShowInterstitial();
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(ads.card().kind(), AdKind::interstitial);
    // Three seconds are 150 frames. The card must still be up after 148 and gone after 150, which
    // leaves a little room for float rounding.
    Run(3.0f - 2 * kFrame);
    EXPECT_TRUE(CardShown());
    Run(2 * kFrame);
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(ads.IsReady());
}

TEST_F(AdServiceTest, CardsAdvertiseTheFeaturesInTurn) {
    // With no duration, each card is gone after one frame and the next can be shown.
    ads.settings.interstitialSeconds = 0;
    std::vector<std::size_t> shown;
    // One round more than there are features, so the last card must wrap back to index 0.
    for (std::size_t i = 0; i < ads.settings.features.size() + 1; ++i) {
        ads.ShowInterstitial();
        shown.push_back(ads.featureIndex());
        Run(kFrame);
    }
    EXPECT_EQ(shown.front(), 0u);
    EXPECT_EQ(shown[1], 1u);
    EXPECT_EQ(shown.back(), 0u);
}

TEST_F(AdServiceTest, ZeroDurationsFinishAtTheNextFrameNeverInsideShow) {
    ads.settings.rewardedSeconds = 0;
    ads.ShowRewardedVideo(Record());
    // The completion must not run inside ShowRewardedVideo, so a caller can finish its own setup
    // before it is told the result.
    EXPECT_TRUE(results.empty());
    Run(kFrame);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdServiceTest, RefusedRequestsReportNotWatchedAtTheNextFrame) {
    ads.ShowRewardedVideo(Record());
    // The refused request is answered with false on the next frame, while the first card keeps
    // running and reports true at its end. That is why false comes before true in results.
    ads.ShowRewardedVideo(Record());  // one card at a time
    ads.ShowInterstitial();           // ignored while busy
    EXPECT_EQ(ads.card().kind(), AdKind::rewarded);
    EXPECT_TRUE(results.empty());
    Run(kFrame);
    EXPECT_EQ(results, std::vector<bool>{false});
    Run(5.0f);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

// Uses no fixture, because AdServiceTest's constructor already calls Initialize.
TEST(AdServiceUninitialisedTest, ShowingBeforeInitializeIsAnErrorAndNothingIsShown) {
    Engine engine;
    AdService& ads = AdService::Current();
    EXPECT_FALSE(ads.IsReady());
    LogCapture log;
    // An optional tells a completion that reported false from one that was never called.
    std::optional<bool> watched;
    ads.ShowRewardedVideo([&](bool result) { watched = result; });
    ads.ShowInterstitial();
    engine.Tick(kFrame);
    EXPECT_EQ(watched, std::optional<bool>(false));
    EXPECT_FALSE(static_cast<AdHouseService&>(ads).card().visible());
    EXPECT_TRUE(log.Contains("error: advertisement service: ShowRewardedVideo called before Initialize")) << log.Text();
    EXPECT_TRUE(log.Contains("error: advertisement service: ShowInterstitial called before Initialize"));
}

TEST(AdServiceUninitialisedTest, AnInitialisedServiceShowsWithoutError) {
    Engine engine;
    AdService& ads = AdService::Current();
    ads.Initialize();
    LogCapture log;
    ads.ShowInterstitial();
    EXPECT_FALSE(log.Contains("before Initialize")) << log.Text();
}

TEST(AdCardTest, ACompletionMayOpenTheNextCard) {
    AdCard card;
    int opened = 0;
    // The completion opens a new card while the first is still inside Advance. If the card hid
    // itself after calling the completion, the new one would vanish. The countdown of 2 shows that
    // it also starts with its full time.
    card.Open(AdKind::rewarded, 1, [&](bool) {
        ++opened;
        card.Open(AdKind::interstitial, 2);
    });
    card.Advance(1.0f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(card.visible());
    EXPECT_EQ(card.kind(), AdKind::interstitial);
    EXPECT_EQ(card.countdown(), 2);
}

}  // namespace
}  // namespace qv
