/*
 * Pins the results of the time helpers: conversions, the device and server clocks, week and day
 * comparisons, countdown texts and day counts. Utc and Local build the inputs and expected values
 * without consulting the device zone, while ZoneGuard sets the zone that the helpers under test
 * see. Most checks are tables of cases run through one loop, with the case's name or input printed
 * on failure. Readings of the real clock can only be checked against bounds.
 */
#include "core/TimeUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono;
using Foundation::TimeUtil;

// Pins the device time zone for a test and restores the previous one afterwards. POSIX zone rules
// are used so the tests need no time zone database.
class ZoneGuard {
public:
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // survive the change. The zone belongs to the whole process, so tests that use this guard must
    // not run in parallel threads.
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            // A variable that was not set is removed again rather than set to an empty text, which
            // is a different setting.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set at all, as opposed to set to an empty text.
    std::optional<std::string> previous_;
};

// Five hours behind UTC, with summer time from the second Sunday in March to the first Sunday in
// November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
// POSIX offsets count westward, so -9 means nine hours ahead of UTC.
constexpr const char* kTokyo = "JST-9";

// Seconds since 1970 for a UTC date and time; Utc(1970, 1, 2) is 86400. The device zone plays no
// part.
std::int64_t Utc(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    sys_seconds t = sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
    return t.time_since_epoch().count();
}

// A wall clock reading with no zone attached. It stands for an instant only once a helper converts
// it under the pinned zone.
TimeUtil::LocalDateTime Local(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0, int ms = 0) {
    return TimeUtil::LocalDateTime{local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} +
                                   seconds{s} + milliseconds{ms}};
}

TEST(TimeUtil, ConversionsBetweenUnixTimeAndDateTimes) {
    EXPECT_EQ(TimeUtil::UnixTimeStampToDateTimeUTC(0).time_since_epoch().count(), 0);
    EXPECT_EQ(TimeUtil::UnixTimeStampToDateTimeUTC(1.5).time_since_epoch(), milliseconds{1500});
    {
        // The inner block ends this guard before the New York one begins, so the two zones never
        // overlap.
        ZoneGuard zone(kTokyo);
        EXPECT_EQ(TimeUtil::UnixTimeStampToDateTime(0), Local(1970, 1, 1, 9));
        EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(Local(1970, 1, 1, 9)), 0);
    }
    ZoneGuard zone(kNewYork);
    struct Case {
        const char* what;
        std::int64_t unix;
        TimeUtil::LocalDateTime local;
    };
    const Case cases[] = {
        {"winter, five hours behind", Utc(2024, 1, 15, 12), Local(2024, 1, 15, 7)},
        {"summer, four hours behind", Utc(2024, 7, 15, 12), Local(2024, 7, 15, 8)},
        {"local date before the UTC date", Utc(2024, 3, 1, 2), Local(2024, 2, 29, 21)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::UnixTimeStampToDateTime(static_cast<double>(c.unix)), c.local) << c.what;
        EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(c.local), c.unix) << c.what;
        // A UTC date and time takes another path than a local one: it already names an instant, so
        // the zone must not shift it a second time.
        EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(
                      TimeUtil::UnixTimeStampToDateTimeUTC(static_cast<double>(c.unix))),
                  c.unix)
            << c.what;
    }
    // Fractions are cut off toward zero.
    EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(TimeUtil::UnixTimeStampToDateTimeUTC(1.9)), 1);
    // Rounding down would give -2 here; cutting toward zero gives -1.
    EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(TimeUtil::UnixTimeStampToDateTimeUTC(-1.9)), -1);
    // 07:00:00.999 in New York loses its 999 milliseconds and becomes exactly 12:00:00 UTC.
    EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(Local(2024, 1, 15, 7, 0, 0, 999)), Utc(2024, 1, 15, 12));
}

// Converting a double that is not a number or lies out of range to an integer is undefined in C++,
// so such input has to end in an exception rather than in some arbitrary date.
TEST(TimeUtil, InstantsWithoutADateAreRejected) {
    EXPECT_THROW(TimeUtil::UnixTimeStampToDateTimeUTC(std::nan("")), std::out_of_range);
    EXPECT_THROW(TimeUtil::UnixTimeStampToDateTime(1e300), std::out_of_range);
    EXPECT_THROW(TimeUtil::UnixTimeStampToDateTimeUTC(-HUGE_VAL), std::out_of_range);
}

