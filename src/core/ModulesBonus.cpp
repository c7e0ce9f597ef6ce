#include "core/GameServices.h"
#include "core/Modules.h"

namespace qv {

// The daily tasks own the rewards and the panel that shows them.
void Modules::BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus) {
    Services().runGoals->PayBonus(indexBonus, title, valueBonus);
}

}  // namespace qv
