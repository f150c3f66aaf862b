/*
 * Turns a closed outline into a soft alpha mask: a scanline fill writes coverage of 0 or 1 into a
 * float buffer, box blurs soften it along both axes, and the result is rounded to bytes. The
 * mask's bounds are settled first, because the fill needs them to convert between picture space,
 * where y points up, and pixel rows, which run from the top. The vertical blur is the row blur run
 * on a transposed copy, so width and height swap for that stage.
 */
#include "content/puzzle/PieceShadowBaker.h"

#include <algorithm>
#include <cmath>

namespace jigsaw {
namespace {

// One horizontal box blur pass with a running sum; three passes approximate a Gaussian.
void BoxBlurRows(std::vector<float>& data, int width, int height, int radius) {
    // Results go to a separate row because the running sum must later subtract the original value
    // of pixels already passed.
    std::vector<float> row(width);
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        float* line = &data[static_cast<size_t>(y) * width];
        float sum = 0;
        for (int x = -radius; x <= radius; ++x) sum += (x >= 0 && x < width) ? line[x] : 0.0f;
        for (int x = 0; x < width; ++x) {
            row[x] = sum * norm;
            const int out = x - radius, in = x + radius + 1;
            if (out >= 0) sum -= line[out];
            if (in < width) sum += line[in];
        }
        std::copy(row.begin(), row.end(), line);
    }
}

std::vector<float> Transposed(const std::vector<float>& data, int width, int height) {
    std::vector<float> out(data.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[static_cast<size_t>(x) * height + y] = data[static_cast<size_t>(y) * width + x];
    return out;
}

}  // namespace

ShadowMask PieceShadowBaker::Bake(const std::vector<OutlinePoint>& outline, int pixelsPerUnit,
                                  float blurRadius) {
    ShadowMask mask;
    if (outline.size() < 3 || pixelsPerUnit <= 0) return mask;
    OutlinePoint lo = outline.front(), hi = outline.front();
    for (const OutlinePoint& p : outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Three box passes of radius r spread about 3r; keep a little more than that free.
    const int radius = std::max(1, static_cast<int>(std::lround(blurRadius * pixelsPerUnit / 3.0f)));
    // For example, blurRadius 0.06 at 100 pixels per unit gives radius 2 and a margin of 8 pixels,
    // or 0.08 units.
    const float margin = static_cast<float>(radius * 3 + 2) / static_cast<float>(pixelsPerUnit);
    mask.min = {lo.x - margin, lo.y - margin};
    mask.max = {hi.x + margin, hi.y + margin};
    mask.width = static_cast<int>(std::ceil((mask.max.x - mask.min.x) * pixelsPerUnit));
    mask.height = static_cast<int>(std::ceil((mask.max.y - mask.min.y) * pixelsPerUnit));
    // Rounding up to whole pixels can widen the box, so max is derived again from min; otherwise a
    // pixel would not span exactly 1 / pixelsPerUnit.
    mask.max = {mask.min.x + static_cast<float>(mask.width) / pixelsPerUnit,
                mask.min.y + static_cast<float>(mask.height) / pixelsPerUnit};

    // Even-odd scanline fill at pixel centres.
    std::vector<float> cover(static_cast<size_t>(mask.width) * mask.height, 0.0f);
    std::vector<float> crossings;
    for (int row = 0; row < mask.height; ++row) {
        const float y = mask.max.y - (static_cast<float>(row) + 0.5f) / pixelsPerUnit;
        crossings.clear();
        for (size_t i = 0; i < outline.size(); ++i) {
            const OutlinePoint& a = outline[i];
            const OutlinePoint& b = outline[(i + 1) % outline.size()];
            // The half-open test counts a vertex shared by two edges correctly and skips
            // horizontal edges, so the division by b.y - a.y cannot hit zero.
            if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // A pixel is filled when its centre lies in the span: crossings at 2.3 and 5.7 pixels
            // give 2 to 5, whose centres are 2.5 to 5.5.
            const int from =
                std::max(0, static_cast<int>(std::ceil((crossings[k] - mask.min.x) * pixelsPerUnit - 0.5f)));
            const int to = std::min(
                mask.width - 1,
                static_cast<int>(std::floor((crossings[k + 1] - mask.min.x) * pixelsPerUnit - 0.5f)));
            for (int x = from; x <= to; ++x) cover[static_cast<size_t>(row) * mask.width + x] = 1.0f;
        }
    }

    for (int pass = 0; pass < 3; ++pass) BoxBlurRows(cover, mask.width, mask.height, radius);
    std::vector<float> columns = Transposed(cover, mask.width, mask.height);
    for (int pass = 0; pass < 3; ++pass) BoxBlurRows(columns, mask.height, mask.width, radius);
    cover = Transposed(columns, mask.height, mask.width);

    mask.alpha.resize(cover.size());
    for (size_t i = 0; i < cover.size(); ++i)
        mask.alpha[i] = static_cast<uint8_t>(std::clamp(std::lround(cover[i] * 255.0f), 0L, 255L));
    return mask;
}

}  // namespace jigsaw
