#pragma once
// Named bools, integers, floats and texts kept in one JSON file, read on first use and written on
// Save(); with a cipher the file is encrypted.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/DamagedFile.h"
#include "engine/storage/FileCipher.h"
#include "engine/storage/PrefsTable.h"

namespace engine {

class PreferenceStore {
public:
    /// Plain JSON in `file`, or sealed by `cipher` when one is given.
    explicit PreferenceStore(std::filesystem::path file, std::unique_ptr<FileCipher> cipher = nullptr)
        : file_(std::move(file)), cipher_(std::move(cipher)) {}

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Forgets every value and removes the file at once. False when the file could not be removed.
    bool DeleteFile();

    /// The stored value when the key holds one of this kind, else `defaultValue`.
    bool GetBool(const std::string& key, bool defaultValue = false);
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// Stores the value, replacing whatever kind the key held.
    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    /// Writes the values atomically when they changed since the last write. False on an input or
    /// output error (the changes stay pending for the next Save), and while the store is unsaved.
    /// An encrypted store's file is owner-only (0600).
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    /// Changes are waiting for a Save that can write them.
    bool dirty() const { return dirty_ && !blocked_; }
    /// The file (or its key) was there but could not be read: the store runs without saving, so
    /// that the values in it are not overwritten.
    bool unsaved() {
        Table();
        return blocked_;
    }

private:
    // Reads the file on first use, key by key; what is damaged is kept aside (DamagedFile).
    PrefsTable& Table();
    void Change(const std::string& key, PrefsTable::Value value);

    DamagedFile::Decoded<PrefsTable> Decode(std::string_view bytes);

    std::filesystem::path file_;
    std::unique_ptr<FileCipher> cipher_;
    PrefsTable table_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool blocked_ = false;
};

}  // namespace engine