TEST(TimeUtil, DeviceNowInItsThreeForms) {
    std::int32_t before = TimeUtil::GetCurrentUnixTimeStamp();
    double millis = TimeUtil::GetCurrentUnixTimeStampMil();
    std::int64_t rounded = std::stoll(TimeUtil::GetCurrentUnixTimeStampStr());
    std::int32_t after = TimeUtil::GetCurrentUnixTimeStamp();
    // The readings are taken in order, so the whole seconds of the millisecond reading must lie
    // between the first and the last one.
    EXPECT_LE(before, std::floor(millis / 1000));
    EXPECT_LE(std::floor(millis / 1000), after);
    EXPECT_GE(rounded, before);
    // The text form may round up: at 10.7 seconds it can say 11 while the whole seconds still say
    // 10, hence the one second of slack.
    EXPECT_LE(rounded, after + 1);
    bool sawFraction = false;
    // A single reading may happen to fall on a whole millisecond, so up to 1000 are tried and one
    // with a fraction is enough.
    for (int i = 0; i < 1000 && !sawFraction; ++i) {
        double now = TimeUtil::GetCurrentUnixTimeStampMil();
        sawFraction = now != std::floor(now);
    }
    EXPECT_TRUE(sawFraction) << "milliseconds lost their fraction";
}

