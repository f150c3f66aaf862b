/*
 * Paints eight outdoor scenes, from a campfire under the stars to bears on an ice floe, each as
 * one function that works straight onto the canvas it is given. A scene builds shapes as Paths and
 * fills them from back to front: backdrop, far things, near things, then small details, so the
 * order of the fills decides what hides what. Placement, sizes and texture noise come from the one
 * Rng passed by reference, and so adding, dropping or moving a draw changes what the later draws
 * give. Coordinates are in design units with y growing downwards.
 */
#include "DayNight.h"

#include <algorithm>
#include <cmath>

#include "SceneKit.h"

namespace mediagen {

namespace {

// A band of the milky way: a soft glow along a slanted line, thick with tiny stars.
void MilkyWay(Canvas& c, Rng& rng, float y0, float y1) {
    // Forking gives the dust its own noise, apart from the draws that place the stars below.
    Noise dust(rng.Fork());
    c.Apply([&](float x, float y, Color& col) {
        // Distance is measured straight up and down from the slanted line, in units of 140. The
        // cut at 1.5, which is 210 design units, saves work where exp(-4.5) would leave about 1%
        // of the glow.
        float line = y0 + (y1 - y0) * x / kDesign, d = std::fabs(y - line) / 140;
        if (d > 1.5f) return;
        float glow = std::exp(-d * d * 2) * (0.5f + 0.5f * dust.Fbm(x / 60, y / 60, 4));
        col = col + Color{0.35f, 0.3f, 0.45f} * (glow * 0.45f);
    });
    Path stars;
    for (int k = 0; k < 500; ++k) {
        // Multiplying two random numbers crowds the stars towards the line, since either factor
        // being small pulls the star in. None lies more than 160 above or below it.
        float x = rng.Range(0, kDesign), line = y0 + (y1 - y0) * x / kDesign;
        stars.AddCircle(x, line + rng.Range(-1, 1) * rng.Range(0, 160), rng.Range(0.6f, 1.6f));
    }
    c.Fill(stars, Color{1, 1, 1}, 0.8f);
}

}  // namespace

void Campfire(Canvas& c, Rng& rng) {
    float horizon = 620;
    Sky(c, Color::Hex(0x0A0E2A), Color::Hex(0x2A3A6A), horizon, rng.Fork());
    // The left end is drawn from 100 to 300 and the right end from 300 to 500, so the band slopes
    // down to the right, if it slopes at all.
    MilkyWay(c, rng, rng.Range(100, 300), rng.Range(300, 500));
    // A single hill: its ridge rests near 560 far from the middle and rises to 480 at x = 300. At
    // x = 550 the bump has shrunk to 80/e, so the ridge is at about 531.
    c.Fill(Below([](float x) { return 560 - 80 * std::exp(-std::pow((x - 300) / 250, 2.0f)); }),
           Textured(Color::Hex(0x141C2A), rng.Fork(), 0.2f, 20));
    Path pines;
    for (int k = 0; k < 24; ++k) {
        float x = rng.Range(-20, kDesign + 20), h = rng.Range(120, 260);
        // The trees stand 10 below the horizon, and the ground filled after them starts within 4
        // of it, which hides their feet.
        pines.Add(Pine(x, horizon + 10, h, h * 0.42f));
    }
    c.Fill(pines, Textured(Color::Hex(0x0A1410), rng.Fork(), 0.3f, 8));
    c.Fill(Below([=](float x) { return horizon + 4 * std::sin(x / 40); }),
           Textured(Color::Hex(0x2A2A1A), rng.Fork(), 0.3f, 10));
    float fx = rng.Range(560, 700), fy = 860;
    // The fire lights the ground and the tent around it.
    c.Apply([&](float x, float y, Color& col) {
        // Nothing above y = 520 is touched, which keeps the firelight out of the sky. This pass
        // adds light to what is already painted, so it has to follow the ground; things filled
        // later, the tent among them, get none of it.
        if (y < horizon - 100) return;
        // Stretching the vertical distance by 1.6 flattens the pool of light: a point 160 below
        // the fire is as dim as one 256 to its side.
        float d = std::hypot(x - fx, (y - fy) * 1.6f);
        col = col + Color{0.9f, 0.45f, 0.15f} * (0.55f * std::exp(-d / 260));
    });
    // The tent's right edge ends 180 left of the fire, clear of the stone ring, which reaches 144.
    // Its centre falls between 180 and 320.
    float tx = fx - 380;
    Path tent, flap;
    tent.AddPolygon({{tx - 200, 880}, {tx, 600}, {tx + 200, 880}});
    flap.AddPolygon({{tx - 40, 880}, {tx, 700}, {tx + 50, 880}});
    // The light runs from the right edge to the left, so the side facing the fire is the bright
    // one.
    c.Fill(tent, Textured(Lit(Flat(Color::Hex(0xC86A2A)), tx + 200, 0, tx - 200, 0, 1.3f, 0.5f), rng.Fork(),
                          0.15f, 10));
    c.Fill(flap, Color::Hex(0x3A1A10));
    Path logs, stones;
    logs.AddStroke({{fx - 90, fy + 30}, {fx + 90, fy - 10}}, 26)
        .AddStroke({{fx - 90, fy - 10}, {fx + 90, fy + 30}}, 26);
    for (int k = 0; k < 10; ++k) {
        // Ten stones at 36 degree steps on a ring 120 wide and 40 high each way from its centre,
        // flattened as if seen from a low angle. The logs are filled afterwards and lie over them.
        float a = k * 2 * kPi / 10;
        stones.AddEllipse(fx + std::cos(a) * 120, fy + 20 + std::sin(a) * 40, 24, 16);
    }
    c.Fill(stones, Textured(Color::Hex(0x6A5A50), rng.Fork(), 0.25f, 5));
    c.Fill(logs, Textured(Color::Hex(0x5A3A22), rng.Fork(), 0.3f, 5));
    Path flames, core;
    for (int k = 0; k < 7; ++k) {
        // Flames shrink by 15% for each step from the middle one. With a draw of 200 the centre
        // flame is 200 tall and the outermost is 110.
        float x = fx + (k - 3) * 18, h = rng.Range(120, 200) * (1 - std::abs(k - 3) * 0.15f);
        // Each flame is 56 wide at the foot but only 18 from the next, so they overlap into one
        // fire. Just the tip sways at random.
        flames.MoveTo(x - 28, fy)
            .CubicTo(x - 40, fy - h * 0.5f, x, fy - h * 0.7f, x + rng.Range(-10, 10), fy - h)
            .CubicTo(x + 10, fy - h * 0.6f, x + 40, fy - h * 0.4f, x + 28, fy)
            .Close();
    }
    core.AddEllipse(fx, fy - 50, 40, 60);
    // The halo goes down first so that the crisp flames and their pale core stay on top of it.
    c.Glow(flames, 80, Color::Hex(0xF88A2A) * 0.6f, 0.9f);
    // The gradient spans 200, the tallest a flame can be, so shorter ones never reach the full
    // yellow at its top.
    c.Fill(flames, Linear(0, fy - 200, 0, fy, {{0, Color::Hex(0xF8D040)}, {1, Color::Hex(0xE84A1A)}}));
    c.Fill(core, Color::Hex(0xFFF0A0), 0.8f);
    Path sparks;
    for (int k = 0; k < 30; ++k)
        sparks.AddCircle(fx + rng.Range(-120, 120), fy - rng.Range(200, 500), rng.Range(1.5f, 3));
    c.Glow(sparks, 10, Color::Hex(0xF8A040), 0.8f);
    Grain(c, rng, 0.03f, 5);
}

void SkyLanterns(Canvas& c, Rng& rng) {
    float water = 660;
    Sky(c, Color::Hex(0x1A1A4A), Color::Hex(0x8A4A6A), water, rng.Fork());
    c.Fill(Below([](float x) { return 620 - 60 * std::exp(-std::pow((x - 700) / 200, 2.0f)); }),
           Textured(Color::Hex(0x1A1A2A), rng.Fork(), 0.2f, 16));
    // Lanterns of every size, the far ones tiny and many.
    struct L {
        float x, y, s;
    };
    std::vector<L> ls;
    for (int k = 0; k < 60; ++k) {
        // Squaring the draw favours small values: a draw of 0.5 gives t = 0.25 and a size of
        // 0.475, in a range that runs from 0.2 to 1.3.
        float t = std::pow(rng.Unit(), 2.0f);
        ls.push_back({rng.Range(20, 1004), rng.Range(40, 600), 0.2f + t * 1.1f});
    }
    // Smallest first, so the large, near lanterns are painted over the far ones.
    std::sort(ls.begin(), ls.end(), [](const L& a, const L& b) { return a.s < b.s; });
    for (const L& l : ls) {
        Path body;
        // All corners scale from the lantern's own point, with the top wider than the mouth. The
        // largest body at the lowest place ends at 639, still above the water at 660.
        body.AddPolygon({{l.x - 26 * l.s, l.y - 40 * l.s},
                         {l.x + 26 * l.s, l.y - 40 * l.s},
                         {l.x + 20 * l.s, l.y + 30 * l.s},
                         {l.x - 20 * l.s, l.y + 30 * l.s}});
        // The fixed 6 keeps a visible halo on tiny lanterns: at size 0.2 the radius is 16, and at
        // 1.3 it is 71.
        c.Glow(body, 50 * l.s + 6, Color::Hex(0xF8A040) * 0.5f, 0.7f);
        c.Fill(body, Linear(0, l.y - 40 * l.s, 0, l.y + 30 * l.s,
                            {{0, Color::Hex(0xF87A2A)}, {1, Color::Hex(0xFFE090)}}));
    }
    // This runs after the lanterns and before the boat, so the boat's dark shape lies on top of
    // the finished water.
    Reflection(c, rng, water, water, 1.0f, Color::Hex(0x1A1A3A), 0.35f);
    Path boat;
    float bx = rng.Range(250, 750);
    boat.AddPolygon({{bx - 140, 820}, {bx + 140, 820}, {bx + 100, 860}, {bx - 100, 860}});
    // The upright figure rests on the boat's top edge at 820, and the head is centred over the
    // body at bx - 8.
    boat.AddRoundRect(bx - 20, 750, 24, 70, 10).AddCircle(bx - 8, 740, 14);
    c.Fill(boat, Color::Hex(0x141420));
}

void Fireworks(Canvas& c, Rng& rng) {
    float water = 700;
    Sky(c, Color::Hex(0x080A20), Color::Hex(0x2A2A5A), water, rng.Fork());
    const std::vector<Color> colours = {Color::Hex(0xF84A6A), Color::Hex(0xF8D040), Color::Hex(0x4AE0F8),
                                        Color::Hex(0x8AF85A), Color::Hex(0xC87AF8), Color::Hex(0xF8F8F8)};
    for (int k = 0; k < 8; ++k) {
        float x = rng.Range(100, 924), y = rng.Range(100, 480), r = rng.Range(80, 170);
        // Eight bursts share six colours, so the index wraps and the first two colours come up
        // twice.
        Color col = colours[k % colours.size()];
        int rays = rng.Int(24, 40);
        Path streaks, tips;
        for (int i = 0; i < rays; ++i) {
            // Rays are evenly spaced with a little jitter. Even at 40 rays the step is about
            // 0.157, more than the 0.1 that two neighbours could close between them, so they never
            // swap places.
            float a = i * 2 * kPi / rays + rng.Range(-0.05f, 0.05f), len = r * rng.Range(0.75f, 1.0f);
            // The added 12% of the length makes every ray sag: one of length 100 pointing straight
            // down ends 112 below the centre, and one pointing up ends 88 above it.
            Vec2 end{x + std::cos(a) * len, y + std::sin(a) * len + len * 0.12f};
            // Streaks begin a quarter of the way out, leaving the heart of the burst open.
            streaks.AddStroke({{x + std::cos(a) * len * 0.25f, y + std::sin(a) * len * 0.25f}, end}, 3);
            tips.AddCircle(end.x, end.y, 4);
        }
        c.Glow(streaks, 30, col * 0.5f, 0.6f);
        c.Fill(streaks, col, 0.9f);
        c.Fill(tips, Mix(col, Color{1, 1, 1}, 0.6f));
    }
    // The harbour town under them, its windows lit.
    for (float x = -20; x < kDesign;) {
        float w = rng.Range(50, 110), h = rng.Range(80, 220);
        Path house;
        // The wall goes 2 below the waterline and the roof starts 1 below the wall's top. These
        // overlaps keep gaps from showing at the joins.
        house.AddRect(x, water - h, w, h + 2);
        house.AddPolygon({{x, water - h + 1}, {x + w / 2, water - h - w * 0.4f}, {x + w, water - h + 1}});
        c.Fill(house, Textured(Color::Hex(0x1A1A2E), rng.Fork(), 0.15f, 10));
        Path windows;
        // Rows start 20 under the wall's top, and the side limits keep windows inside the wall. A
        // house 50 wide gets one column of places and one 110 wide gets four; each place is lit
        // half the time.
        for (float wy = water - h + 20; wy < water - 20; wy += 36)
            for (float wx = x + 10; wx < x + w - 16; wx += 26)
                if (rng.Chance(0.5f)) windows.AddRect(wx, wy, 12, 18);
        c.Glow(windows, 10, Color::Hex(0xF8C060) * 0.4f, 0.5f);
        c.Fill(windows, Color::Hex(0xFFD890));
        x += w + rng.Range(0, 6);
    }
    Reflection(c, rng, water + 4, water, 1.0f, Color::Hex(0x0A0A2A), 0.3f);
    Path boats;
    for (int k = 0; k < 5; ++k) {
        // A boat's mast is 90 tall, so even the farthest one, at 800, tops out at 710 and stays
        // below the shoreline at 700.
        float bx = rng.Range(60, 964), by = rng.Range(800, 980);
        boats.AddPolygon({{bx - 50, by}, {bx + 50, by}, {bx + 36, by + 20}, {bx - 36, by + 20}});
        boats.AddRect(bx - 2, by - 90, 4, 90);
    }
    c.Fill(boats, Color::Hex(0x0A0A14));
    Grain(c, rng, 0.03f, 5);
}

void Planets(Canvas& c, Rng& rng) {
    Noise nebula(rng.Fork());
    c.Fill([=](float x, float y) {
        // One noise field is read at two scales, broad for the purple and finer for the blue. The
        // shift of 9 keeps the two patterns from lining up around the origin.
        float n = nebula.Fbm(x / 300, y / 300, 5), m = nebula.Fbm(x / 120 + 9, y / 120, 4);
        return Mix(Color::Hex(0x080818), Color::Hex(0x3A1A5A), Smooth(0.0f, 0.8f, n) * 0.7f) +
               Color::Hex(0x1A3A6A) * (Smooth(0.2f, 0.9f, m) * 0.4f);
    });
    Path stars;
    for (int k = 0; k < 500; ++k)
        stars.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(0.6f, 2.0f));
    c.Fill(stars, Color{1, 1, 1}, 0.85f);
    // Planets strung along a gentle curve, each banded or cratered in its own way.
    const std::vector<Color> hues = {Color::Hex(0xC8A07A), Color::Hex(0xE8C890), Color::Hex(0x4A8AD8),
                                     Color::Hex(0xD85A3A), Color::Hex(0xE8B870), Color::Hex(0x7AC8D8)};
    for (int k = 0; k < 6; ++k) {
        // t runs from 0 to 1, taking the planets from lower left to upper right while the sine
        // bends their path. The first sits at (100, 700), the third near (430, 621) and the last
        // near (924, 243).
        float t = k / 5.0f, x = 100 + t * 824, y = 700 - 380 * t + 80 * std::sin(t * 5),
              r = rng.Range(50, 130);
        // The index doesn't wrap, so hues needs at least as many entries as the loop has planets.
        Color col = hues[k];
        Noise bands(rng.Fork());
        bool striped = k % 2 == 0;
        // The whole ring is painted before its planet, whose disc then covers the middle; the near
        // half is put back afterwards.
        if (k == 4) {
            Path ringBack;
            ringBack.AddEllipse(x, y, r * 2, r * 0.45f, -0.3f)
                .AddEllipse(x, y, r * 1.5f, r * 0.3f, -0.3f, true);
            c.Fill(ringBack, Color::Hex(0xE8D8B0), 0.6f);
        }
        Path planet;
        planet.AddCircle(x, y, r);
        Paint lit = Sphere(x, y, r, col, 0.15f);
        c.Fill(planet, [=](float px, float py) {
            // The phase runs from -9 to 9 down the disc, giving nearly three bands, and the noise
            // makes them wavy. Planets with an odd index use the noise alone, as blotches.
            float v = striped ? std::sin((py - y) / r * 9 + 2 * bands.Fbm(px / 60, py / 30, 3))
                              : bands.Fbm(px / 25, py / 25, 4);
            // The pattern only scales the sphere's shading, so the lit and dark sides survive. For
            // stripes the factor runs from 0.65 to 1.05.
            return lit(px, py) * (0.85f + 0.2f * v);
        });
        if (k == 4) {
            // Only the ring's near half crosses in front of the planet.
            Path nearRing;
            for (int s = 0; s < 40; ++s) {
                // Angles from 0 up to just short of pi keep the sine at or above zero, which picks
                // the lower half of the ring.
                float a = s / 40.0f * kPi;
                // These radii lie midway across the back ring's band. Beads are at most about 0.14
                // r apart and 0.2 r across, so they merge into one strip, and the turn by -0.3
                // below matches the back ring's tilt.
                float ex = std::cos(a) * r * 1.75f, ey = std::sin(a) * r * 0.37f;
                nearRing.AddCircle(x + ex * std::cos(-0.3f) - ey * std::sin(-0.3f),
                                   y + ex * std::sin(-0.3f) + ey * std::cos(-0.3f), r * 0.1f);
            }
            c.Fill(nearRing, Color::Hex(0xF0E0C0), 0.8f);
        }
    }
    Path comet;
    float cx = rng.Range(600, 900), cy = rng.Range(600, 900);
    comet.AddPolygon({{cx, cy}, {cx - 260, cy - 60}, {cx - 250, cy - 30}});
    // The comet is only glowed and never filled, so it has no hard outline.
    c.Glow(comet, 30, Color::Hex(0x8AC8F8) * 0.5f, 0.7f);
    Grain(c, rng, 0.03f, 5);
}

