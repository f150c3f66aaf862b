/*
 * Measure fits one straight-line mapping per axis from baked texels to local positions and returns
 * the footprint that a mesh covers, or nothing when the mapping does not hold for its vertices.
 * Draw then rasterises the triangles inside that footprint into temporary coverage and colour
 * buffers, and combines these with the picture's pixels in the target. Both place vertices through
 * TexelOf, so Draw needs the picture size, scale and offset that Measure was given. Nothing is
 * kept between calls.
 */
#include "engine/render/MeshBaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

struct Point {
    float x, y;
};

// A vertex's place in baked texels (y down from the picture's top row).
Point TexelOf(Vector2 uv, Vector2 scale, Vector2 offset, float w, float h) {
    // Texture v runs up while rows run down, hence the 1 - v: with h = 100, v = 0.25 lands on y =
    // 75.
    return {(uv.x * scale.x + offset.x) * w, (1.0f - (uv.y * scale.y + offset.y)) * h};
}

// Where the edge a-b crosses the row at y. The ends are taken in one fixed order, so that two
// triangles sharing the edge compute the same x and neither leaves a gap nor covers a sample twice.
float EdgeX(Point a, Point b, float y) {
    if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
    // Divides by the edge's height, so a level edge must not get here. Draw asks only for rows at
    // or below the upper end and strictly above the lower one, which rules it out.
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

std::uint8_t ToByte(float level) {
    return static_cast<std::uint8_t>(std::clamp(level, 0.0f, 255.0f) + 0.5f);
}

int FirstSampleFrom(float at) {
    return static_cast<int>(std::ceil(at - 0.5f));
}

}  // namespace

