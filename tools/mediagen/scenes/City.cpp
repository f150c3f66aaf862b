// Cities: a skyline by night, canal houses with their reflections, a hillside town above
// a harbour, a shopping street with a tram and a lane strung with lanterns at dusk (more in
// CityLife.cpp).
#include <algorithm>
#include <cmath>

#include "CityLife.h"
#include "Composers.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// The goods in ShopStreet draw one of these per shop; the other scenes here keep their palettes
// inside the function.
const std::vector<Color> kBrightCity = {Color::Hex(0xE84A4A), Color::Hex(0xF6A623), Color::Hex(0xF8D74A),
                                        Color::Hex(0x5CB85C), Color::Hex(0x3A8FD8), Color::Hex(0x8A5AD0)};

// A tower block at night with rows of windows, some of them glowing.
void Tower(Canvas& c, Rng& rng, float x, float w, float top, float base, Color wall) {
    Path body;
    body.AddRect(x, top, w, base - top);
    int crown = rng.Int(0, 3);
    if (crown == 1) body.AddRect(x + w * 0.2f, top - w * 0.3f, w * 0.6f, w * 0.3f + 1);
    if (crown == 2)
        body.AddPolygon({{x + w * 0.1f, top + 1}, {x + w * 0.5f, top - w * 0.5f}, {x + w * 0.9f, top + 1}});
    c.Fill(body, Textured(Lit(Flat(wall), x, 0, x + w, 0, 1.15f, 0.75f), rng.Fork(), 0.06f, 30));
    if (crown == 3) {
        Path mast;
        mast.AddRect(x + w * 0.48f, top - w * 0.8f, w * 0.04f + 1, w * 0.8f);
        c.Fill(mast, wall * 0.7f);
        Path light;
        light.AddCircle(x + w * 0.5f, top - w * 0.8f, 4);
        c.Glow(light, 20, Color::Hex(0xFF4030), 0.8f);
    }
    // Panes are a fifth to a ninth of the width but never under 5 units. NightSkyline's narrowest
    // tower is 60 * 0.7 = 42 wide, and 42 / 9 = 4.7 would be raised to 5. wh is initialised after
    // ww and may build on it.
    float ww = std::max(5.0f, w / rng.Int(5, 9)), wh = ww * rng.Range(0.9f, 1.5f);
    float gap = ww * 0.6f;
    // Both names are lvalues of one type, so the conditional in the loop yields the chosen path
    // itself and AddRect changes that path, not a copy.
    Path lit, dark;
    // A pane is added only if it fits whole. For w = 100 and ww = 20 the gap is 12, so panes start
    // at 12 and 44; one at 76 would end at 96, past the limit of 94, and is left out.
    for (float wy = top + gap; wy + wh < base - gap; wy += wh + gap)
        for (float wx = x + gap; wx + ww < x + w - gap * 0.5f; wx += ww + gap)
            (rng.Chance(0.45f) ? lit : dark).AddRect(wx, wy, ww, wh);
    c.Fill(dark, wall * 0.55f);
    // The halo has to be laid down before the lit panes are filled, so that the panes keep crisp
    // edges on top of it.
    c.Glow(lit, 10, Color::Hex(0xF8C060) * 0.35f, 0.6f);
    c.Fill(lit, Textured(Color::Hex(0xFFD88A), rng.Fork(), 0.15f, 12));
}

