/*
 * Answers questions about one JSON file by reading and parsing it again each time, so nothing is
 * cached and no call depends on an earlier one. Every lookup goes through ReadObject and gives
 * nullopt when the object or the wanted member isn't there.
 */
#include "platform/desktop/RemoteSettingsFile.h"

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPath.h"

namespace jigsaw {
namespace {

constexpr const char* kTestGroups = "test_groups";

std::optional<nlohmann::json> ReadObject() {
    std::optional<std::string> text = engine::AtomicFile::Read(RemoteSettingsFile::Path());
    if (!text) return std::nullopt;
    nlohmann::json settings = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!settings.is_object()) return std::nullopt;  // also what a parse failure gives
    return settings;
}

// Strings are returned bare because dump() would put quotes around them. Null, arrays and objects
// have no scalar text and give nullopt.
std::optional<std::string> Scalar(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

}  // namespace

std::filesystem::path RemoteSettingsFile::Path() {
    return engine::DataPath::Get() / kFileName;
}

std::optional<std::string> RemoteSettingsFile::ConfigText() {
    std::optional<nlohmann::json> settings = ReadObject();
    if (!settings) return std::nullopt;
    // Written out again from the parsed object, so damaged text is never passed on.
    return settings->dump();
}

std::optional<std::string> RemoteSettingsFile::Member(const std::string& key) {
    std::optional<nlohmann::json> settings = ReadObject();
    // The contains check must come first: operator[] on this non-const object would insert a null
    // for a missing key.
    if (!settings || !settings->contains(key)) return std::nullopt;
    return Scalar((*settings)[key]);
}

std::optional<std::string> RemoteSettingsFile::MemberJson(const std::string& key) {
    std::optional<nlohmann::json> settings = ReadObject();
    if (!settings || !settings->contains(key)) return std::nullopt;
    // Strings keep their quotes here, and a null member gives the text "null", not nullopt.
    return (*settings)[key].dump();
}

std::optional<std::string> RemoteSettingsFile::TestGroup(const std::string& testName) {
    std::optional<nlohmann::json> settings = ReadObject();
    if (!settings || !settings->contains(kTestGroups)) return std::nullopt;
    // Refers into the local settings, so the result must be copied out before returning.
    const nlohmann::json& groups = (*settings)[kTestGroups];
    if (!groups.is_object() || !groups.contains(testName) || !groups[testName].is_string())
        return std::nullopt;
    return groups[testName].get<std::string>();
}

std::optional<std::string> RemoteSettingsFile::TestGroups() {
    std::optional<nlohmann::json> settings = ReadObject();
    if (!settings || !settings->contains(kTestGroups) || !(*settings)[kTestGroups].is_object())
        return std::nullopt;
    return (*settings)[kTestGroups].dump();
}

}  // namespace jigsaw
