#pragma once
// The engine's preference store: one file, "PlayerPrefs.json", in the persistent data folder.
#include <cstdint>
#include <string>

#include "engine/storage/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    /// Writes pending changes atomically. The application calls it when it pauses and quits.
    static bool Save() { return Store().Save(); }

    /// Forgets the values in memory, unsaved changes included; the next use reads the file again
    /// from the data folder as it is then (after --data-dir changed it, or a simulated restart).
    static void Reload();

    /// The process-wide store behind these operations, made on first use in the data folder then
    /// in force.
    static PreferenceStore& Store();
};

}  // namespace engine
