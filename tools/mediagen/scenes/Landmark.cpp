// Landmarks, drawn in the game's own hand: desert pyramids, a lattice tower over a city, a red
// suspension bridge, a clock tower by the river, a pagoda below a snowy peak, a lighthouse on the
// rocks and a domed palace over its reflecting pool (more in LandmarkWonders.cpp).
#include <algorithm>
#include <cmath>

#include "Composers.h"
#include "LandmarkWonders.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Sky, sun, flat sand, pyramids, dunes and camels are painted in that order, so nearer things
// cover the feet of farther ones. y grows downward, so a larger base means closer to the viewer.
void Pyramids(Canvas& c, Rng& rng, int alt) {
    float horizon = rng.Range(560, 640);
    MoodSky(c, Color::Hex(0x3A7AC8), Color::Hex(0xF8E0B0), horizon, rng.Fork(), alt);
    float sx = rng.Range(150, 870);
    Path sun;
    sun.AddCircle(sx, rng.Range(140, 220), 60);
    c.Glow(sun, 200, Color::Hex(0xFFE8A0) * 0.5f, 0.7f);
    c.Fill(sun, Color::Hex(0xFFF8E0));
    c.Fill(Below([=](float x) { return horizon + 10 * std::sin(x / 90); }),
           Textured(Color::Hex(0xE0B070), rng.Fork(), 0.12f, 30));
    // x is the centre, base the y of the foot line, half is half the width, and height is measured
    // up from base.
    struct P {
        float x, base, half, height;
    };
    std::vector<P> ps = {{rng.Range(200, 300), horizon + 40, 170, 240},
                         {rng.Range(520, 620), horizon + 60, 250, 360},
                         {rng.Range(820, 900), horizon + 30, 120, 170}};
    // Pyramids can overlap, so the far ones must be painted first. The sort turns the base offsets
    // 40, 60, 30 into 30, 40, 60, which puts the small right one at the back and the big middle
    // one in front.
    std::sort(ps.begin(), ps.end(), [](const P& a, const P& b) { return a.base < b.base; });
    for (const P& p : ps) {
        float apexX = p.x + p.half * 0.12f, apexY = p.base - p.height;
        Path lit, shade;
        // The two faces share the edge from the apex to a corner pulled below the foot line, which
        // gives the pyramid its depth. With half at 250 the apex sits 30 right of centre, and the
        // corner another 12.5 right and 30 below base.
        lit.AddPolygon(
            {{p.x - p.half, p.base}, {apexX, apexY}, {apexX + p.half * 0.05f, p.base + p.half * 0.12f}});
        shade.AddPolygon(
            {{apexX + p.half * 0.05f, p.base + p.half * 0.12f}, {apexX, apexY}, {p.x + p.half, p.base}});
        c.Fill(lit,
               Textured(Linear(0, apexY, 0, p.base, {{0, Color::Hex(0xF8D898)}, {1, Color::Hex(0xD8A860)}}),
                        rng.Fork(), 0.12f, 6));
        c.Fill(shade,
               Textured(Linear(0, apexY, 0, p.base, {{0, Color::Hex(0xB88048)}, {1, Color::Hex(0x8A5A30)}}),
                        rng.Fork(), 0.12f, 6));
        Path courses;
        for (float y = apexY + 10; y < p.base; y += 11) {
            // t is the depth below the apex as a share of the height, so a course's left end
            // slides from the apex at t = 0 toward the left corner at t = 1.
            float t = (y - apexY) / p.height;
            courses.AddRect(apexX - (apexX - p.x + p.half) * t, y,
                            (apexX - p.x + p.half) * t + p.half * 1.05f * t, 1.5f);
        }
        c.Fill(courses, Color::Hex(0x7A5028), 0.3f);
    }
    // Dunes roll toward the viewer.
    for (int k = 0; k < 3; ++k) {
        float y0 = horizon + 140 + k * 110;
        Noise dune(rng.Fork());
        Path d = Below([=](float x) { return y0 + 40 * dune.Fbm(x / 260, k * 2.0f, 3); });
        Color sand = Mix(Color::Hex(0xE8B870), Color::Hex(0xC88A4A), k / 2.0f);
        Noise ripples(rng.Fork());
        c.Fill(d, [=](float x, float y) {
            // Sand ripples are a sine that repeats about every 31 units of y, bent by noise so the
            // lines wander.
            float r = std::sin((y + 8 * ripples.Fbm(x / 80, y / 40, 2)) / 5);
            return sand * (0.92f + 0.06f * r + 0.1f * (y - y0) / 300);
        });
    }
    // A camel caravan on the nearest crest.
    float cy = horizon + 250, cx0 = rng.Range(120, 500);
    Path camels;
    for (int k = 0; k < 4; ++k) {
        float x = cx0 + k * 95, s = 1.0f;
        camels.AddEllipse(x, cy - 40 * s, 36, 20).AddCircle(x - 8, cy - 58, 14);
        camels.AddStroke({{x + 30, cy - 44}, {x + 44, cy - 70}, {x + 56, cy - 74}}, 9);
        for (float lx : {-24.0f, -12.0f, 14.0f, 26.0f})
            camels.AddStroke({{x + lx, cy - 30}, {x + lx, cy + 10}}, 5);
    }
    c.Fill(camels, Color::Hex(0x5A3A22));
}

