/*
 * Gives no value for an object without BonusRoadDown, false while the platform drops and true
 * otherwise.
 */
#include "track/BonusRoadTrapProbe.h"

#include "platform/object/GameObject.h"
#include "track/BonusRoadDown.h"

namespace qv {

std::optional<bool> BonusRoadTrapProbe::TrapClosed(GameObject& object) {
    const BonusRoadDown* trap = object.GetComponent<BonusRoadDown>();
    if (trap == nullptr) return std::nullopt;
    return !trap->GetStatusTrap();
}

}  // namespace qv
