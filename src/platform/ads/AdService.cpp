/*
 * Chooses the provider anew on each call to Current, so an Install takes effect from the next call
 * on.
 */
#include "platform/ads/AdService.h"

#include "platform/ads/AdHouseService.h"
#include "platform/loop/Engine.h"

namespace qv {

AdService& AdService::Current() {
    if (installed_ != nullptr) return *installed_;
    return Engine::Current().GetOrCreateSystem<AdHouseService>();
}

void AdService::Install(AdService* service) { installed_ = service; }

}  // namespace qv
