#pragma once
// Keeping a file the game cannot read, so that starting afresh never overwrites the player's data.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DamagedFile {
public:
    /// Renames `path` to "<path>.damaged-<UTC time>" (with "-2", "-3"... when that name is taken)
    /// and logs a warning. Answers the new path, or nullopt when there was no file or the rename
    /// failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

    /// Reads `path` and decodes its bytes. When the file exists but cannot be read, or `decode`
    /// answers nullopt, the file is moved aside. Answers nullopt unless a decoded value came out.
    template <typename T>
    static std::optional<T> Load(const std::filesystem::path& path,
                                 const std::function<std::optional<T>(std::string_view)>& decode) {
        std::optional<std::string> bytes = ReadExisting(path);
        if (!bytes) return std::nullopt;
        std::optional<T> value = decode(*bytes);
        if (!value) MoveAside(path);
        return value;
    }

private:
    // The file's bytes; nullopt when it is absent, or (after moving it aside) unreadable.
    static std::optional<std::string> ReadExisting(const std::filesystem::path& path);
};

}  // namespace engine
