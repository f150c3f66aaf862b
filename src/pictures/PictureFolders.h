#pragma once
// The folders the picture browser lists: the player's Pictures folder (the XDG user folder
// PICTURES, else ~/Pictures) and the folders named with --pictures DIR.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jigsaw {

class PictureFolders {
public:
    /// Reads every `--pictures DIR` from `args`, keeps the folders and answers the arguments left
    /// for the other options; an error text when a --pictures has no folder.
    struct Parse {
        std::vector<std::string_view> rest;
        std::string error;
    };
    static Parse TakeArguments(std::span<const std::string_view> args);

    /// The folders named on the command line (kept by TakeArguments), in order.
    static std::vector<std::filesystem::path>& Chosen();
    /// The player's Pictures folder: XDG_PICTURES_DIR of the user-dirs file, else ~/Pictures;
    /// empty without a home folder.
    static std::filesystem::path UserPictures();
    /// The Pictures folder, then the chosen ones, each once.
    static std::vector<std::filesystem::path> All();
};

}  // namespace jigsaw
