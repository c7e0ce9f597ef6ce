/*
 * Ties the card's timing to its widgets and decides whether a request may show one. An accepted
 * request opens the card, and BeginFrame advances it and refreshes the view until it runs out or
 * the player closes it. A refused rewarded request waits in refused_ for the next frame.
 */
#include "platform/ads/AdHouseService.h"

#include "platform/device/Log.h"
#include "platform/loop/Time.h"

namespace qv {

void AdHouseService::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    // The close button calls back into this object, so the service has to outlive the widgets'
    // use.
    view_.Build([this] { Close(); });
}

bool AdHouseService::Initialized(const char* operation) const {
    if (!initialized_) Log::Error(std::string("advertisement service: ") + operation + " called before Initialize");
    return initialized_;
}

void AdHouseService::ShowInterstitial() {
    if (!Initialized("ShowInterstitial")) return;
    if (!IsReady()) {
        Log::Debug("interstitial skipped: no advertisement is ready");
        return;
    }
    Open(AdKind::interstitial, settings.interstitialSeconds, nullptr);
}

void AdHouseService::ShowRewardedVideo(RewardCompletion completion) {
    if (!Initialized("ShowRewardedVideo") || !IsReady()) {
        Log::Debug("rewarded advertisement refused: none is ready");
        // Queued, not called here, so the caller's completion does not run inside its own Show
        // call.
        if (completion) refused_.push_back(std::move(completion));
        return;
    }
    Open(AdKind::rewarded, settings.rewardedSeconds, std::move(completion));
}

void AdHouseService::Open(AdKind kind, float seconds, RewardCompletion completion) {
    card_.Open(kind, seconds, std::move(completion));
    if (!settings.features.empty()) {
        // Features take turns: with five of them the sixth card has shownCount_ 5, and 5 % 5 is 0,
        // the first again. The check above also prevents a division by zero.
        featureIndex_ = shownCount_ % settings.features.size();
        view_.Show(settings.features[featureIndex_]);
    }
    ++shownCount_;
    view_.Refresh(card_, settings);
}

void AdHouseService::Close() {
    card_.Close();
    view_.Refresh(card_, settings);
}

void AdHouseService::BeginFrame() {
    // Swapped out first: a completion may ask for another advertisement.
    std::vector<RewardCompletion> refused;
    refused.swap(refused_);
    for (const RewardCompletion& completion : refused) completion(false);
    card_.Advance(Time::unscaledDeltaTime);
    // Comes after Advance, so a card that has just run out is hidden in the same frame.
    view_.Refresh(card_, settings);
}

}  // namespace qv
