#pragma once
// Where the game's read-only assets (pictures, icons, skins, sounds) live.
#include <filesystem>
#include <string>

namespace engine {

class AssetPath {
public:
    /// The asset folder: the override if one was set; else `assets` beside the executable (a build
    /// tree); else `../share/quorvane-jigsaw/assets` relative to the executable (an installed tree);
    /// else the folder under the install prefix chosen at build time.
    static std::filesystem::path Get();
    /// Overrides the folder (tests, tools). An empty path restores the search.
    static void Set(const std::filesystem::path& folder);
    /// A file of the asset folder, given relative to it ("icons/hint.svg").
    static std::filesystem::path Resolve(const std::string& relative) { return Get() / relative; }
    /// The search itself, for an executable in `exeFolder` (empty when unknown) and the folder the
    /// build was configured to install to.
    static std::filesystem::path SearchFrom(const std::filesystem::path& exeFolder,
                                            const std::filesystem::path& installed);
};

}  // namespace engine