void LatticeTower(Canvas& c, Rng& rng, int alt) {
    float ground = rng.Range(780, 830);
    MoodSky(c, Vary(rng, Color::Hex(0x5A8ED8)), Color::Hex(0xF6DCC8), ground, rng.Fork(), alt);
    Clouds(c, rng, 60, 420, 6, Color{1, 1, 1}, Color::Hex(0xD8C8D0));
    // Roofs of the city around the tower.
    for (int row = 0; row < 2; ++row) {
        float base = ground - 30 + row * 60;
        float x = -20;
        while (x < kDesign) {
            // Houses of random width are laid edge to edge until the row passes the right side.
            // Walls run 100 past base, down behind the next row or the trees.
            float w = rng.Range(70, 130), h = rng.Range(60, 120);
            Path house;
            house.AddRect(x, base - h, w, h + 100);
            c.Fill(house, Lit(Flat(Vary(rng, Color::Hex(0xE8DCC8), 0.05f)), x, 0, x + w, 0, 1.05f, 0.85f));
            Path roof;
            roof.AddPolygon({{x - 4, base - h},
                             {x + 10, base - h - 34},
                             {x + w - 10, base - h - 34},
                             {x + w + 4, base - h}});
            c.Fill(roof, Textured(Color::Hex(0x5A6A80), rng.Fork(), 0.15f, 5));
            Path windows;
            for (int k = 0; k < 3; ++k)
                windows.AddRect(x + 10 + k * (w - 20) / 3, base - h + 16, (w - 20) / 3 - 10, 26);
            c.Fill(windows, Color::Hex(0x3A4A5A));
            x += w;
        }
    }
    float x = rng.Range(440, 580), top = 90, base = ground + 20, spread = 280;
    // Half the tower's width at height t, where 0 is the foot and 1 the top. The power makes it
    // narrow fast low down: 294 at the foot, about 71 halfway and 14 at the top. Outline, struts
    // and decks all go through this and yAt, so a change of profile moves them together.
    auto half = [=](float t) { return spread * std::pow(1 - t, 2.3f) + 14; };
    auto yAt = [=](float t) { return base - (base - top) * t; };
    std::vector<Vec2> outline;
    // The outline goes up the left edge and back down the right one; two runs in the same
    // direction would make the polygon cross itself.
    for (int k = 0; k <= 40; ++k) outline.push_back({x - half(k / 40.0f), yAt(k / 40.0f)});
    for (int k = 40; k >= 0; --k) outline.push_back({x + half(k / 40.0f), yAt(k / 40.0f)});
    Path tower;
    tower.AddPolygon(outline);
    tower.AddEllipse(x, base, spread * 0.55f, (base - top) * 0.16f, 0, true);
    Color iron = Vary(rng, Color::Hex(0x6A4A3A), 0.05f);
    c.Fill(tower, Lit(Flat(iron), x - spread, 0, x + spread, 0, 1.25f, 0.75f), 0.35f);
    // The lattice: crossed struts between the two edges, then the edges themselves.
    Path struts;
    // The bands climb to 0.92 of the height, and each band's t1 is the next one's t0, so the
    // struts meet. In each band a slanting pair rises from the edges to the centre line, and the
    // edge strokes thin out from 9 at the foot to about 3.7 in the last band.
    for (int k = 0; k < 26; ++k) {
        float t0 = k / 26.0f * 0.92f, t1 = (k + 1) / 26.0f * 0.92f;
        float a0 = x - half(t0), b0 = x + half(t0), a1 = x - half(t1), b1 = x + half(t1);
        float y0 = yAt(t0), y1 = yAt(t1);
        struts.AddStroke({{a0, y0}, {x, y1}}, 3).AddStroke({{b0, y0}, {x, y1}}, 3);
        struts.AddStroke({{a0, y0}, {a1, y1}}, 9 - 6 * t0).AddStroke({{b0, y0}, {b1, y1}}, 9 - 6 * t0);
        struts.AddStroke({{a1, y1}, {b1, y1}}, 2.5f);
        struts.AddStroke({{(a0 + x) / 2, y0}, {(a1 + x) / 2, y1}}, 2.5f)
            .AddStroke({{(b0 + x) / 2, y0}, {(b1 + x) / 2, y1}}, 2.5f);
    }
    struts.AddRect(x - 4, top - 60, 8, 70);
    c.Fill(struts, Lit(Flat(iron), x - spread, 0, x + spread, 0, 1.35f, 0.7f));
    for (float t : {0.2f, 0.48f, 0.78f}) {
        Path deck;
        deck.AddRect(x - half(t) - 14, yAt(t) - 10, 2 * half(t) + 28, 20);
        c.Fill(deck, iron * 0.8f);
        Path rail;
        // The posts end at yAt(t) - 10, exactly on the deck's top edge.
        for (float px = x - half(t) - 10; px < x + half(t) + 10; px += 10)
            rail.AddRect(px, yAt(t) - 24, 2, 14);
        rail.AddRect(x - half(t) - 14, yAt(t) - 26, 2 * half(t) + 28, 3);
        c.Fill(rail, iron * 0.7f);
    }
    // Trees in front.
    Path trees;
    // The step is drawn afresh after each tree. Crowns are at least 80 wide and their centres at
    // most 70 apart across the picture, so the belt has no open column; the lawn painted next
    // hides its lower edge.
    for (float tx = -20; tx < kDesign + 20; tx += rng.Range(40, 70))
        trees.AddCircle(tx, ground + 110 + rng.Range(-20, 20), rng.Range(40, 60));
    c.Fill(trees, Textured(Radial(512, ground, 700, {{0, Color::Hex(0x7AB04A)}, {1, Color::Hex(0x3A7A3A)}}),
                           rng.Fork(), 0.3f, 10));
    Path lawn = Below([=](float) { return ground + 150; });
    c.Fill(lawn, Textured(Color::Hex(0x5A9A3A), rng.Fork(), 0.2f, 20));
    Grass(c, rng, ground + 160, kDesign, Color::Hex(0x5A9A3A), 500);
}

