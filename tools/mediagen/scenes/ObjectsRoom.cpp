/*
 * Paints five still-life scenes on a canvas in fixed design coordinates, mixing vector outlines
 * with per-pixel colour functions. Each scene function stands alone: it lays a full background
 * first, then builds paths and fills them back to front, so the order of the fills decides what
 * covers what. The scenes keep no state between calls; what varies comes from the caller's random
 * source, which is advanced in passing, so an added or removed draw changes the values that later
 * code receives. Forks of that source seed the noise and textures. The helpers in the unnamed
 * namespace serve the clock and chess scenes.
 */
#include "ObjectsRoom.h"

#include <algorithm>
#include <cmath>

#include "FlowerKit.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

const std::vector<Color> kFrames = {Color::Hex(0x8A5A3A), Color::Hex(0xC8A040), Color::Hex(0x3A6AB0),
                                    Color::Hex(0xD84A4A), Color::Hex(0x2A2A30), Color::Hex(0x5AA88A)};

// A clock face with its ticks and hands set to a time of its own.
void Clock(Canvas& c, Rng& rng, float x, float y, float r, bool square) {
    Color frame = Vary(rng, rng.Pick(kFrames), 0.06f);
    // Sizes from here on are fractions of r, so the clock scales as a whole. The square case
    // changes just the case outline; the dial stays round, with radius 0.8r against a half-width
    // of r.
    Path outer, face;
    if (square) {
        outer.AddRoundRect(x - r, y - r, 2 * r, 2 * r, r * 0.2f);
        face.AddCircle(x, y, r * 0.8f);
    } else {
        outer.AddCircle(x, y, r);
        face.AddCircle(x, y, r * 0.82f);
    }
    c.Shadow(outer, r * 0.08f, r * 0.12f, r * 0.2f, 0.5f);
    c.Fill(outer, Textured(Sphere(x, y, r * 1.1f, frame, 0.35f), rng.Fork(), 0.1f, 8));
    c.Fill(face,
           Radial(x - r * 0.2f, y - r * 0.2f, r, {{0, Color::Hex(0xFFFCF0)}, {1, Color::Hex(0xE0D4B8)}}));
    Path ticks;
    for (int k = 0; k < 12; ++k) {
        // Twelve ticks stand 30 degrees apart and all end at 0.75r. Every third one starts further
        // in, at 0.6r instead of 0.68r, and is thicker, which marks 12, 3, 6 and 9.
        float a = k * kPi / 6, r0 = r * (k % 3 == 0 ? 0.6f : 0.68f);
        ticks.AddStroke({{x + std::cos(a) * r0, y + std::sin(a) * r0},
                         {x + std::cos(a) * r * 0.75f, y + std::sin(a) * r * 0.75f}},
                        r * (k % 3 == 0 ? 0.05f : 0.03f));
    }
    c.Fill(ticks, Color::Hex(0x2A2A2A));
    float hour = rng.Range(0, 12), minute = rng.Range(0, 60);
    // Angle 0 points right and y grows downward, so a quarter turn is subtracted to put twelve
    // o'clock at the top. An hour of 3 gives 3/12 of a turn minus a quarter, which is 0, and the
    // hand points right.
    float ha = (hour / 12) * 2 * kPi - kPi / 2, ma = (minute / 60) * 2 * kPi - kPi / 2;
    Path hands;
    hands.AddStroke({{x, y}, {x + std::cos(ha) * r * 0.42f, y + std::sin(ha) * r * 0.42f}}, r * 0.07f)
        .AddStroke({{x, y}, {x + std::cos(ma) * r * 0.62f, y + std::sin(ma) * r * 0.62f}}, r * 0.045f);
    c.Shadow(hands, r * 0.03f, r * 0.04f, r * 0.04f, 0.4f);
    c.Fill(hands, Color::Hex(0x1A1A22));
    // The pin is filled last to cover the point where both hands start.
    Path pin;
    pin.AddCircle(x, y, r * 0.06f);
    c.Fill(pin, Color::Hex(0xC8302A));
}

// A point on a board drawn in perspective: u across, v from the far edge (0) to the near one (1).
Vec2 OnBoard(float u, float v) {
    // The factor depth narrows the board towards the far edge: it is 980 * 0.55 = 539 wide at v =
    // 0 and 980 wide at v = 1, centred on x = 512. The y value runs from 260 to 868 over the same
    // range. Values slightly outside 0 to 1 also work, and the board's frame relies on that.
    float depth = 0.55f + 0.45f * v;
    float y = 260 + 640 * (v * (1 + 0.35f * (1 - v)) / 1.0f) * 0.95f;
    return {512 + (u - 0.5f) * 980 * depth, y};
}

