#include "engine/storage/DamagedFile.h"

#include <ctime>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::optional<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    const std::string base = path.string() + ".damaged-" + UtcStamp();
    std::filesystem::path target = base;
    // Two damaged files within one second must not replace one another.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Debug::LogWarning("Could not keep damaged file " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    Debug::LogWarning("Kept unreadable file as " + target.string());
    return target;
}

std::optional<std::string> DamagedFile::ReadExisting(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::optional<std::string> bytes = AtomicFile::Read(path);
    if (!bytes) MoveAside(path);
    return bytes;
}

}  // namespace engine
