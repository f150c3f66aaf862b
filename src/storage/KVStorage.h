#pragma once
// The game's facade over the encrypted preference file: typed values with defaults, lists of
// integers and date-times as text. Only Flush writes the file.
#include <optional>
#include <string>
#include <vector>

#include "storage/PrefsEncoding.h"

namespace jigsaw {

class KVStorage {
public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Forgets every value and deletes the store's file.
    static void DeleteAll();
    /// Writes pending changes to the file atomically; false on an input or output error.
    static bool Flush();

    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetIntList(const std::string& key, const std::vector<int>& numbers);
    static std::optional<std::vector<int>> GetIntList(const std::string& key);
    static void SetDateTime(const std::string& key, const std::optional<DateTime>& dateTime);
    static DateTime GetDateTime(const std::string& key,
                                const std::optional<DateTime>& defaultValue = std::nullopt);
};

}  // namespace jigsaw
