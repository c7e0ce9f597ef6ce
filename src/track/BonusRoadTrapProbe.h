#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// Tells the hero's ground probe about the bonus road's dropping platforms (BonusRoadDown): one that is
// dropping is no ground.
class BonusRoadTrapProbe final : public TrapProbe {
public:
    std::optional<bool> TrapClosed(GameObject& object) override;
};

}  // namespace qv
