#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The obstacle side of a revival's area clearing: an obstacle found in the area is reset and hidden
// (BarrierInformation::ClearAround); anything else is left as it is.
class BarrierAreaClearing final : public AreaClearing {
public:
    void ClearRebornObject(GameObject& object) override;
};

}  // namespace qv
