/*
 * Paints outdoor daytime and dusk scenes: a pumpkin field, huts on a beach, sailing boats, a
 * vineyard, a windmill, kites, a farm, a treehouse, a garden pond and wading birds. A scene works
 * from back to front on the canvas it is given, starting with the sky, so the order of the fills
 * decides what covers what. Positions, sizes and texture seeds come from the one generator passed
 * in, so adding, removing or moving a draw changes what follows it in the picture. Larger y means
 * lower on the canvas and, in the scenes with depth, nearer to the viewer.
 */
#include "DayOutdoors.h"

#include <algorithm>
#include <cmath>

#include "FlowerKit.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Most scenes index this palette modulo its size, so it may grow but must not be empty. The beach
// ball takes the remainder by 6 instead and needs at least six entries.
const std::vector<Color> kCheer = {Color::Hex(0xE84A4A), Color::Hex(0xF6A623), Color::Hex(0xF8D74A),
                                   Color::Hex(0x5CB85C), Color::Hex(0x3A8FD8), Color::Hex(0x8A5AD0),
                                   Color::Hex(0xF06AA8), Color::Hex(0x2AB5B0)};

// The light runs straight down from y - len to y + len whatever the angle a is, so turned leaves
// still look lit from above. The base point lies in the middle of that span, which leaves room for
// a leaf pointing either up or down.
void LeafAt(Canvas& c, Rng& rng, float x, float y, float a, float len, Color green) {
    Path leaf;
    AddPetal(leaf, x, y, a, len, len * 0.5f);
    c.Fill(leaf, Textured(Lit(Flat(Vary(rng, green, 0.08f)), x, y - len, x, y + len, 1.15f, 0.8f), rng.Fork(),
                          0.1f, 10));
}

// A round tree crown of clustered balls, lit from the upper left.
void Crown(Canvas& c, Rng& rng, float x, float y, float r, Color green) {
    Path crown;
    // Ball centres stray up to 0.6 r sideways and 0.5 r up or down, with radii up to 0.6 r, so a
    // crown can reach 1.2 r across: r = 100 may touch x + 120. The balls share one path, so shadow
    // and light treat them as a single mass.
    for (int k = 0; k < 9; ++k)
        crown.AddCircle(x + rng.Range(-r, r) * 0.6f, y + rng.Range(-r, r) * 0.5f, r * rng.Range(0.4f, 0.6f));
    c.Shadow(crown, r * 0.1f, r * 0.12f, r * 0.2f, 0.35f);
    c.Fill(crown,
           Textured(Radial(x - r * 0.4f, y - r * 0.4f, r * 1.8f, {{0, green * 1.3f}, {1, green * 0.65f}}),
                    rng.Fork(), 0.25f, 8));
}

// Water that mirrors the picture above `top`, tinted and rippled.
void Water(Canvas& c, Rng& rng, float top, Color tint) {
    // Call this after painting what should be mirrored and before painting what floats or stands
    // in the water. Anything drawn later gets no reflection.
    Reflection(c, rng, top, top, 1.0f, tint, 0.4f);
}

}  // namespace

// The layers go sky, far field with trees, straw, scarecrow, then pumpkins, so the pumpkins may
// overlap the scarecrow but not the other way round.
void PumpkinPatch(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x5A4A8A), Color::Hex(0xF8B060), 480, rng.Fork());
    Clouds(c, rng, 60, 300, 4, Color::Hex(0xF8D0B0), Color::Hex(0x9A7A9A));
    // The ridge runs between 410 and 470, above the 480 given to the sky, so the land covers the
    // line where the sky ends.
    c.Fill(Below([](float x) { return 440 + 30 * std::sin(x / 180); }),
           Textured(Color::Hex(0x6A7A3A), rng.Fork(), 0.15f, 30));
    for (int k = 0; k < 6; ++k)
        Crown(c, rng, rng.Range(0, kDesign), 430, rng.Range(30, 50), Color::Hex(0xC8702A));
    Noise straw(rng.Fork());
    // The sine gives upright stalks about 19 units apart, and the noise shifts its phase so that
    // they bend. Brightness rises from 0.8 at y = 520 to 1.05 at y = 1020, which makes the near
    // straw lighter.
    c.Fill(Below([](float x) { return 520 + 16 * std::sin(x / 120); }), [=](float x, float y) {
        float s = 0.5f + 0.5f * std::sin(x / 3 + 6 * straw.Value(x / 30, y / 6));
        return Mix(Color::Hex(0xB8903A), Color::Hex(0xE8C060), s) * (0.8f + 0.25f * (y - 520) / 500);
    });
    // A scarecrow keeps watch at the back.
    float sx = rng.Range(150, 870);
    Path post, arms, coat, head, hat;
    post.AddRect(sx - 8, 330, 16, 240);
    arms.AddRect(sx - 110, 400, 220, 14);
    coat.AddPolygon({{sx - 60, 390}, {sx + 60, 390}, {sx + 50, 520}, {sx - 50, 520}});
    head.AddCircle(sx, 360, 34);
    hat.AddPolygon(
        {{sx - 60, 340}, {sx + 60, 340}, {sx + 30, 330}, {sx + 20, 280}, {sx - 20, 280}, {sx - 30, 330}});
    // The poles go first so that the coat and head hide where they cross, and the hat goes last to
    // cover the top of the head.
    c.Fill(post, Color::Hex(0x6A4A2A));
    c.Fill(arms, Color::Hex(0x6A4A2A));
    c.Fill(coat, Textured(Color::Hex(0x3A6A9A), rng.Fork(), 0.2f, 6));
    c.Fill(head, Textured(Color::Hex(0xE8C880), rng.Fork(), 0.2f, 4));
    c.Fill(hat, Textured(Color::Hex(0x5A3A2A), rng.Fork(), 0.2f, 6));
    // Pumpkins, far and small first, with their vines and leaves.
    struct P {
        float x, y, r;
    };
    std::vector<P> ps;
    for (int k = 0; k < 16; ++k) {
        float y = rng.Range(560, 980);
        // The radius follows y, which stands for depth: 30 at y = 560 and about 122 at y = 980. A
        // change to the range of y must be matched in the 560 here.
        ps.push_back({rng.Range(40, 984), y, 30 + (y - 560) * 0.22f});
    }
    // The draws come in random depth order, so without this sort a far pumpkin could be painted
    // over a nearer one.
    std::sort(ps.begin(), ps.end(), [](const P& a, const P& b) { return a.y < b.y; });
    for (const P& p : ps) {
        LeafAt(c, rng, p.x - p.r, p.y - p.r * 0.2f, rng.Range(2.5f, 3.6f), p.r * 1.1f, Color::Hex(0x4A8A3A));
        // This ellipse is used only for the shadow. At 1.25 r it is slightly wider than the lobes,
        // which reach 0.76 r + 0.43 r = 1.19 r, and it gives the pumpkin one shadow instead of one
        // for each lobe.
        Path all;
        all.AddEllipse(p.x, p.y, p.r * 1.25f, p.r);
        c.Shadow(all, p.r * 0.1f, p.r * 0.2f, p.r * 0.3f, 0.45f);
        Color orange = Vary(rng, Color::Hex(0xE8782A), 0.06f);
        // Five lobes are painted from left to right, 0.38 r apart. They shrink away from the
        // middle: half-width 0.55 r at k = 0 but 0.43 r at k = 2, and half-height r against 0.84
        // r, which rounds the outline.
        for (int k = -2; k <= 2; ++k) {
            Path lobe;
            lobe.AddEllipse(p.x + k * p.r * 0.38f, p.y, p.r * (0.55f - std::abs(k) * 0.06f),
                            p.r * (1 - std::abs(k) * 0.08f));
            c.Fill(lobe,
                   Sphere(p.x + k * p.r * 0.38f - p.r * 0.1f, p.y - p.r * 0.2f, p.r * 0.8f, orange, 0.3f));
        }
        Path stem;
        stem.AddStroke({{p.x, p.y - p.r * 0.9f}, {p.x + p.r * 0.15f, p.y - p.r * 1.3f}}, p.r * 0.16f);
        c.Fill(stem, Color::Hex(0x5A6A2A));
    }
}