// The scene is painted from back to front around one random waterline: sky, moon and towers above
// it, then the mirror image, then the quay with its lamps. Whatever is drawn after Reflection has
// no counterpart in the water, so a new building belongs before that call.
void NightSkyline(Canvas& c, Rng& rng) {
    float water = rng.Range(700, 780);
    Color zenith = Color::Hex(0x1A2454), horizon = Color::Hex(0xC86A6A);
    Sky(c, zenith, horizon, water, rng.Fork());
    Path moon;
    float mx = rng.Range(120, 900);
    moon.AddCircle(mx, 140, 50).AddCircle(mx + 22, 128, 44, true);
    c.Glow(moon, 60, Color::Hex(0xFFF0C0) * 0.4f, 0.6f);
    c.Fill(moon, Color::Hex(0xFFF4D0));
    // Three rows of towers; the far ones paler with haze.
    for (int row = 0; row < 3; ++row) {
        // This runs 0, 0.5, 1 from the farthest row to the nearest. Nearer towers get wider
        // (factors 0.7, 0.9, 1.1) and lower (1.1, 0.95, 0.8), which lets the rows behind show
        // above them.
        float depth = row / 2.0f;
        float x = rng.Range(-60, 0);
        Color base = Mix(Color::Hex(0x2A2E4A), Color::Hex(0x3A3A5A), depth);
        while (x < kDesign) {
            float w = rng.Range(60, 140) * (0.7f + 0.4f * depth);
            float h = rng.Range(180, 460) * (1.1f - 0.3f * depth);
            const std::vector<Color> walls = {Color::Hex(0xC8A080), Color::Hex(0x8A9AB0),
                                              Color::Hex(0xB0B8C0), Color::Hex(0x6A7A8A)};
            Color wall = Vary(rng, Mix(base, rng.Pick(walls), 0.35f), 0.06f);
            // The wall goes two units past the waterline, so no sky shows at its foot; the quay
            // strip, from 6 above to 6 below the water, later covers that joint.
            Tower(c, rng, x, w, water - h, water + 2, wall);
            // Neighbours overlap by up to 10 units or stand up to 14 apart. The narrowest tower is
            // 42 wide, so x still grows on every pass and the loop ends.
            x += w + rng.Range(-10, 14);
        }
    }
    // The river mirrors the skyline, broken into ripples.
    Reflection(c, rng, water, water, 1.1f, Color::Hex(0x1A2448), 0.45f);
    Path quay;
    quay.AddRect(-4, water - 6, kDesign + 8, 12);
    c.Fill(quay, Color::Hex(0x2A2A3A));
    Path lamps;
    for (float x = 20; x < kDesign; x += rng.Range(60, 90)) lamps.AddCircle(x, water - 16, 4);
    c.Glow(lamps, 30, Color::Hex(0xF8C060) * 0.5f, 0.8f);
    c.Fill(lamps, Color::Hex(0xFFF0C0));
}

