#pragma once

#include <functional>

namespace qv {

// What the game asks of an advertisement provider. Completions are called from a later frame, never from
// inside the Show call.
class AdService {
public:
    using RewardCompletion = std::function<void(bool watched)>;

    virtual ~AdService() = default;

    // Must come first: the other operations refuse, with an error in the log, until it has run.
    virtual void Initialize() = 0;
    // Whether an advertisement can be shown now.
    virtual bool IsReady() const = 0;
    // Shows a full-screen advertisement when one is ready; otherwise nothing happens.
    virtual void ShowInterstitial() = 0;
    // Shows a rewarded advertisement; completion learns whether it was watched to the end (false when none
    // could be shown or the player closed it early).
    virtual void ShowRewardedVideo(RewardCompletion completion) = 0;

    // The service the game uses: the installed one, else the house service of the running engine.
    static AdService& Current();
    // Installs another provider (nullptr goes back to the house service); the caller keeps it alive.
    static void Install(AdService* service);

private:
    static inline AdService* installed_ = nullptr;
};

}  // namespace qv
