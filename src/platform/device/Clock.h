#pragma once

#include <cstdint>
#include <optional>

#include "platform/device/DateTime.h"

namespace qv {

// The device's wall clock in local time. Tests pin it with SetFixed so that dates are reproducible.
class Clock {
public:
    static DateTime Now();
    static std::int64_t UnixSeconds();

    // Local time zone conversions (the zone of the TZ environment or the system).
    static DateTime ToLocal(std::int64_t unixSeconds);
    static std::int64_t ToUnix(const DateTime& local);

    static void SetFixed(const DateTime& local) { Fixed() = local; }
    static void ClearFixed() { Fixed().reset(); }

private:
    static std::optional<DateTime>& Fixed();
};

}  // namespace qv
