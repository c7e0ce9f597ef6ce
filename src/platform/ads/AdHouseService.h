#pragma once

#include <cstddef>
#include <vector>

#include "platform/ads/AdCard.h"
#include "platform/ads/AdCardView.h"
#include "platform/ads/AdService.h"
#include "platform/ads/AdSettings.h"
#include "platform/loop/EngineSystem.h"

namespace qv {

// Our own advertisements: full-screen cards for the game's own features. An interstitial closes by itself
// after a few seconds; a rewarded card counts down and reports "watched" only when the countdown ends.
// One card at a time; the card advances in unscaled time at the start of every frame. Showing anything
// before Initialize is an error.
class AdHouseService final : public AdService, public EngineSystem {
public:
    AdSettings settings;

    void Initialize() override;
    bool IsReady() const override { return initialized_ && !card_.visible(); }
    void ShowInterstitial() override;
    void ShowRewardedVideo(RewardCompletion completion) override;

    // The player's close button.
    void Close();

    const AdCard& card() const { return card_; }
    const AdCardView& view() const { return view_; }
    // Index into settings.features of the card shown last.
    std::size_t featureIndex() const { return featureIndex_; }

    void BeginFrame() override;

private:
    // Logs an error when operation is called before Initialize, which would otherwise only look like an
    // advertisement that is never ready.
    bool Initialized(const char* operation) const;
    void Open(AdKind kind, float seconds, RewardCompletion completion);

    bool initialized_ = false;
    AdCard card_;
    AdCardView view_;
    std::size_t featureIndex_ = 0;
    std::size_t shownCount_ = 0;
    std::vector<RewardCompletion> refused_;  // told "not watched" at the next frame
};

}  // namespace qv
