/*
 * Passes the scene's start on to the current advertisement service.
 */
#include "frontend/dialogs/adsint.h"

#include "platform/ads/AdService.h"

namespace qv {

void adsint::Start() { AdService::Current().Initialize(); }

}  // namespace qv
