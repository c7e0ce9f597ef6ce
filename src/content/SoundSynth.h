#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "content/SoundClipCache.h"
#include "content/SynthScore.h"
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
        "audioBackgrond",   "audioRoadBonus",   "audioButton",      "audioTapPlay",    "audioOpenBox",
        "audioSwipeMove",   "audioSwipeUp",     "audioSwipeDown",   "audioUpSkis",     "audioCollider",
        "audioColliderDie", "audioSurprise",    "audioShowMessage", "audioRocket",     "audioCable",
        "audioTrapoline",   "audioBrokenGlass", "audioParReborn",   "audioParColSkis", "audioBonusText",
        "audioEatBonusBox", "audioPoStart",     "audioPoNear",      "audioPoFar",      kCoin,
        kTrainHorn};
    // The two clips that are seamless loops.
    static constexpr std::string_view kMenuMusic = "audioBackgrond";
    static constexpr std::string_view kBonusRoadMusic = "audioRoadBonus";

    // What the named clip is made from; nullopt for a name it does not make.
    static std::optional<SynthScore> Score(std::string_view name);
    // All clips synthesised, in the order of kClipNames.
    static std::vector<AudioClip> BuildAll();
    // The named clip from the cache when it holds this version of it, else synthesised and cached;
    // nullopt for a name it does not make. cache may be nullptr.
    static std::optional<AudioClip> Build(std::string_view name, const SoundClipCache* cache);
    // Lets AudioClips make each clip the first time something asks for it, so a run that plays no sound
    // makes none.
    static void RegisterOnDemand(std::optional<SoundClipCache> cache);
};

}  // namespace qv
