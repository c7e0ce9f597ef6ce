/*
 * Converts between calendar dates and a plain count of days or seconds from 1 January 1970, and
 * builds weekday, day of year and validity on that. Both directions count years from 1 March,
 * which puts the leap day at the end of the year and lets one formula cover the month lengths.
 * Division rounds down throughout, so dates before 1970 follow the same path.
 */
#include "platform/device/DateTime.h"

namespace qv {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool IsLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    // C++ division rounds toward zero, so a negative remainder takes one more off: -1 by 86400
    // gives -1, not 0.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Proleptic Gregorian day count, computed over 400-year eras so it needs no tables.
// Takes 64-bit parts so that values read back from disk cannot overflow.
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // January and February count as the last months of the year before.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDivide(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: April is 1
    // and gives 31.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days; 719468 is the distance from 1 March of year 0 to 1
    // January 1970, which thus becomes day 0.
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index, and makes IsValid fail for a bad month, since no day fits in 0 days.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 &&
           minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int DateTime::DayOfWeek() const {
    const std::int64_t sinceSunday = DayNumber() + 4;  // 1 January 1970 was a Thursday
    // Day 0 gives 4, Thursday. Day -5 gives -1, which the rounded-down division turns into 6,
    // Saturday.
    return static_cast<int>(sinceSunday - FloorDivide(sinceSunday, 7) * 7);
}

int DateTime::DayOfYear() const { return static_cast<int>(DayNumber() - DaysFromCivil(year, 1, 1)) + 1; }

std::int64_t DateTime::DayNumber() const { return DaysFromCivil(year, month, day); }

std::int64_t DateTime::CalendarSeconds() const {
    return DayNumber() * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
}

DateTime DateTime::FromCalendarSeconds(std::int64_t seconds) {
    // Second -1 is day -1 with 86399 seconds into it, so it comes out as 31 December 1969
    // 23:59:59.
    const std::int64_t days = FloorDivide(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;

    const std::int64_t shifted = days + 719468;
    const std::int64_t era = FloorDivide(shifted, 146097);
    const std::int64_t dayOfEra = shifted - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on the era's
    // final day, 146096, where it keeps the result at year 399 instead of 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // The inverse of the month formula above: day 31 gives 157 / 153 = 1, which is April, and the
    // day line below then gives 1.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);

    DateTime value;
    // Undoes the March start: January and February belong to the next calendar year.
    value.year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    value.month = month;
    value.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    value.hour = static_cast<int>(secondOfDay / 3600);
    value.minute = static_cast<int>(secondOfDay / 60 % 60);
    value.second = static_cast<int>(secondOfDay % 60);
    return value;
}

}  // namespace qv
