/*
 * Turns a picture file into an opaque square image and stores such images as PNG. Load checks the
 * file, decodes it, refuses one that is cut short, lays it on paper and then crops and shrinks it.
 * ThumbnailCache runs the last two steps and Write itself, with a smaller side. Nothing is
 * remembered between calls; the decoder is whichever one is current.
 */
#include "pictures/SquarePicture.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "engine/render/ImageDecoder.h"
#include "puzzle/PlayRequest.h"

namespace jigsaw {

// The puzzle maps its picture onto a square board, so a photo of another shape would otherwise be
// stretched.
engine::Image SquarePicture::CentreSquare(const engine::Image& image, int side) {
    // A 4000 by 3000 photo with side 2048 gives crop 3000, x0 500, y0 0 and out 2048. A picture
    // smaller than side keeps its size, as out never exceeds crop.
    const int crop = std::min(image.width, image.height);
    const int x0 = (image.width - crop) / 2;
    const int y0 = (image.height - crop) / 2;
    const int out = std::min(crop, side);
    engine::Image result(out, out);
    for (int y = 0; y < out; ++y) {
        // Neighbouring ranges meet without gap or overlap: with crop 3000 and out 2048, rows 0, 1
        // and 2 read source rows 0, 1 and 2 to 3. The product is widened so that it cannot
        // overflow an int, and max keeps at least one row, so n is never zero below.
        const int sy0 = y0 + static_cast<int>(static_cast<long long>(y) * crop / out);
        const int sy1 = std::max(sy0 + 1, y0 + static_cast<int>(static_cast<long long>(y + 1) * crop / out));
        for (int x = 0; x < out; ++x) {
            const int sx0 = x0 + static_cast<int>(static_cast<long long>(x) * crop / out);
            const int sx1 =
                std::max(sx0 + 1, x0 + static_cast<int>(static_cast<long long>(x + 1) * crop / out));
            unsigned r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const engine::Color32 c = image.At(sx, sy);
                    r += c.r, g += c.g, b += c.b, a += c.a, ++n;
                }
            }
            // A plain average, not weighted by alpha, so the picture should be opaque before it
            // comes here.
            result.Set(x, y,
                       {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                        static_cast<std::uint8_t>(b / n), static_cast<std::uint8_t>(a / n)});
        }
    }
    return result;
}

// A see-through part of a picture would leave its pieces invisible on the table and in the tray.
void SquarePicture::LayOnPaper(engine::Image& image) {
    constexpr int kPaper[3] = {246, 241, 231};
    // Four bytes a pixel, alpha last; the bound stops before an incomplete pixel at the end.
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        std::uint8_t* p = image.pixels.data() + i;
        const int a = p[3];
        // Adding 127 rounds to the nearest value. Black at alpha 128 gives (0 + 246 * 127 + 127) /
        // 255 = 123 in the first channel; alpha 255 leaves the colour as it was and alpha 0 gives
        // pure paper.
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint8_t>((p[c] * a + kPaper[c] * (255 - a) + 127) / 255);
        p[3] = 255;
    }
}

bool SquarePicture::Write(const engine::Image& image, const std::filesystem::path& file) {
    engine::ImageDecoder* decoder = engine::ImageDecoder::Current();
    const std::filesystem::path part = file.string() + ".part";
    std::error_code ec;
    if (decoder == nullptr || !decoder->WritePng(image, part.string())) {
        std::filesystem::remove(part, ec);
        return false;
    }
    // The part file lies in the same folder, so the rename stays within one file system and needs
    // no copying.
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
    return !ec;
}

std::optional<engine::Image> SquarePicture::Load(const std::string& path, std::string& error) {
    error = PlayRequest::CheckImageFile(path);
    if (!error.empty()) return std::nullopt;
    engine::ImageDecoder* decoder = engine::ImageDecoder::Current();
    // Stands as the reason when there is no decoder to give one.
    std::string why = "no picture decoder";
    std::optional<engine::Image> image = decoder != nullptr ? decoder->Decode(path, 0, 0, why) : std::nullopt;
    if (!image || image->empty()) {
        error = "cannot read picture \"" + path + "\": " + why;
        return std::nullopt;
    }
    // A copy or download that stopped half way would become a puzzle of blank grey pieces.
    if (image->cutShort) {
        error =
            "cannot read picture \"" + path + "\": the file is cut short (it ends before the picture does)";
        return std::nullopt;
    }
    // Paper comes before shrinking: averaged first, the hidden colours of see-through pixels would
    // bleed into the visible edges.
    LayOnPaper(*image);
    return CentreSquare(*image, kMaxSide);
}

}  // namespace jigsaw
