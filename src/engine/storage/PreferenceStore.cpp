#include "engine/storage/PreferenceStore.h"

#include <system_error>

#include "engine/core/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"

namespace engine {

std::optional<PrefsTable> PreferenceStore::Decode(std::string_view bytes) {
    if (!cipher_) return PrefsTable::FromJsonText(bytes);
    std::optional<std::string> plain = cipher_->Decrypt(bytes);
    if (!plain) return std::nullopt;
    return PrefsTable::FromJsonText(*plain);
}

PrefsTable& PreferenceStore::Table() {
    if (!loaded_) {
        loaded_ = true;
        auto loaded =
            DamagedFile::Load<PrefsTable>(file_, [this](std::string_view bytes) { return Decode(bytes); });
        if (loaded) table_ = std::move(*loaded);
    }
    return table_;
}

void PreferenceStore::Change(const std::string& key, PrefsTable::Value value) {
    Table().Set(key, std::move(value));
    dirty_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) {
    return Table().HasKey(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (!Table().HasKey(key)) return;
    table_.DeleteKey(key);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    Table().DeleteAll();
    dirty_ = true;
}

bool PreferenceStore::DeleteFile() {
    loaded_ = true;
    table_.DeleteAll();
    dirty_ = false;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    return !ec;
}

bool PreferenceStore::GetBool(const std::string& key, bool defaultValue) {
    return Table().Get<bool>(key).value_or(defaultValue);
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) {
    return Table().Get<std::int32_t>(key).value_or(defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    return Table().Get<float>(key).value_or(defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Table().Get<std::string>(key).value_or(defaultValue);
}

void PreferenceStore::SetBool(const std::string& key, bool value) {
    Change(key, value);
}
void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    Change(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Change(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Change(key, value);
}

bool PreferenceStore::Save() {
    if (!dirty_) return true;
    std::optional<std::string> bytes = table_.ToJsonText();
    if (cipher_) bytes = cipher_->Encrypt(*bytes);
    if (!bytes || !AtomicFile::Write(file_, *bytes)) {
        Debug::LogWarning("Could not save preferences to " + file_.string());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
