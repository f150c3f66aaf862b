/*
 * Turns scaled path outlines into a float coverage mask and optionally softens it. Cover measures
 * the path, cuts its padded pixel box to the canvas, feeds each contour edge to AccumulateEdge,
 * then integrates every row from left to right. The accumulation buffer lives for one Cover call
 * only and is two columns wider than the mask. Blur works on a finished mask and keeps its box, so
 * spare room has to be requested through pad beforehand.
 */
#include "Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace mediagen {

namespace {

// Signed-area accumulation: each edge deposits the area it covers to its right in every cell it
// crosses; a running sum along the row then yields the exact coverage of each pixel.
void AccumulateEdge(std::vector<float>& acc, int stride, int rows, Vec2 p0, Vec2 p1) {
    // A level edge spans no height, so it adds no coverage, and the division by height below would
    // fail.
    if (p0.y == p1.y) return;
    float dir = 1;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1;
    }
    float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float x = p0.x;
    // An edge starting above the mask enters row 0 at a shifted x: from (2, -4) with dxdy 0.5 it
    // enters at x = 4.
    if (p0.y < 0) x -= p0.y * dxdy;
    int yStart = std::max(0, static_cast<int>(p0.y));
    int yEnd = std::min(rows, static_cast<int>(std::ceil(p1.y)));
    // Clamping x to 0..stride - 2 keeps row[x0i + 1] inside the row. Edges left of the box still
    // count in full from column 0, while those past the right side land in the spare columns.
    const float maxX = static_cast<float>(stride - 2);
    for (int y = yStart; y < yEnd; ++y) {
        float* row = acc.data() + static_cast<size_t>(y) * stride;
        float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
        float xNext = x + dxdy * dy;
        float d = dy * dir;
        float x0 = std::clamp(std::min(x, xNext), 0.0f, maxX);
        float x1 = std::clamp(std::max(x, xNext), 0.0f, maxX);
        float x0Floor = std::floor(x0);
        int x0i = static_cast<int>(x0Floor);
        float x1Ceil = std::ceil(x1);
        int x1i = static_cast<int>(x1Ceil);
        if (x1i <= x0i + 1) {
            // With d = 1, x0 = 1.25 and x1 = 1.75, xmf is 0.5: cells 1 and 2 get 0.5 each, and the
            // running sum reads 0.5, then 1.
            float xmf = 0.5f * (x0 + x1) - x0Floor;
            row[x0i] += d - d * xmf;
            row[x0i + 1] += d * xmf;
        } else {
            float s = 1.0f / (x1 - x0);
            float x0f = x0 - x0Floor;
            float a0 = 0.5f * s * (1 - x0f) * (1 - x0f);
            float x1f = x1 - x1Ceil + 1;
            float am = 0.5f * s * x1f * x1f;
            row[x0i] += d * a0;
            if (x1i == x0i + 2) {
                row[x0i + 1] += d * (1 - a0 - am);
            } else {
                // From x0 = 0.5 to x1 = 2.5 with d = 1 the cells get 0.0625, 0.4375, 0.4375 and
                // 0.0625, which add up to d.
                float a1 = s * (1.5f - x0f);
                row[x0i + 1] += d * (a1 - a0);
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += d * s;
                float a2 = a1 + (x1i - x0i - 3) * s;
                row[x1i - 1] += d * (1 - a2 - am);
            }
            row[x1i] += d * am;
        }
        x = xNext;
    }
}

}  // namespace

Mask Rasterizer::Cover(const Path& path, float scale, int width, int height, int pad) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const auto& c : path.contours())
        for (const auto& p : c) {
            minX = std::min(minX, p.x * scale);
            maxX = std::max(maxX, p.x * scale);
            minY = std::min(minY, p.y * scale);
            maxY = std::max(maxY, p.y * scale);
        }
    Mask mask;
    // Without a single point the bounds keep their crossed start values, and an empty mask goes
    // back.
    if (minX > maxX) return mask;
    mask.x0 = std::max(0, static_cast<int>(std::floor(minX)) - pad);
    mask.y0 = std::max(0, static_cast<int>(std::floor(minY)) - pad);
    int x1 = std::min(width, static_cast<int>(std::ceil(maxX)) + 1 + pad);
    int y1 = std::min(height, static_cast<int>(std::ceil(maxY)) + 1 + pad);
    mask.w = x1 - mask.x0;
    mask.h = y1 - mask.y0;
    if (mask.empty()) return mask;

    int stride = mask.w + 2;
    std::vector<float> acc(static_cast<size_t>(stride) * mask.h, 0.0f);
    for (const auto& c : path.contours()) {
        // j trails i by one point and starts at the last, so the closing edge is included.
        for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
            Vec2 a{c[j].x * scale - mask.x0, c[j].y * scale - mask.y0};
            Vec2 b{c[i].x * scale - mask.x0, c[i].y * scale - mask.y0};
            AccumulateEdge(acc, stride, mask.h, a, b);
        }
    }
    mask.coverage.resize(static_cast<size_t>(mask.w) * mask.h);
    for (int y = 0; y < mask.h; ++y) {
        float sum = 0;
        const float* row = acc.data() + static_cast<size_t>(y) * stride;
        float* out = mask.coverage.data() + static_cast<size_t>(y) * mask.w;
        for (int x = 0; x < mask.w; ++x) {
            sum += row[x];
            // The sign of sum depends on the contour's direction, hence fabs; overlapping contours
            // can exceed 1, hence min.
            out[x] = std::min(1.0f, std::fabs(sum));
        }
    }
    return mask;
}

void Rasterizer::Blur(Mask& mask, int radius) {
    if (radius <= 0 || mask.empty()) return;
    std::vector<float> tmp(mask.coverage.size());
    auto pass = [&](int count, int stride, int lines, int lineStride, std::vector<float>& src,
                    std::vector<float>& dst) {
        float norm = 1.0f / (2 * radius + 1);
        for (int l = 0; l < lines; ++l) {
            const float* s = src.data() + static_cast<size_t>(l) * lineStride;
            float* d = dst.data() + static_cast<size_t>(l) * lineStride;
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += s[std::clamp(i, 0, count - 1) * stride];
            for (int i = 0; i < count; ++i) {
                d[i * stride] = sum * norm;
                // The window slides by one sample in, one out, so the cost does not depend on
                // radius. Indices past either end reuse the border sample.
                sum += s[std::min(i + radius + 1, count - 1) * stride] - s[std::max(i - radius, 0) * stride];
            }
        }
    };
    for (int k = 0; k < 2; ++k) {
        pass(mask.w, 1, mask.h, mask.w, mask.coverage, tmp);
        pass(mask.h, mask.w, mask.w, 1, tmp, mask.coverage);
    }
}

}  // namespace mediagen
