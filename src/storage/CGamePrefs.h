#pragma once
// The game's facade over the engine's preference store: defaults for absent keys, bools as 1/0,
// lists of integers and date-times as text.
#include <optional>
#include <string>
#include <vector>

#include "storage/PrefsEncoding.h"

namespace jigsaw {

class CGamePrefs {
public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes pending changes to the store's file.
    static void Save();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    /// The stored integer plus `value` when the key exists, else `value`.
    static void AddInt(const std::string& key, int value);

    /// True exactly when the key holds the integer 1; `defaultValue` when it is absent.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);

    static void SetIntList(const std::string& key, const std::vector<int>& numbers);
    static std::optional<std::vector<int>> GetIntList(const std::string& key);
    static void SetDateTime(const std::string& key, const std::optional<DateTime>& dateTime);
    static DateTime GetDateTime(const std::string& key,
                                const std::optional<DateTime>& defaultValue = std::nullopt);
};

}  // namespace jigsaw
