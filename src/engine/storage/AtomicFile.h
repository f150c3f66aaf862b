#pragma once
// Writing a whole file so that a crash never leaves it half-written.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    /// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over
    /// `path`. Returns false (and leaves any old file untouched) on any input or output error.
    /// `mode` is the new file's permission bits (0600 for secrets), before the umask. A successful
    /// write also removes temporary files that earlier, killed writes of `path` left behind.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);
    /// The whole file, or nullopt when it does not exist or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace engine
