#include "engine/render/TriangleSplitter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/VertexLerp.h"

namespace engine {

namespace {

// Each level quarters the area; twelve levels take even a triangle the size of a 2560 x 1440
// window with a 4096-texel picture far below any limit worth asking for.
constexpr int kMaxDepth = 12;

double TexelReach(const DeviceVertex& v, int texelsWide, int texelsHigh) {
    return std::max(std::fabs(v.u) * texelsWide, std::fabs(v.v) * texelsHigh);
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
    const DeviceVertex ab = LerpVertex(a, b, 0.5f), bc = LerpVertex(b, c, 0.5f), ca = LerpVertex(c, a, 0.5f);
    SplitTriangle(a, ab, ca, texelsWide, texelsHigh, limit, depth + 1, out, indices);
    SplitTriangle(ab, b, bc, texelsWide, texelsHigh, limit, depth + 1, out, indices);
    SplitTriangle(ca, bc, c, texelsWide, texelsHigh, limit, depth + 1, out, indices);
    SplitTriangle(ab, bc, ca, texelsWide, texelsHigh, limit, depth + 1, out, indices);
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
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const double load = Load(vertices[static_cast<std::size_t>(indices[t])],
                                 vertices[static_cast<std::size_t>(indices[t + 1])],
                                 vertices[static_cast<std::size_t>(indices[t + 2])], texelsWide, texelsHigh);
        if (load > limit) return false;
    }
    return true;
}

void TriangleSplitter::Split(std::span<const DeviceVertex> vertices, std::span<const int> indices,
                             int texelsWide, int texelsHigh, double limit,
                             std::vector<DeviceVertex>& outVertices, std::vector<int>& outIndices) {
    outVertices.clear();
    outIndices.clear();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        SplitTriangle(vertices[static_cast<std::size_t>(indices[t])],
                      vertices[static_cast<std::size_t>(indices[t + 1])],
                      vertices[static_cast<std::size_t>(indices[t + 2])], texelsWide, texelsHigh, limit, 0,
                      outVertices, outIndices);
    }
}

}  // namespace engine
