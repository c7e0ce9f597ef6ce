#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace qv {

// The GL driver keeps allocations for the life of the process in code it later unloads, where leak checking
// cannot trace them. They are made while the context opens, the shaders compile and draws build the driver's
// shader variants; only there is leak tracking paused, on this thread.
struct DriverAllocationScope {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocationScope() { __lsan_disable(); }
    ~DriverAllocationScope() { __lsan_enable(); }
    DriverAllocationScope(const DriverAllocationScope&) = delete;
    DriverAllocationScope& operator=(const DriverAllocationScope&) = delete;
#endif
};

}  // namespace qv