// A chess piece's outline by kind (0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen, 5 king), s high.
Path ChessPiece(int kind, float x, float base, float s) {
    Path p;
    // Every kind shares this foot and tapering body, which ends at 0.5s above base. The heads
    // below start at or under that height so that they join the body without a gap.
    p.AddEllipse(x, base - s * 0.06f, s * 0.26f, s * 0.07f);
    p.AddPolygon({{x - s * 0.24f, base - s * 0.06f},
                  {x - s * 0.12f, base - s * 0.5f},
                  {x + s * 0.12f, base - s * 0.5f},
                  {x + s * 0.24f, base - s * 0.06f}});
    switch (kind) {
        case 0:
            p.AddCircle(x, base - s * 0.6f, s * 0.15f);
            break;
        case 1:
            p.AddRect(x - s * 0.18f, base - s * 0.78f, s * 0.36f, s * 0.3f);
            // Three battlements 0.1s wide at steps of 0.13s leave gaps of 0.03s. The last one ends
            // at -0.18 + 0.26 + 0.1 = 0.18s, flush with the tower's right side, and their feet
            // reach 0.02s into the tower.
            for (int k = 0; k < 3; ++k)
                p.AddRect(x - s * 0.18f + k * s * 0.13f, base - s * 0.88f, s * 0.1f, s * 0.12f);
            break;
        case 2:
            p.AddPolygon({{x - s * 0.14f, base - s * 0.5f},
                          {x - s * 0.16f, base - s * 0.8f},
                          {x + s * 0.02f, base - s * 0.98f},
                          {x + s * 0.24f, base - s * 0.78f},
                          {x + s * 0.2f, base - s * 0.68f},
                          {x + s * 0.02f, base - s * 0.7f},
                          {x + s * 0.14f, base - s * 0.5f}});
            break;
        case 3:
            p.AddEllipse(x, base - s * 0.72f, s * 0.13f, s * 0.22f);
            p.AddCircle(x, base - s * 0.97f, s * 0.05f);
            break;
        case 4:
            p.AddPolygon({{x - s * 0.14f, base - s * 0.5f},
                          {x - s * 0.22f, base - s * 1.0f},
                          {x - s * 0.1f, base - s * 0.86f},
                          {x, base - s * 1.06f},
                          {x + s * 0.1f, base - s * 0.86f},
                          {x + s * 0.22f, base - s * 1.0f},
                          {x + s * 0.14f, base - s * 0.5f}});
            break;
        // Any kind outside 0 to 4 ends up here, so an unexpected number still yields a full piece.
        // The cross rises to 1.22s, the tallest point of the set, so s is a scale and not an exact
        // height.
        default:
            p.AddPolygon({{x - s * 0.14f, base - s * 0.5f},
                          {x - s * 0.18f, base - s * 0.98f},
                          {x + s * 0.18f, base - s * 0.98f},
                          {x + s * 0.14f, base - s * 0.5f}});
            p.AddRect(x - s * 0.03f, base - s * 1.22f, s * 0.06f, s * 0.26f);
            p.AddRect(x - s * 0.1f, base - s * 1.15f, s * 0.2f, s * 0.06f);
            break;
    }
    return p;
}

}  // namespace

// Spreads clocks over a 4 by 4 grid of 256-unit cells with jittered centres and odd rows shifted
// right by 30. Neighbours in a row can come as close as 176 units while two radii can add up to
// 236, so clocks may overlap, and the one painted later lies on top.
void WallClocks(Canvas& c, Rng& rng) {
    Wallpaper(c, rng,
              Vary(rng, rng.Pick(std::vector<Color>{Color::Hex(0x5A7A6A), Color::Hex(0x7A5A6A),
                                                    Color::Hex(0x4A6A8A)})),
              kDesign + 10);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // An empty cell is decided before any other draw for it; about two of the sixteen
            // cells stay bare on average.
            if (rng.Chance(0.12f)) continue;
            float x = 128 + col * 256 + rng.Range(-40, 40) + (row % 2) * 30,
                  y = 128 + row * 256 + rng.Range(-40, 40);
            float r = rng.Range(80, 118);
            // Two wires run from a point 40 above the clock down to its shoulders. Their lower
            // ends lie about 0.78r from the centre, inside the case, so the wires must be filled
            // before the clock that hides those ends.
            Path nail;
            nail.AddStroke({{x, y - r - 40}, {x - r * 0.5f, y - r * 0.6f}}, 3)
                .AddStroke({{x, y - r - 40}, {x + r * 0.5f, y - r * 0.6f}}, 3);
            c.Fill(nail, Color::Hex(0x3A3A3A), 0.8f);
            Clock(c, rng, x, y, r, rng.Chance(0.25f));
        }
}