void BeachHuts(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x3A8AD8), Color::Hex(0xE0F0F8), 430, rng.Fork());
    Clouds(c, rng, 50, 260, 4, Color{1, 1, 1}, Color::Hex(0xB8C8D8));
    Noise swell(rng.Fork());
    // The noise is sampled nine times more finely down than across, so it stretches into level
    // streaks that read as waves.
    c.Fill(Below([](float) { return 430.0f; }), [=](float x, float y) {
        float w = swell.Fbm(x / 90, y / 10, 4);
        return Mix(Color::Hex(0x2A7AB8), Color::Hex(0x8AD0E0), 0.3f + 0.3f * w);
    });
    c.Fill(Below([](float x) { return 520 + 10 * std::sin(x / 80); }),
           Textured(Color::Hex(0xE8D8A8), rng.Fork(), 0.15f, 10));
    Path foam;
    // The foam follows the same sine as the edge of the beach, 2 units higher, so change both
    // together. Ellipses are 80 wide and at most 60 apart, so neighbours overlap into an unbroken
    // line.
    for (float x = 0; x < kDesign; x += rng.Range(30, 60))
        foam.AddEllipse(x, 518 + 10 * std::sin(x / 80), 40, 6);
    c.Fill(foam, Color{1, 1, 1}, 0.8f);
    float base = 820, w = 140;
    for (int k = 0; k < 7; ++k) {
        // Huts stand 146 apart, so the seventh spans 886 to 1026. The eaves stick out 12 units
        // into a gap of 6, so a hut's roof overlaps the one painted before it.
        float x = 10 + k * (w + 6);
        // Stepping by 3 through the eight colours gives 0, 3, 6, 1, 4, 7, 2, so no two of the
        // seven huts share a colour.
        Color a = kCheer[(k * 3) % kCheer.size()], b = Color::Hex(0xF8F4EC);
        Path hut;
        hut.AddRect(x, base - 230, w, 230);
        hut.AddPolygon({{x - 12, base - 228}, {x + w / 2, base - 310}, {x + w + 12, base - 228}});
        c.Shadow(hut, 10, 8, 16, 0.35f);
        c.Fill(hut, [=](float px, float py) {
            // The roof starts 12 units left of x, and fmod keeps the sign of its first argument,
            // so 200 is added to keep it positive. At px = x the remainder is 4, so the first
            // coloured band on the wall is 10 units wide and the later ones 14.
            bool stripe = std::fmod(px - x + 200, 28.0f) < 14;
            return (py < base - 228 ? a * 0.85f : (stripe ? a : b)) * (1.08f - 0.2f * (px - x) / w);
        });
        Path door;
        door.AddRect(x + w * 0.3f, base - 170, w * 0.4f, 170);
        c.Fill(door, Textured(a * 0.7f, rng.Fork(), 0.1f, 6));
        Path step;
        step.AddRect(x - 6, base - 4, w + 12, 20);
        c.Fill(step, Textured(Color::Hex(0x8A6A4A), rng.Fork(), 0.2f, 6));
    }
    // The sand edge runs from 824 to 836 and is painted after the steps, which end at 836, so the
    // huts look settled into the beach.
    Path sand = Below([=](float x) { return base + 10 + 6 * std::sin(x / 60); });
    c.Fill(sand, Textured(Color::Hex(0xF0DCA8), rng.Fork(), 0.18f, 8));
    Path shells;
    for (int k = 0; k < 120; ++k)
        shells.AddEllipse(rng.Range(0, kDesign), rng.Range(850, kDesign), rng.Range(2, 6), rng.Range(2, 4));
    c.Fill(shells, Color::Hex(0xF8F0E8), 0.9f);
    float bx = rng.Range(200, 800);
    Path ball;
    ball.AddCircle(bx, 930, 46);
    c.Shadow(ball, 8, 10, 12, 0.4f);
    c.Fill(ball, [=](float x, float y) {
        float a = std::atan2(y - 930, x - bx);
        // The angle from -pi to pi becomes a wedge number from 0 to 5: an angle of 0 gives 3. An
        // angle of exactly pi gives 6, which the remainder brings back to 0. The light is
        // brightest 15 units left of and above the centre.
        return kCheer[static_cast<size_t>((a + kPi) / (2 * kPi) * 6) % 6] *
               (1.1f - 0.3f * std::hypot(x - bx + 15, y - 915) / 46);
    });
}

