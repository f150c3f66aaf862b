#pragma once
// Device time for the game: Unix time stamps, conversions to calendar date-times, calendar
// comparisons of two instants and countdown texts. Local means the device's time zone (TZ).
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Foundation {

class TimeUtil {
public:
    /// Date-times count 100-nanosecond ticks, like the engine the game was written for.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using LocalDateTime = std::chrono::local_time<Ticks>;
    using UtcDateTime = std::chrono::sys_time<Ticks>;

    /// Server now in Unix seconds: the installed server clock, or the device clock while none is.
    static std::int32_t GetServerTimestamp();
    /// Installs the server clock that GetServerTimestamp asks; an empty function removes it.
    static void SetServerClock(std::function<std::int32_t()> clock);

    /// Device now in whole Unix seconds (fraction cut off).
    static std::int32_t GetCurrentUnixTimeStamp();
    /// Device now in Unix milliseconds, keeping the fraction.
    static double GetCurrentUnixTimeStampMil();
    /// Device now in Unix seconds as decimal text, rounded to the nearest second.
    static std::string GetCurrentUnixTimeStampStr();

    static LocalDateTime UnixTimeStampToDateTime(double unixTimeStamp);
    static UtcDateTime UnixTimeStampToDateTimeUTC(double unixTimeStamp);
    /// Unix seconds of a date-time (fraction cut off toward zero).
    static std::int32_t ConverToUnixTimestamp(LocalDateTime date);
    static std::int32_t ConverToUnixTimestamp(UtcDateTime date);

    /// Week of the year of the local date, weeks starting on Sunday and week 1 holding 1 January.
    static std::int32_t GetCurrentWeekOfYear();
    static std::int32_t GetCurrentWeekOfYear(std::int64_t time);

    /// Same week with weeks starting on Sunday 08:00 UTC.
    static bool IsSameWeek(std::int64_t unixTimeStamp1, std::int64_t unixTimeStamp2);
    /// Same local calendar day.
    static bool IsSameDay(std::int64_t unixTimeStamp1, std::int64_t unixTimeStamp2);
    /// The first instant's local calendar day is after the second's.
    static bool IsLater(std::int64_t unixTimeStamp1, std::int64_t unixTimeStamp2);

    /// "mm:ss" of whole seconds (minutes keep every digit past two).
    static std::string TimeFormatInMinSec(std::int32_t timeLeft);
    /// "hh:mm:ss" of whole seconds.
    static std::string TimeFormatInHrsMinSec(std::int32_t seconds);
    /// "hh:mm" of whole seconds.
    static std::string TimeFormatInHrsMin(std::int32_t seconds);

    /// Whole seconds from local now (or `now`) to the next local midnight.
    static std::int32_t SecondsToTomorrow();
    static std::int32_t SecondsToTomorrow(LocalDateTime now);

    /// Calendar days from `start` to `end`.
    static std::int64_t CalculateDays(LocalDateTime end, LocalDateTime start);
};

}  // namespace Foundation
