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
    /// `mode` is the new file's permission bits, before the umask; an owner-only mode (0600 for
    /// secrets) is set exactly, whatever the umask. A successful
    /// write also removes temporary files that earlier, killed writes of `path` left behind.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);
    /// The whole file, or nullopt when it does not exist or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    /// What reading a stored file found: no file, its bytes, or a file that is there but could not
    /// be read (no permission, a folder or other non-file in its place, an input error).
    struct Stored {
        enum class Status { Absent, Read, Unreadable };
        Status status = Status::Absent;
        std::string bytes;
        /// Why it could not be read, for the player.
        std::string error;
    };
    /// Reads a file the game keeps. With `followLinks` false a symbolic link is refused
    /// (Unreadable) rather than followed; a file that is not a regular file is always refused.
    static Stored ReadStored(const std::filesystem::path& path, bool followLinks = true);

    /// Why the last Write of this thread failed (the system's message).
    static const std::string& LastError();
};

}  // namespace engine
