/*
 * Checks DateTime's calendar arithmetic: weekday, day of year, differences, ordering, conversion
 * to and from seconds, and validity. No clock or time zone takes part, so the expected values are
 * fixed numbers. The tests share no state and can run in any order.
 */
#include "platform/device/DateTime.h"

#include <gtest/gtest.h>

#include <climits>

namespace qv {
namespace {

// Weekdays count from Sunday as 0, so Thursday 1 January 1970 is 4. Days of the year count from 1.
struct CalendarCase {
    DateTime date;
    int dayOfWeek;
    int dayOfYear;
};

TEST(DateTimeTest, DayOfWeekAndDayOfYear) {
    // The rows probe the century rule: 2000 is a leap year, so 29 February is day 60, while in
    // 1900 and 2100 day 60 is already 1 March.
    const CalendarCase cases[] = {
        {{1970, 1, 1}, 4, 1},     {{1969, 12, 31}, 3, 365}, {{2000, 2, 29}, 2, 60}, {{2019, 3, 7}, 4, 66},
        {{2024, 12, 31}, 2, 366}, {{2100, 3, 1}, 1, 60},    {{1900, 3, 1}, 4, 60},
    };
    for (const CalendarCase& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.date.year << "-" << entry.date.month << "-" << entry.date.day);
        EXPECT_EQ(entry.date.DayOfWeek(), entry.dayOfWeek);
        EXPECT_EQ(entry.date.DayOfYear(), entry.dayOfYear);
    }
}

TEST(DateTimeTest, DaysUntilCountsMidnightsNotHours) {
    struct Case {
        DateTime from;
        DateTime to;
        std::int64_t days;
        std::int64_t seconds;
    };
    // One second across New Year counts as a day, while nearly 16 hours within one date count as
    // none. Going back 12 hours from midnight crosses into the previous date and gives -1.
    const Case cases[] = {
        {{2019, 3, 7, 8, 0, 0}, {2019, 3, 7, 23, 59, 59}, 0, 57599},
        {{2019, 12, 31, 23, 59, 59}, {2020, 1, 1, 0, 0, 0}, 1, 1},
        {{2020, 2, 28}, {2020, 3, 1}, 2, std::int64_t{2} * 86400},
        {{2019, 2, 28}, {2019, 3, 1}, 1, 86400},
        {{2019, 3, 8}, {2019, 3, 7, 12}, -1, std::int64_t{-12} * 3600},
        {{2000, 1, 1}, {2019, 3, 7}, 7005, 7005LL * 86400},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.from.year << "-" << entry.from.month << "-" << entry.from.day);
        EXPECT_EQ(entry.from.DaysUntil(entry.to), entry.days);
        EXPECT_EQ(entry.from.SecondsUntil(entry.to), entry.seconds);
    }
}

TEST(DateTimeTest, OrdersChronologically) {
    const DateTime earlier{2019, 12, 31, 23, 59, 59};
    const DateTime later{2020, 1, 1, 0, 0, 0};
    EXPECT_LT(earlier, later);
    EXPECT_GT(DateTime({2019, 3, 7, 10, 0, 1}), DateTime({2019, 3, 7, 10, 0, 0}));
    // Time fields that are left out mean midnight.
    EXPECT_EQ(later, DateTime({2020, 1, 1}));
}

TEST(DateTimeTest, CalendarSecondsRoundTrip) {
    // Steps of a day and a prime number of seconds visit every time of day and both sides of 1970.
    for (std::int64_t seconds = -5'000'000'000; seconds < 5'000'000'000; seconds += 86400 * 37 + 7919) {
        const DateTime value = DateTime::FromCalendarSeconds(seconds);
        // ASSERT ends the sweep at the first bad value instead of reporting thousands. The range
        // reaches about 158 years to either side of 1970.
        ASSERT_TRUE(value.IsValid()) << seconds;
        ASSERT_EQ(value.CalendarSeconds(), seconds);
    }
    EXPECT_EQ(DateTime::FromCalendarSeconds(0), DateTime({1970, 1, 1}));
    EXPECT_EQ(DateTime::FromCalendarSeconds(951782400), DateTime({2000, 2, 29}));
}

TEST(DateTimeTest, Validity) {
    EXPECT_TRUE(DateTime({2020, 2, 29}).IsValid());
    EXPECT_FALSE(DateTime({2019, 2, 29}).IsValid());
    EXPECT_FALSE(DateTime({2019, 13, 1}).IsValid());
    EXPECT_FALSE(DateTime({2019, 4, 31}).IsValid());
    // Hours end at 23: 24:00 is not accepted as another way to write the next midnight.
    EXPECT_FALSE(DateTime({2019, 4, 30, 24, 0, 0}).IsValid());
    EXPECT_FALSE(DateTime({2019, 4, 30, 0, 0, -1}).IsValid());

    // Parts read back from disk may be anything; arithmetic on them must stay defined.
    const DateTime extreme{INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX};
    EXPECT_FALSE(extreme.IsValid());
    // The exact difference does not matter here; the call has to return without signed overflow,
    // which would be undefined behaviour.
    EXPECT_NE(extreme.SecondsUntil(DateTime{}), 0);
}

}  // namespace
}  // namespace qv
