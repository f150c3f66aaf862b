/*
 * Paints seven city pictures, each a function that takes the canvas and the random source and
 * works from the background forward, so later shapes cover earlier ones. The order of the calls is
 * therefore part of each picture: glows go under the shapes they surround, and reflections and
 * falling rain or snow come at the end. Two helpers are shared, one filling a rectangle with
 * windows and one scattering drops or flakes. Nothing is kept between calls except constant
 * colours. ComposeCity chooses among these functions and applies the finishing step afterwards.
 */
#include "CityLife.h"

#include <algorithm>
#include <cmath>

#include "SceneKit.h"

namespace mediagen {

namespace {

// House fronts, stall goods, cars and gondolas index this list modulo its size or at random, so
// changing its length or order recolours several scenes at once.
const std::vector<Color> kPaint = {Color::Hex(0xE86A5A), Color::Hex(0xF0C050), Color::Hex(0x6AB0D8),
                                   Color::Hex(0x8AC87A), Color::Hex(0xC88AD0), Color::Hex(0xF0E0C8),
                                   Color::Hex(0xF09A5A)};

// A grid of windows over a wall, some lit; each pane has a frame and a sill.
void Windows(Canvas& c, Rng& rng, float x0, float y0, float x1, float y1, float w, float h, float litShare,
             Color glass) {
    Path panes, lit, sills;
    // The grid starts at the upper left, and a pane is placed only if it fits whole, so spare room
    // gathers at the right and bottom; an area smaller than one pane stays empty. With w = 24
    // columns are 40.8 apart, and a strip 82 wide holds two: the second ends at 64.8, a third
    // would end at 105.6.
    for (float y = y0; y + h <= y1; y += h * 1.8f)
        for (float x = x0; x + w <= x1; x += w * 1.7f) {
            (rng.Chance(litShare) ? lit : panes).AddRect(x, y, w, h);
            // Each pane gets a sill whether lit or not. The overhang of 3 and thickness of 5 are
            // fixed and do not scale with w and h.
            sills.AddRect(x - 3, y + h, w + 6, 5);
        }
    // The gradient covers the whole area from y0 to y1, so panes darken down the wall rather than
    // each within itself.
    c.Fill(panes, Linear(0, y0, 0, y1, {{0, glass * 1.2f}, {1, glass * 0.7f}}));
    // Glow, lit panes, sills is the needed order: the panes stay sharp over their halo, and the
    // sills are not washed out by it.
    c.Glow(lit, 14, Color::Hex(0xF8C060) * 0.4f, 0.5f);
    c.Fill(lit, Textured(Color::Hex(0xFFD890), rng.Fork(), 0.15f, 8));
    c.Fill(sills, Color::Hex(0xF4F0E8), 0.85f);
}

// Snow or rain falling over the whole picture.
void Falling(Canvas& c, Rng& rng, int count, bool rain) {
    // All drops share one path and one fill, so they have the same colour and opacity. Both
    // callers run this last, which puts the weather in front of the scene.
    Path drops;
    for (int k = 0; k < count; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(0, kDesign);
        if (rain)
            drops.AddStroke({{x, y}, {x - 8, y + 30}}, 1.8f);
        else
            drops.AddCircle(x, y, rng.Range(2, 5));
    }
    c.Fill(drops, rain ? Color::Hex(0xC8D8F0) : Color{1, 1, 1}, rain ? 0.45f : 0.9f);
}

}  // namespace

// Four rows of houses are painted from far to near, each lower on the canvas and larger than the
// last. Within a house the order is wall, windows, roof, dormers, chimneys, so each part covers
// the joint with the one before.
void Rooftops(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x4A5A9A), Color::Hex(0xF8C8A0), 360, rng.Fork());
    Clouds(c, rng, 40, 200, 4, Color::Hex(0xF8E0D0), Color::Hex(0xA890B0));
    // A far row of roofs against the sky, then three rows coming nearer and larger.
    for (int row = 0; row < 4; ++row) {
        // The quadratic term spreads the rows as they come nearer: bases lie at 330, 440, 630 and
        // 900, with scales 0.6, 1.05, 1.5 and 1.95. Nearly all sizes below are multiplied by
        // scale, so a new detail needs it too.
        float scale = 0.6f + row * 0.45f, base = 330 + row * 70 + row * row * 40;
        for (float x = -rng.Range(0, 100); x < kDesign + 40;) {
            float w = rng.Range(150, 230) * scale, roofH = rng.Range(60, 90) * scale, wallTop = base;
            Color wall = Vary(rng, Mix(Color::Hex(0xF0E4CC), Color::Hex(0xE8C8A0), rng.Unit()), 0.04f);
            Path facade;
            // Walls and windows run on past the bottom of the picture; the nearer rows cover what
            // is not wanted. No row has to know where the next one starts.
            facade.AddRect(x, wallTop, w, kDesign + 20 - wallTop);
            c.Fill(facade, Textured(Lit(Flat(wall), x, 0, x + w, 0, 1.08f, 0.85f), rng.Fork(), 0.08f, 12));
            Windows(c, rng, x + 14 * scale, wallTop + 30 * scale, x + w - 10 * scale, kDesign + 20,
                    22 * scale, 40 * scale, 0.35f, Color::Hex(0x5A6A8A));
            Path roof;
            // The foot of the roof overhangs the wall by 6 on each side and dips 4 below its top,
            // which hides the joint.
            roof.AddPolygon({{x - 6, wallTop + 4},
                             {x + 18 * scale, wallTop - roofH},
                             {x + w - 18 * scale, wallTop - roofH},
                             {x + w + 6, wallTop + 4}});
            Noise zinc(rng.Fork());
            c.Fill(roof, [=](float px, float py) {
                // The seams are counted from the left edge of the picture, not of the house, so
                // they keep one rhythm along a whole row.
                float seam = std::fmod(px, 16 * scale) < 2 * scale ? 0.8f : 1.0f;
                // The last factor goes from 1.1 at the ridge to 0.85 at the eaves, since py -
                // wallTop + roofH equals roofH there and a quarter is taken off.
                return Color::Hex(0x7A8AA0) * seam * (0.9f + 0.15f * zinc.Fbm(px / 30, py / 30, 3)) *
                       (1.1f - (py - wallTop + roofH) / (roofH * 4));
            });
            Path dormers;
            // Dormers stand 60 * scale apart and stop short of the right slope. A house 190 *
            // scale wide gets two, at 30 and 90; the next would start at 150, which is the limit.
            for (float dx = x + 30 * scale; dx < x + w - 40 * scale; dx += 60 * scale)
                dormers.AddRect(dx, wallTop - roofH * 0.7f, 24 * scale, 30 * scale);
            c.Fill(dormers, Color::Hex(0xF4F0E8));
            Path chimneys, pots;
            int n = rng.Int(1, 2);
            for (int k = 0; k < n; ++k) {
                float cx = x + rng.Range(0.2f, 0.8f) * w;
                // The stack reaches 4 * scale below the ridge, so it stays joined to the roof.
                chimneys.AddRect(cx - 16 * scale, wallTop - roofH - 50 * scale, 32 * scale, 54 * scale);
                // Pots sit at -14, -4 and 6 from the middle of the stack and are 7 wide, which
                // keeps them inside its half width of 16. Their feet sink 2 * scale into it.
                for (int p = 0; p < 3; ++p)
                    pots.AddRoundRect(cx - 14 * scale + p * 10 * scale, wallTop - roofH - 64 * scale,
                                      7 * scale, 16 * scale, 3 * scale);
            }
            c.Fill(chimneys, Textured(Color::Hex(0xC87A5A), rng.Fork(), 0.12f, 6));
            c.Fill(pots, Color::Hex(0xD8683A));
            x += w + rng.Range(-4, 10);
        }
    }
    Path birds;
    for (int k = 0; k < 5; ++k) {
        float gx = rng.Range(100, 900), gy = rng.Range(80, 250);
        birds.AddStroke({{gx - 12, gy - 4}, {gx - 4, gy}, {gx, gy - 2}, {gx + 4, gy}, {gx + 12, gy - 4}}, 3);
    }
    c.Fill(birds, Color::Hex(0x2A2A3A));
}

