#pragma once
// The text forms both preference facades use for lists of integers and date-times.
#include <optional>
#include <string>
#include <vector>

#include "core/TimeUtil.h"
#include "engine/storage/PreferenceStore.h"

namespace jigsaw {

/// A local wall-clock date and time, as the game's time utilities use.
using DateTime = Foundation::TimeUtil::LocalDateTime;

class PrefsEncoding {
public:
    /// "3,1,2": decimal numbers joined by "," with nothing else. An empty list deletes the key.
    static void SetIntList(engine::PreferenceStore& store, const std::string& key,
                           const std::vector<int>& numbers);
    /// nullopt when the key is absent; throws std::invalid_argument when a piece is not a decimal
    /// 32-bit integer.
    static std::optional<std::vector<int>> GetIntList(engine::PreferenceStore& store, const std::string& key);

    /// The wall-clock time to the second, "2024-06-11 18:05:09". An absent value deletes the key.
    static void SetDateTime(engine::PreferenceStore& store, const std::string& key,
                            const std::optional<DateTime>& dateTime);
    /// The stored time when it parses; else `defaultValue` when given; else the server's now
    /// (Foundation::TimeUtil's server clock, the device clock until one is installed).
    static DateTime GetDateTime(engine::PreferenceStore& store, const std::string& key,
                                const std::optional<DateTime>& defaultValue = std::nullopt);

    static std::string IntListText(const std::vector<int>& numbers);
    static std::vector<int> ParseIntList(const std::string& text);
    static std::string DateTimeText(DateTime dateTime);
    static std::optional<DateTime> ParseDateTime(const std::string& text);
};

}  // namespace jigsaw
