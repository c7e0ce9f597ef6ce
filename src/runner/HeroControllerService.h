#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The hero service of a main character that carries a HeroController; another object has no ground
// (0) and no state to set.
class HeroControllerService final : public HeroService {
public:
    float GroundNear(GameObject& hero) override;
    void SetStatusHero(GameObject& hero, StatusHero status) override;
};

}  // namespace qv