// One straight line describes the hill, and houses, road, kerb, rails and cable car all take their
// height from it. Houses go up first and the road is painted over their feet.
void SteepStreet(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x3A8AD8), Color::Hex(0xE0F0F8), 400, rng.Fork());
    Clouds(c, rng, 40, 260, 4, Color{1, 1, 1}, Color::Hex(0xB8C8D8));
    Path bay = Below([](float x) { return 380 + 6 * std::sin(x / 60); });
    c.Fill(bay, Textured(Color::Hex(0x3A7AB0), rng.Fork(), 0.12f, 20));
    // The street rises from the lower left to the upper right.
    auto street = [](float x) { return 980 - x * 0.42f; };
    float x = -40;
    int k = 0;
    while (x < kDesign) {
        // The base is taken at the right, uphill corner, 20 above the street, so the floor is
        // level. At the left corner the street lies up to 0.42 * 190 + 20 = 100 lower; the wall
        // goes 200 below the base and so leaves no hole there.
        float w = rng.Range(150, 190), base = street(x + w) - 20, h = rng.Range(330, 400);
        // Going through the list in order keeps neighbours different in hue; a colour returns
        // after seven houses.
        Color wall = Vary(rng, kPaint[k++ % kPaint.size()], 0.05f);
        Path house;
        house.AddRect(x, base - h, w, h + 200);
        house.AddPolygon(
            {{x - 8, base - h + 2}, {x + w / 2, base - h - w * 0.4f}, {x + w + 8, base - h + 2}});
        c.Shadow(house, 10, 6, 16, 0.35f);
        Noise boards(rng.Fork());
        c.Fill(house, [=](float px, float py) {
            // Board lines depend on the picture's y alone, so they run level and line up from
            // house to house: a darker strip of 2 units in every 14.
            float siding = std::fmod(py, 14.0f) < 2 ? 0.82f : 1.0f;
            return wall * siding * (0.95f + 0.08f * boards.Value(px / 20, py / 14)) *
                   (1.08f - 0.2f * (px - x) / w);
        });
        Path trim;
        // These are the three corners of the gable above. If the roof shape changes, this stroke
        // has to follow or the trim comes loose.
        trim.AddStroke({{x - 8, base - h + 2}, {x + w / 2, base - h - w * 0.4f}, {x + w + 8, base - h + 2}},
                       8);
        trim.AddRect(x, base - h * 0.5f, w, 8);
        c.Fill(trim, Color::Hex(0xF8F4EC));
        // A bay window and a door at the top of a few steps.
        Path bayWindow;
        bayWindow.AddRect(x + w * 0.15f, base - h + 50, w * 0.7f, h * 0.3f);
        c.Fill(bayWindow, Color::Hex(0xF8F4EC));
        // The sizes leave room for one row of two panes: they start at 0.2 and 0.472 of the width,
        // and a third would end at 0.904, past 0.82. A row fits only while h is at least about
        // 167; here it is 330 or more.
        Windows(c, rng, x + w * 0.2f, base - h + 60, x + w * 0.82f, base - h + 50 + h * 0.28f, w * 0.16f,
                h * 0.22f, 0.2f, Color::Hex(0x6A8AB0));
        Path door;
        door.AddRect(x + w * 0.6f, base - 150, w * 0.28f, 130);
        c.Fill(door, wall * 0.6f);
        // Only one pane fits this area, to the left of the door. A second column would end at
        // 0.552 of the width, past 0.5, and a second row would start 108 lower, where 2 units are
        // left.
        Windows(c, rng, x + w * 0.12f, base - 150, x + w * 0.5f, base - 40, w * 0.16f, 60, 0.2f,
                Color::Hex(0x6A8AB0));
        x += w;
    }
    // Filling everything under the line cuts the level house bottoms to the slope, so this must
    // come after the house loop.
    Path road = Below(street);
    c.Fill(road, Textured(Color::Hex(0x6A6A70), rng.Fork(), 0.1f, 10));
    Path pavement;
    std::vector<Vec2> kerb;
    // The points run 10 units past both sides, so the ends of the stroke lie outside the picture.
    // The rails do the same.
    for (float px = -10; px <= kDesign + 10; px += 20) kerb.push_back({px, street(px) + 10});
    pavement.AddStroke(kerb, 24);
    c.Fill(pavement, Color::Hex(0xB8B4A8));
    Path rails;
    // Both rails keep a constant distance below the street line. The car is placed at 120, between
    // the two.
    for (float off : {90.0f, 160.0f}) {
        std::vector<Vec2> rail;
        for (float px = -10; px <= kDesign + 10; px += 20) rail.push_back({px, street(px) + off});
        rails.AddStroke(rail, 5);
    }
    c.Fill(rails, Color::Hex(0x9A9AA4));
    // The cable car, tilted with the hill.
    float cx = rng.Range(420, 620), cy = street(cx) + 120;
    // The slope 0.42 is the one in the street formula and must change with it. It gives about 23
    // degrees, negative because y grows downwards while the street climbs to the right.
    float tilt = -std::atan(0.42f);
    Path car, windows, roof;
    car.AddRoundRect(cx - 150, cy - 130, 300, 130, 14);
    roof.AddRoundRect(cx - 165, cy - 150, 330, 28, 12);
    for (int k2 = 0; k2 < 5; ++k2) windows.AddRoundRect(cx - 130 + k2 * 54, cy - 112, 40, 50, 6);
    Path wheels;
    wheels.AddCircle(cx - 90, cy + 4, 18).AddCircle(cx + 90, cy + 4, 18);
    // The parts are built upright and then turned about one common point, which keeps them fitted
    // together. This has to happen before the shadow and the fills, as those use the paths as they
    // are at that moment.
    for (Path* p : {&car, &windows, &roof, &wheels}) p->Rotate(tilt, cx, cy);
    c.Shadow(car, 10, 14, 20, 0.45f);
    // Wheels go in before the body, so only the part below its lower edge remains visible.
    c.Fill(wheels, Color::Hex(0x2A2A2A));
    c.Fill(car, Lit(Flat(Color::Hex(0xC83A2A)), cx, cy - 130, cx, cy, 1.15f, 0.8f));
    c.Fill(roof, Color::Hex(0xF0E8D8));
    c.Fill(windows, Linear(0, cy - 200, 0, cy, {{0, Color::Hex(0xE8F4F8)}, {1, Color::Hex(0x7A9AB8)}}));
}

