#pragma once
// Outlines made of straight-edged contours (curves are flattened when added). Overlapping
// contours of the same orientation unite; a reversed contour cuts a hole.
#include <vector>

namespace mediagen {

struct Vec2 {
    float x = 0, y = 0;
};

class Path {
public:
    using Contour = std::vector<Vec2>;

    Path& MoveTo(float x, float y);
    Path& LineTo(float x, float y);
    Path& QuadTo(float cx, float cy, float x, float y);
    Path& CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    /// Ends the current contour; contours are always treated as closed.
    Path& Close();

    Path& AddPolygon(const std::vector<Vec2>& points);
    Path& AddRect(float x, float y, float w, float h);
    Path& AddRoundRect(float x, float y, float w, float h, float radius);
    /// An ellipse turned by angle radians; hole = true reverses it to cut out of what is beneath.
    Path& AddEllipse(float cx, float cy, float rx, float ry, float angle = 0, bool hole = false);
    Path& AddCircle(float cx, float cy, float r, bool hole = false) {
        return AddEllipse(cx, cy, r, r, 0, hole);
    }
    /// A star of n points between the outer and inner radius, first point at angle radians.
    Path& AddStar(float cx, float cy, float outer, float inner, int n, float angle);
    /// A polyline drawn with a round-capped pen of the given width.
    Path& AddStroke(const std::vector<Vec2>& points, float width, bool closed = false);
    /// Appends every contour of another path.
    Path& Add(const Path& other);

    /// Moves, turns (about a pivot, radians) and scales every point.
    Path& Translate(float dx, float dy);
    Path& Rotate(float angle, float px, float py);
    Path& Scale(float sx, float sy, float px, float py);

    const std::vector<Contour>& contours() const { return contours_; }

private:
    Contour& Current();
    void AddOriented(Contour contour, bool hole);
    std::vector<Contour> contours_;
    bool open_ = false;
};

}  // namespace mediagen
