#pragma once

#include <string_view>

#include "core/ServiceInterfaces.h"

namespace qv {

class GameObject;

// The bursts around the hero: the revival's and the hoverboard's absorbed crash. They are objects of the
// game scene, which outlives each spawned hero, so each burst is moved to the hero as it plays.
class HeroBursts final : public RevivalEffects {
public:
    void PlayRebornEffect() override;

    // Plays `burst` (the hub field named `reference`) where the hero stands; an unset field says so once.
    static void PlayAtHero(GameObject* burst, std::string_view reference);
};

}  // namespace qv
