#pragma once
// Today's date on the device's own clock, in its time zone: the daily pictures follow the
// player's calendar, not the server's. Tests pin the date.
#include <optional>
#include <string>

namespace jigsaw {

class DeviceDate {
public:
    struct Date {
        int day = 1;    ///< day of the month, 1 to 31
        int month = 1;  ///< 1 to 12
    };

    /// Today, or the pinned date when one is set.
    static Date Today();
    /// Pins today's date; none goes back to the clock.
    static void Pin(std::optional<Date> date);
    /// The month's full name in US English ("December"); empty outside 1 to 12.
    static std::string MonthName(int month);
};

}  // namespace jigsaw
