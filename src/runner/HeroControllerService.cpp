/*
 * Passes the hero service's two requests to the HeroController found on the given object. It is
 * looked up afresh on each call, so no pointer is held in between.
 */
#include "runner/HeroControllerService.h"

#include "platform/object/GameObject.h"
#include "runner/HeroController.h"

namespace qv {

float HeroControllerService::GroundNear(GameObject& hero) {
    HeroController* controller = hero.GetComponent<HeroController>();
    return controller != nullptr ? controller->GetGroundNear() : 0.0f;
}

void HeroControllerService::SetStatusHero(GameObject& hero, StatusHero status) {
    if (HeroController* controller = hero.GetComponent<HeroController>()) controller->statusHero = status;
}

}  // namespace qv