// Fronts, windows and signs on both sides converge on the horizon by one perspective rule. The
// half transparent road is laid over the sign reflections, and people and rain come last.
void RainyNeon(Canvas& c, Rng& rng) {
    float horizon = 520;
    Sky(c, Color::Hex(0x0A0A20), Color::Hex(0x3A2A5A), horizon, rng.Fork());
    const std::vector<Color> neon = {Color::Hex(0xF83AA8), Color::Hex(0x3AE8F8), Color::Hex(0xF8D03A),
                                     Color::Hex(0x8AF85A), Color::Hex(0xF8603A)};
    // Buildings recede toward the middle on both sides.
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 5; ++k) {
            float t0 = k / 5.0f, t1 = (k + 1) / 5.0f;
            // Turns a depth t and an unscaled height y into a point. t = 0 is the outer edge of
            // the picture and t = 1 the far end of the row, where heights shrink to 15 percent
            // about the horizon. On the left, t = 1 and y = 980 give x = 460 and y = 520 + 460 *
            // 0.15 = 589.
            auto at = [&](float t, float y) {
                float x = side == 0 ? 460 * t : kDesign - 460 * t;
                return Vec2{x, horizon + (y - horizon) * (1 - t * 0.85f)};
            };
            Path front;
            // The near edge starts from -200 and the far edge from -100, so each front falls away
            // from the viewer and the next one jumps up again, which separates the buildings.
            front.AddPolygon({at(t0, -200), at(t1, -100), at(t1, 980), at(t0, 1100)});
            Color wall = Vary(rng, Color::Hex(0x2A2A40), 0.15f);
            c.Fill(front, Textured(wall, rng.Fork(), 0.15f, 20));
            Path windows;
            for (int w = 0; w < 6; ++w) {
                float t = t0 + (t1 - t0) * rng.Range(0.2f, 0.8f), y = rng.Range(0, 700);
                Vec2 p = at(t, y);
                float s = 1 - t * 0.85f;
                // Position and size use the same factor 1 - 0.85 * t, so windows shrink together
                // with the wall they are on.
                windows.AddRect(p.x - 14 * s, p.y, 28 * s, 36 * s);
            }
            c.Fill(windows, Color::Hex(0xF8D890), 0.8f);
            // A neon sign hangs from each front.
            Vec2 p = at((t0 + t1) / 2, rng.Range(300, 700));
            float s = 1 - (t0 + t1) / 2 * 0.85f;
            // Five fronts and five colours mean each colour appears once per side. The shift of
            // two for the right side keeps fronts opposite each other from matching.
            Color col = neon[(k + side * 2) % neon.size()];
            Path sign;
            if (rng.Chance(0.5f))
                sign.AddRoundRect(p.x - 24 * s, p.y - 90 * s, 48 * s, 180 * s, 10 * s);
            else
                sign.AddCircle(p.x, p.y, 50 * s).AddCircle(p.x, p.y, 38 * s, true);
            c.Glow(sign, 60 * s, col * 0.7f, 0.9f);
            c.Fill(sign, Mix(col, Color{1, 1, 1}, 0.5f));
            // Its smeared reflection on the wet road below.
            Path streak;
            // The height depends on how near the sign is: for the first front, middle at 0.1, the
            // streak starts 79 percent of the way from the horizon to the bottom, and for the last
            // only 31 percent.
            streak.AddRoundRect(p.x - 20 * s,
                                horizon + (kDesign - horizon) * (0.25f + 0.6f * (1 - (t0 + t1) / 2)), 40 * s,
                                200 * s, 20 * s);
            c.Glow(streak, 30, col * 0.5f, 0.5f);
        }
    Noise wet(rng.Fork());
    Path road;
    road.AddPolygon(
        {{460, horizon + 20}, {564, horizon + 20}, {kDesign + 10, kDesign + 10}, {-10, kDesign + 10}});
    // The opacity of 0.75 at the end of this call lets the streaks painted earlier shine through.
    // An opaque road would hide them where it covers them.
    c.Fill(
        road,
        [=](float x, float y) {
            float puddle = Smooth(0.1f, 0.4f, wet.Fbm(x / 80, y / 30, 3));
            return Mix(Color::Hex(0x1A1A2A), Color::Hex(0x4A3A6A), puddle * 0.6f) *
                   (0.9f + 0.15f * wet.Value(x / 6, y / 3));
        },
        0.75f);
    Path lines;
    for (int k = 0; k < 8; ++k) {
        // Squaring t bunches the dashes near the horizon and stretches them towards the viewer.
        // The second dash starts about 1.6 percent of the way down, the last about 77 percent.
        float t0 = k / 8.0f, t1 = t0 + 0.05f;
        lines.AddPolygon({{512 - 4 - 30 * t0 * t0 * 8, horizon + 20 + (kDesign - horizon) * t0 * t0},
                          {512 + 4 + 30 * t0 * t0 * 8, horizon + 20 + (kDesign - horizon) * t0 * t0},
                          {512 + 4 + 30 * t1 * t1 * 8, horizon + 20 + (kDesign - horizon) * t1 * t1},
                          {512 - 4 - 30 * t1 * t1 * 8, horizon + 20 + (kDesign - horizon) * t1 * t1}});
    }
    c.Fill(lines, Color::Hex(0xE8E0C0), 0.6f);
    // People under umbrellas.
    for (int k = 0; k < 6; ++k) {
        // Size follows from how low the figure stands: 0.6 at y = 760 and about 1.33 at 980.
        float px = rng.Range(80, 940), py = rng.Range(760, 980), s = 0.6f + (py - 760) / 300;
        Path body, brolly;
        body.AddRoundRect(px - 16 * s, py - 110 * s, 32 * s, 110 * s, 12 * s);
        // The curve reaches only halfway to its control point, so the top of the umbrella is 155 *
        // s above the feet, not 200.
        brolly.MoveTo(px - 70 * s, py - 110 * s).QuadTo(px, py - 200 * s, px + 70 * s, py - 110 * s).Close();
        c.Fill(body, Color::Hex(0x14141E));
        c.Fill(brolly, Lit(Flat(neon[k % neon.size()] * 0.8f), px - 70 * s, 0, px + 70 * s, 0, 1.2f, 0.7f));
    }
    Falling(c, rng, 500, true);
}

