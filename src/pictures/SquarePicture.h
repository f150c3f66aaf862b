#pragma once
// A picture file made ready for cutting: the middle square of a wide or tall picture, at most
// kMaxSide pixels a side, laid fully opaque on the paper colour.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace jigsaw {

class SquarePicture {
public:
    /// Longest side a picture keeps; larger ones are scaled down.
    static constexpr int kMaxSide = 2048;

    /// The prepared picture, or none with the reason in `error` (for the player, naming the file).
    /// Needs an image decoder installed.
    static std::optional<engine::Image> Load(const std::string& path, std::string& error);
    /// The centred square of `image`, box-filtered down to at most `side` pixels a side.
    static engine::Image CentreSquare(const engine::Image& image, int side);
    /// Lays the see-through parts of `image` on the paper colour, so that every pixel is opaque.
    static void LayOnPaper(engine::Image& image);
    /// Writes `image` as a PNG file beside `file` and renames it over `file`, so that a crash
    /// never leaves half a picture that a later start would take for a whole one.
    static bool Write(const engine::Image& image, const std::filesystem::path& file);
};

}  // namespace jigsaw
