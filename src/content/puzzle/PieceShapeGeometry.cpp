#include "content/puzzle/PieceShapeGeometry.h"

#include <cmath>

#include "content/puzzle/EarClipping.h"

namespace jigsaw {
namespace {

OutlinePoint Normalised(float x, float y) {
    const float len = std::sqrt(x * x + y * y);
    return len > 0 ? OutlinePoint{x / len, y / len} : OutlinePoint{0, 0};
}

// Inward miter directions of a counter-clockwise outline, scaled so that the offset line lies at
// the same distance from both edges of each corner.
std::vector<OutlinePoint> InwardMiters(const std::vector<OutlinePoint>& outline) {
    const size_t n = outline.size();
    std::vector<OutlinePoint> miters(n);
    for (size_t i = 0; i < n; ++i) {
        const OutlinePoint& prev = outline[(i + n - 1) % n];
        const OutlinePoint& curr = outline[i];
        const OutlinePoint& next = outline[(i + 1) % n];
        const OutlinePoint e1 = Normalised(curr.x - prev.x, curr.y - prev.y);
        const OutlinePoint e2 = Normalised(next.x - curr.x, next.y - curr.y);
        // Left of the walking direction is inside for a counter-clockwise outline.
        const OutlinePoint n1{-e1.y, e1.x};
        const OutlinePoint n2{-e2.y, e2.x};
        const OutlinePoint m = Normalised(n1.x + n2.x, n1.y + n2.y);
        const float cosHalf = std::max(0.3f, m.x * n1.x + m.y * n1.y);
        miters[i] = {m.x / cosHalf, m.y / cosHalf};
    }
    return miters;
}

}  // namespace

ShapeVertex PieceShapeBuilder::ToTemplate(OutlinePoint p) {
    ShapeVertex v;
    v.x = -p.x * kBodySize;
    v.y = (p.y - 1.0f) * kBodySize;
    v.u = 0.2f * p.x;
    v.v = 0.8f + 0.2f * p.y;
    return v;
}

PieceShapeGeometry PieceShapeBuilder::Build(std::string_view type) {
    PieceShapeGeometry geometry;
    geometry.outline = PieceOutline::Build(PieceOutline::EdgesForType(type));
    const std::vector<OutlinePoint>& outline = geometry.outline;
    const size_t n = outline.size();
    const std::vector<OutlinePoint> miters = InwardMiters(outline);
    const OutlinePoint light = Normalised(-1.0f, 1.0f);

    // Outer ring 0..n-1 carries the bevel's light and shadow, the inner ring n..2n-1 sits one
    // bevel width inside and is neutral, so the shading fades across the band.
    std::vector<OutlinePoint> inner(n);
    geometry.vertices.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        ShapeVertex outer = ToTemplate(outline[i]);
        const OutlinePoint outward = Normalised(-miters[i].x, -miters[i].y);
        outer.shade = outward.x * light.x + outward.y * light.y;
        geometry.vertices.push_back(outer);
        inner[i] = {outline[i].x + miters[i].x * kBevelWidth, outline[i].y + miters[i].y * kBevelWidth};
    }
    for (size_t i = 0; i < n; ++i) geometry.vertices.push_back(ToTemplate(inner[i]));

    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = static_cast<uint32_t>((i + 1) % n);
        const uint32_t oi = i, oj = j, ii = static_cast<uint32_t>(n) + i, ij = static_cast<uint32_t>(n) + j;
        geometry.indices.insert(geometry.indices.end(), {oi, oj, ij, oi, ij, ii});
    }
    for (uint32_t index : EarClipping::Triangulate(inner))
        geometry.indices.push_back(static_cast<uint32_t>(n) + index);
    return geometry;
}

}  // namespace jigsaw
