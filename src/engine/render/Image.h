#pragma once
// A block of RGBA pixels in memory, rows top to bottom: what decoders, the text rasteriser and
// screenshots hand around before anything reaches the GPU.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes, R G B A per pixel, row 0 at the top.
    std::vector<std::uint8_t> pixels;
    /// The file ended before the picture did: the decoder filled the rest (JPEG fills it grey).
    bool cutShort = false;

    Image() = default;
    Image(int w, int h, Color32 fill = {0, 0, 0, 0});

    bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y) with y counted from the top; out of range reads transparent black.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 c);
};

}  // namespace engine