// Houses, snow, tree and stalls share no layout code; the numbers are matched by hand, so moving
// one part means checking the others.
void WinterSquare(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x1A2A5A), Color::Hex(0x8A7AA8), 460, rng.Fork());
    // Gabled houses round the square, snow on every roof.
    for (float x = -30; x < kDesign + 30;) {
        // The houses stand on 620, the line where the snowy square starts further down.
        float w = rng.Range(110, 160), h = rng.Range(200, 300), base = 620;
        // The bounds of rng.Int are both included, hence size minus one.
        Color wall = Vary(rng, kPaint[rng.Int(0, static_cast<int>(kPaint.size()) - 1)] * 0.8f, 0.05f);
        Path house;
        house.AddRect(x, base - h, w, h);
        house.AddPolygon({{x, base - h + 1}, {x + w / 2, base - h - w * 0.6f}, {x + w, base - h + 1}});
        c.Fill(house, Textured(Lit(Flat(wall), x, 0, x + w, 0, 1.1f, 0.8f), rng.Fork(), 0.08f, 12));
        Path snow;
        // The stroke is centred on the roof edge, so half its width of 18 lies outside the gable
        // and half on it.
        snow.AddStroke({{x - 6, base - h + 4}, {x + w / 2, base - h - w * 0.6f}, {x + w + 6, base - h + 4}},
                       18);
        c.Fill(snow, Color::Hex(0xF4F8FF));
        Windows(c, rng, x + 18, base - h + 20, x + w - 10, base - 30, 24, 36, 0.7f, Color::Hex(0x3A4A6A));
        x += w;
    }
    Path square = Below([](float) { return 620.0f; });
    c.Fill(square,
           Textured(Linear(0, 620, 0, kDesign, {{0, Color::Hex(0xC8D0E8)}, {1, Color::Hex(0xF0F4FF)}}),
                    rng.Fork(), 0.08f, 14));
    Path tracks;
    for (int k = 0; k < 40; ++k)
        tracks.AddEllipse(rng.Range(0, kDesign), rng.Range(640, 1010), rng.Range(8, 14), 4);
    c.Fill(tracks, Color::Hex(0x9AA8C8), 0.6f);
    // The tree with its lights and star.
    float tx = rng.Range(460, 560);
    // The numbers 860 and 620 return in the formula for the lights, and the star has its own fixed
    // height of 250. Moving or resizing the tree means changing all three.
    Path tree = Pine(tx, 860, 620, 380);
    c.Shadow(tree, 10, 10, 20, 0.4f);
    c.Fill(tree, Textured(Color::Hex(0x1A5A3A), rng.Fork(), 0.2f, 10));
    Path lights;
    for (int k = 0; k < 70; ++k) {
        // t goes from the tip to the foot, and the spread widens with it. At t = 0.5 a light is at
        // y = 590, at most 90 * 0.8 = 72 from the trunk line. Heights are evenly spread, so the
        // narrow top looks more densely lit.
        float t = rng.Unit(), y = 860 - 620 * (1 - t) + 40, half = 180 * t;
        lights.AddCircle(tx + rng.Range(-half, half) * 0.8f, y, 6);
    }
    c.Glow(lights, 20, Color::Hex(0xF8D060), 0.6f);
    c.Fill(lights, Color::Hex(0xFFF0A0));
    Path star;
    star.AddStar(tx, 250, 44, 18, 5, -kPi / 2);
    c.Glow(star, 60, Color::Hex(0xF8D060) * 0.6f, 0.8f);
    c.Fill(star, Color::Hex(0xF8D040));
    // Market stalls either side.
    for (int k = 0; k < 4; ++k) {
        // Stalls 0 and 1 start at 40 and 240, stalls 2 and 3 at 660 and 860, which leaves the
        // middle to the tree. Odd stalls stand 60 lower and are drawn after their neighbour, so
        // they overlap it as the nearer ones.
        float sx = k < 2 ? 40 + k * 200 : 660 + (k - 2) * 200, base = 800 + (k % 2) * 60, w = 170;
        Path hut, roof, counter;
        hut.AddRect(sx, base - 150, w, 150);
        roof.AddPolygon({{sx - 20, base - 148}, {sx + w / 2, base - 230}, {sx + w + 20, base - 148}});
        counter.AddRect(sx + 10, base - 110, w - 20, 60);
        c.Shadow(hut, 8, 10, 16, 0.4f);
        c.Fill(hut, Textured(Lit(Flat(Color::Hex(0x8A5A3A)), sx, 0, sx + w, 0, 1.15f, 0.8f), rng.Fork(),
                             0.15f, 6));
        c.Glow(counter, 30, Color::Hex(0xF8C060) * 0.5f, 0.6f);
        c.Fill(counter, Color::Hex(0xF8D890));
        c.Fill(roof, Color::Hex(0xF4F8FF));
        Path goods;
        for (int g = 0; g < 6; ++g) goods.AddCircle(sx + 24 + g * 24, base - 90, 9);
        c.Fill(goods, kPaint[(k + 2) % kPaint.size()]);
    }
    Falling(c, rng, 260, false);
}