void Regatta(Canvas& c, Rng& rng) {
    float horizon = 360;
    Sky(c, Color::Hex(0x3A7AC8), Color::Hex(0xE0ECF4), horizon, rng.Fork());
    Clouds(c, rng, 40, 240, 5, Color{1, 1, 1}, Color::Hex(0xB8C4D0));
    // The sea is painted over this land from y = 360 down, so what remains is a strip 10 units
    // high that swells to about 40 around x = 800.
    c.Fill(Below([](float x) { return 350 - 30 * std::exp(-std::pow((x - 800) / 160, 2.0f)); }),
           Textured(Color::Hex(0x5A7A5A), rng.Fork(), 0.15f, 20));
    Noise swell(rng.Fork());
    c.Fill(Below([=](float) { return horizon; }), [=](float x, float y) {
        // t is 0 at the horizon and 1 at the bottom edge. It stretches the waves from 40 by 5
        // units to 200 by 25, which gives the flat sea its depth.
        float t = (y - horizon) / (kDesign - horizon);
        float w = swell.Fbm(x / (40 + 160 * t), y / (5 + 20 * t), 4), chop = swell.Value(x / 9, y / 4);
        return Mix(Mix(Color::Hex(0x2A6AA8), Color::Hex(0x1A4A88), t), Color::Hex(0xD8ECF4),
                   Smooth(0.3f, 0.8f, w) * 0.45f) *
               (0.93f + 0.08f * chop);
    });
    struct Boat {
        float x, y, s;
    };
    std::vector<Boat> boats;
    for (int k = 0; k < 13; ++k) {
        float t = rng.Unit();
        // Squaring t crowds the boats towards the horizon, and using it for both y and scale keeps
        // size in step with distance: t = 0.5 gives y = 520 and scale 0.6, t = 1 gives 940 and
        // 1.5.
        boats.push_back({rng.Range(40, 984), horizon + 20 + t * t * 560, 0.3f + t * t * 1.2f});
    }
    std::sort(boats.begin(), boats.end(), [](const Boat& a, const Boat& b) { return a.y < b.y; });
    // Counts boats after the sort, so sail colours run through the palette from far to near. It is
    // raised when the sail colour is picked, so the hull test below sees 1 for the first boat and
    // gives it the light hull.
    int k = 0;
    for (const Boat& b : boats) {
        // d is the way the boat heads: the jib lies on that side, the mainsail and the wake on the
        // other.
        float s = b.s, d = rng.Chance(0.5f) ? 1.0f : -1.0f;
        Color sail = kCheer[k++ % kCheer.size()];
        Path main, jib, hull;
        main.AddPolygon({{b.x, b.y - 300 * s}, {b.x, b.y - 30 * s}, {b.x - d * 150 * s, b.y - 30 * s}});
        jib.AddPolygon({{b.x + d * 8 * s, b.y - 260 * s},
                        {b.x + d * 8 * s, b.y - 30 * s},
                        {b.x + d * 110 * s, b.y - 30 * s}});
        hull.AddPolygon({{b.x - 150 * s, b.y - 28 * s},
                         {b.x + 150 * s, b.y - 28 * s},
                         {b.x + 110 * s, b.y},
                         {b.x - 120 * s, b.y}});
        // Sailcloth shows its weave and seams, so that a white sail is never bare.
        Noise cloth(rng.Fork());
        // Returns a brightness factor that both sails multiply in. Sails rise at most 450 units
        // above b.y, so adding 1000 keeps the fmod argument positive and the seams evenly spaced
        // across the whole sail.
        auto weave = [=](float x, float y) {
            float seam = std::fmod(y - b.y + 1000, 24 * s + 1) < 2 * s ? 0.85f : 1.0f;
            return seam * (0.94f + 0.04f * std::sin(x * 1.7f) * std::sin(y * 1.7f) +
                           0.05f * cloth.Fbm(x / 12, y / 12, 3));
        };
        c.Fill(main, [=](float x, float y) {
            bool stripe = std::fmod(y - b.y + 1000, 60 * s + 1) < 30 * s;
            return (stripe ? sail : Color::Hex(0xF8F4EC)) * (1.1f - 0.25f * std::fabs(x - b.x) / (150 * s)) *
                   weave(x, y);
        });
        c.Fill(jib, [=](float x, float y) {
            return Color::Hex(0xF8F4EC) * (1.05f - 0.25f * std::fabs(x - b.x) / (110 * s)) * weave(x, y);
        });
        c.Fill(hull, Lit(Flat(k % 2 ? Color::Hex(0xF4F0E8) : Color::Hex(0x2A3A5A)), 0, b.y - 28 * s, 0, b.y,
                         1.1f, 0.75f));
        Path wake;
        // Painted after the hull and centred just below the waterline, so the foam overlaps the
        // bottom edge of the boat.
        wake.AddEllipse(b.x - d * 60 * s, b.y + 4 * s, 150 * s, 10 * s);
        c.Fill(wake, Color{1, 1, 1}, 0.6f);
    }
}

