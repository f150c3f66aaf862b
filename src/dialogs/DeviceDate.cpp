/*
 * Answers today's day and month from the local clock unless a date has been pinned, and turns
 * month numbers into names.
 */
#include "dialogs/DeviceDate.h"

#include <array>
#include <ctime>

namespace jigsaw {

namespace {
std::optional<DeviceDate::Date>& Pinned() {
    static std::optional<DeviceDate::Date> pinned;
    return pinned;
}
}  // namespace

DeviceDate::Date DeviceDate::Today() {
    if (Pinned()) return *Pinned();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts months from 0 but days from 1, so only the month is shifted: December
    // arrives as 11 and leaves as 12.
    return {local.tm_mday, local.tm_mon + 1};
}

void DeviceDate::Pin(std::optional<Date> date) {
    Pinned() = date;
}

std::string DeviceDate::MonthName(int month) {
    static constexpr std::array<const char*, 12> kNames = {"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};
    // Checked first because the lookup uses month - 1, which would leave the array for 0 or 13.
    if (month < 1 || month > 12) return {};
    return kNames[month - 1];
}

}  // namespace jigsaw