// Houses stand wall to wall along the street line, followed by a kerb, the canal and a boat. alt
// reaches nothing but the sky; the houses vary through rng alone.
void CanalHouses(Canvas& c, Rng& rng, int alt) {
    float street = rng.Range(640, 700);
    MoodSky(c, Color::Hex(0x5A9ADA), Color::Hex(0xE8F0F6), street, rng.Fork(), alt);
    Clouds(c, rng, 30, 200, 4, Color{1, 1, 1}, Color::Hex(0xC0CCDA));
    const std::vector<Color> fronts = {Color::Hex(0xB84A3A), Color::Hex(0xE8B84A), Color::Hex(0x4A7AB0),
                                       Color::Hex(0x7AA85A), Color::Hex(0xE88A5A), Color::Hex(0xF0E0C8),
                                       Color::Hex(0x8A5A9A), Color::Hex(0x3A6A5A)};
    float x = rng.Range(-40, 0);
    while (x < kDesign) {
        float w = rng.Range(120, 170), h = rng.Range(330, 480);
        float top = street - h;
        Color col = Vary(rng, rng.Pick(fronts), 0.05f);
        Path front;
        front.AddRect(x, top, w, h);
        // One of three gables: 0 is a plain triangle, 1 climbs in steps, 2 is rounded. Each dips a
        // little below the top of the wall, so gable and wall join into one outline with one
        // shadow and one fill.
        int gable = rng.Int(0, 2);
        if (gable == 0)
            front.AddPolygon({{x, top + 1}, {x + w / 2, top - w * 0.45f}, {x + w, top + 1}});
        else if (gable == 1)
            front.AddPolygon({{x + w * 0.15f, top + 1},
                              {x + w * 0.15f, top - w * 0.25f},
                              {x + w * 0.35f, top - w * 0.25f},
                              {x + w * 0.35f, top - w * 0.45f},
                              {x + w * 0.65f, top - w * 0.45f},
                              {x + w * 0.65f, top - w * 0.25f},
                              {x + w * 0.85f, top - w * 0.25f},
                              {x + w * 0.85f, top + 1}});
        else
            front.AddRoundRect(x + w * 0.2f, top - w * 0.35f, w * 0.6f, w * 0.4f, w * 0.3f);
        c.Shadow(front, 8, 0, 16, 0.35f);
        c.Fill(front, Textured(Lit(Flat(col), x, 0, x + w, 0, 1.1f, 0.85f), rng.Fork(), 0.1f, 8));
        // Brick courses.
        Path courses;
        for (float y = top + 8; y < street; y += 9) courses.AddRect(x, y, w, 1.2f);
        c.Fill(courses, col * 0.8f, 0.35f);
        // Rows are 100 units apart, and h between 330 and 480 gives three or four. With h = 450
        // there are four, the last beginning 330 below the top, which leaves 120 units for the
        // door down to the street.
        int cols = 3, rows = static_cast<int>(h / 100);
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < cols; ++k) {
                // Columns begin at 0.14, 0.41 and 0.68 of the width and are 0.18 wide, so the last
                // ends at 0.86 and the margins on both sides are equal.
                float wx = x + w * (0.14f + k * 0.27f), wy = top + 30 + r * 100;
                // The door takes the place of the middle window in the bottom row. Its frame and
                // leaf stretch down to the street instead of having a window's fixed height, and
                // it gets no glazing bars.
                bool door = r == rows - 1 && k == 1;
                Path frame;
                frame.AddRect(wx - 5, wy - 5, w * 0.18f + 10, door ? street - wy + 5 : 62);
                c.Fill(frame, Color{0.96f, 0.95f, 0.92f});
                Path glass;
                glass.AddRect(wx, wy, w * 0.18f, door ? street - wy : 52);
                c.Fill(glass, door ? Flat(col * 0.45f)
                                   : Linear(wx, wy, wx + 30, wy + 52,
                                            {{0, Color::Hex(0xA8C8E0)}, {1, Color::Hex(0x2A4A6A)}}));
                if (!door) {
                    Path bars;
                    bars.AddRect(wx + w * 0.09f - 1.5f, wy, 3, 52).AddRect(wx, wy + 24, w * 0.18f, 3);
                    c.Fill(bars, Color{0.96f, 0.95f, 0.92f});
                }
            }
        Path hoist;
        hoist.AddRect(x + w / 2 - 3, top - w * 0.2f, 6, 20);
        c.Fill(hoist, Color::Hex(0x3A2A2A));
        x += w;
    }
    // The canal with a boat, mirroring the houses.
    float water = street + 40;
    Path kerb;
    kerb.AddRect(-4, street, kDesign + 8, 40);
    c.Fill(kerb, Textured(Color::Hex(0x8A7A6A), rng.Fork(), 0.2f, 6));
    // The houses end at street while the water begins 40 lower, past the kerb, so the two heights
    // are handed over separately; NightSkyline, which has no such strip, passes one height twice.
    Reflection(c, rng, water, street, 1.2f, Color::Hex(0x2A5A5A), 0.4f);
    // Drawn after the reflection, the boat stays out of the mirror image. The water starts at 740
    // at the lowest and the cabin roof lies at 820 or below, so the boat floats clear of the kerb.
    float bx = rng.Range(150, 650), by = rng.Range(870, 930);
    Path hull;
    hull.MoveTo(bx, by)
        .LineTo(bx + 300, by)
        .CubicTo(bx + 290, by + 40, bx + 260, by + 60, bx + 220, by + 60)
        .LineTo(bx + 40, by + 60)
        .CubicTo(bx + 20, by + 50, bx + 5, by + 30, bx, by)
        .Close();
    c.Shadow(hull, 0, 16, 20, 0.4f);
    c.Fill(hull, Lit(Flat(Vary(rng, Color::Hex(0x2A4A7A))), 0, by, 0, by + 60));
    Path cabin;
    cabin.AddRoundRect(bx + 70, by - 50, 150, 54, 10);
    c.Fill(cabin, Lit(Flat(Color::Hex(0xF0E8D8)), bx + 70, 0, bx + 220, 0));
    Path portholes;
    for (int k = 0; k < 4; ++k) portholes.AddCircle(bx + 95 + k * 34, by - 24, 8);
    c.Fill(portholes, Color::Hex(0x4A6A8A));
}