void Jellyfish(Canvas& c, Rng& rng) {
    Noise deep(rng.Fork());
    c.Fill([=](float x, float y) {
        float n = deep.Fbm(x / 200, y / 200, 4);
        // The water darkens with depth, and the noise shifts that change up or down by place. The
        // clamp keeps the blend in range where the noise pushes it past either end.
        return Mix(Color::Hex(0x1A5A8A), Color::Hex(0x04102A), Clamp01(y / kDesign + 0.2f * n));
    });
    for (int k = 0; k < 5; ++k) {
        float x = rng.Range(0, kDesign);
        Path ray;
        // Shafts lean right and widen from 80 at the top to 140 at the bottom. At a strength of
        // 0.06 they stay faint even where they cross.
        ray.AddPolygon({{x, -10}, {x + 80, -10}, {x + 260, kDesign}, {x + 120, kDesign}});
        c.Glow(ray, 40, Color::Hex(0x8AD0F8), 0.06f);
    }
    const std::vector<Color> glows = {Color::Hex(0xF88AD0), Color::Hex(0x8AD0F8), Color::Hex(0xC8A0F8),
                                      Color::Hex(0xF8C08A)};
    for (int k = 0; k < 9; ++k) {
        float x = rng.Range(80, 944), y = rng.Range(100, 800), r = rng.Range(40, 110);
        Color col = glows[k % glows.size()];
        Path tentacles;
        for (int t = 0; t < 7; ++t) {
            std::vector<Vec2> line;
            // Seven tentacles hang from 0.75 r left of the centre to 0.75 r right of it, each 3 r
            // long. Adding t to the sine's phase below keeps them from swaying in step.
            float tx = x + (t - 3) * r * 0.25f;
            for (int s = 0; s <= 10; ++s)
                line.push_back({tx + r * 0.15f * std::sin(s * 0.8f + t), y + s * r * 0.3f});
            tentacles.AddStroke(line, r * 0.04f + 1);
        }
        c.Glow(tentacles, 16, col * 0.4f, 0.5f);
        c.Fill(tentacles, col, 0.6f);
        Path bell;
        // The control points at 1.2 r give a dome about 0.9 r high, and the two curves back along
        // the rim make shallow scallops. Being filled after the tentacles, the bell covers their
        // roots.
        bell.MoveTo(x - r, y)
            .CubicTo(x - r, y - r * 1.2f, x + r, y - r * 1.2f, x + r, y)
            .QuadTo(x + r * 0.5f, y + r * 0.2f, x, y)
            .QuadTo(x - r * 0.5f, y + r * 0.2f, x - r, y)
            .Close();
        c.Glow(bell, r * 0.8f, col * 0.5f, 0.6f);
        c.Fill(
            bell,
            [=](float px, float py) {
                // Twelve whole waves fit around the circle, so there is no seam where atan2 jumps
                // from pi to -pi. About six ribs fall on the dome.
                float rib = 0.5f + 0.5f * std::sin(std::atan2(py - y, px - x) * 12);
                // White is mixed in from 30% at the crown to 60% at the rim, and the ribs dim that
                // by at most a fifth.
                return Mix(col, Color{1, 1, 1}, 0.3f + 0.3f * Smooth(y - r, y, py)) * (0.8f + 0.2f * rib);
            },
            0.75f);
    }
    Path motes;
    for (int k = 0; k < 150; ++k)
        motes.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(1, 3));
    c.Fill(motes, Color::Hex(0xC8E8F8), 0.5f);
    Grain(c, rng, 0.03f, 5);
}

