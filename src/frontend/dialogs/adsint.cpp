#include "frontend/dialogs/adsint.h"

#include "platform/services/AdService.h"

namespace qv {

void adsint::Start() { AdService::Current().Initialize(); }

}  // namespace qv