void Vineyard(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x4A5A9A), Color::Hex(0xF8C890), 420, rng.Fork());
    Clouds(c, rng, 60, 280, 4, Color::Hex(0xF8E0C8), Color::Hex(0xA88AA0));
    // Rolling hills striped with vine rows that follow each slope.
    for (int layer = 0; layer < 3; ++layer) {
        // Each nearer layer sits 170 lower and swings 20 more: bases 400, 570 and 740 with heights
        // of 50, 70 and 90. The random phase keeps the crests from lining up.
        float base = 400 + layer * 170, amp = 50 + layer * 20, ph = rng.Range(0, 6);
        auto hill = [=](float x) {
            return base - amp * (0.5f + 0.5f * std::sin(x / (220 + layer * 60) + ph));
        };
        Noise leaf(rng.Fork());
        c.Fill(Below(hill), [=](float x, float y) {
            // Measuring y from hill(x) makes the rows bend with the slope, and the x term slants
            // them across it. The spacing grows from about 38 units on the far hill to about 100
            // on the near one.
            float row = std::sin((y - hill(x)) / (6 + layer * 5) + x / (90 + layer * 40));
            Color green =
                Mix(Color::Hex(0x6A8A3A), Color::Hex(0x9AB84A), 0.5f + 0.4f * leaf.Fbm(x / 20, y / 20, 3));
            Color soil = Color::Hex(0xA8784A);
            return Mix(soil, green, Smooth(-0.3f, 0.3f, row)) * (0.8f + 0.15f * layer);
        });
        // Only the farthest hill carries the house. The walls and the cypresses reach 6 units
        // below the ground line, since the ground tilts beneath them.
        if (layer == 0) {
            float fx = rng.Range(300, 700), fy = hill(fx);
            Path house, roof;
            house.AddRect(fx - 60, fy - 70, 120, 76);
            roof.AddPolygon({{fx - 72, fy - 68}, {fx, fy - 110}, {fx + 72, fy - 68}});
            c.Fill(house, Textured(Color::Hex(0xE8D8B8), rng.Fork(), 0.1f, 8));
            c.Fill(roof, Textured(Color::Hex(0xC85A3A), rng.Fork(), 0.15f, 6));
            for (int k = 0; k < 5; ++k) {
                float cx = fx + 100 + k * 34;
                Path cypress;
                cypress.AddEllipse(cx, hill(cx) - 50, 12, 56);
                c.Fill(cypress, Textured(Color::Hex(0x2A4A2A), rng.Fork(), 0.2f, 5));
            }
        }
    }
    // A bunch of grapes hanging in the near corner, under its leaves.
    float gx = rng.Chance(0.5f) ? 180 : 844, gy = 700;
    // The leaves are painted before the grapes, so the bunch hangs in front of them. The middle
    // leaf keeps the base angle and the outer two turn 0.8 radians to either side.
    for (int k = 0; k < 3; ++k)
        LeafAt(c, rng, gx + (k - 1) * 60, gy - 40, -kPi / 2 + (k - 1) * 0.8f, 150, Color::Hex(0x5A8A32));
    for (int row = 0; row < 7; ++row)
        for (int k = 0; k <= 6 - row; ++k) {
            // Row 0 has seven grapes and row 6 has one. Starting 17 units, half the spacing,
            // further in on each row keeps the bunch centred on gx: row 0 spans gx - 102 to gx +
            // 102. With the shake of 3 either way neighbours are at most 40 apart, so grapes of
            // radius 20 still meet.
            float x = gx - (6 - row) * 17 + k * 34 + rng.Range(-3, 3), y = gy + row * 30;
            Path grape;
            grape.AddCircle(x, y, 20);
            c.Shadow(grape, 3, 4, 6, 0.4f);
            c.Fill(grape, Sphere(x, y, 20, Color::Hex(0x5A2A6A), 0.5f));
        }
}

void WindmillSheep(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x4A8AD8), Color::Hex(0xE8F0F4), 500, rng.Fork());
    Clouds(c, rng, 40, 300, 5, Color{1, 1, 1}, Color::Hex(0xC0CCD8));
    // A bell-shaped rise: about 520 far from the middle and 400 at x = 620. The mill takes its
    // foot from the same function, so it follows if the hill changes.
    auto hill = [](float x) { return 520 - 120 * std::exp(-std::pow((x - 620) / 300, 2.0f)); };
    c.Fill(Below(hill),
           Textured(Linear(0, 400, 0, kDesign, {{0, Color::Hex(0x8AC050)}, {1, Color::Hex(0x4A8A2A)}}),
                    rng.Fork(), 0.15f, 24));
    Grass(c, rng, 420, kDesign, Color::Hex(0x6AA83A), 1200);
    float mx = 620, my = hill(620) + 10;
    Path tower, cap;
    tower.AddPolygon({{mx - 70, my}, {mx - 40, my - 260}, {mx + 40, my - 260}, {mx + 70, my}});
    cap.AddEllipse(mx, my - 262, 52, 34);
    c.Fill(tower, Textured(Lit(Flat(Color::Hex(0xE8DCC8)), mx - 70, 0, mx + 70, 0, 1.1f, 0.75f), rng.Fork(),
                           0.1f, 10));
    c.Fill(cap, Textured(Color::Hex(0x5A4A3A), rng.Fork(), 0.15f, 6));
    Path door;
    door.AddRoundRect(mx - 18, my - 70, 36, 70, 16);
    c.Fill(door, Color::Hex(0x4A3A2A));
    // Four arms repeat every quarter turn, so this range already covers all the positions they can
    // take.
    float turn = rng.Range(0, kPi / 2);
    for (int k = 0; k < 4; ++k) {
        float a = turn + k * kPi / 2;
        Path arm, lattice;
        float ex = mx + std::cos(a) * 230, ey = my - 262 + std::sin(a) * 230;
        arm.AddStroke({{mx, my - 262}, {ex, ey}}, 8);
        // This offset is at right angles to the arm and 40 long. It gives the lattice its width,
        // always on the same side of the arm in the direction of turning, as on real sails.
        float nx = -std::sin(a) * 40, ny = std::cos(a) * 40;
        lattice.AddPolygon({{mx + std::cos(a) * 50, my - 262 + std::sin(a) * 50},
                            {ex, ey},
                            {ex + nx, ey + ny},
                            {mx + std::cos(a) * 50 + nx, my - 262 + std::sin(a) * 50 + ny}});
        c.Fill(
            lattice,
            [=](float x, float y) {
                // Projects the point onto the arm to get its distance from the hub, so the bars
                // cross the sail squarely at any turn. The lattice lies between 50 and 230, so u
                // stays positive for fmod, with a bar 4 thick every 24 units.
                float u = (x - mx) * std::cos(a) + (y - my + 262) * std::sin(a);
                return std::fmod(u, 24.0f) < 4 ? Color::Hex(0x6A4A3A) : Color::Hex(0xF4F0E4);
            },
            0.95f);
        c.Fill(arm, Color::Hex(0x5A3A2A));
    }
    // A stone wall and a flock of sheep on the slope.
    std::vector<Vec2> wallLine;
    // The line starts and ends outside the canvas so that the ends of the stroke don't show.
    for (float x = -10; x < kDesign + 10; x += 20) wallLine.push_back({x, 700 + 40 * std::sin(x / 300)});
    Path wall;
    wall.AddStroke(wallLine, 30);
    c.Fill(wall, Textured(Color::Hex(0x9A9488), rng.Fork(), 0.3f, 6));
    for (int k = 0; k < 9; ++k) {
        // Scale follows depth: 0.5 at y = 560, 1.0 at y = 760 and 1.5 at y = 960.
        float y = rng.Range(560, 960), s = 0.5f + (y - 560) / 400, x = rng.Range(60, 964),
              d = rng.Chance(0.5f) ? 1.0f : -1.0f;
        Path legs, wool, face;
        for (float lx : {-30.0f, -12.0f, 14.0f, 30.0f}) legs.AddRect(x + lx * s - 4 * s, y, 8 * s, 34 * s);
        // Seven overlapping puffs, every second one 10 s lower, give the fleece its bumpy outline.
        // It is filled after the legs to hide their tops, and the face comes last.
        for (int p = 0; p < 7; ++p)
            wool.AddCircle(x + (p - 3) * 14 * s, y - 4 * s + (p % 2) * 10 * s, 22 * s);
        face.AddEllipse(x + d * 52 * s, y - 6 * s, 16 * s, 22 * s, d * 0.4f);
        c.Shadow(wool, 6 * s, 8 * s, 10 * s, 0.3f);
        c.Fill(legs, Color::Hex(0x2A2A2A));
        c.Fill(wool, Textured(Sphere(x - 10 * s, y - 20 * s, 60 * s, Color::Hex(0xFFFFFF) * 1.2f, 0.1f),
                              rng.Fork(), 0.1f, 4));
        c.Fill(face, Color::Hex(0x2A2626));
    }
}

