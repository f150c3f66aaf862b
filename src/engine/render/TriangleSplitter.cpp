#include "engine/render/TriangleSplitter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/VertexLerp.h"

namespace engine {

namespace {

// Each level divides the area by three; eight levels take even a triangle the size of a
// 2560 x 1440 window with a 4096-texel picture far below any limit worth asking for.
constexpr int kMaxDepth = 8;

double TexelReach(const DeviceVertex& v, int texelsWide, int texelsHigh) {
    return std::max(std::fabs(v.u) * texelsWide, std::fabs(v.v) * texelsHigh);
}

// Corners a and c are opposite corners of an upright rectangle whose other corners are b and d,
// in x/y (`position`) or in u/v (otherwise).
bool UprightRectangle(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c,
                      const DeviceVertex& d, bool position) {
    auto x = [position](const DeviceVertex& v) { return position ? v.x : v.u; };
    auto y = [position](const DeviceVertex& v) { return position ? v.y : v.v; };
    if (x(a) == x(c) || y(a) == y(c)) return false;
    const bool bAcross = x(b) == x(c) && y(b) == y(a) && x(d) == x(a) && y(d) == y(c);
    const bool bDown = x(b) == x(a) && y(b) == y(c) && x(d) == x(c) && y(d) == y(a);
    return bAcross || bDown;
}

bool SameColour(const DeviceVertex& a, const DeviceVertex& b) {
    return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

// Triangles t and t + 1 are (a, b, c) and (a, c, d) or (c, d, a): an upright rectangle of one
// colour showing an upright texture rectangle, which the renderer copies whole.
bool CopiedRectangle(std::span<const DeviceVertex> vertices, std::span<const int> indices, std::size_t t) {
    if (t + 5 >= indices.size()) return false;
    const int ia = indices[t], ib = indices[t + 1], ic = indices[t + 2];
    const bool acd = indices[t + 3] == ia && indices[t + 4] == ic;
    const bool cda = indices[t + 3] == ic && indices[t + 5] == ia;
    if (!acd && !cda) return false;
    const int id = acd ? indices[t + 5] : indices[t + 4];
    const DeviceVertex &a = vertices[static_cast<std::size_t>(ia)],
                       &b = vertices[static_cast<std::size_t>(ib)],
                       &c = vertices[static_cast<std::size_t>(ic)],
                       &d = vertices[static_cast<std::size_t>(id)];
    // Only the diagonal from the top-left corner to the bottom-right one (device y runs down) makes
    // a copy: a pair sharing the other diagonal is rasterised like any triangles.
    const bool copiedDiagonal = (a.x - c.x) * (a.y - c.y) > 0;
    return copiedDiagonal && SameColour(a, b) && SameColour(a, c) && SameColour(a, d) &&
           UprightRectangle(a, b, c, d, true) && UprightRectangle(a, b, c, d, false);
}

double TriangleLoad(std::span<const DeviceVertex> vertices, std::span<const int> indices, std::size_t t,
                    int texelsWide, int texelsHigh) {
    return TriangleSplitter::Load(vertices[static_cast<std::size_t>(indices[t])],
                                  vertices[static_cast<std::size_t>(indices[t + 1])],
                                  vertices[static_cast<std::size_t>(indices[t + 2])], texelsWide, texelsHigh);
}

void Emit(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, std::vector<DeviceVertex>& out,
          std::vector<int>& indices) {
    const int first = static_cast<int>(out.size());
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void SplitTriangle(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, int texelsWide,
                   int texelsHigh, double limit, int depth, std::vector<DeviceVertex>& out,
                   std::vector<int>& indices) {
    if (depth >= kMaxDepth || !(TriangleSplitter::Load(a, b, c, texelsWide, texelsHigh) > limit)) {
        Emit(a, b, c, out, indices);
        return;
    }
    // Cut at the centre, not on the edges: a point added on an edge would leave the neighbour
    // across it with an edge the rasteriser fills a little differently, a hairline gap.
    const DeviceVertex centre = LerpVertex(LerpVertex(a, b, 0.5f), c, 1.0f / 3);
    SplitTriangle(a, b, centre, texelsWide, texelsHigh, limit, depth + 1, out, indices);
    SplitTriangle(b, c, centre, texelsWide, texelsHigh, limit, depth + 1, out, indices);
    SplitTriangle(c, a, centre, texelsWide, texelsHigh, limit, depth + 1, out, indices);
}

// Walks the triangles as the renderer pairs them: a copied rectangle takes two, any other one.
template <typename Visit>
void Walk(std::span<const DeviceVertex> vertices, std::span<const int> indices, Visit visit) {
    for (std::size_t t = 0; t + 2 < indices.size();) {
        const bool copied = CopiedRectangle(vertices, indices, t);
        if (!visit(t, copied)) return;
        t += copied ? 6 : 3;
    }
}

}  // namespace

double TriangleSplitter::Load(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c,
                              int texelsWide, int texelsHigh) {
    const double area = std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                                  static_cast<double>(c.x - a.x) * (b.y - a.y)) /
                        2;
    const double reach =
        std::max({TexelReach(a, texelsWide, texelsHigh), TexelReach(b, texelsWide, texelsHigh),
                  TexelReach(c, texelsWide, texelsHigh)});
    return area * (reach + 1);
}

bool TriangleSplitter::Fits(std::span<const DeviceVertex> vertices, std::span<const int> indices,
                            int texelsWide, int texelsHigh, double limit) {
    bool fits = true;
    Walk(vertices, indices, [&](std::size_t t, bool copied) {
        fits = copied || !(TriangleLoad(vertices, indices, t, texelsWide, texelsHigh) > limit);
        return fits;
    });
    return fits;
}

void TriangleSplitter::Split(std::span<const DeviceVertex> vertices, std::span<const int> indices,
                             int texelsWide, int texelsHigh, double limit,
                             std::vector<DeviceVertex>& outVertices, std::vector<int>& outIndices) {
    outVertices.assign(vertices.begin(), vertices.end());
    outIndices.clear();
    Walk(vertices, indices, [&](std::size_t t, bool copied) {
        if (copied || !(TriangleLoad(vertices, indices, t, texelsWide, texelsHigh) > limit)) {
            outIndices.insert(outIndices.end(), indices.begin() + static_cast<std::ptrdiff_t>(t),
                              indices.begin() + static_cast<std::ptrdiff_t>(t + (copied ? 6 : 3)));
        } else {
            SplitTriangle(vertices[static_cast<std::size_t>(indices[t])],
                          vertices[static_cast<std::size_t>(indices[t + 1])],
                          vertices[static_cast<std::size_t>(indices[t + 2])], texelsWide, texelsHigh, limit,
                          0, outVertices, outIndices);
        }
        return true;
    });
}

}  // namespace engine
