/*
 * Walks a shrinking ring of vertex indices, cutting off one convex corner at a time when no other
 * remaining vertex lies in its triangle. The polygon itself is never changed, so the triangles
 * index the caller's points directly. Cross supplies the turn direction and area that the ear
 * test, InTriangle and the fallback for flat corners all rely on.
 */
#include "content/puzzle/EarClipping.h"

#include <cmath>
#include <limits>

namespace jigsaw {
namespace {

// Twice the signed area of abc, positive for a left turn: (0,0), (1,0), (0,1) gives 1. Widening
// before subtracting avoids float rounding on nearly flat corners.
double Cross(const OutlinePoint& a, const OutlinePoint& b, const OutlinePoint& c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

// Points on the triangle's border count as inside: an ear that touches another part of the
// outline would make a triangle that overlaps its neighbour.
bool InTriangle(const OutlinePoint& p, const OutlinePoint& a, const OutlinePoint& b, const OutlinePoint& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool SamePoint(const OutlinePoint& a, const OutlinePoint& b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

std::vector<uint32_t> EarClipping::Triangulate(const std::vector<OutlinePoint>& polygon) {
    std::vector<uint32_t> triangles;
    if (polygon.size() < 3) return triangles;
    std::vector<uint32_t> ring(polygon.size());
    for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    triangles.reserve((polygon.size() - 2) * 3);

    size_t cursor = 0;
    size_t misses = 0;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        // Adding n before subtracting keeps the unsigned index from wrapping: cursor 0 of 5 gives
        // 4.
        const uint32_t prev = ring[(cursor + n - 1) % n];
        const uint32_t curr = ring[cursor % n];
        const uint32_t next = ring[(cursor + 1) % n];
        const OutlinePoint &a = polygon[prev], &b = polygon[curr], &c = polygon[next];
        bool ear = Cross(a, b, c) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            const uint32_t other = ring[k];
            if (other == prev || other == curr || other == next) continue;
            const OutlinePoint& p = polygon[other];
            // A repeated vertex lying on a corner would count as inside and block the ear.
            if (SamePoint(p, a) || SamePoint(p, b) || SamePoint(p, c)) continue;
            if (InTriangle(p, a, b, c)) ear = false;
        }
        // A whole lap without an ear only happens on collinear runs; clipping the flattest
        // corner then removes a zero-area sliver and keeps the loop finite.
        if (!ear && misses >= n) {
            double flattest = std::numeric_limits<double>::max();
            for (size_t k = 0; k < n; ++k) {
                const double area = std::abs(
                    Cross(polygon[ring[(k + n - 1) % n]], polygon[ring[k]], polygon[ring[(k + 1) % n]]));
                if (area < flattest) {
                    flattest = area;
                    cursor = k;
                }
            }
            // No triangle is emitted here, and cursor may now equal the ring's size, hence the
            // modulo above.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(cursor));
            misses = 0;
            continue;
        }
        if (ear) {
            triangles.insert(triangles.end(), {prev, curr, next});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(cursor % n));
            // The erase moved the next corner into this slot; past the end it wraps to 0.
            cursor = cursor % ring.size();
            misses = 0;
        } else {
            cursor = (cursor + 1) % n;
            ++misses;
        }
    }
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace jigsaw
