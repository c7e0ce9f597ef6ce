#pragma once

#include <string>
#include <vector>

namespace qv {

// A house advertisement: one of the game's own features.
struct AdFeature {
    std::string title;
    std::string text;
};

// The house advertisements' timing and texts. With a duration of zero an advertisement closes (a rewarded
// one as watched) at the next frame.
struct AdSettings {
    float interstitialSeconds = 3;  // an interstitial closes by itself after this
    float rewardedSeconds = 5;      // a rewarded card pays only when this countdown has run out
    std::string closesInText = "Closes in {0}";
    std::string rewardInText = "Reward in {0}";
    std::vector<AdFeature> features{
        {"New runners", "Unlock new characters with coins and keys on the characters page."},
        {"Hoverboards", "A hoverboard saves you from one crash. Double tap to ride!"},
        {"Online race", "Race a player from anywhere in the world, live."},
        {"Mystery box", "Pick up mystery boxes on the track for coins, keys and more."},
        {"Missions", "Finish missions and challenges for big rewards."},
    };
};

}  // namespace qv