void ChessGame(Canvas& c, Rng& rng) {
    WoodTable(c, rng, Vary(rng, Color::Hex(0x7A4A2A)));
    Path frame;
    // The frame's corners go through the same projection as the squares, 0.06 of the board beyond
    // each edge, so the border narrows with distance just as the board does.
    Vec2 a = OnBoard(-0.06f, -0.06f), b = OnBoard(1.06f, -0.06f), d = OnBoard(1.06f, 1.06f),
         e = OnBoard(-0.06f, 1.06f);
    frame.AddPolygon({a, b, d, e});
    c.Shadow(frame, 10, 20, 36, 0.55f);
    c.Fill(frame, Textured(Color::Hex(0x4A2A1A), rng.Fork(), 0.2f, 12));
    Noise marble(rng.Fork());
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            Path sq;
            sq.AddPolygon({OnBoard(i / 8.0f, j / 8.0f), OnBoard((i + 1) / 8.0f, j / 8.0f),
                           OnBoard((i + 1) / 8.0f, (j + 1) / 8.0f), OnBoard(i / 8.0f, (j + 1) / 8.0f)});
            // Odd sums are dark, which puts a light square at the near right corner: i = 7, j = 7
            // gives 14. Reversing the test would also put the white queen, at i = 3, j = 7, on the
            // wrong colour.
            Color col = (i + j) % 2 ? Color::Hex(0x6A3A24) : Color::Hex(0xE8D0A8);
            // The column number i offsets the noise, so the grain breaks between neighbouring
            // columns and the squares look like separate pieces of veneer.
            c.Fill(sq, [=](float x, float y) {
                return col * (0.9f + 0.15f * marble.Fbm(x / 40 + i, y / 12, 4));
            });
        }
    // Pieces on their squares, far rows first so the near ones stand in front.
    struct Piece {
        int i, j, kind;
        bool white;
    };
    std::vector<Piece> pieces;
    // These are the kind codes that ChessPiece switches on; renumbering them there means changing
    // this table too. The queen, 4, stands at i = 3 and the king, 5, at i = 4 for both sides.
    const int backRank[8] = {1, 2, 3, 4, 5, 3, 2, 1};
    for (int i = 0; i < 8; ++i) {
        if (rng.Chance(0.7f)) pieces.push_back({i, 0, backRank[i], false});
        // Each pawn stays in its own column, black within rows 1 to 3 and white within rows 4 to
        // 6, while the back ranks keep rows 0 and 7. These ranges are disjoint, so no two pieces
        // can land on one square.
        if (rng.Chance(0.7f)) pieces.push_back({i, rng.Chance(0.6f) ? 1 : 2 + rng.Int(0, 1), 0, false});
        if (rng.Chance(0.7f)) pieces.push_back({i, rng.Chance(0.6f) ? 6 : 5 - rng.Int(0, 1), 0, true});
        if (rng.Chance(0.7f)) pieces.push_back({i, 7, backRank[i], true});
    }
    // The sort leaves the order within a row open. That does no harm, because the widest part of a
    // piece, its foot, spans 0.52 * 150 = 78 units times the depth factor, against a square 122.5
    // units wide at the same depth.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& p, const Piece& q) { return p.j < q.j; });
    for (const Piece& p : pieces) {
        float v = (p.j + 0.6f) / 8.0f;
        Vec2 at = OnBoard((p.i + 0.5f) / 8.0f, v);
        // The size uses the same depth factor as OnBoard, so pieces shrink along with their
        // squares. Row 7 gives v = 0.95 and s of about 147; row 0 gives v = 0.075 and s of about
        // 88. The 0.6 above sets the foot slightly nearer than the middle of the square.
        float s = 150 * (0.55f + 0.45f * v);
        Path piece = ChessPiece(p.kind, at.x, at.y, s);
        c.Shadow(piece, s * 0.12f, s * 0.04f, s * 0.1f, 0.45f);
        Color col = p.white ? Color::Hex(0xF4EEE0) : Color::Hex(0x2A2220);
        c.Fill(piece, Lit(Flat(col), at.x - s * 0.25f, 0, at.x + s * 0.25f, 0, 1.2f, p.white ? 0.7f : 0.6f));
        Path glint;
        glint.AddEllipse(at.x - s * 0.08f, at.y - s * 0.6f, s * 0.03f, s * 0.12f);
        c.Fill(glint, Color{1, 1, 1}, p.white ? 0.5f : 0.25f);
    }
}

