/*
 * Works out how long a power-up lasts from its base range and upgrade level, and passes countdown
 * requests on to the panel service.
 */
#include "core/GameServices.h"
#include "core/Modules.h"

namespace qv {

namespace {
struct Duration {
    // Refers to a static hub field, so it stays valid after DurationOf returns.
    const Vector2& base;
    int level;
};

Duration DurationOf(TypeItems codeItem) {
    switch (codeItem) {
        case TypeItems::sneaker:
            return {Modules::timeUsePower, Modules::levelUpgradePower};
        case TypeItems::magnet:
            return {Modules::timeUseMagnet, Modules::levelUpgradeMagnet};
        case TypeItems::jetpack:
            return {Modules::timeUseRocket, Modules::levelUpgradeRocket};
        case TypeItems::xpoint:
            return {Modules::timeUseXPoint, Modules::levelUpgradeXPoint};
        case TypeItems::hoverbike:
            return {Modules::timeUseCable, Modules::levelUpgradeCable};
        // Kinds without a case of their own use the skis range.
        default:
            return {Modules::timeUseSkis, Modules::levelUpgradeSkis};
    }
}
}  // namespace

Vector2 Modules::GetTimeItemUse(TypeItems codeItem) {
    const Duration duration = DurationOf(codeItem);
    // A magnet at level 2 adds 3 x 2 = 6, turning 5 to 10 into 11 to 16.
    const float added = timeAddPerLevel * static_cast<float>(duration.level);
    return {duration.base.x + added, duration.base.y + added};
}

void Modules::SetPanelShowItem(TypeItems codeItem, std::string_view icon) {
    Services().countdownPanels->SetPanelShowItem(codeItem, icon);
}

}  // namespace qv
