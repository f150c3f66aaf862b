/*
 * Turns Unix seconds into calendar values by adding the zone offset in effect at that very
 * instant, then flooring to a local day. The day, week and ordering comparisons work on these
 * local days, except IsSameWeek, which works in UTC. The way back from local fields goes through
 * mktime. The only state kept between calls is the installed server clock, and just
 * GetServerTimestamp reads it. Results computed in 64 bits are narrowed to 32 at the end.
 */
#include "core/TimeUtil.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace Foundation {
namespace {

using namespace std::chrono;

// Holding the function as a local static means it is built on first use, so installing a clock
// during another object's static initialisation still finds it constructed.
std::function<std::int32_t()>& ServerClock() {
    static std::function<std::int32_t()> clock;
    return clock;
}

// Seconds east of UTC in effect at the Unix second `t` on this device.
seconds OffsetAt(std::int64_t t) {
    std::time_t time = static_cast<std::time_t>(t);
    std::tm parts{};
    // When the time cannot be broken down the offset counts as zero, so local time then equals
    // UTC.
    if (localtime_r(&time, &parts) == nullptr) return seconds{0};
    // The offset includes daylight saving if it applied at that second, which is why it is looked
    // up per instant and not once.
    return seconds{parts.tm_gmtoff};
}

TimeUtil::LocalDateTime ToLocal(TimeUtil::UtcDateTime utc) {
    // Flooring picks the second that contains the instant before 1970 too: half a second before
    // the epoch gives -1, where truncation would give 0.
    std::int64_t second = floor<seconds>(utc).time_since_epoch().count();
    return TimeUtil::LocalDateTime{utc.time_since_epoch() + OffsetAt(second)};
}

local_days LocalDay(std::int64_t unixSeconds) {
    return floor<days>(ToLocal(TimeUtil::UtcDateTime{seconds{unixSeconds}}));
}

// Counts from 1, so 1 January is 1 and 1 March is 60 in a common year but 61 in a leap year.
int DayOfYear(local_days day) {
    year_month_day date{day};
    return static_cast<int>((day - local_days{date.year() / January / 1}).count()) + 1;
}

// The "00" number format: at least two digits, a minus sign in front of negative numbers.
std::string TwoDigits(std::int64_t value) {
    // Padding is done on the magnitude so the sign takes no digit place: -5 becomes "-05".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// Keeps the low 32 bits without clamping: 2147483648 comes out as -2147483648.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t TimeUtil::GetServerTimestamp() {
    // Until a server clock is installed the device is the best clock there is.
    if (ServerClock()) return ServerClock()();
    return GetCurrentUnixTimeStamp();
}

void TimeUtil::SetServerClock(std::function<std::int32_t()> clock) {
    ServerClock() = std::move(clock);
}

std::int32_t TimeUtil::GetCurrentUnixTimeStamp() {
    return ToInt32(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

double TimeUtil::GetCurrentUnixTimeStampMil() {
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

std::string TimeUtil::GetCurrentUnixTimeStampStr() {
    // Rounding can put this one second ahead of GetCurrentUnixTimeStamp: at 10.7 seconds this
    // gives "11" and the other 10.
    return std::to_string(std::llround(duration<double>(system_clock::now().time_since_epoch()).count()));
}

TimeUtil::UtcDateTime TimeUtil::UnixTimeStampToDateTimeUTC(double unixTimeStamp) {
    // Beyond the years 1 to 9999 there is no date-time to give (and the tick count would overflow).
    constexpr double kLimit = 253'402'300'800.0;
    // NaN needs the separate finite test, because comparing it with the limit is false and would
    // let it through.
    if (!std::isfinite(unixTimeStamp) || std::fabs(unixTimeStamp) >= kLimit) {
        throw std::out_of_range("Unix time stamp outside the date range: " + std::to_string(unixTimeStamp));
    }
    // Rounds to the nearest tick, since a fraction such as 0.1 has no exact double and cutting it
    // off could land one tick low.
    return UtcDateTime{round<Ticks>(duration<double>(unixTimeStamp))};
}

TimeUtil::LocalDateTime TimeUtil::UnixTimeStampToDateTime(double unixTimeStamp) {
    return ToLocal(UnixTimeStampToDateTimeUTC(unixTimeStamp));
}

std::int32_t TimeUtil::ConverToUnixTimestamp(UtcDateTime date) {
    return ToInt32(duration_cast<seconds>(date.time_since_epoch()).count());
}

std::int32_t TimeUtil::ConverToUnixTimestamp(LocalDateTime date) {
    // The wall-clock fields go through mktime, which knows the zone's rules for that date.
    local_seconds whole = floor<seconds>(date);
    local_days day = floor<days>(whole);
    year_month_day ymd{day};
    hh_mm_ss<seconds> clock{whole - day};
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, while the calendar types use the plain
    // numbers.
    parts.tm_year = static_cast<int>(ymd.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    parts.tm_hour = static_cast<int>(clock.hours().count());
    parts.tm_min = static_cast<int>(clock.minutes().count());
    parts.tm_sec = static_cast<int>(clock.seconds().count());
    // A negative value lets mktime decide whether daylight saving applies; 0 would claim standard
    // time and shift summer dates by an hour.
    parts.tm_isdst = -1;
    std::time_t utcSeconds = std::mktime(&parts);
    // mktime handles whole seconds only, so the fraction split off above is added back before the
    // UTC overload cuts it toward zero.
    return ConverToUnixTimestamp(UtcDateTime{seconds{utcSeconds} + (date - whole)});
}

std::int32_t TimeUtil::GetCurrentWeekOfYear() {
    return GetCurrentWeekOfYear(GetCurrentUnixTimeStamp());
}

std::int32_t TimeUtil::GetCurrentWeekOfYear(std::int64_t time) {
    local_days day = LocalDay(time);
    local_days firstOfYear{year_month_day{day}.year() / January / 1};
    auto daysIntoYear = (day - firstOfYear).count();
    auto weekdayOfFirst = static_cast<std::int64_t>(weekday{firstOfYear}.c_encoding());
    // Adding the weekday of 1 January (Sunday is 0) pads the first week to start on a Sunday. If
    // the 1st is a Wednesday, Saturday the 4th gives (3 + 3) / 7 + 1 = 1 and Sunday the 5th gives
    // (4 + 3) / 7 + 1 = 2.
    return ToInt32((daysIntoYear + weekdayOfFirst) / 7 + 1);
}

bool TimeUtil::IsSameWeek(std::int64_t unixTimeStamp1, std::int64_t unixTimeStamp2) {
    auto weekStart = [](std::int64_t t) {
        // Moving back eight hours makes the week boundary fall on midnight: Sunday 07:59 UTC
        // becomes Saturday 23:59 and stays in the old week.
        sys_days day = floor<days>(sys_seconds{seconds{t}} - hours{8});
        return day - days{weekday{day}.c_encoding()};
    };
    return weekStart(unixTimeStamp1) == weekStart(unixTimeStamp2);
}

bool TimeUtil::IsSameDay(std::int64_t unixTimeStamp1, std::int64_t unixTimeStamp2) {
    return LocalDay(unixTimeStamp1) == LocalDay(unixTimeStamp2);
}

bool TimeUtil::IsLater(std::int64_t unixTimeStamp1, std::int64_t unixTimeStamp2) {
    local_days first = LocalDay(unixTimeStamp1);
    local_days second = LocalDay(unixTimeStamp2);
    year firstYear = year_month_day{first}.year();
    year secondYear = year_month_day{second}.year();
    // The year must decide first, as 1 January has a lower day number than the 31 December before
    // it.
    if (firstYear != secondYear) return firstYear > secondYear;
    return DayOfYear(first) > DayOfYear(second);
}

std::string TimeUtil::TimeFormatInMinSec(std::int32_t timeLeft) {
    // For -5 the division gives 0, the step down makes it -1 and the seconds become 55, so the
    // text is "-01:55".
    std::int64_t minutes = timeLeft / 60;
    if (timeLeft % 60 != 0 && timeLeft < 0) --minutes;  // floor, not truncation
    return TwoDigits(minutes) + ":" + TwoDigits(timeLeft - minutes * 60);
}

std::string TimeUtil::TimeFormatInHrsMinSec(std::int32_t seconds) {
    std::int64_t hours = seconds / 3600;
    // 3725 gives 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05".
    return TwoDigits(hours) + ":" + TwoDigits(seconds / 60 - hours * 60) + ":" + TwoDigits(seconds % 60);
}

std::string TimeUtil::TimeFormatInHrsMin(std::int32_t seconds) {
    std::int64_t hours = seconds / 3600;
    return TwoDigits(hours) + ":" + TwoDigits(seconds / 60 - hours * 60);
}

std::int32_t TimeUtil::SecondsToTomorrow() {
    return SecondsToTomorrow(ToLocal(time_point_cast<Ticks>(system_clock::now())));
}

std::int32_t TimeUtil::SecondsToTomorrow(LocalDateTime now) {
    // At exactly midnight this is the following midnight, giving 86400; within the last second of
    // a day the cut-off fraction leaves 0.
    LocalDateTime midnight{floor<days>(now) + days{1}};
    return ToInt32(duration_cast<seconds>(midnight - now).count());
}

std::int64_t TimeUtil::CalculateDays(LocalDateTime end, LocalDateTime start) {
    local_days endDay = floor<days>(end);
    local_days startDay = floor<days>(start);
    year_month_day endDate{endDay};
    year_month_day startDate{startDay};
    if (endDate.year() == startDate.year()) return DayOfYear(endDay) - DayOfYear(startDay);
    // The start's month and day in the end's year; 29 February becomes the 28th in a common year
    // (the day-of-year difference below makes up for it, so the count stays exact).
    year_month_day_last lastOfMonth{endDate.year() / startDate.month() / last};
    // From midnight on 29 February 2024 to 1 March 2025 the anniversary is 28 February 2025: 365
    // days to it, plus 60 - 59, makes 366.
    day anniversaryDay = std::min(startDate.day(), lastOfMonth.day());
    local_days anniversary{endDate.year() / startDate.month() / anniversaryDay};
    double toAnniversary = duration<double, days::period>(LocalDateTime{anniversary} - start).count();
    return static_cast<std::int64_t>(toAnniversary + (DayOfYear(endDay) - DayOfYear(anniversary)));
}

}  // namespace Foundation