void Kites(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x2A7AD8), Color::Hex(0xD8ECF8), 700, rng.Fork());
    Clouds(c, rng, 100, 600, 6, Color{1, 1, 1}, Color::Hex(0xB8C8D8));
    // Shared by the ground and the people, whose feet are set 40 to 120 units below this edge so
    // that they stand on the sand.
    auto dune = [](float x) { return 760 + 60 * std::sin(x / 260 + 1); };
    c.Fill(Below(dune), Textured(Color::Hex(0xE0C890), rng.Fork(), 0.15f, 14));
    Grass(c, rng, 740, kDesign, Color::Hex(0x8AA850), 1100);
    // Holds the foot point of each person; the kite strings below are tied to these.
    std::vector<Vec2> flyers;
    for (int k = 0; k < 4; ++k) {
        float x = rng.Range(120, 900);
        flyers.push_back({x, dune(x) + rng.Range(40, 120)});
        Path person;
        float y = flyers.back().y;
        person.AddRoundRect(x - 10, y - 70, 20, 70, 8).AddCircle(x, y - 82, 12);
        c.Fill(person, kCheer[(k + 4) % kCheer.size()] * 0.7f);
    }
    for (int k = 0; k < 6; ++k) {
        float kx = rng.Range(100, 924), ky = rng.Range(100, 520), s = rng.Range(0.7f, 1.3f),
              turn = rng.Range(-0.4f, 0.4f);
        Color a = kCheer[k % kCheer.size()], b = kCheer[(k + 3) % kCheer.size()];
        Path kite;
        kite.AddPolygon({{kx, ky - 90 * s}, {kx + 60 * s, ky}, {kx, ky + 120 * s}, {kx - 60 * s, ky}});
        kite.Rotate(turn, kx, ky);
        float ct = std::cos(turn), st = std::sin(turn);
        c.Shadow(kite, 6, 8, 12, 0.25f);
        c.Fill(kite, [=](float x, float y) {
            // Turns the point back into the kite's own upright frame, u across and v along, so the
            // four panels follow the tilt. Panels where u and v have the same sign, such as lower
            // right, get a; the other two get b. The angle must match the one given to Rotate.
            float u = (x - kx) * ct + (y - ky) * st, v = -(x - kx) * st + (y - ky) * ct;
            return ((u > 0) == (v > 0) ? a : b) * (1.05f - 0.15f * v / (120 * s));
        });
        Path spars, string, bows;
        spars.AddStroke({{kx, ky - 90 * s}, {kx, ky + 120 * s}}, 3)
            .AddStroke({{kx - 60 * s, ky}, {kx + 60 * s, ky}}, 3);
        spars.Rotate(turn, kx, ky);
        c.Fill(spars, Color::Hex(0x4A3A2A), 0.8f);
        // The kite's lower tip, 120 s below the crossing, turned by the same angle as the kite.
        // The tail starts exactly here because its sway is 0 at t = 0, then hangs straight down
        // however the kite leans.
        Vec2 tail{kx - st * 120 * s, ky + ct * 120 * s};
        std::vector<Vec2> tailLine;
        for (int t = 0; t <= 10; ++t)
            tailLine.push_back({tail.x + 20 * std::sin(t * 0.9f), tail.y + t * 22 * s});
        string.AddStroke(tailLine, 2);
        // The corners are listed crosswise, so the outline crosses itself and forms two triangles
        // meeting at the tail, like a bow. Points 2, 4, 6, 8 and 10 get one.
        for (size_t t = 2; t < tailLine.size(); t += 2)
            bows.AddPolygon({{tailLine[t].x - 12, tailLine[t].y - 6},
                             {tailLine[t].x + 12, tailLine[t].y + 6},
                             {tailLine[t].x + 12, tailLine[t].y - 6},
                             {tailLine[t].x - 12, tailLine[t].y + 6}});
        // Six kites share four people, so the first two people hold two strings each. The string
        // ends 60 above the feet, and its middle point is pushed 40 to the right so that it bends.
        Vec2 hand = flyers[k % flyers.size()];
        string.AddStroke({{kx, ky}, {(kx + hand.x) / 2 + 40, (ky + hand.y) / 2}, {hand.x, hand.y - 60}},
                         1.5f);
        c.Fill(string, Color::Hex(0x3A3A3A), 0.7f);
        c.Fill(bows, b);
    }
}