void Bicycle(Canvas& c, Rng& rng) {
    Noise plaster(rng.Fork());
    Color wall = Vary(rng, Color::Hex(0xF0E8DA), 0.03f);
    c.Fill([=](float x, float y) {
        float n = plaster.Fbm(x / 60, y / 60, 5),
              crack = Smooth(0.02f, 0.0f, std::fabs(plaster.Value(x / 90, y / 90)));
        return wall * (0.9f + 0.1f * n - 0.15f * crack);
    });
    // Street, wheels and bicycle shadow all depend on this level. It is also a multiple of the
    // 40-unit cobble height, so the first row of stones starts whole at the top of the street.
    float ground = 880;
    Path street;
    street.AddRect(-10, ground, kDesign + 20, 160);
    Noise cobble(rng.Fork());
    c.Fill(street, [=](float x, float y) {
        // Each row shifts by half a stone, giving a running bond. At x = 105, row 22 (y from 880)
        // gives u = 12.5, the middle of a stone, while row 23 gives 13.0, a joint. The four ramps
        // that follow fall to 0 at each side of a stone, and their product blends stone into
        // mortar.
        float u = x / 70 + std::floor(y / 40) * 0.5f, fu = u - std::floor(u), fv = std::fmod(y, 40.0f) / 40;
        float stone =
            Smooth(0, 0.12f, fu) * Smooth(1, 0.88f, fu) * Smooth(0, 0.15f, fv) * Smooth(1, 0.85f, fv);
        return Mix(Color::Hex(0x4A4440),
                   Color::Hex(0x9A9088) * (0.9f + 0.15f * cobble.Value(std::floor(u) * 2.3f, y / 40)), stone);
    });
    // A climbing rose over the wall, and a blue door frame at the edge.
    Path door;
    door.AddRect(-20, 120, 190, ground - 120);
    c.Fill(door, Textured(Color::Hex(0x3A6AA8), rng.Fork(), 0.1f, 20));
    Path doorPanels;
    doorPanels.AddRect(20, 180, 110, 260).AddRect(20, 500, 110, 320);
    c.Fill(doorPanels, Color::Hex(0x2A4A80), 0.6f);
    std::vector<Vec2> vine;
    // Fifteen points climb from the lower right to the upper left, swaying by up to 30 units. Each
    // gets a leaf and every second one a rose, which makes eight roses.
    for (int s = 0; s <= 14; ++s) vine.push_back({980 - s * 40 + 30 * std::sin(s * 0.8f), 860.0f - s * 48});
    Path stem;
    stem.AddStroke(vine, 6);
    c.Fill(stem, Color::Hex(0x4A5A2A));
    for (size_t s = 0; s < vine.size(); ++s) {
        Path leaf;
        AddPetal(leaf, vine[s].x, vine[s].y, rng.Range(0, 2 * kPi), 40, 24);
        c.Fill(leaf, Textured(Color::Hex(0x4A8A3A), rng.Fork(), 0.1f, 8));
        if (s % 2 == 0)
            Rose(c, rng, vine[s].x + rng.Range(-30, 30), vine[s].y + rng.Range(-20, 20), 30,
                 Color::Hex(0xE84A6A));
    }
    Color paint = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xD83A3A), Color::Hex(0x3AA88A), Color::Hex(0xF0B030)}),
        0.04f);
    // Wheel centres and radius are tied to the ground: 730 + 150 = 880. Change one of these and
    // the others must follow, or the wheels float or sink.
    float wy = 730, rx = 320, fx = 760, wr = 150;
    Path shadow;
    shadow.AddEllipse(540, ground + 20, 380, 26);
    c.Fill(shadow, Color{0, 0, 0}, 0.3f);
    for (float wx : {rx, fx}) {
        Path tyre, spokes, hub;
        tyre.AddCircle(wx, wy, wr).AddCircle(wx, wy, wr - 16, true);
        c.Fill(tyre, Color::Hex(0x1E1E22));
        Path rim;
        rim.AddCircle(wx, wy, wr - 16).AddCircle(wx, wy, wr - 24, true);
        c.Fill(rim, Color::Hex(0xC8CCD4));
        for (int k = 0; k < 18; ++k) {
            float a = k * kPi / 9;
            // Spokes end at 130, the middle of the rim band that runs from 126 to 134. They are
            // filled after the rim, and the hub then covers their crossing.
            spokes.AddStroke({{wx, wy}, {wx + std::cos(a) * (wr - 20), wy + std::sin(a) * (wr - 20)}}, 2);
        }
        c.Fill(spokes, Color::Hex(0xB8BCC4));
        hub.AddCircle(wx, wy, 16);
        c.Fill(hub, Sphere(wx, wy, 16, Color::Hex(0xA0A4AC), 0.6f));
    }
    // The frame, chain, ring, pedal and handlebars hang on these joints. The saddle and the basket
    // have fixed coordinates of their own, so moving seat or head means moving those by hand.
    Vec2 crank{520, 750}, seat{470, 500}, head{700, 490};
    Path frame;
    frame.AddStroke({{rx, wy}, crank, seat, {rx, wy}}, 18)
        .AddStroke({seat, head}, 18)
        .AddStroke({crank, head}, 20)
        .AddStroke({head, {fx, wy}}, 16)
        .AddStroke({seat, {455, 450}}, 14);
    c.Shadow(frame, 6, 10, 12, 0.3f);
    c.Fill(frame, Lit(Flat(paint), 0, 450, 0, 780, 1.25f, 0.8f));
    Path saddle;
    saddle.MoveTo(400, 440).CubicTo(420, 420, 500, 420, 520, 440).LineTo(500, 455).LineTo(410, 455).Close();
    c.Fill(saddle, Color::Hex(0x4A2A1A));
    Path bars;
    bars.AddStroke({head, {690, 440}, {640, 420}}, 12);
    c.Fill(bars, Color::Hex(0x8A8C94));
    Path chain;
    // The front ends sit 32 units above and below the crank, inside the ring's radius of 36.
    // Filling the ring after the chain hides them.
    chain.AddStroke({{rx, wy - 18}, {crank.x, crank.y - 32}}, 4)
        .AddStroke({{rx, wy + 18}, {crank.x, crank.y + 32}}, 4);
    c.Fill(chain, Color::Hex(0x5A5A60));
    Path ring;
    ring.AddCircle(crank.x, crank.y, 36);
    c.Fill(ring, Sphere(crank.x, crank.y, 36, Color::Hex(0x9A9CA4), 0.5f));
    Path pedal;
    pedal.AddStroke({crank, {crank.x + 40, crank.y + 70}}, 10);
    pedal.AddRoundRect(crank.x + 20, crank.y + 66, 50, 16, 6);
    c.Fill(pedal, Color::Hex(0x2A2A2E));
    // A wicker basket of flowers on the handlebars.
    Path basket;
    basket.AddPolygon({{700, 380}, {880, 380}, {860, 500}, {720, 500}});
    // The flowers are painted before the basket, so its front, starting at y = 380, covers the
    // lower parts of those that hang below the rim.
    for (int k = 0; k < 7; ++k)
        Blossom(
            c, rng, rng.Range(710, 870), rng.Range(320, 390), rng.Range(24, 34),
            rng.Pick(std::vector<Color>{Color::Hex(0xF8F4F0), Color::Hex(0xF8C040), Color::Hex(0xE85A8A)}),
            Color::Hex(0xF2C230), 6);
    c.Shadow(basket, 6, 10, 14, 0.4f);
    Noise weave(rng.Fork());
    c.Fill(basket, [=](float x, float y) {
        // Each 16-unit row moves the wave by 1.6 radians, about a quarter of a period, so the
        // light and dark strands are staggered from row to row.
        float w = std::sin(x / 8 + std::floor(y / 16) * 1.6f) * 0.5f + 0.5f;
        return Color::Hex(0xB88A4A) * (0.7f + 0.35f * w) * (0.95f + 0.08f * weave.Value(x / 5, y / 5));
    });
}