void Bridge(Canvas& c, Rng& rng, int alt) {
    float water = rng.Range(640, 700);
    MoodSky(c, Color::Hex(0x4A6AB0), Color::Hex(0xF8B890), water, rng.Fork(), alt);
    Clouds(c, rng, 80, 380, 5, Color::Hex(0xFFE8D8), Color::Hex(0xC8909A));
    Path hills =
        Below([=](float x) { return water - 120 + 60 * std::sin(x / 180 + 2) + 30 * std::sin(x / 61); });
    c.Fill(hills, Textured(Color::Hex(0x6A7A5A), rng.Fork(), 0.2f, 20));
    Color red = Vary(rng, Color::Hex(0xC8442A), 0.04f);
    float deck = water - 60;
    float t1 = rng.Range(230, 300), t2 = t1 + rng.Range(440, 500), towerTop = 140;
    // Main cables sag between the towers and run down to either shore.
    auto cableY = [=](float x) {
        if (x < t1) return towerTop + (deck - towerTop) * std::pow((t1 - x) / (t1 + 40), 0.8f) * 0.9f;
        if (x > t2)
            return towerTop + (deck - towerTop) * std::pow((x - t2) / (kDesign + 40 - t2), 0.8f) * 0.9f;
        float u = (x - (t1 + t2) / 2) / ((t2 - t1) / 2);
        return deck - 20 - (deck - 20 - towerTop) * u * u;
    };
    Path hangers, cable;
    std::vector<Vec2> line;
    for (float x = -20; x <= kDesign + 20; x += 6) line.push_back({x, cableY(x)});
    cable.AddStroke(line, 7);
    // The height deck - cableY(x) stays positive because the cable never touches the deck; the
    // shortest hangers, near midspan, are about 20 long.
    for (float x = 0; x < kDesign; x += 18) hangers.AddRect(x, cableY(x), 2, deck - cableY(x));
    c.Fill(hangers, red * 0.9f);
    c.Fill(cable, red);
    for (float tx : {t1, t2}) {
        Path tower;
        // The two legs are 16 wide with 20 between them. They run to deck + 180, which is 120
        // below the waterline, so the towers do not stop short of the water.
        tower.AddRect(tx - 26, towerTop - 20, 16, deck - towerTop + 200)
            .AddRect(tx + 10, towerTop - 20, 16, deck - towerTop + 200);
        for (float y = towerTop; y < deck; y += 110) tower.AddRect(tx - 26, y, 52, 16);
        c.Fill(tower, Lit(Flat(red), tx - 26, 0, tx + 26, 0, 1.25f, 0.75f));
    }
    Path road;
    road.AddRect(-10, deck, kDesign + 20, 22);
    c.Fill(road, Lit(Flat(red * 0.85f), 0, deck, 0, deck + 22));
    Path lights;
    for (float x = 10; x < kDesign; x += 36) lights.AddCircle(x, deck + 4, 2.5f);
    c.Fill(lights, Color::Hex(0xFFE8A0));
    // The water goes on after everything that stands above it and before the boat, which is
    // painted over the finished surface at a fixed 860, well below the lowest possible waterline
    // of 700.
    Reflection(c, rng, water, water, 1.0f, Color::Hex(0x3A4A7A), 0.4f);
    Path boat;
    float bx = rng.Range(100, 800);
    boat.AddPolygon({{bx, 860}, {bx + 120, 860}, {bx + 100, 880}, {bx + 14, 880}})
        .AddPolygon({{bx + 58, 858}, {bx + 58, 770}, {bx + 110, 858}});
    c.Fill(boat, Color{0.98f, 0.96f, 0.92f});
}

