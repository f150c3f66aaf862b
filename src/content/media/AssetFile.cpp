/*
 * Vets file names that come from data in two stages: first the text alone, without touching the
 * disk, then what the name leads to once links are followed. Resolve runs both, while a caller
 * that holds only the text can use the first stage by itself.
 */
#include "content/media/AssetFile.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Debug.h"

namespace jigsaw {

std::string AssetFile::PathProblem(std::string_view relative) {
    if (relative.empty()) return "empty path";
    if (relative.find('\0') != std::string_view::npos) return "path with a NUL byte";
    const std::filesystem::path path{std::string(relative)};
    // On Windows a name such as "C:x" has a root but is not absolute, hence both tests.
    if (path.is_absolute() || path.has_root_path()) return "absolute path";
    // Whole components are compared: "a/../b" is refused, "a..b" passes.
    for (const auto& part : path)
        if (part == "..") return "path leaving the asset folder";
    return {};
}

std::optional<std::filesystem::path> AssetFile::Resolve(const std::filesystem::path& folder,
                                                        std::string_view relative, std::string_view list) {
    auto refuse = [&](const std::string& why) {
        engine::Debug::LogWarning(std::string(list) + ": \"" + std::string(relative) + "\" skipped: " + why);
        return std::nullopt;
    };
    if (std::string problem = PathProblem(relative); !problem.empty()) return refuse(problem);
    std::error_code ec;
    const std::filesystem::path file = folder / std::string(relative);
    // A failed query also answers false, so ec needs no test of its own here.
    if (!std::filesystem::is_regular_file(file, ec)) return refuse("not a regular file");
    // A link may point anywhere; what it leads to must still be one of the folder's files.
    const std::filesystem::path real = std::filesystem::canonical(file, ec);
    if (ec) return refuse("cannot be resolved");
    const std::filesystem::path root = std::filesystem::canonical(folder, ec);
    if (ec) return refuse("cannot be resolved");
    // Compared by component, not by character: for the root /a/b, /a/b/c.png matches to the root's
    // end, while /a/bc/c.png stops at "bc" and is refused.
    const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end()) return refuse("leads outside the asset folder");
    return file;
}

}  // namespace jigsaw