void Guitar(Canvas& c, Rng& rng) {
    // A woven rug of bands, diamonds and zigzags.
    const std::vector<Color> rug = {Color::Hex(0xB83A2A), Color::Hex(0xE8A040), Color::Hex(0x2A4A6A),
                                    Color::Hex(0xF0E4C8), Color::Hex(0x5A8A6A)};
    Noise wool(rng.Fork());
    c.Fill([=](float x, float y) {
        int band = static_cast<int>(std::floor(y / 128));
        // Both values are measured from the centre of a 128-unit cell, and each band shifts its
        // cells by 40. The point x = 24, y = 192 lies in band 1 with fx and fy both 0, so it is
        // the heart of a diamond and takes rug[4].
        float fy = std::fmod(y, 128.0f) - 64, fx = std::fmod(x + band * 40, 128.0f) - 64;
        float diamond = std::fabs(fx) + std::fabs(fy);
        Color col = rug[band % rug.size()];
        // Later tests override earlier ones, so the inner diamond must come after the outer. The
        // four offsets 0 to 3 pick different colours because the list has five; with three entries
        // the inner diamond would match its band.
        if (diamond < 50) col = rug[(band + 2) % rug.size()];
        if (diamond < 24) col = rug[(band + 3) % rug.size()];
        if (std::fabs(fy) > 56) col = rug[(band + 1) % rug.size()];
        return col * (0.88f + 0.08f * std::sin(x * 1.3f) * std::sin(y * 1.3f) +
                      0.06f * wool.Fbm(x / 30, y / 30, 3));
    });
    // Sheets of music scattered under the guitar.
    for (int k = 0; k < 3; ++k) {
        float sx = rng.Range(180, 840), sy = rng.Range(180, 840), turn = rng.Range(-0.6f, 0.6f);
        Path sheet;
        sheet.AddRect(sx - 150, sy - 200, 300, 400);
        // Sheet, staves and notes are laid out upright and then turned by the same angle about the
        // same centre, which keeps the music aligned with its page.
        sheet.Rotate(turn, sx, sy);
        c.Shadow(sheet, 8, 12, 16, 0.4f);
        c.Fill(sheet, Textured(Color::Hex(0xF8F4E8), rng.Fork(), 0.04f, 20));
        Path staff, notes;
        for (int line = 0; line < 4; ++line)
            for (int l = 0; l < 5; ++l) {
                float y = sy - 160 + line * 90 + l * 10;
                staff.AddStroke({{sx - 130, y}, {sx + 130, y}}, 1.5f);
            }
        for (int n = 0; n < 28; ++n) {
            // Seven notes go on each of the four staves: n = 9 is the third note of the second.
            // Heights move in steps of 5, half the line spacing, so a head sits either on a line
            // or in a gap.
            int line = n / 7;
            float nx = sx - 110 + (n % 7) * 36, ny = sy - 160 + line * 90 + rng.Int(0, 8) * 5;
            notes.AddEllipse(nx, ny, 6, 4.5f, -0.4f);
            notes.AddStroke({{nx + 5, ny}, {nx + 5, ny - 30}}, 2);
        }
        staff.Rotate(turn, sx, sy);
        notes.Rotate(turn, sx, sy);
        c.Fill(staff, Color::Hex(0x3A3A3A), 0.7f);
        c.Fill(notes, Color::Hex(0x1A1A1A));
    }
    float turn = rng.Chance(0.5f) ? -0.7f : 0.7f, gx = 512, gy = 540;
    Path body, neck, head;
    body.AddCircle(gx, gy + 170, 220).AddCircle(gx, gy - 110, 170).AddRect(gx - 150, gy - 110, 300, 280);
    neck.AddRect(gx - 32, gy - 640, 64, 420);
    head.AddRoundRect(gx - 46, gy - 780, 92, 150, 20);
    // The guitar is built upright and each part is turned about (gx, gy). A part turned about
    // another point would come loose from the body.
    for (Path* p : {&body, &neck, &head}) p->Rotate(turn, gx, gy);
    // One joined outline casts a single shadow, so the neck and head throw none on the body.
    Path whole;
    whole.Add(body).Add(neck).Add(head);
    c.Shadow(whole, 18, 24, 36, 0.55f);
    Noise grain(rng.Fork());
    float ca = std::cos(-turn), sa = std::sin(-turn);
    // Undoes the guitar's turn by rotating with the opposite angle, giving coordinates relative to
    // (gx, gy). The grain and edge shading therefore follow the instrument whichever way it leans.
    auto local = [=](float x, float y) {
        return Vec2{(x - gx) * ca - (y - gy) * sa, (x - gx) * sa + (y - gy) * ca};
    };
    Color wood = Vary(rng, Color::Hex(0xD8A060), 0.05f);
    c.Fill(body, [=](float x, float y) {
        Vec2 p = local(x, y);
        float rings = 0.5f + 0.5f * std::sin(p.x / 9 + 3 * grain.Fbm(p.x / 200, p.y / 30, 3));
        // The comparisons act as 0 or 1 and choose the lower or the upper bout, each measured from
        // its own circle's centre. At p = (0, 350) the distance is 180, halfway from 140 to 220,
        // so the wood darkens by 20 percent.
        float edge = Smooth(140, 220, std::hypot(p.x, p.y - 170)) * (p.y > 0) +
                     Smooth(100, 170, std::hypot(p.x, p.y + 110)) * (p.y <= 0);
        return wood * (0.85f + 0.15f * rings) * (1 - 0.4f * edge);
    });
    c.Fill(neck, Lit(Flat(Color::Hex(0x5A3420)), gx - 40, gy, gx + 40, gy, 1.1f, 0.8f));
    c.Fill(head, Textured(Color::Hex(0x3A2418), rng.Fork(), 0.15f, 10));
    Path hole, rosette, bridge, frets, strings, pegs;
    hole.AddCircle(gx, gy - 60, 70);
    rosette.AddCircle(gx, gy - 60, 86).AddCircle(gx, gy - 60, 74, true);
    bridge.AddRoundRect(gx - 80, gy + 190, 160, 34, 10);
    for (int k = 0; k < 14; ++k) frets.AddRect(gx - 32, gy - 240 - k * 28 + k * k * 0.6f, 64, 4);
    for (int k = 0; k < 6; ++k) {
        float sx = gx - 22 + k * 8.8f;
        // The strings start at gy + 205, within the bridge that spans 190 to 224, and are filled
        // last so that they pass over bridge, hole and frets.
        strings.AddStroke({{sx, gy + 205}, {sx, gy - 700}}, 2);
        pegs.AddCircle(gx + (k < 3 ? -62 : 62), gy - 750 + (k % 3) * 40, 12);
    }
    for (Path* p : {&hole, &rosette, &bridge, &frets, &strings, &pegs}) p->Rotate(turn, gx, gy);
    c.Fill(rosette, [=](float x, float y) {
        return std::sin(std::atan2(y - gy, x - gx) * 30) > 0 ? Color::Hex(0x3A2418) : Color::Hex(0xE8D8B0);
    });
    c.Fill(hole, Radial(gx, gy - 60, 80, {{0, Color::Hex(0x1A0E08)}, {1, Color::Hex(0x3A2414)}}));
    c.Fill(bridge, Color::Hex(0x2A1810));
    c.Fill(frets, Color::Hex(0xD8D8E0));
    c.Fill(pegs, Sphere(gx, gy - 700, 200, Color::Hex(0xE8E0C8), 0.6f));
    c.Fill(strings, Color::Hex(0xF0F0F4), 0.9f);
}

