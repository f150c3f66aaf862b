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

}  // namespace

std::filesystem::path AssetPath::SearchFrom(const std::filesystem::path& exeFolder,
                                            const std::filesystem::path& installed) {
    std::error_code ec;
    if (!exeFolder.empty()) {
        // A build tree keeps assets/ beside the executable; an installed tree (moved or not)
        // keeps them in share/ next to bin/.
        for (const auto& candidate :
             {exeFolder / "assets", exeFolder / ".." / "share" / "quorvane-jigsaw" / "assets"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return installed;
}

std::filesystem::path AssetPath::Get() {
    std::lock_guard guard(Lock());
    if (!Override().empty()) return Override();
    static const std::filesystem::path found = SearchFrom(ExecutableFolder(), JIGSAW_INSTALLED_ASSET_DIR);
    return found;
}

void AssetPath::Set(const std::filesystem::path& folder) {
    std::lock_guard guard(Lock());
    Override() = folder;
}

}  // namespace engine