void WhaleTail(Canvas& c, Rng& rng) {
    float horizon = 440;
    Sky(c, Color::Hex(0x4A4A8A), Color::Hex(0xF8B070), horizon, rng.Fork());
    Clouds(c, rng, 60, 320, 5, Color::Hex(0xF8C8A0), Color::Hex(0x8A6A8A));
    Path sun;
    float sx = rng.Range(200, 820);
    // The disc dips 30 below the horizon, and the sea filled afterwards cuts it off, so the sun
    // appears to be setting.
    sun.AddCircle(sx, horizon - 30, 60);
    c.Glow(sun, 180, Color::Hex(0xF8B060) * 0.6f, 0.7f);
    c.Fill(sun, Color::Hex(0xFFF0C0));
    Noise swell(rng.Fork());
    c.Fill(Below([=](float) { return horizon; }), [=](float x, float y) {
        // t is 0 at the horizon and 1 at the bottom edge. It stretches the noise from 50 by 6 to
        // 250 by 30, making near waves larger than far ones.
        float t = (y - horizon) / (kDesign - horizon), w = swell.Fbm(x / (50 + 200 * t), y / (6 + 24 * t), 4);
        // Only the high parts of the noise glitter, and the light fades sideways from the sun's
        // column. The fade distance grows from 120 at the horizon to 420 at the bottom, so the
        // path of light spreads towards the viewer.
        float glitter = Smooth(0.5f, 0.9f, w) * std::exp(-std::fabs(x - sx) / (120 + 300 * t));
        return Mix(Color::Hex(0x3A3A6A), Color::Hex(0x1A2A4A), t) * (0.9f + 0.2f * w) +
               Color::Hex(0xF8C080) * glitter;
    });
    float wx = rng.Range(380, 640), wy = 720;
    Path tail;
    // The outline climbs from the left of the stem to the left tip, dips to the notch at wx, and
    // comes back as a mirror image. The tips are 260 out, so they stay between 120 and 900.
    tail.MoveTo(wx - 30, wy + 40)
        .CubicTo(wx - 20, wy - 80, wx - 40, wy - 160, wx - 260, wy - 230)
        .CubicTo(wx - 150, wy - 180, wx - 60, wy - 210, wx, wy - 170)
        .CubicTo(wx + 60, wy - 210, wx + 150, wy - 180, wx + 260, wy - 230)
        .CubicTo(wx + 40, wy - 160, wx + 20, wy - 80, wx + 30, wy + 40)
        .Close();
    c.Fill(tail, Lit(Textured(Color::Hex(0x2A2A36), rng.Fork(), 0.15f, 10), wx - 260, wy - 240, wx + 260, wy,
                     1.3f, 0.7f));
    Path drips;
    for (int k = 0; k < 24; ++k) {
        // Drops spread 240 to each side of the tail, and their starting height falls by up to 20
        // towards the tips.
        float t = rng.Unit(), x = wx + (t - 0.5f) * 480,
              y = wy - 220 + std::fabs(t - 0.5f) * 40 + rng.Range(20, 240);
        drips.AddEllipse(x, y, 2, 8);
    }
    c.Fill(drips, Color::Hex(0xE8F0F8), 0.8f);
    Path splash;
    // The foam is centred on the foot of the tail and filled after it, hiding the cut end of the
    // stem.
    for (int k = 0; k < 14; ++k)
        splash.AddEllipse(wx + rng.Range(-120, 120), wy + 40 + rng.Range(-10, 10), rng.Range(20, 50),
                          rng.Range(6, 14));
    c.Fill(splash, Color{1, 1, 1}, 0.85f);
    Path gulls;
    for (int k = 0; k < 5; ++k) {
        float gx = rng.Range(100, 900), gy = rng.Range(100, 360);
        gulls.AddStroke({{gx - 16, gy - 5}, {gx - 5, gy}, {gx, gy - 3}, {gx + 5, gy}, {gx + 16, gy - 5}},
                        3.5f);
    }
    c.Fill(gulls, Color::Hex(0x2A2030));
    Grain(c, rng, 0.03f, 5);
}