void ClockTower(Canvas& c, Rng& rng, int alt) {
    float water = rng.Range(760, 820);
    MoodSky(c, Color::Hex(0x6A8AB8), Color::Hex(0xE8E0D8), water, rng.Fork(), alt);
    Clouds(c, rng, 40, 380, 6, Color{1, 1, 1}, Color::Hex(0xB8C0CC));
    Color stone = Vary(rng, Color::Hex(0xD8C08A), 0.04f);
    float tx = rng.Range(620, 760), tw = 130;
    // The long hall beside the tower, a row of pointed windows and little spires.
    Path hall;
    // The hall runs to tx + 10, so its end lies 10 units under the tower painted later. Both reach
    // 2 below the waterline, so no sliver of sky opens at either joint.
    hall.AddRect(-10, water - 230, tx + 20, 232);
    c.Fill(hall, Textured(Lit(Flat(stone), 0, water - 230, 0, water, 1.05f, 0.8f), rng.Fork(), 0.08f, 10));
    Path arches;
    for (float x = 10; x < tx - 10; x += 34)
        for (float y : {water - 200, water - 120}) arches.AddRoundRect(x, y, 18, 56, 9);
    c.Fill(arches, Color::Hex(0x4A4A5A));
    Path spires;
    for (float x = 0; x < tx; x += 68)
        spires.AddPolygon({{x - 8, water - 228}, {x, water - 290}, {x + 8, water - 228}});
    c.Fill(spires, stone * 0.8f);
    Path tower;
    tower.AddRect(tx, 230, tw, water - 228);
    c.Fill(tower, Textured(Lit(Flat(stone), tx, 0, tx + tw, 0, 1.2f, 0.75f), rng.Fork(), 0.08f, 8));
    Path panels;
    // Panels begin at 460, below the belfry that ends at 430. Three columns of 20 with margins of
    // 14 and gaps of 21 fill the 130 of tw exactly, so a new tw needs new offsets.
    for (float y = 460; y < water - 20; y += 70)
        panels.AddRect(tx + 14, y, 20, 50).AddRect(tx + 55, y, 20, 50).AddRect(tx + 96, y, 20, 50);
    c.Fill(panels, stone * 0.65f);
    Path belfry;
    belfry.AddRect(tx - 10, 230, tw + 20, 200);
    c.Fill(belfry, Lit(Flat(stone * 1.05f), tx - 10, 0, tx + tw + 10, 0, 1.2f, 0.8f));
    float cx = tx + tw / 2, cy = 330;
    Path face;
    face.AddCircle(cx, cy, 56);
    c.Fill(face, Color::Hex(0x2A2A3A));
    Path dial;
    dial.AddCircle(cx, cy, 48);
    c.Fill(dial, Radial(cx - 10, cy - 10, 60, {{0, Color::Hex(0xFFF8E8)}, {1, Color::Hex(0xE8DCC0)}}));
    Path ticks;
    // The twelve marks are 30 degrees apart and run from 38 to 45, inside the dial's radius of 48.
    // The minute hand stops at 38, where the marks begin, and the hour hand at 24.
    for (int k = 0; k < 12; ++k) {
        float a = k * kPi / 6;
        ticks.AddStroke(
            {{cx + std::cos(a) * 38, cy + std::sin(a) * 38}, {cx + std::cos(a) * 45, cy + std::sin(a) * 45}},
            3);
    }
    float hour = rng.Range(0, 2 * kPi), minute = rng.Range(0, 2 * kPi);
    ticks.AddStroke({{cx, cy}, {cx + std::cos(hour) * 24, cy + std::sin(hour) * 24}}, 5);
    ticks.AddStroke({{cx, cy}, {cx + std::cos(minute) * 38, cy + std::sin(minute) * 38}}, 3);
    c.Fill(ticks, Color::Hex(0x1A1A2A));
    Path roof;
    roof.AddPolygon({{tx - 14, 232}, {tx + 16, 130}, {cx, 40}, {tx + tw - 16, 130}, {tx + tw + 14, 232}});
    c.Fill(roof, Lit(Flat(Color::Hex(0x4A5A6A)), tx, 0, tx + tw, 0, 1.2f, 0.7f));
    Path gold;
    gold.AddRect(cx - 3, 10, 6, 40).AddCircle(cx, 14, 7);
    for (float y = 150; y < 230; y += 26) gold.AddRect(tx + 4, y, tw - 8, 4);
    c.Fill(gold, Color::Hex(0xE8C050));
    // The reflection is laid down before the bridge and buses, so these foreground shapes cover
    // the water instead of being part of the mirrored scene.
    Reflection(c, rng, water, water, 1.0f, Color::Hex(0x4A5A6A), 0.45f);
    // A bridge with red buses crosses the river in front.
    float by = water + 90;
    Path bridge;
    bridge.AddRect(-10, by, kDesign + 20, 26);
    for (float x = 80; x < kDesign; x += 240) bridge.AddRoundRect(x, by, 70, 160, 20);
    c.Fill(bridge, Lit(Flat(Color::Hex(0x8A8A80)), 0, by, 0, by + 160));
    Path railing;
    for (float x = 0; x < kDesign; x += 14) railing.AddRect(x, by - 20, 4, 20);
    railing.AddRect(-10, by - 22, kDesign + 20, 4);
    c.Fill(railing, Color::Hex(0x4A5A4A));
    for (int k = 0; k < 2; ++k) {
        float bx = rng.Range(80, 800);
        Path bus;
        bus.AddRoundRect(bx, by - 90, 170, 88, 12);
        c.Fill(bus, Lit(Flat(Color::Hex(0xD8242A)), 0, by - 90, 0, by, 1.15f, 0.8f));
        Path windows;
        // Two rows of five panes make it a double-decker; at a pitch of 32 the last pane ends 162
        // along the bus's 170.
        for (int w = 0; w < 5; ++w)
            windows.AddRect(bx + 10 + w * 32, by - 80, 24, 24).AddRect(bx + 10 + w * 32, by - 44, 24, 22);
        c.Fill(windows, Color::Hex(0x2A3A4A));
        Path wheels;
        wheels.AddCircle(bx + 36, by - 2, 13).AddCircle(bx + 134, by - 2, 13);
        c.Fill(wheels, Color::Hex(0x1A1A1A));
    }
}

