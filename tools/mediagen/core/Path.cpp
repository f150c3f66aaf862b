/*
 * Builds outlines as lists of points, flattening curves as they arrive. There are two ways in: the
 * pen calls (MoveTo, LineTo and the curves) extend one open contour and keep the direction they
 * were drawn in, while the Add shapes append finished contours turned to a common direction. That
 * direction decides whether a contour fills or cuts, so anything that adds or transforms contours
 * has to preserve it.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace mediagen {

namespace {
constexpr float kPi = 3.14159265358979f;

// Shoelace formula; only the sign matters to the caller. The square (0,0), (1,0), (1,1), (0,1)
// gives +1, and the same points in reverse give -1.
float SignedArea(const Path::Contour& c) {
    float a = 0;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) a += c[j].x * c[i].y - c[i].x * c[j].y;
    return a * 0.5f;
}

// Enough segments that a flattened curve looks round at 1024 pixels without wasting edges.
int SegmentsFor(float extent) {
    // One segment for every two units of length, within limits: 100 units give 50 segments, and
    // from 320 units on the count stays at 160.
    return std::clamp(static_cast<int>(extent * 0.5f), 12, 160);
}
}  // namespace

// Returns the contour the pen is on, starting an empty one if none is open. The reference is
// invalid once another contour is appended, since the list may reallocate.
Path::Contour& Path::Current() {
    if (!open_) {
        contours_.emplace_back();
        open_ = true;
    }
    return contours_.back();
}

Path& Path::MoveTo(float x, float y) {
    open_ = false;
    Current().push_back({x, y});
    return *this;
}

Path& Path::LineTo(float x, float y) {
    Current().push_back({x, y});
    return *this;
}

Path& Path::QuadTo(float cx, float cy, float x, float y) {
    Contour& c = Current();
    // Without a starting point the curve begins at its control point.
    Vec2 p0 = c.empty() ? Vec2{cx, cy} : c.back();
    int n = SegmentsFor(std::hypot(x - p0.x, y - p0.y) + std::hypot(cx - p0.x, cy - p0.y)) / 2 + 4;
    // Starts at 1 because the point for t = 0 is already the contour's last one.
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n, u = 1 - t;
        c.push_back({u * u * p0.x + 2 * u * t * cx + t * t * x, u * u * p0.y + 2 * u * t * cy + t * t * y});
    }
    return *this;
}

Path& Path::CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    Contour& c = Current();
    Vec2 p0 = c.empty() ? Vec2{c1x, c1y} : c.back();
    // The length of the control polygon is never shorter than the curve, so the segment count errs
    // on the fine side.
    float len =
        std::hypot(c1x - p0.x, c1y - p0.y) + std::hypot(c2x - c1x, c2y - c1y) + std::hypot(x - c2x, y - c2y);
    int n = SegmentsFor(len) / 2 + 4;
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n, u = 1 - t;
        float a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
        c.push_back({a * p0.x + b * c1x + d * c2x + e * x, a * p0.y + b * c1y + d * c2y + e * y});
    }
    return *this;
}

// Adds no point, because the closing edge is implied. A LineTo after this starts a new contour at
// its own target, not at the old end.
Path& Path::Close() {
    open_ = false;
    return *this;
}

// Stores a finished contour with positive area for a solid and negative for a hole, reversing it
// when needed, so callers may list points in either direction. Fewer than three points enclose
// nothing and are dropped. The pen is lifted so that later pen calls do not extend this shape.
void Path::AddOriented(Contour contour, bool hole) {
    open_ = false;
    if (contour.size() < 3) return;
    // Shapes built here all run the same way round, so overlapping ones unite instead of cancelling.
    if ((SignedArea(contour) < 0) != hole) std::reverse(contour.begin(), contour.end());
    contours_.push_back(std::move(contour));
}

Path& Path::AddPolygon(const std::vector<Vec2>& points) {
    AddOriented(points, false);
    return *this;
}

Path& Path::AddRect(float x, float y, float w, float h) {
    AddOriented({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, false);
    return *this;
}

Path& Path::AddRoundRect(float x, float y, float w, float h, float radius) {
    // Limits the radius to half the shorter side, where the ends become full semicircles; beyond
    // that the corner arcs would overlap.
    radius = std::min({radius, w / 2, h / 2});
    Contour c;
    int n = std::max(4, SegmentsFor(radius * 2 * kPi) / 4);
    const Vec2 centres[4] = {{x + w - radius, y + radius},
                             {x + w - radius, y + h - radius},
                             {x + radius, y + h - radius},
                             {x + radius, y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= n; ++i) {
            // Each corner sweeps a quarter turn: corner 0 runs from -90 to 0 degrees, corner 1
            // from 0 to 90, matching the order of the centres. The straight sides need no points
            // of their own, as they join the end of one arc to the start of the next.
            float a = (corner - 1 + static_cast<float>(i) / n) * kPi / 2;
            c.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    AddOriented(std::move(c), false);
    return *this;
}

Path& Path::AddEllipse(float cx, float cy, float rx, float ry, float angle, bool hole) {
    Contour c;
    // (rx + ry) * pi approximates the circumference: a circle of radius 10 gives about 62.8, so 31
    // segments.
    int n = SegmentsFor((rx + ry) * kPi);
    float ca = std::cos(angle), sa = std::sin(angle);
    for (int i = 0; i < n; ++i) {
        float t = 2 * kPi * i / n;
        float ex = rx * std::cos(t), ey = ry * std::sin(t);
        c.push_back({cx + ex * ca - ey * sa, cy + ex * sa + ey * ca});
    }
    AddOriented(std::move(c), hole);
    return *this;
}

Path& Path::AddStar(float cx, float cy, float outer, float inner, int n, float angle) {
    Contour c;
    // Alternates outer and inner points in half steps: 5 points make 10 vertices, 36 degrees
    // apart.
    for (int i = 0; i < 2 * n; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        float a = angle + kPi * i / n;
        c.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    AddOriented(std::move(c), false);
    return *this;
}

// Builds the stroke from separate pieces, one quad per segment and a circle at each point. They
// overlap freely because all share one orientation and so unite. A single point leaves just a dot.
Path& Path::AddStroke(const std::vector<Vec2>& points, float width, bool closed) {
    float h = width / 2;
    size_t count = points.size();
    size_t segments = closed ? count : count - 1;
    // The count check also covers an empty list, for which count - 1 wraps round to a huge number.
    for (size_t i = 0; i < segments && count > 1; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % count];
        float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Skips near-zero segments, such as those between repeated points, whose direction would
        // need a division by zero.
        if (len < 1e-4f) continue;
        float nx = -dy / len * h, ny = dx / len * h;
        AddOriented({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
                    false);
    }
    // Round joints and caps hide the seams between the segment quads.
    for (const Vec2& p : points) AddCircle(p.x, p.y, h);
    return *this;
}

Path& Path::Add(const Path& other) {
    // Lifts the pen so that a following LineTo starts afresh instead of extending the last copied
    // contour.
    open_ = false;
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Path& Path::Translate(float dx, float dy) {
    for (auto& c : contours_)
        for (auto& p : c) p = {p.x + dx, p.y + dy};
    return *this;
}

Path& Path::Rotate(float angle, float px, float py) {
    float ca = std::cos(angle), sa = std::sin(angle);
    for (auto& c : contours_)
        for (auto& p : c) {
            float x = p.x - px, y = p.y - py;
            p = {px + x * ca - y * sa, py + x * sa + y * ca};
        }
    return *this;
}

Path& Path::Scale(float sx, float sy, float px, float py) {
    for (auto& c : contours_) {
        for (auto& p : c) p = {px + (p.x - px) * sx, py + (p.y - py) * sy};
        // Scaling by a negative factor on one axis mirrors the contour and flips its direction,
        // which would turn solids into holes; reversing the points restores it. Two negative
        // factors amount to a half turn and need no correction.
        if (sx * sy < 0) std::reverse(c.begin(), c.end());
    }
    return *this;
}

}  // namespace mediagen