void DeerForest(Canvas& c, Rng& rng) {
    c.Fill(
        Textured(Linear(0, 0, 0, kDesign,
                        {{0, Color::Hex(0xD8E4E0)}, {0.7f, Color::Hex(0xA8B8A0)}, {1, Color::Hex(0x5A6A4A)}}),
                 rng.Fork(), 0.12f, 40));
    // Misty layers of pines, fainter the farther away.
    for (int layer = 0; layer < 4; ++layer) {
        // Layers go from far to near: the base drops from 560 to 920 and the average tree grows
        // from 260 to 460.
        float depth = layer / 3.0f, base = 560 + layer * 120;
        Path pines;
        for (int k = 0; k < 14; ++k) {
            float x = rng.Range(-40, kDesign + 40), h = (260 + 200 * depth) * rng.Range(0.8f, 1.2f);
            pines.Add(Pine(x, base, h, h * 0.4f));
        }
        Color col = Mix(Color::Hex(0xB8C8C0), Color::Hex(0x2A4A32), depth);
        c.Fill(pines, Textured(col, rng.Fork(), 0.1f + 0.1f * depth, 10));
        // Each layer's ground starts slightly above its tree feet and is filled over them at 60%,
        // veiling the feet and everything farther back that lies lower down.
        c.Fill(Below([=](float x) { return base - 10 + 6 * std::sin(x / 60); }),
               Textured(Mix(Color::Hex(0xC8D0C0), Color::Hex(0x5A6A3A), depth), rng.Fork(), 0.12f, 20), 0.6f);
    }
    Grass(c, rng, 800, kDesign, Color::Hex(0x6A7A3A), 900);
    // d is the way the deer faces and mirrors every sideways offset. The body is moved 60 the
    // other way to balance the head: facing right, the body is centred on 452 and the nose is at
    // 702.
    float d = rng.Chance(0.5f) ? 1.0f : -1.0f, x = 512 - d * 60, base = 900;
    Color coat = Color::Hex(0xA8683A);
    Path legs, body, neck, head, ears, antlers;
    for (float lx : {-110.0f, -80.0f, 80.0f, 110.0f})
        legs.AddRoundRect(x + d * lx - 10, base - 210, 20, 210, 8);
    body.AddEllipse(x, base - 230, 150, 72);
    neck.AddPolygon({{x + d * 80, base - 270},
                     {x + d * 150, base - 410},
                     {x + d * 200, base - 390},
                     {x + d * 150, base - 220}});
    head.AddEllipse(x + d * 200, base - 420, 56, 30, d * 0.5f);
    ears.AddEllipse(x + d * 150, base - 460, 28, 12, -d * 0.6f)
        .AddEllipse(x + d * 210, base - 470, 28, 12, d * 0.6f);
    for (float side : {-1.0f, 1.0f}) {
        float ax = x + d * 175 + side * 20;
        // side mirrors the branches. The roots fall within the tilted head, which is filled later
        // and covers them.
        antlers.AddStroke({{ax, base - 450}, {ax + side * 30, base - 540}, {ax + side * 70, base - 600}}, 8)
            .AddStroke({{ax + side * 30, base - 540}, {ax - side * 10, base - 590}}, 7)
            .AddStroke({{ax + side * 55, base - 580}, {ax + side * 90, base - 580}}, 6);
    }
    Path all;
    all.Add(legs).Add(body).Add(neck).Add(head);
    // The shadow is cast from the joined parts before any of them is filled, so no part throws a
    // shadow on another.
    c.Shadow(all, 14, 10, 24, 0.35f);
    // One fur paint serves every part, so the coat keeps the same texture across the joins, and
    // only the lighting differs.
    Paint fur = Fur(coat, coat * 0.9f, 0.2f, rng.Fork());
    c.Fill(antlers, Textured(Color::Hex(0xE0D0B0), rng.Fork(), 0.15f, 4));
    c.Fill(legs, Lit(fur, 0, base - 210, 0, base, 1.0f, 0.7f));
    c.Fill(body, Lit(fur, x, base - 300, x, base - 160, 1.15f, 0.8f));
    c.Fill(neck, fur);
    c.Fill(ears, fur);
    c.Fill(head, Lit(fur, x + d * 160, base - 440, x + d * 250, base - 400, 1.1f, 0.85f));
    Path spots;
    for (int k = 0; k < 16; ++k)
        spots.AddCircle(x + rng.Range(-110, 110), base - 240 + rng.Range(-40, 20), rng.Range(6, 10));
    c.Fill(spots, Color::Hex(0xF4E8D8), 0.8f);
    Path nose;
    nose.AddCircle(x + d * 250, base - 404, 10);
    c.Fill(nose, Color::Hex(0x1A1412));
    Eye(c, x + d * 200, base - 432, 8, 8, Color::Hex(0x1A1412), false);
}

