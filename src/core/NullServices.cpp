/*
 * Logs the warning for an absent service on the first call and ignores later ones.
 */
#include "core/NullServices.h"

#include <string>

#include "platform/device/Log.h"

namespace qv {

void AbsentServiceNote::Tell() const {
    if (told_) return;
    told_ = true;
    Log::Warning(std::string(service_) + ": no service; " + std::string(consequence_));
}

}  // namespace qv
