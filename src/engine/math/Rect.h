#pragma once
// An axis-aligned 2D rectangle by corner (x, y) and size; a negative size extends the other way.
#include <algorithm>
#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// The smaller corner, whatever the signs of width and height.
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr float xMin() const { return std::min(x, x + width); }
    constexpr float xMax() const { return std::max(x, x + width); }
    constexpr float yMin() const { return std::min(y, y + height); }
    constexpr float yMax() const { return std::max(y, y + height); }

    void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    /// Moves the rectangle so that its centre is `c`; the size stays.
    void SetCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    /// Each edge setter keeps the opposite edge where it is.
    void SetXMin(float v) {
        const float right = x + width;
        x = v;
        width = right - v;
    }
    void SetYMin(float v) {
        const float top = y + height;
        y = v;
        height = top - v;
    }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }

    /// Inside when on or past the minimum edges and short of the maximum edges, so that rectangles
    /// tiling a plane never both claim a point on their shared border.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    /// True when the interiors share some area; touching edges do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    /// The point at normalised coordinates (0..1 across each axis, clamped) inside the rectangle.
    static constexpr Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
        return {r.x + r.width * std::clamp(n.x, 0.0f, 1.0f), r.y + r.height * std::clamp(n.y, 0.0f, 1.0f)};
    }
    /// Where `p` lies across the rectangle as 0..1 on each axis (clamped; 0 on an empty axis).
    static constexpr Vector2 PointToNormalized(const Rect& r, Vector2 p) {
        auto along = [](float v, float start, float size) {
            return size != 0.0f ? std::clamp((v - start) / size, 0.0f, 1.0f) : 0.0f;
        };
        return {along(p.x, r.x, r.width), along(p.y, r.y, r.height)};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace engine
