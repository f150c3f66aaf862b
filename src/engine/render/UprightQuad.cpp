#include "engine/render/UprightQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTolerance = 1e-3f;

bool Same(float a, float b) {
    return std::abs(a - b) < kTolerance;
}

bool SameColour(const Color32& a, const Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// One axis of the rectangle: from pixel `lo` to `hi`, the texture coordinate going from `atLo` to `atHi`.
struct Axis {
    float lo, hi, atLo, atHi;
    float At(float p) const { return atLo + (p - lo) * (atHi - atLo) / (hi - lo); }
    float PixelOf(float t) const { return lo + (t - atLo) * (hi - lo) / (atHi - atLo); }
};

// The stretches of one axis within lo..hi, split where the coordinate crosses a whole number, as
// pixel ranges with the coordinate moved into its tile.
struct Span {
    float from, to, atFrom, atTo;
};

void Spans(const Axis& axis, float lo, float hi, std::vector<Span>& out) {
    out.clear();
    const float a = axis.At(lo), b = axis.At(hi);
    const float first = std::floor(std::min(a, b)), last = std::ceil(std::max(a, b));
    for (float tile = first; tile < last; ++tile) {
        // The part of this tile's coordinates the rectangle reaches, as pixels along the axis.
        const float t0 = std::max(tile, std::min(a, b)), t1 = std::min(tile + 1, std::max(a, b));
        float p0 = axis.PixelOf(t0), p1 = axis.PixelOf(t1);
        float c0 = t0 - tile, c1 = t1 - tile;
        if (p0 > p1) std::swap(p0, p1), std::swap(c0, c1);
        // Whole pixels: neighbouring tiles meet on the same pixel edge.
        const float r0 = std::round(p0), r1 = std::round(p1);
        if (r1 > r0) out.push_back({r0, r1, c0, c1});
    }
    // Left to right and top to bottom whichever way the texture runs.
    std::sort(out.begin(), out.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
}

}  // namespace

std::optional<UprightQuad> UprightQuad::Of(std::span<const DeviceVertex, 4> quad) {
    float x0 = quad[0].x, x1 = quad[0].x, y0 = quad[0].y, y1 = quad[0].y;
    for (const DeviceVertex& v : quad) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    if (!(x1 - x0 >= kTolerance && y1 - y0 >= kTolerance)) return std::nullopt;
    UprightQuad corners;
    int found = 0;  // one bit per corner
    for (int i = 0; i < 4; ++i) {
        const bool left = Same(quad[i].x, x0), right = Same(quad[i].x, x1);
        const bool top = Same(quad[i].y, y0), bottom = Same(quad[i].y, y1);
        if (!(left || right) || !(top || bottom)) return std::nullopt;
        const int corner = top ? (left ? 0 : 1) : (right ? 2 : 3);
        if (found & (1 << corner)) return std::nullopt;
        found |= 1 << corner;
        (corner == 0   ? corners.topLeft
         : corner == 1 ? corners.topRight
         : corner == 2 ? corners.bottomRight
                       : corners.bottomLeft) = i;
    }
    return corners;
}

bool UprightQuad::TextureUpright(std::span<const DeviceVertex, 4> quad) const {
    const DeviceVertex &tl = quad[topLeft], &tr = quad[topRight], &br = quad[bottomRight],
                       &bl = quad[bottomLeft];
    return Same(tl.u, bl.u) && Same(tr.u, br.u) && Same(tl.v, tr.v) && Same(bl.v, br.v) &&
           !Same(tl.u, tr.u) && !Same(tl.v, bl.v);
}

bool UprightQuad::CutIntoTiles(std::span<const DeviceVertex, 4> quad, const PixelRect& clip, int maxTiles,
                               std::vector<DeviceVertex>& out) const {
    const DeviceVertex &tl = quad[topLeft], &tr = quad[topRight], &br = quad[bottomRight],
                       &bl = quad[bottomLeft];
    if (!TextureUpright(quad)) return false;
    if (!SameColour(tl.color, tr.color) || !SameColour(tl.color, br.color) || !SameColour(tl.color, bl.color))
        return false;
    const Axis across{tl.x, tr.x, tl.u, tr.u}, down{tl.y, bl.y, tl.v, bl.v};
    const float x0 = std::max(tl.x, static_cast<float>(clip.x)),
                x1 = std::min(tr.x, static_cast<float>(clip.x + clip.width));
    const float y0 = std::max(tl.y, static_cast<float>(clip.y)),
                y1 = std::min(bl.y, static_cast<float>(clip.y + clip.height));
    if (x1 <= x0 || y1 <= y0) return true;  // nothing of it in view
    std::vector<Span> columns, rows;
    Spans(across, x0, x1, columns);
    Spans(down, y0, y1, rows);
    if (columns.size() * rows.size() > static_cast<size_t>(maxTiles)) return false;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            out.push_back({column.from, row.from, tl.color, column.atFrom, row.atFrom});
            out.push_back({column.to, row.from, tl.color, column.atTo, row.atFrom});
            out.push_back({column.to, row.to, tl.color, column.atTo, row.atTo});
            out.push_back({column.from, row.to, tl.color, column.atFrom, row.atTo});
        }
    }
    return true;
}

}  // namespace engine
