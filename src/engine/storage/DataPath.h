#pragma once
// The persistent data folder: where every file the game keeps for the player lives.
#include <filesystem>

namespace engine {

class DataPath {
public:
    /// The folder, created (owner-only, 0700) on first use: the override if one was set, else
    /// $XDG_DATA_HOME/quorvane-jigsaw, else ~/.local/share/quorvane-jigsaw.
    static std::filesystem::path Get();
    /// Overrides the folder (the --data-dir option, tests). An empty path restores the default.
    static void Set(const std::filesystem::path& folder);
};

}  // namespace engine
