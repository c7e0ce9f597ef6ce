/*
 * Passes the object on to BarrierInformation and ignores whether it was an obstacle.
 */
#include "track/BarrierAreaClearing.h"

#include "track/BarrierInformation.h"

namespace qv {

void BarrierAreaClearing::ClearRebornObject(GameObject& object) { BarrierInformation::ClearAround(object); }

}  // namespace qv
