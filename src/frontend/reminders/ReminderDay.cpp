/*
 * Searches the weekday table for the next allowed day whose time is still ahead, and measures the
 * seconds until then. Choose maps each candidate day to a table entry, and DelaySeconds parses
 * that entry's time through TimeOfDay.
 */
#include "frontend/reminders/ReminderDay.h"

#include <charconv>
#include <string_view>

namespace qv {

namespace {

constexpr int kDaysInWeek = 7;
constexpr std::int64_t kSecondsPerDay = 86400;

// Monday = 0, as the table is ordered; DateTime counts from Sunday.
std::size_t TableIndexOf(int weekdayFromSunday) {
    // Adding 6 rather than subtracting 1 keeps the value from going negative: Sunday 0 gives 6,
    // Monday 1 gives 0.
    return static_cast<std::size_t>((weekdayFromSunday + 6) % kDaysInWeek);
}

bool ReadNumber(std::string_view& text, int& value, int highest) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const std::size_t digits = static_cast<std::size_t>(stop - text.data());
    // "7" and "07" both read as 7, while "007" fails on its length. The text is shortened only on
    // success.
    if (error != std::errc() || digits == 0 || digits > 2 || value < 0 || value > highest) return false;
    text.remove_prefix(digits);
    return true;
}

}  // namespace

DateTime ReminderDay::TimeOfDay(const std::string& time) {
    std::string_view text = time;
    if (const std::size_t space = text.find_last_of(' '); space != std::string_view::npos)
        text.remove_prefix(space + 1);
    DateTime parsed;
    const bool hourAndMinute = ReadNumber(text, parsed.hour, 23) && !text.empty() && text.front() == ':' &&
                               (text.remove_prefix(1), ReadNumber(text, parsed.minute, 59));
    if (!hourAndMinute) return {};
    if (text.empty()) return parsed;
    if (text.front() == ':' && (text.remove_prefix(1), ReadNumber(text, parsed.second, 59)) && text.empty())
        return parsed;
    return {};
}

std::int64_t ReminderDay::DelaySeconds(const DateTime& now, int days, const std::string& time) {
    const DateTime at = TimeOfDay(time);
    // Negative differences borrow from the days: from 20:30:00 to 19:00 one day ahead is 86400 -
    // 3600 - 1800 = 81000.
    return days * kSecondsPerDay + (at.hour - now.hour) * 3600 + (at.minute - now.minute) * 60 +
           (at.second - now.second);
}

std::optional<ReminderDay> ReminderDay::Choose(const DateTime& now, int minDate, const std::vector<DayOfWeek>& table) {
    if (table.size() != kDaysInWeek) return std::nullopt;
    const int firstDay = minDate > 0 ? minDate : 0;
    // Eight days are tried so that the first weekday comes round again: on Monday at 09:00, with
    // only Monday 08:00 allowed and minDate 0, day 0 gives -3600 and day 7 gives 601200.
    for (int days = firstDay; days < firstDay + kDaysInWeek + 1; ++days) {
        const std::size_t entry = TableIndexOf((now.DayOfWeek() + days) % kDaysInWeek);
        if (!table[entry].alowRemind) continue;
        const std::int64_t delay = DelaySeconds(now, days, table[entry].time);
        if (delay > 0) return ReminderDay{days, entry, delay};
    }
    return std::nullopt;
}

}  // namespace qv