void Pagoda(Canvas& c, Rng& rng, int alt) {
    float ground = rng.Range(720, 780);
    MoodSky(c, Color::Hex(0x5A9AD8), Color::Hex(0xF8E8E8), ground, rng.Fork(), alt);
    // The snowy volcano behind.
    float mx = rng.Range(300, 700);
    Path peak;
    peak.AddPolygon({{mx - 520, ground}, {mx - 90, 250}, {mx + 90, 250}, {mx + 520, ground}});
    c.Fill(peak, Linear(0, 250, 0, ground, {{0, Color::Hex(0x6A7AA8)}, {1, Color::Hex(0xA8B0D0)}}));
    Noise snow(rng.Fork());
    Path cap;
    // The outline takes the flat summit from left to right, then comes back from right to left
    // along a jagged lower edge, so the polygon does not cross itself. That edge drops with
    // distance from the summit and wavers by up to 40: with ground at 750 its first point lies at
    // 250 + 57.7 + 100, about 408.
    std::vector<Vec2> capPts = {{mx - 90, 250}, {mx + 90, 250}};
    for (int k = 0; k <= 12; ++k) {
        float t = k / 12.0f;
        float x = mx + 200 - 400 * t;
        capPts.push_back(
            {x, 250 + (std::fabs(x - mx) / 520 * (ground - 250)) * 0.3f + 100 + 40 * std::sin(k * 2.1f)});
    }
    cap.AddPolygon(capPts);
    c.Fill(cap, [=](float x, float y) {
        return Color{0.96f, 0.97f, 1.0f} * (0.9f + 0.08f * snow.Fbm(x / 20, y / 20, 3));
    });
    Path hill = Below([=](float x) { return ground - 40 + 30 * std::sin(x / 200); });
    c.Fill(hill, Textured(Color::Hex(0x5A8A4A), rng.Fork(), 0.2f, 20));
    float px = rng.Range(220, 360);
    Color red = Color::Hex(0xC8342A);
    // Tiers are painted from the ground up, each 95 higher and 20 less in w. The next wall reaches
    // down to base - 93 while this roof's top is at base - 110, so it covers 17 units of the roof
    // and seems to stand on it.
    for (int tier = 0; tier < 5; ++tier) {
        float w = 150 - tier * 20, base = ground - 20 - tier * 95;
        Path wall;
        wall.AddRect(px - w * 0.6f, base - 70, w * 1.2f, 72);
        c.Fill(wall, Lit(Flat(red), px - w, 0, px + w, 0, 1.2f, 0.8f));
        Path posts;
        for (int k = 0; k < 4; ++k) posts.AddRect(px - w * 0.55f + k * w * 0.35f, base - 70, 6, 70);
        c.Fill(posts, Color::Hex(0xF0D8A0));
        Path roof;
        // The sides sag inward between ridge and eave, and the underside bows up from base - 60 at
        // the tips to base - 68 in the middle, which gives the swept eaves.
        roof.MoveTo(px - w * 1.25f, base - 60)
            .QuadTo(px - w * 0.8f, base - 78, px - w * 0.5f, base - 110)
            .LineTo(px + w * 0.5f, base - 110)
            .QuadTo(px + w * 0.8f, base - 78, px + w * 1.25f, base - 60)
            .QuadTo(px, base - 76, px - w * 1.25f, base - 60)
            .Close();
        c.Fill(roof, Lit(Flat(Color::Hex(0x3A3A4A)), 0, base - 110, 0, base - 60, 1.3f, 0.8f));
    }
    Path finial;
    // 5 * 95 is the height of the five tiers, so a change to the tier count or spacing must be
    // made here and in the next line too. The mast's lower 35 units run over the top roof.
    finial.AddRect(px - 4, ground - 20 - 5 * 95 - 60, 8, 80);
    for (int k = 0; k < 5; ++k) finial.AddEllipse(px, ground - 20 - 5 * 95 - 40 + k * 12, 14 - k * 2, 4);
    c.Fill(finial, Color::Hex(0xD8B050));
    // Blossoming trees in front.
    for (int k = 0; k < 7; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(ground + 60, kDesign - 40);
        // Trees that would stand close in front of the pagoda are skipped, so there may be fewer
        // than seven. One within 160 of px still passes if it is at least 100 below ground.
        if (std::fabs(x - px) < 160 && y < ground + 100) continue;
        Path trunk;
        trunk.AddStroke({{x, y + 120}, {x + 10, y}, {x - 40, y - 40}}, 14);
        c.Fill(trunk, Color::Hex(0x4A3028));
        Path crown;
        for (int b = 0; b < 16; ++b)
            crown.AddCircle(x + rng.Range(-110, 110), y - rng.Range(0, 110), rng.Range(26, 48));
        c.Fill(crown,
               Textured(Radial(x - 40, y - 80, 180, {{0, Color::Hex(0xFFD0E0)}, {1, Color::Hex(0xE88AAA)}}),
                        rng.Fork(), 0.2f, 6));
    }
    Path petals;
    for (int k = 0; k < 80; ++k)
        petals.AddEllipse(rng.Range(0, kDesign), rng.Range(0, kDesign), 5, 3, rng.Range(0, kPi));
    c.Fill(petals, Color::Hex(0xFFC0D4), 0.9f);
}

