/*
 * Hands out the one running world, or logs and aborts without one.
 */
#include "platform/object/ObjectWorld.h"

#include <cstdlib>

#include "platform/device/Log.h"

namespace qv {

ObjectWorld& ObjectWorld::Current() {
    if (current_ == nullptr) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *current_;
}

}  // namespace qv
