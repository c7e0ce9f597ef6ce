/*
 * Reads the system time and converts between Unix seconds and local calendar time by the C
 * library's zone rules. A pinned time, when set, replaces the system clock in both readings, so
 * they agree with each other.
 */
#include "platform/device/Clock.h"

#include <ctime>

namespace qv {

std::optional<DateTime>& Clock::Fixed() {
    static std::optional<DateTime> fixed;
    return fixed;
}

DateTime Clock::Now() {
    if (const std::optional<DateTime>& fixed = Fixed()) return *fixed;
    return ToLocal(std::time(nullptr));
}

std::int64_t Clock::UnixSeconds() {
    // The pinned value is local time, so the seconds it gives depend on the zone in force.
    if (const std::optional<DateTime>& fixed = Fixed()) return ToUnix(*fixed);
    return std::time(nullptr);
}

DateTime Clock::ToLocal(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // When the C library cannot convert the value, it is read as calendar seconds with no zone
    // offset.
    if (localtime_r(&time, &local) == nullptr) return DateTime::FromCalendarSeconds(unixSeconds);
    // tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t Clock::ToUnix(const DateTime& local) {
    std::tm parts{};
    parts.tm_year = static_cast<int>(std::int64_t{local.year} - 1900);  // no overflow on extreme years
    parts.tm_mon = local.month - 1;
    parts.tm_mday = local.day;
    parts.tm_hour = local.hour;
    parts.tm_min = local.minute;
    parts.tm_sec = local.second;
    parts.tm_isdst = -1;  // let the zone rules decide whether daylight saving applies
    // mktime returns -1 for a time it cannot represent, and callers receive that as it is.
    return static_cast<std::int64_t>(std::mktime(&parts));
}

}  // namespace qv