// The slopes may be negative, as when local y runs up while texel y runs down, so the corners are
// sorted. The rectangle therefore no longer tells whether the picture is mirrored; the signs of ax
// and ay do.
Rect MeshFootprint::LocalRect() const {
    const float x0 = ax * static_cast<float>(x) + bx, x1 = ax * static_cast<float>(x + width) + bx;
    const float y0 = ay * static_cast<float>(y) + by, y1 = ay * static_cast<float>(y + height) + by;
    return Rect::MinMaxRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

std::optional<MeshFootprint> MeshBaker::Measure(const Mesh& mesh, int width, int height, Vector2 uvScale,
                                                Vector2 uvOffset, float texelScale) {
    const auto& positions = mesh.vertices();
    const auto& uvs = mesh.uv();
    if (positions.empty() || uvs.size() < positions.size() || mesh.triangles().empty() || width <= 0 ||
        height <= 0 || !(texelScale > 0))
        return std::nullopt;
    const float w = static_cast<float>(width) * texelScale, h = static_cast<float>(height) * texelScale;
    // Indices of the outermost vertices, not just their coordinates, because the fit below also
    // needs their local positions.
    size_t left = 0, right = 0, top = 0, bottom = 0;
    std::vector<Point> texels(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        texels[i] = TexelOf(uvs[i], uvScale, uvOffset, w, h);
        if (texels[i].x < texels[left].x) left = i;
        if (texels[i].x > texels[right].x) right = i;
        if (texels[i].y < texels[top].y) top = i;
        if (texels[i].y > texels[bottom].y) bottom = i;
    }
    const float spanX = texels[right].x - texels[left].x, spanY = texels[bottom].y - texels[top].y;
    // Written as !(span > 0) so that NaN is refused along with zero, either of which would spoil
    // the divisions below.
    if (!(spanX > 0) || !(spanY > 0) || !std::isfinite(spanX) || !std::isfinite(spanY)) return std::nullopt;

    MeshFootprint f;
    f.texelScale = texelScale;
    // The slope comes from the two outermost vertices and the offset makes the first of them fit
    // exactly. Local x from -1 to 1 over texels 0 to 64 gives ax = 0.03125 and bx = -1.
    f.ax = (positions[right].x - positions[left].x) / spanX;
    f.bx = positions[left].x - f.ax * texels[left].x;
    f.ay = (positions[bottom].y - positions[top].y) / spanY;
    f.by = positions[top].y - f.ay * texels[top].y;
    if (f.ax == 0 || f.ay == 0) return std::nullopt;
    // Every vertex must sit where its texture coordinates put it, else the picture would not show
    // what the triangles show.
    const float tolerance = 1e-3f * std::max(std::abs(f.ax) * spanX, std::abs(f.ay) * spanY);
    // The tolerance is a thousandth of the longer local side, 0.002 for a mesh 2 by 1. It bounds z
    // as well, so a flat mesh lying off the z = 0 plane is refused.
    for (size_t i = 0; i < positions.size(); ++i) {
        if (std::abs(f.ax * texels[i].x + f.bx - positions[i].x) > tolerance ||
            std::abs(f.ay * texels[i].y + f.by - positions[i].y) > tolerance ||
            std::abs(positions[i].z) > tolerance)
            return std::nullopt;
    }
    // The corner is set first because the sizes subtract it. Texels from 10.3 to 20.2 give x = 9
    // and width = 21 + 1 - 9 = 13: the eleven texels touched and one of border on each side.
    f.x = static_cast<int>(std::floor(texels[left].x)) - kBorder;
    f.y = static_cast<int>(std::floor(texels[top].y)) - kBorder;
    f.width = static_cast<int>(std::ceil(texels[right].x)) + kBorder - f.x;
    f.height = static_cast<int>(std::ceil(texels[bottom].y)) + kBorder - f.y;
    return f;
}

// Works in two passes: triangles are gathered into per-texel sums, then each texel is written
// once. Pixels under the footprint are replaced, not blended, even where the mesh leaves them
// clear. Triangle indices must be valid for the mesh's texture coordinates, as they are not
// checked here.
void MeshBaker::Draw(const Mesh& mesh, const Image& picture, Vector2 uvScale, Vector2 uvOffset,
                     const MeshFootprint& footprint, Image& target, int left, int top) {
    const int fw = footprint.width, fh = footprint.height;
    if (fw <= 0 || fh <= 0 || picture.empty()) return;
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    const auto& triangles = mesh.triangles();
    const float w = static_cast<float>(picture.width) * footprint.texelScale;
    const float h = static_cast<float>(picture.height) * footprint.texelScale;
    constexpr float S = static_cast<float>(kSamples);

    // Per texel: covered samples and the sum of the vertex colours over them.
    std::vector<std::uint8_t> covered(static_cast<size_t>(fw) * fh, 0);
    std::vector<std::array<float, 4>> tint(static_cast<size_t>(fw) * fh, {0, 0, 0, 0});
    const int columns = fw * kSamples, rows = fh * kSamples;

    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        Point p[3];
        std::array<float, 4> c[3];
        for (int k = 0; k < 3; ++k) {
            const int index = triangles[t + k];
            const Point texel = TexelOf(uvs[index], uvScale, uvOffset, w, h);
            // In samples, from the footprint's corner.
            p[k] = {(texel.x - static_cast<float>(footprint.x)) * S,
                    (texel.y - static_cast<float>(footprint.y)) * S};
            // A mesh with no colours, or too few, counts as white there, which leaves the
            // picture's own colour unchanged.
            const Color col = static_cast<size_t>(index) < colors.size() ? colors[index] : Color::white();
            c[k] = {col.r, col.g, col.b, col.a};
        }
        // Twice the signed area. Either winding works, since the sign cancels in the gradients; a
        // triangle with almost no area is skipped before it is divided by.
        const float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        if (std::abs(det) < 1e-12f) continue;
        // The vertex colours as planes over the triangle.
        std::array<float, 4> gx, gy;
        // Solves for the change per sample in x and y. With corners (0,0), (4,0), (0,4) and levels
        // 0, 1, 0, det is 16, gx is 0.25 and gy is 0.
        for (int ch = 0; ch < 4; ++ch) {
            const float d1 = c[1][ch] - c[0][ch], d2 = c[2][ch] - c[0][ch];
            gx[ch] = (d1 * (p[2].y - p[0].y) - d2 * (p[1].y - p[0].y)) / det;
            gy[ch] = ((p[1].x - p[0].x) * d2 - (p[2].x - p[0].x) * d1) / det;
        }
        // Sorted through indices so that p keeps its order: the colour planes are anchored at
        // p[0]. Edge a-d then spans all the rows, while b is where the other side changes edge.
        std::array<int, 3> order{0, 1, 2};
        std::sort(order.begin(), order.end(), [&p](int a, int b) { return p[a].y < p[b].y; });
        const Point a = p[order[0]], b = p[order[1]], d = p[order[2]];
        const int rowFirst = std::max(0, FirstSampleFrom(a.y));
        const int rowEnd = std::min(rows, FirstSampleFrom(d.y));
        for (int row = rowFirst; row < rowEnd; ++row) {
            const float yc = static_cast<float>(row) + 0.5f;
            float x0 = EdgeX(a, d, yc);
            // At b.y itself the lower edge is taken, so a flat top never divides by a zero height.
            float x1 = yc < b.y ? EdgeX(a, b, yc) : EdgeX(b, d, yc);
            if (x0 > x1) std::swap(x0, x1);
            const int colFirst = std::max(0, FirstSampleFrom(x0));
            const int colEnd = std::min(columns, FirstSampleFrom(x1));
            std::uint8_t* rowCovered = covered.data() + static_cast<size_t>(row / kSamples) * fw;
            std::array<float, 4>* rowTint = tint.data() + static_cast<size_t>(row / kSamples) * fw;
            const float dy = yc - p[0].y;
            // Texel by texel along the span: the colours are linear, so the sum over a texel's
            // samples is their count times the colour at their middle.
            for (int col = colFirst; col < colEnd;) {
                // Samples 3 to 7 at two per texel split into one for texel 1 and two each for
                // texels 2 and 3.
                const int texel = col / kSamples;
                const int end = std::min(colEnd, (texel + 1) * kSamples);
                const int count = end - col;
                // Samples 4 and 5 have their centres at 4.5 and 5.5, so their middle is 0.5 * (4 +
                // 6) = 5.
                const float dx = 0.5f * static_cast<float>(col + end) - p[0].x;
                rowCovered[texel] = static_cast<std::uint8_t>(rowCovered[texel] + count);
                std::array<float, 4>& sum = rowTint[texel];
                for (int ch = 0; ch < 4; ++ch)
                    sum[ch] += static_cast<float>(count) * (c[0][ch] + gx[ch] * dx + gy[ch] * dy);
                col = end;
            }
        }
    }

    constexpr float kFull = S * S;
    const float toPicture = 1.0f / footprint.texelScale;
    for (int j = 0; j < fh; ++j) {
        const int ty = top + j;
        // Parts of the footprint outside the target are dropped, which keeps the writes within its
        // pixels.
        if (ty < 0 || ty >= target.height) continue;
        // The picture's texel under this one: the edge texels stretch past the picture's sides.
        const int py = std::clamp(static_cast<int>((static_cast<float>(footprint.y + j) + 0.5f) * toPicture),
                                  0, picture.height - 1);
        for (int i = 0; i < fw; ++i) {
            const int tx = left + i;
            if (tx < 0 || tx >= target.width) continue;
            // Takes the nearest picture pixel: at texelScale 2, baked texel 5 gives 5.5 / 2 =
            // 2.75, so pixel 2.
            const int px =
                std::clamp(static_cast<int>((static_cast<float>(footprint.x + i) + 0.5f) * toPicture), 0,
                           picture.width - 1);
            const std::uint8_t* src =
                picture.pixels.data() + (static_cast<size_t>(py) * picture.width + px) * 4;
            std::uint8_t* out = target.pixels.data() + (static_cast<size_t>(ty) * target.width + tx) * 4;
            const size_t k = static_cast<size_t>(j) * fw + i;
            const int n = covered[k];
            if (n == 0) {
                // Clear, but with the picture's colour, so that filtering blends no dark fringe in.
                out[0] = src[0], out[1] = src[1], out[2] = src[2], out[3] = 0;
                continue;
            }
            const std::array<float, 4>& sum = tint[k];
            // Colour is averaged over the covered samples only, and coverage goes into alpha
            // alone, so edges do not darken. Two of four samples on an opaque white texel give
            // colour 255 and alpha 128. The cap keeps overlapping triangles from counting as more
            // than full coverage.
            const float inv = 1.0f / static_cast<float>(n);
            const float coverage = static_cast<float>(std::min(n, static_cast<int>(kFull))) / kFull;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = static_cast<std::uint8_t>(
                    std::lround(std::clamp(static_cast<float>(src[ch]) * sum[ch] * inv, 0.0f, 255.0f)));
            out[3] = static_cast<std::uint8_t>(
                std::lround(std::clamp(static_cast<float>(src[3]) * sum[3] * inv * coverage, 0.0f, 255.0f)));
        }
    }
}

}  // namespace engine
