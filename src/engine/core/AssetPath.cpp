#include "AssetPath.h"

#include <mutex>
#include <system_error>

#ifndef JIGSAW_INSTALLED_ASSET_DIR
#define JIGSAW_INSTALLED_ASSET_DIR "/usr/local/share/quorvane-jigsaw/assets"
#endif

namespace engine {

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    // Linux names the running executable here; elsewhere the search falls through to the prefix.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path Search() {
    std::error_code ec;
    std::filesystem::path exeDir = ExecutableFolder();
    if (!exeDir.empty()) {
        for (const auto& candidate : {exeDir / "assets", exeDir / ".." / "share" / "quorvane-jigsaw" / "assets"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return JIGSAW_INSTALLED_ASSET_DIR;
}

}  // namespace

std::filesystem::path AssetPath::Get() {
    std::lock_guard guard(Lock());
    if (!Override().empty()) return Override();
    static const std::filesystem::path found = Search();
    return found;
}

void AssetPath::Set(const std::filesystem::path& folder) {
    std::lock_guard guard(Lock());
    Override() = folder;
}

}  // namespace engine
