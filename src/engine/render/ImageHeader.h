#pragma once
// What a picture file says about itself before any pixel is decoded: its kind and its size, read
// from the PNG IHDR chunk, the JPEG frame header or the SVG root element. Decoders ask it first so
// that a file claiming billions of pixels is refused before memory is set aside for them.
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg, Svg };

class ImageHeader {
public:
    /// The largest picture decoded: 16384 pixels a side and 64 megapixels in all (256 MB as RGBA).
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;
    /// The box an SVG with neither a size nor a view box is drawn in.
    static constexpr int kDefaultSvgSide = 512;

    ImageFormat format = ImageFormat::Unknown;
    /// The picture's own size in pixels. An SVG's is what its width, height and view box make of
    /// it, rounded up (0 where it says nothing).
    std::int64_t width = 0;
    std::int64_t height = 0;
    /// Why the header could not be read (a truncated or foreign file); empty when it was.
    std::string damage;

    /// Reads the header from the start of `in`, skipping what lies before a JPEG frame header and
    /// reading at most the first 256 KB of an SVG.
    static ImageHeader Read(std::istream& in);
    static ImageHeader ReadBytes(std::string_view bytes);
    /// The header of a file; a file that cannot be opened reads as damaged.
    static ImageHeader ReadFile(const std::filesystem::path& file);

    /// The size the picture will have once decoded. Bitmaps keep their own size; an SVG is drawn
    /// into `boxWidth` x `boxHeight` (0 for its own size; one of them 0 keeps its proportions).
    void DecodedSize(int boxWidth, int boxHeight, std::int64_t& outWidth, std::int64_t& outHeight) const;
    /// Empty when the picture can be decoded at that box; otherwise the reason, for the player.
    std::string Problem(int boxWidth = 0, int boxHeight = 0) const;
};

}  // namespace engine