// Rows of houses are painted from the hilltop downwards, so each covers the feet of the row behind
// it. The church tower, the harbour and the boats follow and lie over the houses. alt changes only
// the sky.
void HillTown(Canvas& c, Rng& rng, int alt) {
    MoodSky(c, Color::Hex(0x3A7AD0), Color::Hex(0xF0E4D0), 500, rng.Fork(), alt);
    Clouds(c, rng, 30, 220, 3, Color{1, 1, 1}, Color::Hex(0xD0D8E4));
    // A parabola with its crest at x = 600, y = 260. At x = 0 the ground lies 0.0004 * 600 * 600 =
    // 144 lower, at 404. The house loop repeats this formula to find its footing, so a change of
    // the hill must be made in both places.
    Path hill = Below([](float x) { return 260 + 0.0004f * (x - 600) * (x - 600); });
    c.Fill(hill, Textured(Color::Hex(0x8AA05A), rng.Fork(), 0.2f, 20));
    // Houses climb the hill, each row in front of the one above it.
    const std::vector<Color> walls = {Color::Hex(0xF4EEE4), Color::Hex(0xF0D8B0), Color::Hex(0xE8B890),
                                      Color::Hex(0xF8F4EC), Color::Hex(0xE8C8C0)};
    const std::vector<Color> roofs = {Color::Hex(0xC8643A), Color::Hex(0xB85030), Color::Hex(0xD8784A)};
    // Twelve rows, from y = 300 to y = 806. Size grows with y from 0.7 to about 1.38, which makes
    // the lower rows look nearer.
    for (float y = 300; y < 820; y += 46) {
        float x = rng.Range(-60, 0);
        float size = 0.7f + (y - 300) / 520 * 0.7f;
        while (x < kDesign) {
            float w = rng.Range(70, 120) * size, h = rng.Range(50, 80) * size;
            float ground = 260 + 0.0004f * (x + w / 2 - 600) * (x + w / 2 - 600);
            // A house is built only where its base lies at least 30 below the crest line. In the
            // top row, y = 300, one centred at 600 passes (260 + 30 = 290), while one centred at
            // 800 does not (276 + 30 = 306). Moving x on by w first keeps the loop going to the
            // other places in the row.
            if (y < ground + 30) {
                x += w;
                continue;
            }
            Path wall;
            // The wall continues 40 units under y to close most of the space to the next row, 46
            // lower. In the last row it ends at 846, where the harbour, painted from 820 down,
            // hides its foot.
            wall.AddRect(x, y - h, w, h + 40);
            Color col = Vary(rng, rng.Pick(walls), 0.03f);
            c.Fill(wall, Lit(Flat(col), x, 0, x + w, 0, 1.08f, 0.82f));
            Path roof;
            roof.AddPolygon({{x - 6, y - h}, {x + w * 0.5f, y - h - h * 0.45f}, {x + w + 6, y - h}});
            Color rc = Vary(rng, rng.Pick(roofs), 0.06f);
            c.Fill(roof, Textured(Lit(Flat(rc), x, 0, x + w, 0, 1.1f, 0.8f), rng.Fork(), 0.15f, 4));
            Path tiles;
            for (float ty = y - h - h * 0.4f; ty < y - h; ty += 5 * size) tiles.AddRect(x, ty, w, 1.2f);
            c.Fill(tiles, rc * 0.7f, 0.35f);
            Path windows;
            for (int k = 0; k < 2; ++k)
                windows.AddRect(x + w * (0.2f + 0.4f * k), y - h * 0.7f, w * 0.18f, h * 0.35f);
            c.Fill(windows, Color::Hex(0x3A4A5A));
            // Each pair flanks a window: the first window spans 0.2 to 0.38 of the width, with
            // shutters beginning at 0.12 and 0.38. The second set is shifted by the same 0.4 as
            // its window, so both loops must keep that step.
            Path shutters;
            for (int k = 0; k < 2; ++k)
                shutters.AddRect(x + w * (0.12f + 0.4f * k), y - h * 0.7f, w * 0.06f, h * 0.35f)
                    .AddRect(x + w * (0.38f + 0.4f * k), y - h * 0.7f, w * 0.06f, h * 0.35f);
            c.Fill(shutters, rng.Pick(std::vector<Color>{Color::Hex(0x3A7A5A), Color::Hex(0x3A6AA8),
                                                         Color::Hex(0xA84A3A)}));
            x += w + rng.Range(4, 24) * size;
        }
        // About three rows in ten get a tree. It is drawn once its row is finished, so it stands
        // before those houses and behind the next ones. The centre is one radius above y, which
        // puts the foot on the row's base line.
        if (rng.Chance(0.3f)) {
            Path cypress;
            float cx = rng.Range(0, kDesign);
            cypress.AddEllipse(cx, y - 80 * size, 16 * size, 80 * size);
            c.Fill(cypress, Textured(Color::Hex(0x2A4A2A), rng.Fork(), 0.3f, 6));
        }
    }
    // A church tower on top of the town.
    float tx = rng.Range(420, 640);
    Path tower;
    tower.AddRect(tx, 150, 70, 200).AddPolygon({{tx - 6, 152}, {tx + 35, 80}, {tx + 76, 152}});
    c.Fill(tower, Lit(Flat(Color::Hex(0xF0E0C8)), tx, 0, tx + 70, 0, 1.1f, 0.8f));
    Path bell;
    bell.AddRoundRect(tx + 20, 180, 30, 44, 14);
    c.Fill(bell, Color::Hex(0x3A3030));
    // The harbour below with boats.
    Noise waves(rng.Fork());
    // Noise is sampled with x / 50 but y / 10, so it changes five times as fast downwards as
    // sideways and gives long, flat waves.
    c.Fill(Below([](float) { return 820.0f; }), [=](float x, float y) {
        return Mix(Color::Hex(0x1A6AA0), Color::Hex(0x4AB0D0), 0.4f + 0.3f * waves.Fbm(x / 50, y / 10, 4));
    });
    Path pier;
    pier.AddRect(-4, 812, kDesign + 8, 14);
    c.Fill(pier, Color::Hex(0xB8A890));
    for (int k = 0; k < 5; ++k) {
        // Boats sit 200 apart and shift by at most 30 each, so two centres are never closer than
        // 140, just the width of one hull, and hulls cannot overlap.
        float bx = 60 + k * 200 + rng.Range(-30, 30), by = rng.Range(880, 960);
        Color hullCol = rng.Pick(std::vector<Color>{Color::Hex(0xE84A3A), Color::Hex(0x3A7AD0),
                                                    Color::Hex(0xF8F0E0), Color::Hex(0xF8C030)});
        Path hull;
        hull.AddPolygon({{bx - 70, by}, {bx + 70, by}, {bx + 50, by + 30}, {bx - 50, by + 30}});
        c.Fill(hull, Lit(Flat(hullCol), 0, by, 0, by + 30));
        Path mast;
        mast.AddRect(bx - 2, by - 110, 4, 110);
        c.Fill(mast, Color::Hex(0x5A4030));
        Path sail;
        sail.AddPolygon({{bx + 3, by - 104}, {bx + 3, by - 12}, {bx + 60, by - 12}});
        c.Fill(sail, Lit(Flat(Color{0.98f, 0.97f, 0.94f}), bx, 0, bx + 60, 0, 1.05f, 0.85f));
    }
}

