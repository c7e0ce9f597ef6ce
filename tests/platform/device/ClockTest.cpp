#include "platform/device/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/device/ScopedEnvironment.h"

namespace qv {
namespace {

// Pins the time zone with a POSIX rule, so no zone database is needed.
class ClockTest : public testing::Test {
protected:
    void SetZone(const char* zone) {
        environment_.Set("TZ", zone);
        tzset();
    }
    void TearDown() override { Clock::ClearFixed(); }

    // Declared before the environment, so it runs after TZ is restored.
    struct ZoneReload {
        ~ZoneReload() { tzset(); }
    } zoneReload_;
    test::ScopedEnvironment environment_;
};

TEST_F(ClockTest, FixedTimeIsWhatNowAndUnixSecondsReport) {
    SetZone("UTC0");
    const DateTime fixed{2019, 3, 7, 12, 0, 0};
    Clock::SetFixed(fixed);
    EXPECT_EQ(Clock::Now(), fixed);
    EXPECT_EQ(Clock::UnixSeconds(), 1551960000);
    EXPECT_EQ(Clock::Now().DayOfWeek(), 4);
}

TEST_F(ClockTest, ConvertsThroughTheLocalZone) {
    SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(Clock::ToLocal(1551960000), DateTime({2019, 3, 7, 13, 0, 0}));  // winter: UTC+1
    EXPECT_EQ(Clock::ToLocal(1562500800), DateTime({2019, 7, 7, 14, 0, 0}));  // summer: UTC+2
    EXPECT_EQ(Clock::ToUnix({2019, 7, 7, 14, 0, 0}), 1562500800);
}

TEST_F(ClockTest, ClearedClockFollowsTheSystem) {
    Clock::SetFixed({2000, 1, 1});
    Clock::ClearFixed();
    const std::int64_t before = std::time(nullptr);
    const std::int64_t now = Clock::UnixSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 2);
    EXPECT_LE(Clock::ToUnix(Clock::Now()) - now, 2);
}

}  // namespace
}  // namespace qv
