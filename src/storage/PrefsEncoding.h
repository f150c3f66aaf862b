#pragma once
// The text forms both preference facades use for lists of integers and date-times.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/PreferenceStore.h"

namespace jigsaw {

using DateTime = std::chrono::system_clock::time_point;

class PrefsEncoding {
public:
    /// "3,1,2": decimal numbers joined by "," with nothing else. An empty list deletes the key.
    static void SetIntList(engine::PreferenceStore& store, const std::string& key, const std::vector<int>& numbers);
    /// nullopt when the key is absent; throws std::invalid_argument when a piece is not a decimal
    /// 32-bit integer.
    static std::optional<std::vector<int>> GetIntList(engine::PreferenceStore& store, const std::string& key);

    /// Local wall-clock time to the second, "2024-06-11 18:05:09". An absent value deletes the key.
    static void SetDateTime(engine::PreferenceStore& store, const std::string& key,
                            const std::optional<DateTime>& dateTime);
    /// The stored time when it parses; else `defaultValue` when given; else the server's now.
    static DateTime GetDateTime(engine::PreferenceStore& store, const std::string& key,
                                const std::optional<DateTime>& defaultValue = std::nullopt);

    static std::string IntListText(const std::vector<int>& numbers);
    static std::vector<int> ParseIntList(const std::string& text);
    static std::string DateTimeText(DateTime dateTime);
    static std::optional<DateTime> ParseDateTime(const std::string& text);

    /// The clock GetDateTime falls back to. The device clock until the server clock installs
    /// itself here; an empty function restores the device clock.
    static void SetServerClock(std::function<DateTime()> clock);
    static DateTime ServerNow();
};

}  // namespace jigsaw
