#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frontend/reminders/DayOfWeek.h"
#include "platform/device/DateTime.h"

namespace qv {

// When the next reminder falls: a whole number of days ahead and the table entry whose time of day is used.
//
// The rule: starting minDate days from today, take the first day whose weekday entry allows reminders and
// whose time still lies ahead of now; that day's own entry gives the time. With every day allowed the
// reminder therefore falls exactly minDate days ahead; a disallowed day moves it to the next allowed one,
// at most a week on. A table with no allowed day (or not seven entries) gives no reminder.
struct ReminderDay {
    int days = 0;
    std::size_t entry = 0;  // index into the table, 0 = Monday
    std::int64_t delaySeconds = 0;

    static std::optional<ReminderDay> Choose(const DateTime& now, int minDate, const std::vector<DayOfWeek>& table);

    // The delay of a reminder `days` ahead at the time of day `time` ("HH:MM[:SS]", optionally after a date);
    // a time that does not parse is 00:00:00.
    static std::int64_t DelaySeconds(const DateTime& now, int days, const std::string& time);
    static DateTime TimeOfDay(const std::string& time);
};

}  // namespace qv
