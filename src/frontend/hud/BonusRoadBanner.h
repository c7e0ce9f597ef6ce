#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The heads-up display's bonus-road banner (panelTextEffectBonus): a won or lost race, or the bonus road
// ahead, in two coloured lines of the current language.
class BonusRoadBanner final : public HudBanner {
public:
    void ShowMessageBonusRoad(int typeMessage) override;
};

}  // namespace qv
