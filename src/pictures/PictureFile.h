#pragma once
// One picture file the browser lists.
#include <cstdint>
#include <filesystem>
#include <string>

namespace jigsaw {

struct PictureFile {
    std::filesystem::path path;
    /// The file's name, as the player sees it.
    std::string name;
    std::uintmax_t bytes = 0;
    /// Last change, in the file system's clock ticks: with `bytes`, tells a changed file apart.
    std::int64_t modified = 0;

    bool operator==(const PictureFile& other) const { return path == other.path; }
};

}  // namespace jigsaw