void Lighthouse(Canvas& c, Rng& rng, int alt) {
    float sea = rng.Range(560, 620);
    MoodSky(c, Color::Hex(0x2A4A8A), Color::Hex(0xF8C08A), sea, rng.Fork(), alt);
    Clouds(c, rng, 60, 300, 5, Color::Hex(0xFFE0C8), Color::Hex(0x8A6A8A));
    Noise waves(rng.Fork());
    c.Fill(Below([=](float) { return sea; }), [=](float x, float y) {
        float w = waves.Fbm(x / 70, y / 10, 4);
        // Cubing the clamped noise leaves white mostly on the highest waves: a value of 0.5 gives
        // 0.075 of white, 0.9 gives about 0.44.
        float crest = std::pow(Clamp01(w), 3.0f);
        return Mix(Mix(Color::Hex(0x2A5A8A), Color::Hex(0x5A9AC0), 0.4f + 0.4f * w), Color{1, 1, 1},
                   crest * 0.6f);
    });
    float lx = rng.Range(560, 760);
    // Boulders piled below the tower, each one lit on its own.
    Path ground = Below([=](float x) { return sea + 330 + 0.0012f * (x - lx) * (x - lx); });
    c.Fill(ground, Textured(Color::Hex(0x5A4E4A), rng.Fork(), 0.2f, 24));
    // The boulders and foam come before the tower, so its foot is painted over them and not hidden
    // by them.
    for (int k = 0; k < 18; ++k) {
        float bx = lx + rng.Range(-300, 320), by = sea + rng.Range(180, 440), rx = rng.Range(70, 150),
              ry = rx * rng.Range(0.55f, 0.8f);
        Path rock;
        rock.AddEllipse(bx, by, rx, ry, rng.Range(-0.4f, 0.4f));
        c.Shadow(rock, 10, 12, 24, 0.45f);
        Color stone = Vary(rng, Color::Hex(0x8A7E74), 0.08f);
        c.Fill(rock, Textured(Sphere(bx - rx * 0.2f, by - ry * 0.3f, rx * 1.3f, stone, 0.05f), rng.Fork(),
                              0.14f, 18));
    }
    Path foam;
    for (int k = 0; k < 30; ++k)
        foam.AddEllipse(lx + rng.Range(-420, 420), sea + rng.Range(150, 260), rng.Range(20, 50),
                        rng.Range(6, 12));
    c.Fill(foam, Color{1, 1, 1}, 0.7f);
    float base = sea + 220, top = 150;
    Path tower;
    tower.AddPolygon({{lx - 80, base}, {lx - 50, top + 80}, {lx + 50, top + 80}, {lx + 80, base}});
    c.Fill(tower, [=](float x, float y) {
        // Bands are 70 high and counted from top. The wall starts 80 below top, so the index is
        // never negative and the first band seen is number 1, pale; red follows from 140 below
        // top.
        bool band = static_cast<int>(std::floor((y - top) / 70)) % 2 == 0;
        Color col = band ? Color::Hex(0xD8342A) : Color::Hex(0xF8F4EC);
        return col * (1.2f - 0.45f * (x - lx + 80) / 160);
    });
    Path gallery;
    gallery.AddRect(lx - 70, top + 70, 140, 14);
    c.Fill(gallery, Color::Hex(0x2A2A2A));
    Path lantern;
    lantern.AddRect(lx - 40, top, 80, 72);
    c.Fill(lantern, Color::Hex(0xFFF0B0));
    Path beam;
    // The beam fans out leftward from the lantern to a height of 240 at 700 units away. The cupola
    // is painted after both beam and glow, so the roof stays dark in front of the light.
    beam.AddPolygon({{lx, top + 30}, {lx - 700, top - 80}, {lx - 700, top + 160}});
    c.Fill(beam, Color::Hex(0xFFF4C0), 0.25f);
    c.Glow(lantern, 120, Color::Hex(0xFFE890) * 0.5f, 0.8f);
    Path cupola;
    cupola.AddPolygon({{lx - 50, top}, {lx, top - 50}, {lx + 50, top}});
    c.Fill(cupola, Color::Hex(0x2A2A2A));
    Path gulls;
    for (int k = 0; k < 5; ++k) {
        float gx = rng.Range(60, 500), gy = rng.Range(160, 420), s = rng.Range(14, 24);
        gulls.AddStroke({{gx - s, gy - s * 0.4f},
                         {gx - s * 0.4f, gy - s * 0.6f},
                         {gx, gy},
                         {gx + s * 0.4f, gy - s * 0.6f},
                         {gx + s, gy - s * 0.4f}},
                        3.5f);
    }
    c.Fill(gulls, Color::Hex(0x2A2A3A));
}