void Farmyard(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x4A90D8), Color::Hex(0xE8F0E8), 520, rng.Fork());
    Clouds(c, rng, 40, 280, 4, Color{1, 1, 1}, Color::Hex(0xC0CCD8));
    c.Fill(Below([](float x) { return 500 + 20 * std::sin(x / 160); }),
           Textured(Color::Hex(0x6AA040), rng.Fork(), 0.15f, 24));
    // This range keeps the barn walls on the canvas, with the left one between 0 and 220, and the
    // silo's right side no further than 780.
    float bx = rng.Range(200, 420), base = 640;
    Path barn, roof, silo, siloTop;
    barn.AddRect(bx - 200, base - 260, 400, 260);
    roof.AddPolygon(
        {{bx - 230, base - 250}, {bx - 150, base - 380}, {bx + 150, base - 380}, {bx + 230, base - 250}});
    silo.AddRect(bx + 240, base - 380, 120, 380);
    siloTop.AddEllipse(bx + 300, base - 380, 60, 50);
    c.Fill(silo,
           Lit(Textured(Color::Hex(0xB8C0C8), rng.Fork(), 0.08f, 10), bx + 240, 0, bx + 360, 0, 1.2f, 0.7f));
    c.Fill(siloTop, Sphere(bx + 290, base - 400, 70, Color::Hex(0x9AA4B0), 0.4f));
    Noise boards(rng.Fork());
    c.Fill(barn, [=](float x, float y) {
        float board = std::fmod(x + 400, 30.0f) < 3 ? 0.75f : 1.0f;
        return Color::Hex(0xB83A2A) * board * (0.92f + 0.1f * boards.Value(x / 30, y / 40));
    });
    c.Fill(roof, Textured(Color::Hex(0x4A4A52), rng.Fork(), 0.15f, 8));
    Path doors, trim;
    doors.AddRect(bx - 80, base - 180, 160, 180);
    trim.AddStroke({{bx - 80, base - 180}, {bx + 80, base}}, 12)
        .AddStroke({{bx + 80, base - 180}, {bx - 80, base}}, 12);
    // The first corner is repeated at the end to close the frame around the crossed braces.
    trim.AddStroke({{bx - 80, base - 180},
                    {bx + 80, base - 180},
                    {bx + 80, base},
                    {bx - 80, base},
                    {bx - 80, base - 180}},
                   12);
    c.Fill(doors, Color::Hex(0x9A2A1A));
    c.Fill(trim, Color::Hex(0xF4F0E8));
    Path loft;
    loft.AddRect(bx - 36, base - 250, 72, 50);
    c.Fill(loft, Color::Hex(0x3A2A1A));
    // Painted after the barn, whose foot is at 640, so the wavy edge between 634 and 646 breaks up
    // its straight base line.
    Path yard = Below([](float x) { return 640 + 6 * std::sin(x / 50); });
    c.Fill(yard, Textured(Color::Hex(0xB89860), rng.Fork(), 0.2f, 10));
    Grass(c, rng, 640, kDesign, Color::Hex(0x8AA040), 500);
    // Round hay bales and the fence.
    for (int k = 0; k < 3; ++k) {
        float hx = rng.Range(620, 960), hy = rng.Range(660, 720);
        Path bale;
        bale.AddEllipse(hx, hy, 70, 60);
        c.Shadow(bale, 8, 10, 14, 0.4f);
        c.Fill(bale, [=](float x, float y) {
            // The rings are about 25 units apart. Scaling y by 1.15 flattens them to nearly the 70
            // by 60 shape of the bale, so they run along its rim.
            float ring = 0.5f + 0.5f * std::sin(std::hypot(x - hx, (y - hy) * 1.15f) / 4);
            return Color::Hex(0xE0B860) * (0.75f + 0.3f * ring);
        });
    }
    Path fence;
    for (float x = 0; x < kDesign; x += 90) fence.AddRect(x, 740, 14, 90);
    fence.AddRect(-10, 760, kDesign + 20, 12).AddRect(-10, 800, kDesign + 20, 12);
    c.Fill(fence, Textured(Color::Hex(0xF0E8D8), rng.Fork(), 0.08f, 8));
    // Hens pecking in the yard.
    for (int k = 0; k < 8; ++k) {
        float x = rng.Range(60, 964), y = rng.Range(860, 990), d = rng.Chance(0.5f) ? 1.0f : -1.0f;
        Color feather = rng.Chance(0.5f) ? Color::Hex(0xF4F0E8) : Color::Hex(0xB86A3A);
        Path body, head, comb, beak, legs;
        body.AddEllipse(x, y, 44, 32);
        head.AddCircle(x + d * 36, y - 34, 18);
        comb.AddCircle(x + d * 34, y - 54, 8).AddCircle(x + d * 44, y - 52, 7);
        beak.AddPolygon({{x + d * 52, y - 38}, {x + d * 68, y - 32}, {x + d * 52, y - 28}});
        legs.AddStroke({{x - 10, y + 28}, {x - 12, y + 50}}, 4)
            .AddStroke({{x + 10, y + 28}, {x + 12, y + 50}}, 4);
        // The legs begin inside the body ellipse and are filled first, so the body hides where
        // they join.
        c.Fill(legs, Color::Hex(0xE8A030));
        c.Fill(body, Lit(Fur(feather, feather * 0.85f, 0.3f, rng.Fork()), x, y - 32, x, y + 32, 1.1f, 0.8f));
        c.Fill(head, feather);
        c.Fill(comb, Color::Hex(0xD82A2A));
        c.Fill(beak, Color::Hex(0xF0B030));
        Eye(c, x + d * 40, y - 38, 4, 4, Color::Hex(0x1A1A1A), false);
    }
}

