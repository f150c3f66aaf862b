/*
 * Passes typed reads and writes on to one encrypted preference store and keeps no state of its
 * own. Scalars and strings go straight to the store, while integer lists and date-times go through
 * PrefsEncoding, which keeps them as text under an ordinary string key.
 */
#include "storage/KVStorage.h"

#include "engine/storage/SecurePrefs.h"

namespace jigsaw {
namespace {

// The store behind this facade is always encrypted, so there is no switch to turn on first.
engine::PreferenceStore& Store() {
    return engine::SecurePrefs::Store();
}

}  // namespace

bool KVStorage::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void KVStorage::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void KVStorage::DeleteAll() {
    Store().DeleteFile();
}
bool KVStorage::Flush() {
    return Store().Save();
}

void KVStorage::SetBool(const std::string& key, bool value) {
    Store().SetBool(key, value);
}
bool KVStorage::GetBool(const std::string& key, bool defaultValue) {
    return Store().GetBool(key, defaultValue);
}
void KVStorage::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
int KVStorage::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void KVStorage::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
float KVStorage::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void KVStorage::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
std::string KVStorage::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

// An empty list deletes the key, so reading it back gives nullopt and not an empty vector.
void KVStorage::SetIntList(const std::string& key, const std::vector<int>& numbers) {
    PrefsEncoding::SetIntList(Store(), key, numbers);
}
// Throws std::invalid_argument when the stored text is not a list of integers; nullopt means just
// that the key is absent.
std::optional<std::vector<int>> KVStorage::GetIntList(const std::string& key) {
    return PrefsEncoding::GetIntList(Store(), key);
}
void KVStorage::SetDateTime(const std::string& key, const std::optional<DateTime>& dateTime) {
    PrefsEncoding::SetDateTime(Store(), key, dateTime);
}
// Text that does not parse is treated like an absent key: the result is defaultValue, or the
// server's time without one.
DateTime KVStorage::GetDateTime(const std::string& key, const std::optional<DateTime>& defaultValue) {
    return PrefsEncoding::GetDateTime(Store(), key, defaultValue);
}

}  // namespace jigsaw