void Palace(Canvas& c, Rng& rng, int alt) {
    float ground = rng.Range(560, 600);
    MoodSky(c, Color::Hex(0x5A8ACA), Color::Hex(0xF8E4D0), ground, rng.Fork(), alt);
    Clouds(c, rng, 40, 240, 4, Color{1, 1, 1}, Color::Hex(0xD8C8D0));
    Color marble = Color::Hex(0xF6F0E8);
    float cx = 512;
    Path base;
    base.AddRect(cx - 300, ground - 220, 600, 222);
    c.Fill(base, Textured(Lit(Flat(marble), cx - 300, 0, cx + 300, 0, 1.05f, 0.85f), rng.Fork(), 0.05f, 12));
    Path arches;
    arches.AddRoundRect(cx - 70, ground - 200, 140, 200, 70);
    for (float ax : {-220.0f, -150.0f, 110.0f, 180.0f})
        for (float ay : {ground - 200, ground - 100}) arches.AddRoundRect(cx + ax, ay, 40, 80, 20);
    c.Fill(arches,
           Linear(0, ground - 200, 0, ground, {{0, Color::Hex(0x8A8090)}, {1, Color::Hex(0x5A5060)}}));
    Path inlay;
    inlay.AddRect(cx - 300, ground - 226, 600, 8);
    c.Fill(inlay, Color::Hex(0xC8B8A0));
    Path dome;
    float dy = ground - 230;
    // The first control point stands 200 out, beyond the 150 of the foot, so the dome swells
    // before it closes to a point at cx. The second curve mirrors the first.
    dome.MoveTo(cx - 150, dy)
        .CubicTo(cx - 200, dy - 140, cx - 80, dy - 230, cx, dy - 300)
        .CubicTo(cx + 80, dy - 230, cx + 200, dy - 140, cx + 150, dy)
        .Close();
    c.Fill(dome, Lit(Flat(marble), cx - 200, dy - 300, cx + 200, dy, 1.1f, 0.78f));
    Path drum;
    drum.AddRect(cx - 150, dy - 20, 300, 22);
    c.Fill(drum, marble * 0.92f);
    Path spire;
    spire.AddRect(cx - 3, dy - 360, 6, 64).AddCircle(cx, dy - 320, 9);
    c.Fill(spire, Color::Hex(0xD8B050));
    for (float mxo : {-360.0f, 360.0f}) {
        float mx = cx + mxo;
        Path minaret;
        minaret.AddPolygon(
            {{mx - 24, ground}, {mx - 18, ground - 400}, {mx + 18, ground - 400}, {mx + 24, ground}});
        c.Fill(minaret, Lit(Flat(marble), mx - 24, 0, mx + 24, 0, 1.15f, 0.75f));
        Path rings;
        for (float y = ground - 380; y < ground; y += 120) rings.AddRect(mx - 30, y, 60, 10);
        Path cap;
        cap.AddEllipse(mx, ground - 410, 28, 22).AddRect(mx - 2, ground - 450, 4, 30);
        c.Fill(rings, marble * 0.85f);
        c.Fill(cap, marble);
    }
    for (float sx : {-240.0f, 240.0f}) {
        Path small;
        small.AddEllipse(cx + sx, ground - 250, 40, 46);
        c.Fill(small, Lit(Flat(marble), cx + sx - 40, 0, cx + sx + 40, 0, 1.1f, 0.8f));
    }
    // Gardens and the long pool.
    Path lawn = Below([=](float) { return ground; });
    c.Fill(lawn, Textured(Color::Hex(0x5A9A4A), rng.Fork(), 0.2f, 16));
    Path paths;
    paths.AddPolygon(
        {{cx - 110, ground}, {cx + 110, ground}, {cx + 330, kDesign + 4}, {cx - 330, kDesign + 4}});
    c.Fill(paths, Textured(Color::Hex(0xE0D0B8), rng.Fork(), 0.1f, 8));
    Path cypress;
    for (int side : {-1, 1})
        for (int k = 0; k < 6; ++k) {
            // t runs from 0 at the palace to 1 nearest the viewer. Squaring it bunches the far
            // trees: at t = 0.2 a tree stands about 35 below ground, at t = 1 it stands 400, while
            // its scale grows from 0.4 to 1.5. Each ellipse is centred 60 * s up, so its foot
            // rests on y.
            float t = k / 5.0f, y = ground + 20 + t * t * 380, s = 0.4f + t * 1.1f;
            float x = cx + side * (130 + t * 240 + 40 * s);
            cypress.AddEllipse(x, y - 60 * s, 16 * s, 60 * s);
        }
    Path pool;
    pool.AddPolygon(
        {{cx - 40, ground + 4}, {cx + 40, ground + 4}, {cx + 150, kDesign + 4}, {cx - 150, kDesign + 4}});
    Noise ripple(rng.Fork());
    // Naming c inside the [=] lambda would capture a copy of the whole Canvas, so a pointer is
    // captured to read the live pixels.
    const Canvas* src = &c;
    float scale = c.scale();
    // Each pool point looks up the pixel mirrored above the ground line: 200 below it reads 180
    // above. Halving the sideways distance shows a strip half as wide as the pool. At takes pixels
    // while x and y are design units, hence scale, and the clamps keep both indexes on the canvas.
    // The pool starts 4 below ground and reads only above it, so it does not pick up its own
    // paint.
    c.Fill(pool, [=](float x, float y) {
        float depth = y - ground;
        int px =
            std::clamp(static_cast<int>((cx + (x - cx) * 0.5f + ripple.Fbm(x / 12, y / 3, 2) * 3) * scale), 0,
                       src->width() - 1);
        int py = std::clamp(static_cast<int>((ground - depth * 0.9f) * scale), 0, src->height() - 1);
        return Mix(src->At(px, py), Color::Hex(0x4A7AA8), 0.35f);
    });
    c.Fill(cypress, Textured(Color::Hex(0x2A5A2A), rng.Fork(), 0.3f, 6));
}

}  // namespace

