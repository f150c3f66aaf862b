/*
 * Pure arithmetic that turns a board's size and cut into piece positions, scales, picture offsets
 * and scatter areas. ScatterBands describes where loose pieces may land, ScatterReach measures
 * those bands on a board of side 1, and FitBoard divides the free screen area by that reach.
 * Nothing is stored between calls, and n must be above zero because each formula but FitBoard's
 * own divides by it directly.
 */
#include "puzzle/BoardLayout.h"

#include <algorithm>

namespace jigsaw {

BoardAxes BoardLayout::CellOrigin(float x, float y, float n, float w, float h, float spacing) {
    const float cx = w / n;
    const float cy = h / n;
    return {-1.0f * ((x - 1.0f) * cx - 0.5f * w + cx * spacing * 0.5f),
            0.5f * h - (y - 1.0f) * cy - cy * spacing * 0.5f};
}

// The depth scale falls with n squared: n = 5 leaves it at k * sz, n = 10 gives a quarter of that.
std::array<float, 3> BoardLayout::PieceScale(float n, float sx, float sy, float sz, float spacing) {
    const float k = 5.01f * (1.0f - spacing);
    return {k * sx / (0.2f * n), k * sy / (0.2f * n), k * sz * 25.0f / (n * n)};
}

// For n = 4, cell (1, 1) gets scale 1.25 and offsets 0 and -0.25, so u 0..0.2 becomes 0..0.25 and
// v 0.8..1 becomes 0.75..1, the picture's top left cell.
TextureMapping BoardLayout::PictureMapping(float x, float y, float n) {
    const float scale = 1.0f / (0.2f * n);
    return {scale, scale, (x - 1.0f) / n, -(y - 1.0f + 5.0f - n) / n};
}

std::array<ScatterBand, 4> BoardLayout::ScatterBands(float px, float py, float w, float h, float n) {
    const float cw = w / n;
    const float ch = h / n;
    const float m = std::min(w * 0.25f, h * 0.25f);
    const float left = px - w * 0.5f;
    const float right = px + w * 0.5f;
    const float top = py + h * 0.5f;
    const float bottom = py - h * 0.5f;
    return {{
        {left - cw * 0.5f + w * 0.1f, top + ch * 0.5f + m, w * 0.8f, ch - m},
        {right + cw * 0.5f, top - h * 0.1f, m - cw, -h * 0.8f},
        {left - cw * 0.5f + w * 0.1f, bottom - ch * 0.5f, w * 0.8f, ch - m},
        {left - cw * 0.5f - m, top - h * 0.1f, m - cw, -h * 0.8f},
    }};
}

float BoardLayout::ScatterReach(float n) {
    const float cell = 1.0f / n;
    // A tab stands out about a quarter of a cell past the body; a little more keeps it clear.
    const float tab = 0.3f * cell;
    float reach = 0.5f + tab;
    for (const ScatterBand& band : ScatterBands(0, 0, 1, 1, n)) {
        // An origin is the body's top-left corner: the body reaches one cell right and down.
        const float left = std::min(band.X(0), band.X(1)) - tab;
        const float right = std::max(band.X(0), band.X(1)) + cell + tab;
        const float low = std::min(band.Y(0), band.Y(1)) - cell - tab;
        const float high = std::max(band.Y(0), band.Y(1)) + tab;
        reach = std::max({reach, -left, right, -low, high});
    }
    return reach;
}

BoardPlacement BoardLayout::FitBoard(float n, float halfWidth, float top, float bottom, float maxSize,
                                     float minSize) {
    // With n = 4 the reach is 0.95, so halfWidth 3.8 and a height of 11.4 allow sides of 4 and 6,
    // and 4 is taken.
    const float reach = ScatterReach(n);
    const float side = std::min({maxSize, halfWidth / reach, (top - bottom) / (2.0f * reach)});
    return {std::max(side, std::min(minSize, maxSize)), (top + bottom) * 0.5f};
}

}  // namespace jigsaw