// Paves everything from top to the bottom of the picture, working out the stone and its joints for
// each point instead of building a path per stone. ShopStreet and LanternAlley both use it.
void Cobbles(Canvas& c, Rng& rng, float top, Color stone) {
    Noise wear(rng.Fork());
    c.Fill(Below([=](float) { return top; }), [=](float x, float y) {
        // Courses get taller with distance from top, as if nearer the viewer. At 200 units down
        // rowH is 16 + 10 = 26, so the point is in row 7, at 18 / 26 = 0.69 of its height.
        float rowH = 16 + (y - top) * 0.05f;
        float row = std::floor((y - top) / rowH);
        // Adding 17 units per row staggers the stones so that the upright joints do not line up. u
        // and v are the position inside one stone, from 0 up to just under 1, and a stone is 1.6
        // times as wide as it is high.
        float u = std::fmod(x + row * 17, rowH * 1.6f) / (rowH * 1.6f), v = std::fmod(y - top, rowH) / rowH;
        // The four factors fade towards the four edges of a stone, and their product is small if
        // any one of them is. A joint therefore drops to 0.55 of the stone's brightness, while the
        // middle keeps the full value before wear is applied.
        float gap =
            Smooth(0, 0.12f, u) * Smooth(0, 0.12f, 1 - u) * Smooth(0, 0.15f, v) * Smooth(0, 0.15f, 1 - v);
        return stone * ((0.55f + 0.45f * gap) * (0.9f + 0.12f * wear.Fbm(x / 30, y / 30, 3)));
    });
}