void Treehouse(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x5A9AE0), Color::Hex(0xF0F4E0), 700, rng.Fork());
    c.Fill(Below([](float x) { return 820 + 14 * std::sin(x / 100); }),
           Textured(Color::Hex(0x6AA83A), rng.Fork(), 0.2f, 16));
    Grass(c, rng, 820, kDesign, Color::Hex(0x5A9A32), 800);
    float tx = rng.Range(440, 580);
    Path trunk;
    // The foot at 840 lies below the lowest point of the ground edge, 834, so the trunk doesn't
    // float above the grass. The branches join the same path and so share one run of bark.
    trunk.AddPolygon({{tx - 90, 840}, {tx - 50, 420}, {tx + 50, 420}, {tx + 90, 840}});
    trunk.AddStroke({{tx, 480}, {tx - 260, 300}}, 40).AddStroke({{tx, 460}, {tx + 280, 320}}, 36);
    Noise bark(rng.Fork());
    c.Fill(trunk, [=](float x, float y) {
        // The noise changes more slowly down than across, so the grooves run along the trunk and
        // waver slightly.
        float r = 0.5f + 0.5f * std::sin(x / 7 + 5 * bark.Value(x / 30, y / 80));
        return Color::Hex(0x6A4A30) * (0.7f + 0.4f * r);
    });
    // The crowns cover the branch ends and must come before the house, which stands in front of
    // the leaves.
    for (int k = 0; k < 14; ++k)
        Crown(c, rng, tx + rng.Range(-420, 420), rng.Range(60, 330), rng.Range(80, 130),
              Color::Hex(0x4A8A3A));
    // The house on its platform, with a ladder and a swing below.
    float hx = tx + rng.Range(-40, 40), hy = 440;
    Path deck, house, roof, window, door;
    deck.AddRect(hx - 200, hy, 400, 24);
    house.AddRect(hx - 140, hy - 170, 280, 170);
    roof.AddPolygon({{hx - 170, hy - 166}, {hx, hy - 280}, {hx + 170, hy - 166}});
    window.AddRect(hx - 110, hy - 130, 70, 60);
    door.AddRoundRect(hx + 30, hy - 140, 70, 140, 30);
    c.Shadow(house, 10, 14, 20, 0.45f);
    // The noise is built in the capture and belongs to the lambda. Nothing else from the
    // surrounding scope is used inside, in spite of the reference capture.
    c.Fill(house, [&, n = Noise(rng.Fork())](float x, float y) {
        float plank = std::fmod(y, 24.0f) < 3 ? 0.7f : 1.0f;
        return Color::Hex(0xC89A5A) * plank * (0.9f + 0.12f * n.Value(x / 30, y / 24));
    });
    c.Fill(roof, Textured(Color::Hex(0x3A7AB0), rng.Fork(), 0.15f, 8));
    c.Fill(window, Color::Hex(0xF8E8A0));
    c.Fill(door, Color::Hex(0x8A5A2A));
    c.Fill(deck, Textured(Color::Hex(0x8A6A3A), rng.Fork(), 0.2f, 6));
    Path ladder;
    ladder.AddStroke({{hx - 170, hy + 24}, {hx - 190, 840}}, 5)
        .AddStroke({{hx - 120, hy + 24}, {hx - 130, 840}}, 5);
    for (int k = 1; k < 10; ++k) {
        float t = k / 10.0f;
        // The two rails spread apart towards the ground, so both rung ends are interpolated with
        // the same t. Halfway, at t = 0.5, the rung runs from hx - 180 to hx - 125 at y = 652.
        ladder.AddStroke({{hx - 170 - 20 * t, hy + 24 + (840 - hy - 24) * t},
                          {hx - 120 - 10 * t, hy + 24 + (840 - hy - 24) * t}},
                         6);
    }
    c.Fill(ladder, Color::Hex(0xC8A870));
    Path swing;
    swing.AddStroke({{tx + 180, 340}, {tx + 170, 700}}, 3).AddStroke({{tx + 260, 330}, {tx + 250, 700}}, 3);
    // The seat reaches 20 units past the rope on either side.
    swing.AddRoundRect(tx + 150, 696, 120, 18, 6);
    c.Fill(swing, Color::Hex(0x6A4A2A));
    for (int k = 0; k < 30; ++k) {
        Path flower;
        float fx = rng.Range(0, kDesign), fy = rng.Range(850, 1010);
        flower.AddStar(fx, fy, 9, 4, 5, 0);
        c.Fill(flower, kCheer[k % kCheer.size()]);
    }
}

