#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The runner's answers to the hub, the item bar and the hero's own movement: the power-ups' ends, items
// fired from the bar, the steps of the bonus road and of the balloon ride.
class HeroPowerUps final : public PowerUps, public HeroItems, public BonusRoad, public Balloon {
public:
    void RemoveJumperItem(HeroController& hero, bool playEffects) override;
    void RemoveRocketItem(HeroController& hero, bool playEffects) override;
    void RemoveCableItem(HeroController& hero, bool playEffects) override;

    void RunFunctionItem(TypeItems item, float pointX, bool fired) override;
    void EndPanelItem(TypeItems item) override;

    void RunBonusRoadTop(HeroController& hero) override;
    void SetDownBonusRoad(HeroController& hero, int typeAni) override;

    void RunFlyBalloon(HeroController& hero) override;
    void FlyBalloon(HeroController& hero) override;
};

}  // namespace qv
