#pragma once
// The desktop host's remote settings: an optional JSON object in the data folder, read afresh on
// every question. A missing or damaged file holds no settings.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace jigsaw {

class RemoteSettingsFile {
public:
    static constexpr std::string_view kFileName = "remote_settings.json";

    static std::filesystem::path Path();
    /// The whole object as compact JSON text, or nullopt without a readable object.
    static std::optional<std::string> ConfigText();
    /// A top-level member: strings as they are, numbers and flags as JSON text.
    static std::optional<std::string> Member(const std::string& key);
    /// A top-level member of any shape as compact JSON text.
    static std::optional<std::string> MemberJson(const std::string& key);
    /// The player's group in one experiment: the text member `testName` of "test_groups".
    static std::optional<std::string> TestGroup(const std::string& testName);
    /// "test_groups" as compact JSON object text.
    static std::optional<std::string> TestGroups();
};

}  // namespace jigsaw
