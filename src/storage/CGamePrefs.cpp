/*
 * Static calls that pass straight through to one shared preference store, with bools and 32-bit
 * addition built on top of the integer calls. Integer lists and date-times go through
 * PrefsEncoding, which is handed the same store. No value is cached here, so each read asks the
 * store again.
 */
#include "storage/CGamePrefs.h"

#include "engine/storage/PlayerPrefs.h"

namespace jigsaw {
namespace {

// Fetched anew on each call, so no reference to the store is kept between calls.
engine::PreferenceStore& Store() {
    return engine::PlayerPrefs::Store();
}

}  // namespace

bool CGamePrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void CGamePrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void CGamePrefs::DeleteAll() {
    Store().DeleteAll();
}
void CGamePrefs::Save() {
    Store().Save();
}

int CGamePrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float CGamePrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string CGamePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void CGamePrefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
void CGamePrefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void CGamePrefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}

// An absent key counts as 0, so adding 5 to it stores 5. The read and the write are separate store
// calls, not one atomic step.
void CGamePrefs::AddInt(const std::string& key, int value) {
    // Wraps like the store's own 32-bit arithmetic instead of overflowing.
    const int stored = HasKey(key) ? GetInt(key) : 0;
    SetInt(key, static_cast<int>(static_cast<unsigned>(stored) + static_cast<unsigned>(value)));
}

bool CGamePrefs::GetBool(const std::string& key, bool defaultValue) {
    // The default covers only an absent key: a stored 2 reads as false even when defaultValue is
    // true.
    return HasKey(key) ? GetInt(key) == 1 : defaultValue;
}
void CGamePrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void CGamePrefs::SetIntList(const std::string& key, const std::vector<int>& numbers) {
    PrefsEncoding::SetIntList(Store(), key, numbers);
}
std::optional<std::vector<int>> CGamePrefs::GetIntList(const std::string& key) {
    return PrefsEncoding::GetIntList(Store(), key);
}
void CGamePrefs::SetDateTime(const std::string& key, const std::optional<DateTime>& dateTime) {
    PrefsEncoding::SetDateTime(Store(), key, dateTime);
}
DateTime CGamePrefs::GetDateTime(const std::string& key, const std::optional<DateTime>& defaultValue) {
    return PrefsEncoding::GetDateTime(Store(), key, defaultValue);
}

}  // namespace jigsaw
