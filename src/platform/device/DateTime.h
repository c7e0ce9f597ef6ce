#pragma once

#include <compare>
#include <cstdint>

namespace qv {

// A calendar date and time of day with no time zone attached; the clock fills it with local time.
// Differences are plain calendar arithmetic, so a daylight-saving change does not shift them.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Ordered field by field, year first, which is chronological order for valid values.
    auto operator<=>(const DateTime&) const = default;

    bool IsValid() const;
    int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
    int DayOfYear() const;  // 1 = 1 January

    // Days since 1 January 1970 of the date alone (negative before it).
    std::int64_t DayNumber() const;
    // Seconds since 1 January 1970 00:00:00 on this calendar.
    std::int64_t CalendarSeconds() const;

    // Calendar days from this date to the other one, ignoring the time of day: midnight crossings.
    std::int64_t DaysUntil(const DateTime& later) const { return later.DayNumber() - DayNumber(); }
    std::int64_t SecondsUntil(const DateTime& later) const { return later.CalendarSeconds() - CalendarSeconds(); }

    static DateTime FromCalendarSeconds(std::int64_t seconds);
    static int DaysInMonth(int year, int month);
};

}  // namespace qv
