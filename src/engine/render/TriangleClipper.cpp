#include "engine/render/TriangleClipper.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/render/VertexLerp.h"

namespace engine {

namespace {

// A triangle cut by four planes has at most seven corners.
using Polygon = std::array<DeviceVertex, 9>;

// Keeps the part of the polygon where `side(v)` >= 0 (a signed distance, linear in position).
template <typename Side>
int ClipAgainst(const Polygon& in, int count, Polygon& out, Side side) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const DeviceVertex& a = in[static_cast<std::size_t>(i)];
        const DeviceVertex& b = in[static_cast<std::size_t>((i + 1) % count)];
        const float da = side(a), db = side(b);
        if (da >= 0) out[static_cast<std::size_t>(n++)] = a;
        if ((da >= 0) != (db >= 0)) out[static_cast<std::size_t>(n++)] = LerpVertex(a, b, da / (da - db));
    }
    return n;
}

}  // namespace

bool TriangleClipper::Inside(std::span<const DeviceVertex> vertices, float minX, float minY, float maxX,
                             float maxY) {
    // Written so that a coordinate that is not a number counts as outside.
    for (const DeviceVertex& v : vertices) {
        if (!(v.x >= minX && v.x <= maxX && v.y >= minY && v.y <= maxY)) return false;
    }
    return true;
}

void TriangleClipper::Clip(std::span<const DeviceVertex> vertices, std::span<const int> indices, float minX,
                           float minY, float maxX, float maxY, std::vector<DeviceVertex>& outVertices,
                           std::vector<int>& outIndices) {
    outVertices.clear();
    outIndices.clear();
    // Where each vertex of a triangle kept whole went, so that kept triangles go on sharing their
    // corners (the software renderer copies two that share a rectangle's corners as one rectangle).
    static thread_local std::vector<int> kept;
    kept.assign(vertices.size(), -1);
    Polygon a{}, b{};
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const DeviceVertex* corner[3] = {&vertices[static_cast<std::size_t>(indices[t])],
                                         &vertices[static_cast<std::size_t>(indices[t + 1])],
                                         &vertices[static_cast<std::size_t>(indices[t + 2])]};
        bool inside = true, finite = true;
        for (const DeviceVertex* v : corner) {
            if (!std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->u) || !std::isfinite(v->v))
                finite = false;
            if (!(v->x >= minX && v->x <= maxX && v->y >= minY && v->y <= maxY)) inside = false;
        }
        // A triangle with a corner at no real place (a degenerate transform) has nothing to show.
        if (!finite) continue;
        if (inside) {
            for (int i = 0; i < 3; ++i) {
                int& to = kept[static_cast<std::size_t>(indices[t + static_cast<std::size_t>(i)])];
                if (to < 0) {
                    to = static_cast<int>(outVertices.size());
                    outVertices.push_back(*corner[i]);
                }
                outIndices.push_back(to);
            }
            continue;
        }
        for (int i = 0; i < 3; ++i) a[static_cast<std::size_t>(i)] = *corner[i];
        int n = 3;
        n = ClipAgainst(a, n, b, [minX](const DeviceVertex& v) { return v.x - minX; });
        n = ClipAgainst(b, n, a, [maxX](const DeviceVertex& v) { return maxX - v.x; });
        n = ClipAgainst(a, n, b, [minY](const DeviceVertex& v) { return v.y - minY; });
        n = ClipAgainst(b, n, a, [maxY](const DeviceVertex& v) { return maxY - v.y; });
        if (n < 3) continue;
        const int base = static_cast<int>(outVertices.size());
        for (int i = 0; i < n; ++i) outVertices.push_back(a[static_cast<std::size_t>(i)]);
        for (int i = 1; i + 1 < n; ++i) outIndices.insert(outIndices.end(), {base, base + i, base + i + 1});
    }
}

}  // namespace engine