// Each building is finished, awning and sign included, before the one to its right begins, so that
// one covers whatever hangs over the boundary. Pavement, cobbles, lamps and traffic come after all
// the buildings. alt goes to the sky alone.
void ShopStreet(Canvas& c, Rng& rng, int alt) {
    MoodSky(c, Color::Hex(0x5AA0E0), Color::Hex(0xE8F2F8), 300, rng.Fork(), alt);
    const std::vector<Color> fronts = {Color::Hex(0xE8C89A), Color::Hex(0xC8644A), Color::Hex(0x8AB0C8),
                                       Color::Hex(0xF0E4D0), Color::Hex(0x9AC08A), Color::Hex(0xE8A0A0)};
    const std::vector<Color> awnings = {Color::Hex(0xE84A4A), Color::Hex(0x3A8AD0), Color::Hex(0x4AA05A),
                                        Color::Hex(0xF0B030)};
    float street = 760, x = rng.Range(-40, 0);
    while (x < kDesign) {
        float w = rng.Range(190, 260), top = rng.Range(110, 260);
        Color front = Vary(rng, rng.Pick(fronts), 0.04f);
        Path facade;
        facade.AddRect(x, top, w, street - top);
        c.Fill(facade, Textured(Lit(Flat(front), x, 0, x + w, 0, 1.08f, 0.85f), rng.Fork(), 0.08f, 10));
        Path cornice;
        cornice.AddRect(x - 4, top - 14, w + 8, 18);
        c.Fill(cornice, front * 0.8f);
        Path windows;
        // Rows start every 110 units and only above street - 290, which is 470. A building with
        // top = 110 gets rows at 140, 250 and 360; one with top = 260 gets 290 and 400. The sill
        // loop further down repeats these bounds and must change together with them.
        for (float wy = top + 30; wy < street - 290; wy += 110)
            for (int k = 0; k < 3; ++k)
                windows.AddRoundRect(x + 20 + k * (w - 40) / 3, wy, (w - 40) / 3 - 16, 74, 8);
        c.Fill(windows, Linear(0, top, 0, street, {{0, Color::Hex(0x9AC0E0)}, {1, Color::Hex(0x2A4A6A)}}));
        Path sills;
        for (float wy = top + 30; wy < street - 290; wy += 110) sills.AddRect(x + 14, wy + 74, w - 28, 6);
        c.Fill(sills, Color{0.96f, 0.95f, 0.92f});
        // The shop: a window full of goods under a striped awning.
        Path shop;
        // The display is 100 narrower than the house and ends 84 short of its right side; the door
        // starts 74 short, which leaves 10 units of wall between them.
        shop.AddRect(x + 16, street - 190, w - 100, 170);
        c.Fill(shop,
               Linear(0, street - 190, 0, street, {{0, Color::Hex(0xF8E8B0)}, {1, Color::Hex(0xC89A5A)}}));
        Path goods;
        // All ten pieces go into one path, so a shop shows goods of a single colour.
        for (int g = 0; g < 10; ++g)
            goods.AddCircle(x + 30 + rng.Range(0, w - 130), street - rng.Range(40, 150), rng.Range(10, 20));
        c.Fill(goods, Vary(rng, rng.Pick(kBrightCity), 0.1f));
        Path door;
        door.AddRect(x + w - 74, street - 190, 54, 190);
        c.Fill(door, Lit(Flat(front * 0.5f), x + w - 74, 0, x + w - 20, 0));
        Color aw = rng.Pick(awnings);
        Path awning;
        awning.AddPolygon({{x + 6, street - 250},
                           {x + w - 6, street - 250},
                           {x + w + 6, street - 190},
                           {x - 6, street - 190}});
        c.Shadow(awning, 0, 12, 16, 0.4f);
        // The awning starts 6 units left of x, and fmod keeps the sign of its argument, so 400 is
        // added to stay positive. As a multiple of 40 it does not move the stripes: at px = x - 6
        // the result is 34, a white stripe, and at x + 5 it is 5, a coloured one.
        c.Fill(awning, [=](float px, float) {
            return std::fmod(px - x + 400, 40.0f) < 20 ? aw : Color{0.98f, 0.97f, 0.94f};
        });
        Path scallop;
        // Step and diameter are both 20, so the circles touch and give the awning an unbroken
        // scalloped edge.
        for (float sx = x; sx < x + w; sx += 20) scallop.AddCircle(sx + 10, street - 190, 10);
        c.Fill(scallop, aw * 0.9f);
        Path sign;
        sign.AddRoundRect(x + w * 0.2f, street - 300, w * 0.6f, 40, 10);
        c.Fill(sign, Color::Hex(0x3A2A2A));
        Path letters;
        for (int l = 0; l < 5; ++l)
            letters.AddRect(x + w * 0.26f + l * w * 0.1f, street - 290, w * 0.06f, 20);
        c.Fill(letters, Color::Hex(0xF8E0A0));
        x += w;
    }
    Path pavement;
    pavement.AddRect(-4, street, kDesign + 8, 60);
    c.Fill(pavement, Textured(Color::Hex(0xB8B0A8), rng.Fork(), 0.12f, 10));
    Cobbles(c, rng, street + 60, Color::Hex(0x8A8480));
    // A post reaches down to street + 50, so it stands on the pavement, 10 units short of the
    // cobbles.
    for (float lx = 80; lx < kDesign; lx += 300) {
        Path post;
        post.AddRect(lx - 5, street - 200, 10, 250).AddRoundRect(lx - 16, street - 230, 32, 40, 10);
        c.Fill(post, Color::Hex(0x2A3A3A));
        Path lamp;
        lamp.AddRoundRect(lx - 11, street - 224, 22, 26, 6);
        c.Fill(lamp, Color::Hex(0xFFF0B0));
    }
    // A tram and a taxi pass by.
    float tx = rng.Range(-100, 300);
    Path tram;
    tram.AddRoundRect(tx, street + 90, 520, 170, 30);
    c.Shadow(tram, 10, 14, 24, 0.5f);
    c.Fill(tram, Lit(Flat(Color::Hex(0xD8342A)), 0, street + 90, 0, street + 260, 1.15f, 0.8f));
    Path stripe;
    stripe.AddRect(tx, street + 200, 520, 16);
    c.Fill(stripe, Color::Hex(0xF8E8C8));
    Path panes;
    for (int k = 0; k < 6; ++k) panes.AddRoundRect(tx + 24 + k * 82, street + 110, 64, 70, 8);
    c.Fill(panes,
           Linear(0, street + 110, 0, street + 180, {{0, Color::Hex(0xC8E0F0)}, {1, Color::Hex(0x4A6A8A)}}));
    Path wheels;
    wheels.AddCircle(tx + 100, street + 262, 24).AddCircle(tx + 420, street + 262, 24);
    c.Fill(wheels, Color::Hex(0x1A1A1A));
    // The taxi starts 620 units from the tram's left end. The tram is 520 long, so 100 units stay
    // free between them wherever the pair is placed.
    float cx = tx + 620;
    Path taxi;
    taxi.AddRoundRect(cx, street + 190, 280, 80, 24).AddRoundRect(cx + 50, street + 140, 170, 70, 24);
    c.Shadow(taxi, 8, 12, 20, 0.5f);
    c.Fill(taxi, Lit(Flat(Color::Hex(0xF8C820)), 0, street + 140, 0, street + 270, 1.15f, 0.8f));
    Path glass;
    glass.AddRoundRect(cx + 64, street + 152, 66, 44, 10).AddRoundRect(cx + 140, street + 152, 66, 44, 10);
    c.Fill(glass, Color::Hex(0x5A7A9A));
    Path tyres;
    tyres.AddCircle(cx + 60, street + 272, 26).AddCircle(cx + 220, street + 272, 26);
    c.Fill(tyres, Color::Hex(0x1A1A1A));
}

