#pragma once
// The command line's "play this picture" request: `--play IMAGE [--pieces N] [--rotate]`, read
// from the arguments and checked before anything starts.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/LevelData.h"

namespace jigsaw {

struct PlayRequestParse;

struct PlayRequest {
    static constexpr int kMinPieces = 2;
    static constexpr int kMaxPieces = LevelData::kMaxSize;
    static constexpr int kDefaultPieces = 8;

    std::string image;
    /// N: the picture is cut into N x N pieces.
    int pieces = kDefaultPieces;
    bool rotate = false;
    /// --pieces or --rotate was given: the puzzle starts with that cut, without asking.
    bool cutChosen = false;

    /// Reads --play, --pieces and --rotate from `args` (program name excluded); other arguments
    /// are left to their owners. --pieces and --rotate without --play are errors too.
    static PlayRequestParse Parse(std::span<const std::string_view> args);

    /// Empty when `image` names a readable regular file; otherwise the reason, for the player.
    static std::string CheckImageFile(const std::string& image);
};

/// What reading the arguments gave: no request (no --play), a request, or an error text for
/// standard error.
struct PlayRequestParse {
    std::optional<PlayRequest> request;
    std::string error;
    /// The arguments this request did not take, in order, for the rest of the command line.
    std::vector<std::string_view> rest;
};

}  // namespace jigsaw
