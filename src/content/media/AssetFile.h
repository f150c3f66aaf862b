#pragma once
// Files that the catalogue, skins and sounds lists name, kept inside the asset folder: a list is
// data, and data must not steer the game to /dev/zero, a pipe or a file outside its folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace jigsaw {

class AssetFile {
public:
    /// Empty when `relative` may name a file below an asset folder (a relative path without "..",
    /// without a NUL and not empty); otherwise the reason.
    static std::string PathProblem(std::string_view relative);
    /// The file `relative` names in `folder` when it is a regular file that lies inside the folder
    /// once symbolic links are followed; otherwise nullopt and a warning that names `list`.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder,
                                                        std::string_view relative, std::string_view list);
};

}  // namespace jigsaw