// Houses are laid out first, then the paving, and the lantern strings last so that they hang in
// front of everything. The street height is fixed, while house widths and roof heights vary.
void LanternAlley(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x2A2A6A), Color::Hex(0xE87A5A), 420, rng.Fork());
    float street = 780;
    float x = rng.Range(-60, 0);
    while (x < kDesign) {
        float w = rng.Range(200, 280), top = rng.Range(240, 340);
        Path house;
        house.AddRect(x, top, w, street - top);
        // The sine repeats about every 38 units across and shades the wall into upright planks.
        // The second factor falls from 1.05 under the roof to 0.85 at the street.
        c.Fill(house, [=](float px, float py) {
            float plank = 0.5f + 0.5f * std::sin(px / 6);
            return Color::Hex(0x6A3A2A) * (0.75f + 0.2f * plank) *
                   (1.05f - 0.2f * (py - top) / (street - top));
        });
        Path roof;
        // The eaves stick out 30 on each side and houses stand 10 to 30 apart, so neighbouring
        // roofs always overlap across the gap, the right one on top.
        roof.MoveTo(x - 30, top + 10)
            .QuadTo(x + w * 0.2f, top - 10, x + w * 0.3f, top - 60)
            .LineTo(x + w * 0.7f, top - 60)
            .QuadTo(x + w * 0.8f, top - 10, x + w + 30, top + 10)
            .Close();
        c.Fill(roof, Lit(Flat(Color::Hex(0x2A2A34)), 0, top - 60, 0, top + 10, 1.3f, 0.8f));
        Path tiles;
        for (float tx = x - 20; tx < x + w + 20; tx += 14) tiles.AddRect(tx, top - 40, 3, 46);
        c.Fill(tiles, Color::Hex(0x1A1A22), 0.5f);
        Path screens;
        // Upper screens end at top + 160, at most 500, and the lower ones begin at 580, so the two
        // rows never meet.
        screens.AddRect(x + 20, top + 50, w - 40, 110).AddRect(x + 30, street - 200, w - 60, 200);
        c.Glow(screens, 30, Color::Hex(0xF8B060) * 0.4f, 0.6f);
        c.Fill(screens, [=](float px, float py) {
            // The bars are 3 wide and repeat every 28 units from the corner of the house. Both
            // rows of screens thus share one lattice.
            bool frame = std::fmod(px - x, 28.0f) < 3 || std::fmod(py - top, 28.0f) < 3;
            return frame ? Color::Hex(0x4A2A1A) : Color::Hex(0xF8D8A0);
        });
        x += w + rng.Range(10, 30);
    }
    Cobbles(c, rng, street, Color::Hex(0x6A5A5A));
    // Strings of lanterns across the lane.
    for (int line = 0; line < 3; ++line) {
        float y0 = 90 + line * 110, sag = 60 + line * 20;
        std::vector<Vec2> pts;
        for (int k = 0; k <= 40; ++k) {
            float t = k / 40.0f;
            // 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so sag is the full drop of
            // the wire. The first string starts at 90 and hangs down to 150; the third goes from
            // 310 to 410.
            pts.push_back({t * kDesign, y0 + sag * 4 * t * (1 - t)});
        }
        Path wire;
        wire.AddStroke(pts, 3);
        c.Fill(wire, Color::Hex(0x1A1A1A));
        Path lanterns;
        // Ten lanterns hang at points 2, 6 and so on up to 38, none at the ends. The loop for the
        // caps has to use the same points and the same r, or caps and lanterns drift apart.
        for (int k = 2; k < 40; k += 4) {
            Vec2 p = pts[k];
            float r = 30 - line * 4;
            lanterns.AddEllipse(p.x, p.y + r + 8, r, r * 1.2f);
        }
        c.Glow(lanterns, 50, Color::Hex(0xF86A3A) * 0.5f, 0.7f);
        c.Fill(lanterns, [](float, float py) {
            return Mix(Color::Hex(0xF84A2A), Color::Hex(0xF8A040), 0.5f + 0.5f * std::sin(py / 5));
        });
        Path caps;
        // For r = 30 a lantern spans p.y + 2 to p.y + 74, and its caps begin at p.y + 4 and p.y +
        // 73, so each overlaps the end it closes.
        for (int k = 2; k < 40; k += 4) {
            Vec2 p = pts[k];
            float r = 30 - line * 4;
            caps.AddRect(p.x - r * 0.5f, p.y + 4, r, 8).AddRect(p.x - r * 0.5f, p.y + r * 2.3f + 4, r, 8);
        }
        c.Fill(caps, Color::Hex(0x2A1A1A));
    }
}

}  // namespace