// The view is straight down, so there is no sky and no horizon. Asphalt covers the whole canvas
// first, and the streets are simply what the blocks leave uncovered.
void AerialBlocks(Canvas& c, Rng& rng) {
    Noise tar(rng.Fork());
    c.Fill(
        [=](float x, float y) { return Color::Hex(0x5A5A60) * (0.9f + 0.12f * tar.Fbm(x / 8, y / 8, 3)); });
    float block = 230, road = 54;
    // Numbers 0 to 15 count the blocks row by row, so exactly one of the sixteen becomes a park.
    int park = rng.Int(0, 15);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Blocks repeat every 284 units, starting at -13, so the first row and column are cut
            // by the picture's edge. With 6 units of kerb on each side, 42 of the 54 between
            // blocks remain as road.
            float x0 = i * (block + road) + road / 2 - 40, y0 = j * (block + road) + road / 2 - 40;
            Path kerb;
            kerb.AddRect(x0 - 6, y0 - 6, block + 12, block + 12);
            c.Fill(kerb, Color::Hex(0xC8C4B8));
            if (j * 4 + i == park) {
                Path lawn;
                lawn.AddRect(x0, y0, block, block);
                c.Fill(lawn, Textured(Color::Hex(0x6AA84A), rng.Fork(), 0.2f, 12));
                Path paths;
                paths.AddStroke({{x0, y0}, {x0 + block, y0 + block}}, 10)
                    .AddStroke({{x0 + block, y0}, {x0, y0 + block}}, 10);
                c.Fill(paths, Color::Hex(0xE0D0B0));
                for (int t = 0; t < 18; ++t) {
                    // Centres stay 15 inside the lawn while radii go up to 22, so a crown can hang
                    // up to 7 units over its edge.
                    float tx = x0 + rng.Range(15, block - 15), ty = y0 + rng.Range(15, block - 15),
                          r = rng.Range(12, 22);
                    Path crown;
                    crown.AddCircle(tx, ty, r);
                    c.Shadow(crown, 6, 6, 8, 0.4f);
                    c.Fill(crown,
                           Textured(Sphere(tx, ty, r, Color::Hex(0x3A8A3A), 0.2f), rng.Fork(), 0.2f, 5));
                }
                continue;
            }
            // Each block splits into a few buildings, each roof with its own details.
            int splits = rng.Int(2, 3);
            // Two or three columns by two rows make four or six buildings. Each roof is set in 4
            // units from its plot, so neighbours are 8 apart.
            for (int a = 0; a < splits; ++a)
                for (int b = 0; b < 2; ++b) {
                    float w = block / splits, h = block / 2;
                    float bx = x0 + a * w + 4, by = y0 + b * h + 4;
                    Path roof;
                    roof.AddRect(bx, by, w - 8, h - 8);
                    Color col = rng.Pick(std::vector<Color>{Color::Hex(0xB8B0A8), Color::Hex(0xC86A4A),
                                                            Color::Hex(0x8A9AA8), Color::Hex(0xE8E0D0),
                                                            Color::Hex(0x6A7A8A)});
                    // Seen from above, height shows only in the shadow: the same number is used
                    // for both offsets, so a taller building throws its shadow farther.
                    float height = rng.Range(6, 24);
                    c.Shadow(roof, height, height, 8, 0.5f);
                    c.Fill(roof, Textured(col, rng.Fork(), 0.1f, 10));
                    // A unit starts at most w - 40 from the roof's left edge and is at most 24
                    // wide. It ends by w - 16, inside a roof that is w - 8 wide; the same holds
                    // for its depth.
                    Path units;
                    for (int u = 0; u < rng.Int(1, 4); ++u)
                        units.AddRect(bx + rng.Range(8, w - 40), by + rng.Range(8, h - 40), rng.Range(12, 24),
                                      rng.Range(12, 24));
                    c.Shadow(units, 3, 3, 4, 0.5f);
                    c.Fill(units, col * 1.15f);
                    if (rng.Chance(0.3f)) {
                        Path garden;
                        garden.AddRect(bx + 10, by + h - 40, w - 28, 22);
                        c.Fill(garden, Textured(Color::Hex(0x5A9A3A), rng.Fork(), 0.3f, 4));
                    }
                }
        }
    // Lane markings, crossings and traffic on the roads.
    Path marks, cars;
    for (int k = 0; k < 5; ++k) {
        float r = k * (block + road) - 40 + road / 2 - road / 2 - 6 + road / 2 - 20;
        for (float t = 0; t < kDesign; t += 40) {
            marks.AddRect(t, r + 20 - 2, 20, 3);
            marks.AddRect(r + 20 - 2, t, 3, 20);
        }
        for (int car = 0; car < 3; ++car) {
            float t = rng.Range(0, kDesign);
            if (rng.Chance(0.5f))
                cars.AddRoundRect(t, r + (rng.Chance(0.5f) ? 4 : 26), 36, 16, 5);
            else
                cars.AddRoundRect(r + (rng.Chance(0.5f) ? 4 : 26), t, 16, 36, 5);
        }
    }
    c.Fill(marks, Color::Hex(0xF0F0E0), 0.8f);
    c.Shadow(cars, 3, 3, 4, 0.5f);
    c.Fill(cars, [&](float x, float y) {
        return kPaint[static_cast<size_t>(std::floor(x / 37 + y / 41)) % kPaint.size()];
    });
}

