#include "content/puzzle/PieceOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jigsaw {
namespace {

// Arcs are sampled every 10 degrees: the chord strays under a pixel even for a 2 x 2 puzzle zoomed
// all the way in, and a 32 x 32 board stays near a thousand triangles a piece fewer than at 6.
constexpr float kArcStepDegrees = 10.0f;

void AppendArc(std::vector<OutlinePoint>& out, OutlinePoint centre, float radius, float fromRad,
               float toRad) {
    const float sweep = toRad - fromRad;
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) * 180.0f /
                                                             std::numbers::pi_v<float> / kArcStepDegrees)));
    for (int i = 0; i <= steps; ++i) {
        const float a = fromRad + sweep * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
}

// The tab as a mushroom: a head circle joined to the edge by two fillet circles that touch both
// the edge and the head, so the curve is smooth everywhere and the head overhangs its neck.
std::vector<OutlinePoint> TabProfile() {
    const float r = PieceOutline::kHeadRadius;
    const float hc = PieceOutline::kHeadCentre;
    const float f = PieceOutline::kFilletRadius;
    const float d = std::sqrt((r + f) * (r + f) - (hc - f) * (hc - f));
    const OutlinePoint head{0.5f, hc};
    const OutlinePoint leftFillet{0.5f - d, f};
    const OutlinePoint rightFillet{0.5f + d, f};
    const float pi = std::numbers::pi_v<float>;
    // Direction from the head's centre towards the left fillet's centre; the tangent points lie
    // on that line.
    const float touch = std::atan2(leftFillet.y - head.y, leftFillet.x - head.x);
    const float touchFillet = touch + pi;  // same line, seen from the fillet's centre

    std::vector<OutlinePoint> out;
    out.push_back({0.0f, 0.0f});
    AppendArc(out, leftFillet, f, -pi / 2, touchFillet);
    out.pop_back();  // the head arc starts at the same tangent point
    // Over the top of the head: from the left tangent point down to its mirror image.
    AppendArc(out, head, r, touch + 2 * pi, pi - touch - 2 * pi);
    out.pop_back();
    AppendArc(out, rightFillet, f, pi - touchFillet, pi * 1.5f);
    out.push_back({1.0f, 0.0f});
    return out;
}

}  // namespace

PieceEdges PieceOutline::EdgesForType(std::string_view type) {
    const bool topRow = type.starts_with('T');
    const bool bottomRow = type.starts_with('B');
    const bool leftColumn = type.ends_with('L');
    const bool rightColumn = type.ends_with('R');
    PieceEdges edges;
    edges.top = topRow ? EdgeKind::Flat : EdgeKind::Tab;
    edges.bottom = bottomRow ? EdgeKind::Flat : EdgeKind::Blank;
    edges.right = rightColumn ? EdgeKind::Flat : EdgeKind::Tab;
    edges.left = leftColumn ? EdgeKind::Flat : EdgeKind::Blank;
    return edges;
}

std::vector<OutlinePoint> PieceOutline::EdgeProfile(EdgeKind kind) {
    switch (kind) {
        case EdgeKind::Flat:
            return {{0.0f, 0.0f}, {1.0f, 0.0f}};
        case EdgeKind::Tab:
            return TabProfile();
        case EdgeKind::Blank: {
            std::vector<OutlinePoint> tab = TabProfile();
            std::vector<OutlinePoint> blank;
            blank.reserve(tab.size());
            for (auto it = tab.rbegin(); it != tab.rend(); ++it) blank.push_back({1.0f - it->x, -it->y});
            return blank;
        }
    }
    return {};
}

std::vector<OutlinePoint> PieceOutline::Build(const PieceEdges& edges) {
    struct Side {
        EdgeKind kind;
        OutlinePoint start, along, outward;
    };
    // Counter-clockwise from the bottom-left corner; the outward normal is the right-hand side
    // of the walking direction.
    const Side sides[4] = {
        {edges.bottom, {0, 0}, {1, 0}, {0, -1}},
        {edges.right, {1, 0}, {0, 1}, {1, 0}},
        {edges.top, {1, 1}, {-1, 0}, {0, 1}},
        {edges.left, {0, 1}, {0, -1}, {-1, 0}},
    };
    std::vector<OutlinePoint> out;
    for (const Side& side : sides) {
        const std::vector<OutlinePoint> profile = EdgeProfile(side.kind);
        // The last point of each edge is the first of the next one.
        for (size_t i = 0; i + 1 < profile.size(); ++i) {
            const float t = profile[i].x;
            const float n = profile[i].y;
            out.push_back({side.start.x + t * side.along.x + n * side.outward.x,
                           side.start.y + t * side.along.y + n * side.outward.y});
        }
    }
    return out;
}

}  // namespace jigsaw