// The remainder picks the scene and the quotient becomes alt for the three scenes that take one:
// 13 is CanalHouses with alt 1. Remainder 11 goes to default, as does any negative one. Adding a
// scene means changing the 12 in the switch and in those three divisions, which also renumbers the
// existing variants. Everything draws from the same rng, so an extra draw early in a scene shifts
// the later ones.
void ComposeCity(Canvas& c, Rng& rng, int variant) {
    switch (variant % 12) {
        case 0:
            NightSkyline(c, rng);
            break;
        case 1:
            CanalHouses(c, rng, variant / 12);
            break;
        case 2:
            LookingUp(c, rng);
            break;
        case 3:
            HillTown(c, rng, variant / 12);
            break;
        case 4:
            ShopStreet(c, rng, variant / 12);
            break;
        case 5:
            LanternAlley(c, rng);
            break;
        case 6:
            Rooftops(c, rng);
            break;
        case 7:
            SteepStreet(c, rng);
            break;
        case 8:
            RainyNeon(c, rng);
            break;
        case 9:
            WinterSquare(c, rng);
            break;
        case 10:
            AerialBlocks(c, rng);
            break;
        default:
            FerrisWheel(c, rng);
            break;
    }
    // This runs after every scene, so the scene functions must not call it themselves.
    Finish(c, rng, 0.2f);
}

}  // namespace mediagen
