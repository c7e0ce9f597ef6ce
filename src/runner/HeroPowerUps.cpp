/*
 * Passes requests for power-ups, the bonus road and the balloon on to HeroController, without
 * adding state of its own. Calls that bring a hero are forwarded to that hero directly. Those that
 * name only an item look up HeroController::Main() and do nothing when there is none.
 */
#include "runner/HeroPowerUps.h"

#include "core/Modules.h"
#include "runner/HeroController.h"

namespace qv {

void HeroPowerUps::RemoveJumperItem(HeroController& hero, bool playEffects) { hero.RemoveJumperItem(playEffects); }

void HeroPowerUps::RemoveRocketItem(HeroController& hero, bool playEffects) { hero.RemoveRocketItem(playEffects); }

void HeroPowerUps::RemoveCableItem(HeroController& hero, bool playEffects) { hero.RemoveCableItem(playEffects); }

void HeroPowerUps::RunBonusRoadTop(HeroController& hero) { hero.RunBonusRoadTop(); }

void HeroPowerUps::SetDownBonusRoad(HeroController& hero, int typeAni) { hero.SetDownBonusRoad(typeAni); }

void HeroPowerUps::RunFlyBalloon(HeroController& hero) { hero.RunFlyBalloon(); }

void HeroPowerUps::FlyBalloon(HeroController& hero) { hero.FlyBalloon(); }

void HeroPowerUps::RunFunctionItem(TypeItems item, float pointX, bool fired) {
    if (HeroController* hero = HeroController::Main()) hero->RunFunctionItem(item, pointX, fired);
}

void HeroPowerUps::EndPanelItem(TypeItems item) {
    HeroController* hero = HeroController::Main();
    if (hero == nullptr) return;
    switch (item) {
        case TypeItems::sneaker:
            return hero->RemovePowerItem();
        case TypeItems::magnet:
            return hero->RemoveMagnetItem(true);
        case TypeItems::xpoint:
            return hero->RemoveXPointItem();
        case TypeItems::hoverboard:
            return hero->RemoveSkisItem(true);
        // Items without a case are left as they are; the jumper, rocket and cable end through
        // their own methods above, which the hero's movement calls at the fall.
        default:
            return;
    }
}

}  // namespace qv
