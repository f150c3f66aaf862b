#include "engine/storage/DataPath.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "quorvane-jigsaw";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = (home != nullptr && *home != '\0') ? home : ".";
    return base / ".local" / "share" / "quorvane-jigsaw";
}

}  // namespace

std::filesystem::path DataPath::Get() {
    std::filesystem::path folder = Override().empty() ? DefaultFolder() : Override();
    std::error_code ec;  // a folder we cannot create shows up as a failed write later
    if (std::filesystem::exists(folder, ec)) return folder;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
    // The player's data is theirs alone, whatever the umask says.
    if (::mkdir(folder.c_str(), 0700) == 0) ::chmod(folder.c_str(), 0700);
    return folder;
}

void DataPath::Set(const std::filesystem::path& folder) {
    Override() = folder;
}

}  // namespace engine