// Everything above the water is painted first, from skyline to pier lamps, because the closing
// reflection follows all of it. The wheel is assembled from the back: legs, spokes, rim, bulbs,
// gondolas, hub.
void FerrisWheel(Canvas& c, Rng& rng) {
    float water = 700;
    Sky(c, Color::Hex(0x2A2A6A), Color::Hex(0xF89A6A), water, rng.Fork());
    Clouds(c, rng, 80, 400, 4, Color::Hex(0xF8B8A0), Color::Hex(0x6A4A7A));
    // The skyline behind, dark against the sunset, a few windows lit.
    for (float x = -20; x < kDesign;) {
        float w = rng.Range(40, 110), h = rng.Range(100, 300);
        Path block;
        block.AddRect(x, water - h, w, h + 2);
        c.Fill(block, Textured(Color::Hex(0x3A2A4A), rng.Fork(), 0.12f, 10));
        Windows(c, rng, x + 6, water - h + 10, x + w - 4, water - 10, 7, 10, 0.35f, Color::Hex(0x2A2236));
        x += w + rng.Range(0, 8);
    }
    // The wheel stands left or right of the middle by even chance. With the hub at 380 and a
    // radius of 290, the rim spans y = 90 to 670, 30 units clear of the water.
    float cx = rng.Chance(0.5f) ? 360 : 664, cy = 380, r = 290;
    Path rim, spokes, legs;
    rim.AddCircle(cx, cy, r).AddCircle(cx, cy, r - 12, true);
    rim.AddCircle(cx, cy, r * 0.55f).AddCircle(cx, cy, r * 0.55f - 8, true);
    for (int k = 0; k < 16; ++k) {
        float a = k * kPi / 8;
        spokes.AddStroke({{cx, cy}, {cx + std::cos(a) * r, cy + std::sin(a) * r}}, 4);
    }
    legs.AddStroke({{cx, cy}, {cx - 170, water}}, 16).AddStroke({{cx, cy}, {cx + 170, water}}, 16);
    c.Fill(legs, Color::Hex(0xE8E0E8));
    c.Fill(spokes, Color::Hex(0xE8E0E8), 0.9f);
    c.Fill(rim, Color::Hex(0xF8F0F8));
    Path bulbs;
    // The rim is 12 wide, so r - 6 runs the bulbs along its middle. Sixty-four of them make four
    // per spoke interval, about 28 units apart.
    for (int k = 0; k < 64; ++k) {
        float a = k * 2 * kPi / 64;
        bulbs.AddCircle(cx + std::cos(a) * (r - 6), cy + std::sin(a) * (r - 6), 5);
    }
    c.Glow(bulbs, 24, Color::Hex(0xF8D080) * 0.7f, 0.7f);
    c.Fill(bulbs, Color::Hex(0xFFF4C0));
    for (int k = 0; k < 16; ++k) {
        // The 0.1 radian shift moves each gondola about 29 units along the rim from the end of a
        // spoke. Only the hanging point follows the circle; the cabin is never rotated, so it
        // stays upright all the way round.
        float a = k * kPi / 8 + 0.1f, gx = cx + std::cos(a) * r, gy = cy + std::sin(a) * r;
        Path gondola;
        gondola.AddRoundRect(gx - 26, gy + 6, 52, 46, 12);
        c.Fill(gondola, Lit(Flat(kPaint[k % kPaint.size()]), gx - 26, 0, gx + 26, 0, 1.2f, 0.8f));
        Path hanger;
        hanger.AddStroke({{gx, gy}, {gx, gy + 8}}, 4);
        c.Fill(hanger, Color::Hex(0xE8E0E8));
    }
    Path hub;
    // Drawn late, the hub covers the spot where spokes and legs meet.
    hub.AddCircle(cx, cy, 26);
    c.Fill(hub, Sphere(cx, cy, 26, Color::Hex(0xE8E0E8), 0.6f));
    Path pier;
    pier.AddRect(-10, water - 14, kDesign + 20, 20);
    c.Fill(pier, Color::Hex(0x4A3A3A));
    Path lamps;
    for (float x = 20; x < kDesign; x += 70) lamps.AddCircle(x, water - 24, 5);
    c.Glow(lamps, 24, Color::Hex(0xF8C060) * 0.6f, 0.8f);
    c.Fill(lamps, Color::Hex(0xFFF0C0));
    // The water starts at water + 6, exactly where the pier strip ends, while the second height
    // stays at the waterline itself.
    Reflection(c, rng, water + 6, water, 1.0f, Color::Hex(0x2A2A5A), 0.4f);
}