void TreasureMap(Canvas& c, Rng& rng) {
    WoodTable(c, rng, Vary(rng, Color::Hex(0x5A3A24)));
    float turn = rng.Range(-0.12f, 0.12f);
    Noise tear(rng.Fork()), stain(rng.Fork());
    std::vector<Vec2> edge;
    for (int k = 0; k < 160; ++k) {
        // Walks the rectangle's four sides with 40 points each. For k = 50, t is 1.25, so side is
        // 1, f is 0.25 and the point is (924, 311). Since k stops at 159, t stays below 4 and the
        // first corner is not repeated.
        float t = k / 160.0f * 4, side = std::floor(t), f = t - side;
        Vec2 p = side == 0   ? Vec2{100 + 824 * f, 110}
                 : side == 1 ? Vec2{924, 110 + 804 * f}
                 : side == 2 ? Vec2{924 - 824 * f, 914}
                             : Vec2{100, 914 - 804 * f};
        float j = tear.Value(k * 0.7f, 3) * 14;
        // The tear moves points at right angles to their side, outward for positive j and inward
        // for negative.
        p.x += (side == 1 ? j : side == 3 ? -j : 0);
        p.y += (side == 0 ? -j : side == 2 ? j : 0);
        edge.push_back(p);
    }
    Path map;
    map.AddPolygon(edge);
    map.Rotate(turn, 512, 512);
    c.Shadow(map, 12, 18, 30, 0.55f);
    c.Fill(map, [=](float x, float y) {
        float s = stain.Fbm(x / 120, y / 120, 4), fine = stain.Value(x / 4, y / 4);
        // Taking the larger of the two offsets makes the darkening follow a square frame instead
        // of a circle.
        float edgeDark = Smooth(330, 480, std::max(std::fabs(x - 512), std::fabs(y - 512)));
        return Color::Hex(0xE8D0A0) * (0.88f + 0.12f * s + 0.03f * fine) * (1 - 0.35f * edgeDark);
    });
    // The sea's wave marks, an island with hills and palms, a dotted trail to the cross.
    Path waves;
    for (int k = 0; k < 60; ++k) {
        float x = rng.Range(150, 880), y = rng.Range(160, 870);
        waves.AddStroke({{x - 14, y}, {x - 7, y - 5}, {x, y}, {x + 7, y - 5}, {x + 14, y}}, 2.5f);
    }
    Noise coast(rng.Fork());
    std::vector<Vec2> island;
    for (int k = 0; k < 90; ++k) {
        float a = k * 2 * kPi / 90,
              r = 260 * (1 + 0.25f * coast.Fbm(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, 3));
        island.push_back({512 + std::cos(a) * r * 1.15f, 520 + std::sin(a) * r * 0.85f});
    }
    Path land;
    land.AddPolygon(island);
    Path shore = land;
    for (Path* p : {&waves, &land, &shore}) p->Rotate(turn, 512, 512);
    // Wave marks are scattered without regard to the island; filling the land afterwards hides the
    // ones beneath it.
    c.Fill(waves, Color::Hex(0x4A6A8A), 0.6f);
    c.Fill(land, Textured(Color::Hex(0xD8B878), rng.Fork(), 0.1f, 20));
    c.Fill(Outline(shore, 5), Color::Hex(0x5A3A20), 0.85f);
    Path marks, cross;
    for (int k = 0; k < 5; ++k) {
        float hx = 380 + k * 50 + rng.Range(-10, 10), hy = 420 + rng.Range(-20, 20);
        marks.AddStroke({{hx - 30, hy + 20}, {hx, hy - 24}, {hx + 30, hy + 20}}, 4);
    }
    for (int k = 0; k < 4; ++k) {
        float px = 600 + k * 40, py = 620 + rng.Range(-20, 20);
        marks.AddStroke({{px, py + 30}, {px + 4, py}}, 4)
            .AddStroke({{px + 4, py}, {px - 16, py + 8}}, 3)
            .AddStroke({{px + 4, py}, {px + 24, py + 8}}, 3);
    }
    for (int k = 0; k < 14; ++k) {
        // Dividing by 13 lets the fourteen dots include both ends. The trail runs from (330, 640)
        // to about (659, 482), beside the upper left arm of the cross, so moving the cross means
        // adjusting this curve.
        float t = k / 13.0f;
        marks.AddCircle(330 + t * 340 + 40 * std::sin(t * 6), 640 - t * 120 + 50 * std::sin(t * 4), 5);
    }
    cross.AddStroke({{650, 490}, {700, 540}}, 10).AddStroke({{700, 490}, {650, 540}}, 10);
    marks.Rotate(turn, 512, 512);
    cross.Rotate(turn, 512, 512);
    c.Fill(marks, Color::Hex(0x5A3A20), 0.85f);
    c.Fill(cross, Color::Hex(0xB82A1A));
    Path roseStar;
    roseStar.AddStar(230, 240, 70, 16, 8, 0);
    c.Fill(roseStar, Color::Hex(0x8A2A1A), 0.75f);
    // Brass compass, spyglass and coins on top of the map.
    float cx = 800, cy = 800;
    Path compass;
    compass.AddCircle(cx, cy, 100);
    c.Shadow(compass, 10, 14, 20, 0.5f);
    c.Fill(compass, Sphere(cx, cy, 100, Color::Hex(0xC89A40), 0.5f));
    Path dial;
    dial.AddCircle(cx, cy, 78);
    c.Fill(dial, Radial(cx, cy, 80, {{0, Color::Hex(0xF8F0DC)}, {1, Color::Hex(0xD8C8A0)}}));
    Path needle;
    needle.AddPolygon({{cx - 10, cy}, {cx + 30, cy - 60}, {cx + 10, cy}});
    c.Fill(needle, Color::Hex(0xC82A2A));
    Path needle2;
    // Mirrors the first half through the centre. Both tips lie about 67 units out, inside the
    // dial's radius of 78.
    needle2.AddPolygon({{cx - 10, cy}, {cx - 30, cy + 60}, {cx + 10, cy}});
    c.Fill(needle2, Color::Hex(0x2A2A3A));
    Path glass;
    glass.AddPolygon({{90, 900}, {470, 720}, {490, 770}, {110, 960}});
    Path rings;
    rings.AddPolygon({{250, 830}, {280, 815}, {300, 862}, {270, 876}})
        .AddPolygon({{400, 756}, {430, 741}, {450, 790}, {420, 804}});
    c.Shadow(glass, 10, 14, 18, 0.5f);
    c.Fill(glass, Lit(Flat(Color::Hex(0x6A3A24)), 290, 800, 310, 860, 1.2f, 0.7f));
    // The bands use the same light axis as the tube, so their shading lines up with it.
    c.Fill(rings, Lit(Flat(Color::Hex(0xD8A840)), 290, 800, 310, 860, 1.3f, 0.75f));
    // Each coin is finished, shadow and rim included, before the next begins, so overlapping coins
    // stack in the order they are drawn.
    for (int k = 0; k < 7; ++k) {
        float x = rng.Range(120, 420), y = rng.Range(130, 420), r = rng.Range(26, 34);
        Path coin;
        coin.AddCircle(x, y, r);
        c.Shadow(coin, 4, 6, 8, 0.45f);
        c.Fill(coin, Sphere(x, y, r, Color::Hex(0xE8B830), 0.7f));
        Path rim;
        rim.AddCircle(x, y, r * 0.75f).AddCircle(x, y, r * 0.65f, true);
        c.Fill(rim, Color::Hex(0xA87A20), 0.6f);
    }
}

}  // namespace mediagen