// The trees, bank and bridge must be painted before Water to appear in the pond. The koi, pads and
// lantern come after it and are not mirrored.
void GardenBridge(Canvas& c, Rng& rng) {
    float water = 560;
    Sky(c, Color::Hex(0x8AB0D0), Color::Hex(0xF4ECE0), water, rng.Fork());
    for (int k = 0; k < 10; ++k)
        Crown(c, rng, rng.Range(-40, kDesign + 40), rng.Range(300, 500), rng.Range(70, 110),
              k % 3 == 0 ? Color::Hex(0xC83A2A) : Color::Hex(0x4A7A3A));
    c.Fill(Below([=](float x) { return water - 20 + 8 * std::sin(x / 70); }),
           Textured(Color::Hex(0x5A7A3A), rng.Fork(), 0.2f, 10));
    // The arched bridge: deck, railing posts, and its lacquer.
    float bx = 512, span = 360, rise = 150, deckY = water - 10;
    // A parabola: 400 at the middle of the bridge and 550 at both ends, bx - 360 and bx + 360.
    auto arch = [=](float x) { return deckY - rise * (1 - std::pow((x - bx) / span, 2.0f)); };
    std::vector<Vec2> top, under;
    for (float x = bx - span; x <= bx + span; x += 10) {
        top.push_back({x, arch(x)});
        under.push_back({x, arch(x) + 30});
    }
    Path deck, rail, posts;
    deck.AddStroke(top, 34);
    std::vector<Vec2> railLine;
    for (const Vec2& p : top) railLine.push_back({p.x, p.y - 60});
    rail.AddStroke(railLine, 12);
    // railLine is built point for point from top, so one index gives both ends of a post. The 73
    // points put a post at every sixth, 60 units apart across, and the last index, 72, gives the
    // far end its post too.
    for (size_t k = 0; k < top.size(); k += 6) posts.AddStroke({top[k], railLine[k]}, 10);
    c.Fill(deck, Lit(Flat(Color::Hex(0xC83A2A)), 0, deckY - rise - 20, 0, deckY, 1.2f, 0.8f));
    c.Fill(posts, Color::Hex(0xB02A1A));
    c.Fill(rail, Color::Hex(0xD84A3A));
    Water(c, rng, water, Color::Hex(0x2A5A5A));
    // Koi and lily pads on the pond, a stone lantern on the bank.
    for (int k = 0; k < 8; ++k) {
        float x = rng.Range(60, 964), y = rng.Range(680, 990), a = rng.Range(0, 2 * kPi);
        Path koi;
        koi.AddEllipse(x, y, 44, 16, a);
        // The tail starts 40 behind the centre, inside the body's half-length of 44 so that no gap
        // shows, and opens to 18 on either side at 70. The cosine and sine terms turn it with the
        // body.
        koi.AddPolygon({{x - std::cos(a) * 40, y - std::sin(a) * 40},
                        {x - std::cos(a) * 70 - std::sin(a) * 18, y - std::sin(a) * 70 + std::cos(a) * 18},
                        {x - std::cos(a) * 70 + std::sin(a) * 18, y - std::sin(a) * 70 - std::cos(a) * 18}});
        c.Fill(
            koi,
            [=](float px, float py) {
                // The patches are taken from canvas position, not from the fish, so koi in
                // different places are marked differently.
                return std::sin(px / 9) * std::sin(py / 9) > 0.2f ? Color::Hex(0xF8F4EC)
                                                                  : Color::Hex(0xF0702A);
            },
            0.9f);
    }
    for (int k = 0; k < 9; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(620, 1000), r = rng.Range(30, 55);
        Path pad;
        pad.AddEllipse(x, y, r, r * 0.5f);
        c.Fill(pad, Textured(Color::Hex(0x4A8A3A), rng.Fork(), 0.15f, 8));
    }
    float lx = rng.Chance(0.5f) ? 110 : 914;
    Path lantern;
    lantern.AddRect(lx - 14, 420, 28, 120)
        .AddRect(lx - 50, 390, 100, 36)
        .AddPolygon({{lx - 70, 390}, {lx, 330}, {lx + 70, 390}});
    c.Fill(lantern, Textured(Lit(Flat(Color::Hex(0xA8A498)), lx - 60, 0, lx + 60, 0, 1.15f, 0.75f),
                             rng.Fork(), 0.2f, 6));
}

void Flamingos(Canvas& c, Rng& rng) {
    float water = 560;
    Sky(c, Color::Hex(0x6A5A9A), Color::Hex(0xF8C0A0), water, rng.Fork());
    Path sun;
    sun.AddCircle(rng.Range(200, 820), water - 80, 70);
    c.Glow(sun, 200, Color::Hex(0xF8C080) * 0.5f, 0.7f);
    c.Fill(sun, Color::Hex(0xFFF0D0));
    // Painted over the sun, whose lower rim is at 550, so the uneven shore between 510 and 550
    // hides part of it.
    c.Fill(Below([=](float x) { return water - 30 + 20 * std::sin(x / 50) * std::sin(x / 170); }),
           Textured(Color::Hex(0x3A5A3A), rng.Fork(), 0.25f, 8));
    // The sky, sun and shore are mirrored here. The birds are added afterwards and get a ripple at
    // the feet instead of a reflection.
    Water(c, rng, water, Color::Hex(0xE8A0A0));
    struct Bird {
        float x, y, s;
    };
    std::vector<Bird> birds;
    for (int k = 0; k < 9; ++k) {
        float t = rng.Unit();
        // The same t sets depth and size: y runs from 620 to 980 while the scale runs from 0.5 to
        // 1.2. y is where the standing foot meets the water.
        birds.push_back({rng.Range(60, 964), water + 60 + t * 360, 0.5f + t * 0.7f});
    }
    std::sort(birds.begin(), birds.end(), [](const Bird& a, const Bird& b) { return a.y < b.y; });
    for (const Bird& b : birds) {
        float s = b.s, d = rng.Chance(0.5f) ? 1.0f : -1.0f, x = b.x, y = b.y;
        Color pink = Vary(rng, Color::Hex(0xF07A9A), 0.06f);
        Path legs, body, neck, head, beak;
        // One leg reaches down to the water while the other bends at a knee and ends 70 s above
        // it, so the bird stands on one leg. The legs ignore d; the body, neck, head and beak are
        // mirrored by it.
        legs.AddStroke({{x, y - 120 * s}, {x + 4 * s, y}}, 6 * s)
            .AddStroke({{x + 4 * s, y - 120 * s}, {x - 30 * s, y - 80 * s}, {x, y - 70 * s}}, 5 * s);
        body.AddEllipse(x - d * 10 * s, y - 150 * s, 70 * s, 40 * s, d * -0.2f);
        neck.AddStroke({{x + d * 40 * s, y - 170 * s},
                        {x + d * 60 * s, y - 230 * s},
                        {x + d * 30 * s, y - 280 * s},
                        {x + d * 50 * s, y - 310 * s}},
                       12 * s);
        head.AddEllipse(x + d * 58 * s, y - 312 * s, 20 * s, 14 * s);
        beak.AddPolygon(
            {{x + d * 70 * s, y - 318 * s}, {x + d * 100 * s, y - 296 * s}, {x + d * 74 * s, y - 300 * s}});
        c.Fill(legs, pink * 0.8f);
        // The body reaches down to y - 110 s and the legs start at y - 120 s, so filling it after
        // them hides the joints.
        c.Fill(body,
               Lit(Fur(pink, pink * 0.85f, 0.4f, rng.Fork()), x, y - 190 * s, x, y - 110 * s, 1.15f, 0.8f));
        c.Fill(neck, pink);
        c.Fill(head, pink);
        c.Fill(beak, Color::Hex(0x2A2222));
        Path ripple;
        ripple.AddEllipse(x, y, 40 * s, 8 * s).AddEllipse(x, y, 34 * s, 5 * s, 0, true);
        c.Fill(ripple, Color{1, 1, 1}, 0.5f);
    }
}

}  // namespace mediagen