TEST(TimeUtil, ServerTimestampUsesTheInstalledClockOrTheDevice) {
    std::int32_t device = TimeUtil::GetCurrentUnixTimeStamp();
    EXPECT_GE(TimeUtil::GetServerTimestamp(), device);
    TimeUtil::SetServerClock([] { return 1'700'000'000; });
    EXPECT_EQ(TimeUtil::GetServerTimestamp(), 1'700'000'000);
    // The installed clock is static and would stay in force for later tests; a null clock brings
    // the device time back.
    TimeUtil::SetServerClock(nullptr);
    EXPECT_GE(TimeUtil::GetServerTimestamp(), device);
}

// The week that begins on Sunday 7 January at 08:00 UTC lasts until just before 08:00 on 14
// January. An hour or a minute on either side of that edge decides the answer, not the number of
// days between the instants.
TEST(TimeUtil, SameWeekTurnsOnSundayEightUtc) {
    struct Case {
        const char* what;
        std::int64_t a;
        std::int64_t b;
        bool same;
    };
    // 2024-01-07 is a Sunday.
    const Case cases[] = {
        {"Sunday 07:59 and 08:00 UTC", Utc(2024, 1, 7, 7, 59), Utc(2024, 1, 7, 8), false},
        {"Sunday 08:00 and the next Saturday 23:00", Utc(2024, 1, 7, 8), Utc(2024, 1, 13, 23), true},
        {"Saturday 23:00 and the next Sunday 07:59", Utc(2024, 1, 13, 23), Utc(2024, 1, 14, 7, 59), true},
        {"one week apart", Utc(2024, 1, 8), Utc(2024, 1, 15), false},
        {"across the new year", Utc(2023, 12, 31, 9), Utc(2024, 1, 2), true},
    };
    ZoneGuard zone(kTokyo);  // the week boundary does not depend on the device zone
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::IsSameWeek(c.a, c.b), c.same) << c.what;
        // The answer must not depend on which instant is given first.
        EXPECT_EQ(TimeUtil::IsSameWeek(c.b, c.a), c.same) << c.what;
    }
}

// In New York, 02:00 UTC on 1 March 2024 is still 21:00 on 29 February. It therefore shares a day
// with 14:00 UTC on 29 February, and although it is the later instant it does not count as later,
// because only dates are compared. The year outweighs the day of the year: 1 January 2025 is later
// than 30 December 2024.
TEST(TimeUtil, CalendarDayComparisonsUseTheLocalDate) {
    ZoneGuard zone(kNewYork);
    struct Case {
        const char* what;
        std::int64_t a;
        std::int64_t b;
        bool sameDay;
        bool later;
    };
    const Case cases[] = {
        {"same local day, different UTC days", Utc(2024, 3, 1, 2), Utc(2024, 2, 29, 14), true, false},
        {"same UTC day, different local days", Utc(2024, 3, 1, 6), Utc(2024, 3, 1, 2), false, true},
        {"a day earlier", Utc(2024, 5, 1, 12), Utc(2024, 5, 2, 12), false, false},
        {"new year's day after new year's eve", Utc(2024, 1, 1, 12), Utc(2023, 12, 31, 12), false, true},
        {"new year's eve before new year's day", Utc(2023, 12, 31, 12), Utc(2024, 1, 1, 12), false, false},
        {"a later year with an earlier day of year", Utc(2025, 1, 1, 12), Utc(2024, 12, 30, 12), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::IsSameDay(c.a, c.b), c.sameDay) << c.what;
        EXPECT_EQ(TimeUtil::IsLater(c.a, c.b), c.later) << c.what;
    }
}

// The instants at 17:00 UTC are noon in New York, far from any change of date. In 2022 week 1 is
// Saturday 1 January alone and week 2 starts on the 2nd; 31 December is day 365, which is 51 full
// weeks after that, so it falls in week 53.
TEST(TimeUtil, WeekOfYearStartsOnSundayWithTheWeekOfFirstJanuary) {
    ZoneGuard zone(kNewYork);
    struct Case {
        std::int64_t time;
        std::int32_t week;
    };
    const Case cases[] = {
        {Utc(2023, 1, 1, 17), 1},  // a Sunday
        {Utc(2023, 1, 7, 17), 1},  // Saturday
        {Utc(2023, 1, 8, 17), 2},  // Sunday
        {Utc(2022, 1, 1, 17), 1},  // a Saturday: week 1 is one day long
        {Utc(2022, 1, 2, 17), 2}, {Utc(2022, 12, 31, 17), 53},
        {Utc(2023, 1, 1, 3), 53},  // still 31 December 2022 in New York
    };
    for (const auto& c : cases) EXPECT_EQ(TimeUtil::GetCurrentWeekOfYear(c.time), c.week) << c.time;
    std::int32_t now = TimeUtil::GetCurrentWeekOfYear();
    EXPECT_GE(now, 1);
    // A leap year that starts on a Saturday reaches week 54 on its last day, as 2000 did.
    EXPECT_LE(now, 54);
}

TEST(TimeUtil, CountdownTexts) {
    struct Case {
        // The three formatters share one signature, so a single table can hold cases for all of
        // them.
        std::string (*format)(std::int32_t);
        std::int32_t seconds;
        const char* text;
    };
    // The largest unit does not wrap: 6000 seconds read as 100 minutes. A negative count is split
    // with the minutes rounded down, so -1 is minute -1 plus 59 seconds. The form without seconds
    // drops them: 3725 is 1 hour, 2 minutes and 5 seconds and reads 01:02.
    const Case cases[] = {
        {&TimeUtil::TimeFormatInMinSec, 59, "00:59"},
        {&TimeUtil::TimeFormatInMinSec, 0, "00:00"},
        {&TimeUtil::TimeFormatInMinSec, 61, "01:01"},
        {&TimeUtil::TimeFormatInMinSec, 6000, "100:00"},
        {&TimeUtil::TimeFormatInMinSec, -1, "-01:59"},
        {&TimeUtil::TimeFormatInHrsMinSec, 3725, "01:02:05"},
        {&TimeUtil::TimeFormatInHrsMinSec, 59, "00:00:59"},
        {&TimeUtil::TimeFormatInHrsMinSec, 86399, "23:59:59"},
        {&TimeUtil::TimeFormatInHrsMinSec, 360000, "100:00:00"},
        {&TimeUtil::TimeFormatInHrsMin, 3725, "01:02"},
        {&TimeUtil::TimeFormatInHrsMin, 86399, "23:59"},
        {&TimeUtil::TimeFormatInHrsMin, 0, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format(c.seconds), c.text) << c.seconds;
}

TEST(TimeUtil, SecondsToTomorrowCountsToTheNextLocalMidnight) {
    // At midnight itself the next midnight is a full day away, so the result is 86400 and not 0.
    EXPECT_EQ(TimeUtil::SecondsToTomorrow(Local(2024, 5, 1)), 86400);
    // 43199.3 seconds remain and the fraction is cut. In the same way the last half second of the
    // year gives 0.
    EXPECT_EQ(TimeUtil::SecondsToTomorrow(Local(2024, 5, 1, 12, 0, 0, 700)), 43199);
    EXPECT_EQ(TimeUtil::SecondsToTomorrow(Local(2024, 12, 31, 23, 59, 59, 500)), 0);
    std::int32_t now = TimeUtil::SecondsToTomorrow();
    EXPECT_GE(now, 0);
    EXPECT_LE(now, 86400);
}

TEST(TimeUtil, CalculateDaysBetweenCalendarDates) {
    struct Case {
        const char* what;
        TimeUtil::LocalDateTime end;
        TimeUtil::LocalDateTime start;
        std::int64_t days;
    };
    // Within one year only the dates count: 28 February 23:00 to 1 March 01:00 is 26 hours, yet 2
    // days. Across a new year the time of day matters: 31 December 12:00 to 2 January 00:00 is 36
    // hours, which gives 1.
    const Case cases[] = {
        {"same year", Local(2024, 3, 1), Local(2024, 2, 28), 2},
        {"same year ignores the time of day", Local(2024, 3, 1, 1), Local(2024, 2, 28, 23), 2},
        {"across the new year", Local(2025, 1, 2), Local(2024, 12, 31), 2},
        {"across the new year, start in the afternoon", Local(2025, 1, 2), Local(2024, 12, 31, 12), 1},
        {"one leap year", Local(2025, 3, 1), Local(2024, 3, 1), 365},
        {"from 29 February into a common year", Local(2025, 3, 1), Local(2024, 2, 29), 366},
        {"from 29 February to 28 February", Local(2025, 2, 28), Local(2024, 2, 29), 365},
        {"end before start across years", Local(2023, 12, 31), Local(2024, 1, 1), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeUtil::CalculateDays(c.end, c.start), c.days) << c.what;
}

}  // namespace