// The whole picture is built around one vanishing point near the middle, the patch of sky
// overhead. Positions on the towers are an angle and a distance from it: a greater distance means
// lower on the building.
void LookingUp(Canvas& c, Rng& rng) {
    float vx = rng.Range(440, 580), vy = rng.Range(420, 560);
    c.Fill(
        Textured(Radial(vx, vy, 500,
                        {{0, Color::Hex(0xD8ECF8)}, {0.5f, Color::Hex(0x6AA8E0)}, {1, Color::Hex(0x2A5AA8)}}),
                 rng.Fork(), 0.06f, 60));
    Clouds(c, rng, vy - 200, vy + 150, 3, Color{1, 1, 1}, Color::Hex(0xC8D8E8));
    // The towers stand all round; each face runs from the street (far out of the frame) up to
    // its roof, drawn toward the patch of sky overhead.
    const std::vector<Color> glass = {Color::Hex(0x5A8AB8), Color::Hex(0x8AB0C8), Color::Hex(0x3A5A7A),
                                      Color::Hex(0xB8A890), Color::Hex(0x6A9A98), Color::Hex(0xC8C8D0)};
    float a = rng.Range(0, 2 * kPi);
    int k = 0;
    while (k < 12) {
        // Twelve steps of 0.52 radians go almost once round the circle. A span of 0.35 leaves 0.17
        // of sky before the next tower, while one of 0.7 is overlapped by it by 0.18.
        float span = rng.Range(0.35f, 0.7f), a0 = a + k * 0.52f, a1 = a0 + span;
        // top is the roof's distance from the vanishing point, so a smaller value makes a tower
        // look taller.
        float top = rng.Range(170, 330), far = 1500;
        auto at = [&](float ang, float r) { return Vec2{vx + std::cos(ang) * r, vy + std::sin(ang) * r}; };
        Path face;
        face.AddPolygon({at(a0, top), at(a1, top), at(a1, far), at(a0, far)});
        Color col = Vary(rng, glass[k % glass.size()], 0.06f);
        // Brightness depends on the direction of the tower's middle: 1.1 at -2.2 radians, towards
        // the upper left, and 0.4 on the opposite side.
        float light = 0.75f + 0.35f * std::cos((a0 + a1) / 2 + 2.2f);
        Noise sheen(rng.Fork());
        c.Fill(face, [=](float x, float y) {
            float r = std::hypot(x - vx, y - vy);
            // The reflections are rings about 377 units apart round the vanishing point, bent by
            // noise so that they do not look drawn with compasses.
            float reflect = 0.5f + 0.5f * std::sin(r / 60 + 3 * sheen.Fbm(x / 200, y / 200, 2));
            return Mix(col, Color::Hex(0xE8F4F8), 0.25f * reflect) * light *
                   (0.8f + 0.3f * Smooth(top, top + 400, r)) * (0.94f + 0.08f * sheen.Value(x / 9, y / 9));
        });
        // Mullions run toward the sky; floors cross them, closer together the higher they are.
        Path lines;
        // Seven lines for six bays, so both edges of the face get one too.
        for (int m = 0; m <= 6; ++m) {
            float ang = a0 + span * m / 6;
            lines.AddStroke({at(ang, top), at(ang, far)}, 3);
        }
        // Multiplying instead of adding makes the floors crowd together near the roof: with top =
        // 200 the first lie at 214 and 233, 19 apart, while near 1000 the step is 90. Lines
        // thicken with distance in the same sense.
        for (float r = top + 14; r < far; r *= 1.09f) {
            std::vector<Vec2> floor;
            for (int s = 0; s <= 6; ++s) floor.push_back(at(a0 + span * s / 6, r));
            lines.AddStroke(floor, 2 + r * 0.004f);
        }
        c.Fill(lines, col * 0.45f, 0.8f);
        Path roof;
        std::vector<Vec2> edge;
        for (int s = 0; s <= 6; ++s) edge.push_back(at(a0 + span * s / 6, top));
        roof.AddStroke(edge, 10);
        c.Fill(roof, Color::Hex(0xE8E8EC));
        ++k;
    }
    Path plane, trail;
    float px = vx + rng.Range(-60, 60), py = vy + rng.Range(-60, 60);
    // Two crossed ellipses make fuselage and wings, both turned by 0.6 radians. The trail's slope
    // of 114 over 152 is about 0.64 radians, so it lines up with the fuselage; change the two
    // together.
    plane.AddEllipse(px, py, 16, 4, 0.6f).AddEllipse(px, py, 3, 14, 0.6f);
    trail.AddStroke({{px - 8, py - 6}, {px - 160, py - 120}}, 4);
    c.Fill(trail, Color{1, 1, 1}, 0.7f);
    c.Fill(plane, Color::Hex(0xF8F8F8));
}

}  // namespace mediagen
