/*
 * Passes a button press to the free-reward dialog and, if that dialog was ready, starts a video
 * whose result goes back to it.
 */
#include "frontend/dialogs/RewardedVideoCall.h"

#include "frontend/dialogs/CooldownReward.h"
#include "platform/ads/AdService.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

OperationTable RewardedVideoCall::DeclareOperations() {
    return OperationTable::Of<RewardedVideoCall>({{"ShowRewardedVideo", &RewardedVideoCall::ShowRewardedVideo}});
}

void RewardedVideoCall::ShowRewardedVideo() {
    CooldownReward* dialog = rewardDialog != nullptr ? rewardDialog->GetComponent<CooldownReward>() : nullptr;
    if (dialog == nullptr) {
        Log::Error("rewarded video button '" + gameObject().name + "': rewardDialog carries no free-reward dialog");
        return;
    }
    // Read before the press is passed on, so the video depends on the state the player pressed in,
    // whatever the click handler changes.
    const bool ready = dialog->allowClick;
    dialog->ButtonViewAdsClick();
    if (ready) AdService::Current().ShowRewardedVideo([dialog](bool watched) { dialog->CallReward(watched); });
}

}  // namespace qv