void PolarBear(Canvas& c, Rng& rng) {
    float horizon = 480;
    Sky(c, Color::Hex(0x6A9AD8), Color::Hex(0xF0E8F0), horizon, rng.Fork());
    for (int k = 0; k < 4; ++k) {
        float x = rng.Range(0, kDesign), w = rng.Range(120, 240), h = rng.Range(60, 140);
        Path berg;
        // The ice reaches 4 below the horizon, and the sea painted next trims it to a straight
        // waterline.
        berg.AddPolygon({{x - w, horizon + 4},
                         {x - w * 0.4f, horizon - h},
                         {x + w * 0.2f, horizon - h * 0.8f},
                         {x + w, horizon + 4}});
        c.Fill(berg,
               Lit(Textured(Color::Hex(0xE8F4FC), rng.Fork(), 0.08f, 10), x - w, 0, x + w, 0, 1.1f, 0.8f));
    }
    Noise sea(rng.Fork());
    c.Fill(Below([=](float) { return horizon; }), [=](float x, float y) {
        float w = sea.Fbm(x / 60, y / 10, 4);
        return Mix(Color::Hex(0x1A4A7A), Color::Hex(0x6A9AC8), 0.3f + 0.3f * w);
    });
    // The floe the bears stand on, with its blue-green underwater edge.
    Path under, floe;
    // This ellipse is a little wider and sits lower than the floe. Filled first, it shows mainly
    // as a rim of up to 60 under the front edge.
    under.AddEllipse(512, 800, 470, 150);
    floe.AddEllipse(512, 760, 460, 130);
    c.Fill(under, Color::Hex(0x4AA8B8), 0.8f);
    c.Fill(floe,
           Textured(Lit(Flat(Color::Hex(0xF4F8FC)), 200, 640, 800, 880, 1.05f, 0.8f), rng.Fork(), 0.06f, 16));
    Path cracks;
    for (int k = 0; k < 6; ++k) {
        float x = rng.Range(150, 870), y = rng.Range(680, 840);
        cracks.AddStroke({{x, y},
                          {x + rng.Range(-60, 60), y + rng.Range(-20, 20)},
                          {x + rng.Range(-90, 90), y + rng.Range(-30, 30)}},
                         3);
    }
    c.Fill(cracks, Color::Hex(0xA8C0D8), 0.7f);
    // Draws one bear with its feet at base, every measure scaled by s and sideways offsets
    // mirrored by d. It forks the shared rng on each call, so the order of the calls affects the
    // fur.
    auto bear = [&](float x, float base, float s, float d) {
        Path legs, body, head, ears;
        for (float lx : {-120.0f, -70.0f, 70.0f, 120.0f})
            legs.AddRoundRect(x + d * lx * s - 24 * s, base - 110 * s, 48 * s, 110 * s, 20 * s);
        body.AddEllipse(x, base - 150 * s, 190 * s, 90 * s);
        // The head's tilt is multiplied by d as well, so it leans the matching way when the bear
        // is mirrored.
        head.AddEllipse(x + d * 200 * s, base - 140 * s, 70 * s, 50 * s, d * 0.25f);
        ears.AddCircle(x + d * 170 * s, base - 185 * s, 16 * s);
        Path all;
        all.Add(legs).Add(body).Add(head);
        c.Shadow(all, 16 * s, 10 * s, 24 * s, 0.3f);
        Paint fur = Fur(Color::Hex(0xF4F0E0), Color::Hex(0xE8E0C8), 0.3f, rng.Fork());
        c.Fill(legs, Lit(fur, 0, base - 110 * s, 0, base, 1.0f, 0.8f));
        c.Fill(body, Lit(fur, x - 100 * s, base - 240 * s, x + 100 * s, base - 60 * s, 1.1f, 0.8f));
        c.Fill(ears, fur);
        c.Fill(head, Lit(fur, x + d * 150 * s, base - 190 * s, x + d * 260 * s, base - 100 * s, 1.1f, 0.85f));
        Path nose;
        nose.AddCircle(x + d * 265 * s, base - 130 * s, 12 * s);
        c.Fill(nose, Color::Hex(0x1A1A1A));
        Eye(c, x + d * 215 * s, base - 155 * s, 7 * s, 7 * s, Color::Hex(0x1A1A1A), false);
    };
    float d = rng.Chance(0.5f) ? 1.0f : -1.0f;
    // The large bear is shifted away from the side it faces, leaving room there for the small one.
    // The small bear stands 30 lower and is drawn second, which puts it in front.
    bear(512 - d * 80, 800, 1.0f, d);
    bear(512 + d * 200, 830, 0.55f, d);
}

}  // namespace mediagen