// Paints one of twelve scenes, then runs Finish over the result. variant % 12 picks the scene and
// variant / 12 goes to the first seven as alt, which they hand on to MoodSky alone: 27 gives the
// clock tower with alt 2. The other five take no alt, so 7 and 19 can differ only through the Rng.
// A thirteenth scene means changing every 12 here, which also changes what existing variant
// numbers paint.
void ComposeLandmark(Canvas& c, Rng& rng, int variant) {
    switch (variant % 12) {
        case 0:
            Pyramids(c, rng, variant / 12);
            break;
        case 1:
            LatticeTower(c, rng, variant / 12);
            break;
        case 2:
            Bridge(c, rng, variant / 12);
            break;
        case 3:
            ClockTower(c, rng, variant / 12);
            break;
        case 4:
            Pagoda(c, rng, variant / 12);
            break;
        case 5:
            Lighthouse(c, rng, variant / 12);
            break;
        case 6:
            Palace(c, rng, variant / 12);
            break;
        case 7:
            LeaningTower(c, rng);
            break;
        case 8:
            Colosseum(c, rng);
            break;
        case 9:
            OnionDomes(c, rng);
            break;
        case 10:
            Stonehenge(c, rng);
            break;
        // Remainder 11 lands here, and so does a negative one, since % keeps the sign of variant.
        default:
            GreatWall(c, rng);
            break;
    }
    Finish(c, rng, 0.2f);
}

}  // namespace mediagen
