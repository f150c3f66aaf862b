/*
 * Keeps a table of values in memory in front of one file and tracks whether the two differ. Access
 * by key goes through Table(), which loads the file at most once by way of DamagedFile and Decode;
 * Decode opens the bytes with the cipher, if there is one, and parses them. Setters only change
 * memory and mark it dirty; Save turns the table into text, seals it when there is a cipher, and
 * writes it. Once blocked_ is set, Save refuses to write.
 */
#include "engine/storage/PreferenceStore.h"

#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/StorageNotice.h"

namespace engine {

DamagedFile::Decoded<PrefsTable> PreferenceStore::Decode(std::string_view bytes) {
    using Decoded = DamagedFile::Decoded<PrefsTable>;
    std::string_view text = bytes;
    // Declared outside the branch because text becomes a view into it and is read after the branch
    // ends.
    std::optional<std::string> plain;
    if (cipher_) {
        plain = cipher_->Decrypt(bytes);
        // Decrypt gives nullopt for an unreadable key and for bytes that do not open. Only the
        // second says anything about the file itself, so the two get different statuses.
        if (!plain && cipher_->keyUnreadable())
            return {std::nullopt, Decoded::Status::Blocked,
                    "its key " + cipher_->keyFile().string() + " cannot be read"};
        if (!plain)
            return {std::nullopt, Decoded::Status::Unusable, "it does not open with this installation's key"};
        text = *plain;
    }
    PrefsTable::ReadResult read = PrefsTable::Read(text);
    if (!read.table) return {std::nullopt, Decoded::Status::Unusable, read.damage};
    if (!read.damage.empty()) return {std::move(read.table), Decoded::Status::Damaged, read.damage};
    return {std::move(read.table), Decoded::Status::Clean, ""};
}

PrefsTable& PreferenceStore::Table() {
    if (!loaded_) {
        // Set before the load, so a failed read is not tried again; the store then goes on with an
        // empty table.
        loaded_ = true;
        auto loaded =
            DamagedFile::Load<PrefsTable>(file_, [this](std::string_view bytes) { return Decode(bytes); });
        if (loaded.value) table_ = std::move(*loaded.value);
        // What could be read of a damaged file replaces it at the next save.
        if (loaded.outcome == DamagedFile::Outcome::Repaired) dirty_ = true;
        blocked_ = loaded.outcome == DamagedFile::Outcome::Unreadable;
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
    // Removing an absent key leaves dirty_ alone, so it causes no write.
    if (!Table().HasKey(key)) return;
    table_.DeleteKey(key);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    Table().DeleteAll();
    dirty_ = true;
}

bool PreferenceStore::DeleteFile() {
    // Counts as loaded, so a later Table() does not bring old values back from a file that could
    // not be removed. A file that was already absent is no error and gives true.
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
    // Loading comes first because it sets dirty_ and blocked_: a repaired file is due for writing
    // even if no value was changed since.
    Table();
    if (!dirty_) return true;
    // A file that could not be read holds the player's values still: never write over it.
    if (blocked_) return false;
    // If loading never got as far as Decode, this is the first time the key is read.
    if (cipher_ && cipher_->keyUnreadable()) {
        blocked_ = true;
        DamagedFile::ReportUnsaved(cipher_->keyFile(), "the key of " + file_.string());
        return false;
    }
    std::optional<std::string> bytes = table_.ToJsonText();
    if (cipher_) bytes = cipher_->Encrypt(*bytes);
    if (!bytes) return false;  // no key could be stored: reported by the cipher
    if (!AtomicFile::Write(file_, *bytes, cipher_ ? 0600 : 0644)) {
        StorageNotice::Report(StorageNotice::Problem::SaveFailed, file_.string(),
                              "could not save " + file_.string() + ": " + AtomicFile::LastError());
        return false;
    }
    // Reached only after a successful write, so the failures above keep the changes pending.
    dirty_ = false;
    return true;
}

}  // namespace engine
