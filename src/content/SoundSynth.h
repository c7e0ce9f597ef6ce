#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace qv {

// Every sound of the game, synthesised at start-up: the hub's 24 clips (named after the hub fields that
// hold them, two of them the music loops), the coin pick-up and the train horn. The output is the same on
// every run.
class SoundSynth {
public:
    static constexpr std::string_view kCoin = "Coin";
    static constexpr std::string_view kTrainHorn = "TrainHorn";
    static constexpr std::array<std::string_view, 26> kClipNames{
        "audioBackgrond", "audioRoadBonus", "audioButton",     "audioTapPlay",    "audioOpenBox",
        "audioSwipeMove", "audioSwipeUp",   "audioSwipeDown",  "audioUpSkis",     "audioCollider",
        "audioColliderDie", "audioSurprise", "audioShowMessage", "audioRocket",    "audioCable",
        "audioTrapoline", "audioBrokenGlass", "audioParReborn", "audioParColSkis", "audioBonusText",
        "audioEatBonusBox", "audioPoStart",  "audioPoNear",     "audioPoFar",      kCoin,
        kTrainHorn};
    // The two clips that are seamless loops.
    static constexpr std::string_view kMenuMusic = "audioBackgrond";
    static constexpr std::string_view kBonusRoadMusic = "audioRoadBonus";

    // All clips, in the order of kClipNames.
    static std::vector<AudioClip> BuildAll();
    // Builds every clip into AudioClips; returns the milliseconds it took.
    static double RegisterAll();
};

}  // namespace qv
