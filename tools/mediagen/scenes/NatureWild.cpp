/*
 * Paints six landscapes onto a canvas, working from the back forward: a sky or backdrop gradient
 * first, then distant shapes, then near ones. Later fills cover earlier ones, so the order of the
 * calls is the depth order. The scenes share no state beyond the canvas and random generator they
 * are handed; positions and sizes come straight from the generator, while its forks seed the noise
 * behind textures and outlines. Adding, dropping or moving a draw therefore changes the values
 * that later shapes receive. Coordinates are design units with y growing downward, so heights are
 * subtracted from a base line.
 */
#include "NatureWild.h"

#include <algorithm>
#include <cmath>

#include "SceneKit.h"

namespace mediagen {

namespace {

// Rock in horizontal strata, wavering, with weathered grain.
Paint Strata(Color light, Color dark, uint64_t seed) {
    // The paint outlives this call, so the lambda copies the noise along with the two colours
    // instead of referring to locals.
    Noise n(seed);
    return [=](float x, float y) {
        // The same offset goes into both sines below, so thin and thick beds bend together.
        float wob = n.Fbm(x / 200, y / 60, 3) * 20;
        // A bed pattern about 57 units long is multiplied by one of about 195, and the product is
        // brought into 0 to 1. At y + wob = 14 the sines are about 1.00 and 0.44, giving 0.72,
        // nearer to light than dark.
        float band = 0.5f + 0.5f * std::sin((y + wob) / 9) * std::sin((y + wob) / 31);
        return Mix(dark, light, band) * (0.88f + 0.14f * n.Fbm(x / 14, y / 6, 4));
    };
}

// A ragged profile: a base line roughened by fractal noise.
std::function<float(float)> Ragged(float base, float amp, float scale, uint64_t seed) {
    Noise n(seed);
    // Holding the second noise coordinate at 0.5 turns 2D noise into a curve over one axis. Aurora
    // relies on getting the same height for the same x, once for the outline and again for the
    // snow line. A negative amp makes positive noise lift a skyline, because smaller y is higher.
    return [=](float x) { return base + amp * n.Fbm(x / scale, 0.5f, 4); };
}

}  // namespace

void Canyon(Canvas& c, Rng& rng) {
    float horizon = 560;
    Sky(c, Color::Hex(0x5A3A7A), Color::Hex(0xF8A860), horizon, rng.Fork());
    Path sun;
    float sx = rng.Range(200, 820);
    // The centre is 60 above the horizon and the radius is 60, so the disc just touches it. The
    // glow goes down first and the disc is laid over it.
    sun.AddCircle(sx, horizon - 60, 60);
    c.Glow(sun, 200, Color::Hex(0xF8B060) * 0.6f, 0.7f);
    c.Fill(sun, Color::Hex(0xFFF0C0));
    // Mesas in three depths, farthest palest.
    for (int layer = 0; layer < 3; ++layer) {
        float base = horizon + layer * 90;
        for (int k = 0; k < 2 + layer; ++k) {
            // Nearer layers are scaled up: at layer 2 widths are 1.6 times and heights twice the
            // drawn values, so heights run from 280 to 520 rather than 140 to 260.
            float x = rng.Range(-100, 900), w = rng.Range(180, 360) * (1 + layer * 0.3f),
                  h = rng.Range(140, 260) * (1 + layer * 0.5f);
            float lean = w * 0.15f;
            Path mesa;
            // Sloping sides break at a shoulder just below a flat top. Each side gives up 1.3 *
            // 0.15 of the width, which leaves a top of 0.61 * w.
            mesa.AddPolygon({{x, base + 20},
                             {x + lean, base - h + 20},
                             {x + lean * 1.3f, base - h},
                             {x + w - lean * 1.3f, base - h},
                             {x + w - lean, base - h + 24},
                             {x + w, base + 20}});
            Color rock = Mix(Color::Hex(0xC05A3A), Color::Hex(0xB890A8), (2 - layer) * 0.35f);
            c.Fill(mesa, Lit(Strata(rock * 1.15f, rock * 0.75f, rng.Fork()), x, 0, x + w, 0, 1.15f, 0.7f));
        }
        // Filled after the mesas of its own layer and before those of the next, so the ground
        // passes in front of what is behind. Using layer as a phase keeps the three wavy edges
        // from running parallel.
        c.Fill(Below([=](float xx) { return base + 20 + 8 * std::sin(xx / 70 + layer); }),
               Textured(Mix(Color::Hex(0xD8884A), Color::Hex(0xC8A0A0), (2 - layer) * 0.3f), rng.Fork(),
                        0.15f, 20));
    }
    Noise cracks(rng.Fork());
    c.Fill(Below([](float x) { return 820 + 10 * std::sin(x / 120); }), [=](float x, float y) {
        // The edges are given high to low, so the result is 1 where the noise crosses zero and 0
        // once it is 0.04 away. That leaves thin lines along the crossings, darkened by up to 30
        // percent.
        float crack = Smooth(0.04f, 0.0f, std::fabs(cracks.Value(x / 40, y / 20)));
        return Color::Hex(0xD8904A) * (0.85f + 0.2f * cracks.Fbm(x / 10, y / 10, 3)) * (1 - 0.3f * crack);
    });
    Path scrub;
    for (int k = 0; k < 90; ++k)
        scrub.AddEllipse(rng.Range(0, kDesign), rng.Range(660, kDesign), rng.Range(6, 18), rng.Range(4, 10));
    c.Fill(scrub, Textured(Color::Hex(0x6A7A3A), rng.Fork(), 0.3f, 5));
    // Saguaros stand in the foreground.
    for (int k = 0; k < 3; ++k) {
        // Two cacti keep to the sides and the third to the middle. The third has a higher base,
        // 760, and a height of only 180, which makes it look farther off.
        float x = k == 0 ? rng.Range(80, 260) : k == 1 ? rng.Range(700, 940) : rng.Range(380, 600);
        float base = k == 2 ? 760 : rng.Range(900, 980), h = k == 2 ? 180 : rng.Range(320, 420),
              w = h * 0.16f;
        Path cactus;
        cactus.AddRoundRect(x - w / 2, base - h, w, h, w / 2);
        // An arm is an upright plus an elbow. The elbow runs from x - 1.8w to x - 0.2w, past the
        // trunk's edge at x - 0.5w, so the pieces join without a gap. The right arm mirrors this,
        // set 0.1h higher.
        cactus.AddRoundRect(x - w * 1.8f, base - h * 0.7f, w * 0.8f, h * 0.35f, w * 0.4f)
            .AddRoundRect(x - w * 1.8f, base - h * 0.42f, w * 1.6f, w * 0.7f, w * 0.35f);
        cactus.AddRoundRect(x + w, base - h * 0.8f, w * 0.8f, h * 0.4f, w * 0.4f)
            .AddRoundRect(x + w * 0.2f, base - h * 0.47f, w * 1.6f, w * 0.7f, w * 0.35f);
        c.Shadow(cactus, 20, 8, 20, 0.35f);
        Noise ribs(rng.Fork());
        c.Fill(cactus, [=](float px, float py) {
            // Ribs repeat about every 28 units. The side shading below falls from 1.05 at x - w to
            // 0.75 at x + 2w, so the left is brighter.
            float rib = 0.5f + 0.5f * std::sin(px / 4.5f);
            return Color::Hex(0x4A7A3A) * (0.75f + 0.3f * rib) * (1.05f - 0.3f * (px - x + w) / (3 * w)) *
                   (1 + 0.06f * ribs.Value(px / 3, py / 3));
        });
    }
}

void BirchWood(Canvas& c, Rng& rng) {
    c.Fill(
        Textured(Linear(0, 0, 0, kDesign,
                        {{0, Color::Hex(0xF0E0A0)}, {0.6f, Color::Hex(0xC8B860)}, {1, Color::Hex(0x8A7A3A)}}),
                 rng.Fork(), 0.15f, 40));
    // Golden leaves high up, behind and between the trunks.
    for (int layer = 0; layer < 3; ++layer) {
        float depth = layer / 2.0f;
        Path foliage;
        // Raising the height draw to the power 1.5 crowds leaves toward the top: a draw of 0.5
        // becomes 0.35, so about half of them lie in the upper 35 percent of the band.
        for (int k = 0; k < 260; ++k)
            foliage.AddCircle(rng.Range(-20, kDesign + 20), std::pow(rng.Unit(), 1.5f) * (420 + 100 * depth),
                              rng.Range(10, 26));
        Color gold = Mix(Color::Hex(0xE8C860), Color::Hex(0xE88A20), depth);
        c.Fill(foliage, Textured(gold, rng.Fork(), 0.25f, 10), 0.8f + 0.2f * depth);
        Path trunks, marks;
        for (int k = 0; k < 4 + layer * 2; ++k) {
            float x = rng.Range(0, kDesign), w = 14 + layer * 22 + rng.Range(0, 12),
                  lean = rng.Range(-20, 20);
            // The lean moves the top edge and leaves the foot in place. Both ends overshoot the
            // canvas by 10 so that no cut end shows.
            trunks.AddPolygon({{x - w / 2 + lean, -10},
                               {x + w / 2 + lean, -10},
                               {x + w / 2, kDesign + 10},
                               {x - w / 2, kDesign + 10}});
            for (int m = 0; m < 16; ++m) {
                float y = rng.Range(0, kDesign), t = y / kDesign;
                // Follows the trunk's slanted centre line: the full lean at the top, where t is 0,
                // and none at the bottom. The extra term shifts a mark by up to a quarter of the
                // trunk's width.
                float cx = x + lean * (1 - t) + rng.Range(-w, w) * 0.25f;
                marks.AddEllipse(cx, y, w * rng.Range(0.15f, 0.4f), rng.Range(2, 5) * (1 + layer * 0.5f));
            }
        }
        Color bark = Mix(Color::Hex(0xD8D0C0), Color::Hex(0xF8F4EC), depth);
        c.Shadow(trunks, 6 + layer * 4, 0, 10, 0.25f);
        c.Fill(trunks, Textured(bark, rng.Fork(), 0.08f, 8));
        c.Fill(marks, Color::Hex(0x2A2620), 0.85f);
    }
    Path ground = Below([](float x) { return 820 + 20 * std::sin(x / 150); });
    c.Fill(ground, Textured(Color::Hex(0xC8902A), rng.Fork(), 0.25f, 14));
    Path leaves;
    for (int k = 0; k < 500; ++k)
        leaves.AddEllipse(rng.Range(0, kDesign), rng.Range(800, kDesign), rng.Range(8, 16), rng.Range(4, 8),
                          rng.Range(0, kPi));
    c.Fill(leaves, Textured(Color::Hex(0xF0A830), rng.Fork(), 0.35f, 6));
    Path falling;
    for (int k = 0; k < 40; ++k)
        falling.AddEllipse(rng.Range(0, kDesign), rng.Range(300, 800), 9, 5, rng.Range(0, kPi));
    c.Fill(falling, Color::Hex(0xF8C040), 0.9f);
}

void Aurora(Canvas& c, Rng& rng) {
    float shore = 600;
    Sky(c, Color::Hex(0x0A1030), Color::Hex(0x1A3A5A), shore, rng.Fork());
    // Curtains of light: a bright lower hem, rays climbing above it.
    struct Ribbon {
        // base and amp are in design units, freq counts waves across the canvas width, and phase
        // is in radians.
        float base, amp, freq, phase;
        Color col;
    };
    std::vector<Ribbon> ribbons;
    for (int k = 0; k < 3; ++k)
        ribbons.push_back({rng.Range(220, 400), rng.Range(40, 90), rng.Range(1.5f, 3), rng.Range(0, 6),
                           k == 1 ? Color::Hex(0x8AF0B0) : Color::Hex(0x40E890)});
    Noise rays(rng.Fork());
    // Changes the colours already on the canvas in place, so the sky has to be painted first.
    // Pixels below the shore are left as they are.
    c.Apply([&](float x, float y, Color& col) {
        if (y > shore) return;
        for (const Ribbon& r : ribbons) {
            float hem = r.base + r.amp * std::sin(x / kDesign * r.freq * 2 * kPi + r.phase);
            float d = hem - y;
            // Skips pixels the curtain hardly reaches. At -12 the ramp below is already zero; at
            // 260 the decay is down to about 0.09.
            if (d < -12 || d > 260) continue;
            // Light rises over 16 units across the hem, then decays upward, reaching about 0.37 at
            // d = 110. Clamping d at zero keeps the exponential from exceeding 1 below the hem.
            float glow = Smooth(-12, 4, d) * std::exp(-std::max(0.0f, d) / 110);
            float ray = 0.55f + 0.45f * std::sin(x / 6 + 4 * rays.Fbm(x / 80, y / 200, 3));
            Color tint = Mix(r.col, Color::Hex(0xB060E0), Smooth(60, 240, d));
            // Light is added rather than mixed in, so crossing ribbons brighten each other.
            col = col + tint * (glow * ray * 0.75f);
        }
    });
    // Snowy peaks, dark below their snow.
    auto peaks = Ragged(480, -140, 160, rng.Fork());
    Noise snow(rng.Fork());
    c.Fill(Below(peaks, shore + 2), [=](float x, float y) {
        // The snow line is measured down from the ridge at the same x, so it follows each peak
        // instead of lying level.
        float line = peaks(x) + 60 + 30 * snow.Fbm(x / 40, 0, 3);
        float white = Smooth(line + 10, line - 10, y) * (0.7f + 0.3f * snow.Fbm(x / 12, y / 12, 3));
        return Mix(Color::Hex(0x1A2436) * (0.9f + 0.2f * snow.Fbm(x / 20, y / 20, 3)), Color::Hex(0xC8D8E8),
                   white);
    });
    Path pines;
    for (int k = 0; k < 40; ++k) {
        float x = rng.Range(-20, kDesign + 20), h = rng.Range(40, 110);
        pines.Add(Pine(x, shore + 4, h, h * 0.45f));
    }
    c.Fill(pines, Textured(Color::Hex(0x0A141A), rng.Fork(), 0.3f, 8));
    // Comes after the sky, peaks and pines are on the canvas, and before the ice, which must lie
    // on top of the water.
    Reflection(c, rng, shore + 6, shore + 4, 1.0f, Color::Hex(0x0A1A2A), 0.35f);
    Path ice;
    for (int k = 0; k < 18; ++k)
        ice.AddEllipse(rng.Range(0, kDesign), rng.Range(880, 1010), rng.Range(40, 90), rng.Range(8, 16));
    c.Fill(ice, Textured(Color::Hex(0xB8C8D8), rng.Fork(), 0.15f, 10), 0.8f);
}

void RiceTerraces(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x8AB0D0), Color::Hex(0xF0F0E8), 260, rng.Fork());
    auto far = Ragged(200, -80, 140, rng.Fork());
    c.Fill(Below(far), Textured(Color::Hex(0x8AA0A8), rng.Fork(), 0.12f, 20));
    auto mid = Ragged(260, -50, 120, rng.Fork());
    c.Fill(Below(mid), Textured(Color::Hex(0x5A8A6A), rng.Fork(), 0.15f, 16));
    // Terraces: bands stepping down the hill, curving round it; some flooded, some green.
    const int bands = 14;
    float bend = rng.Range(0.6f, 1.2f);
    for (int k = 0; k < bands; ++k) {
        float y0 = 270 + k * 56 + k * k * 0.9f, amp = 60 + k * 8;
        // Equals y0 + amp * (1 - cos), so the edge is highest at x = 512 and drops away on both
        // sides. For the first band with bend 1, it is 270 at the centre and about 384 at x = 0.
        auto edge = [=](float x) { return y0 + amp * std::cos((x - 512) / 600 * kPi * bend) * -1 + amp; };
        Path band = Below(edge);
        // The random 0 or 1 leaves bands 1, 4, 7 and so on always green, while the others flood
        // about half the time.
        bool flooded = (k + rng.Int(0, 1)) % 3 == 0;
        Noise rows(rng.Fork());
        if (flooded)
            c.Fill(band, [=](float x, float y) {
                // Feeding the distance below the edge into the sine makes the ripples run parallel
                // to the curved lip.
                float sheen = 0.5f + 0.5f * std::sin((y - edge(x)) / 3 + rows.Value(x / 30, y / 10) * 3);
                return Mix(Color::Hex(0x9AB8C8), Color::Hex(0xE8F0F0), sheen * 0.6f) *
                       (0.95f + 0.05f * rows.Fbm(x / 8, y / 8, 2));
            });
        else
            c.Fill(band, [=](float x, float y) {
                float row = 0.5f + 0.5f * std::sin(x / 7 + (y - edge(x)) * 0.2f);
                Color green = Mix(Color::Hex(0x6AA83A), Color::Hex(0xA8D050),
                                  0.3f + 0.4f * rows.Fbm(x / 60, y / 30, 3));
                return green * (0.8f + 0.25f * row);
            });
        std::vector<Vec2> lip;
        // Traces the band's own edge in 12-unit steps. The next band starts at least 56.9 lower,
        // so its fill leaves this bank visible.
        for (float x = -10; x <= kDesign + 10; x += 12) lip.push_back({x, edge(x)});
        Path bund;
        bund.AddStroke(lip, 10);
        c.Fill(bund, Textured(Color::Hex(0x4A6A2A), rng.Fork(), 0.2f, 8));
    }
    // A few palms and a farmer in a conical hat.
    for (int k = 0; k < 3; ++k) {
        float x = rng.Range(60, 960), y = rng.Range(400, 700);
        Path trunk, fronds;
        trunk.AddStroke({{x, y}, {x + 10, y - 120}}, 8);
        for (int f = 0; f < 7; ++f)
            fronds.AddEllipse(x + 10 + std::cos(f * 0.9f) * 40, y - 120 + std::sin(f * 0.9f) * 14, 44, 10,
                              f * 0.9f);
        c.Fill(trunk, Color::Hex(0x6A5030));
        c.Fill(fronds, Textured(Color::Hex(0x3A7A2A), rng.Fork(), 0.2f, 6));
    }
    float fx = rng.Range(300, 700), fy = 880;
    Path hat, body;
    hat.AddPolygon({{fx - 40, fy - 60}, {fx, fy - 100}, {fx + 40, fy - 60}});
    body.AddRoundRect(fx - 16, fy - 62, 32, 60, 10);
    c.Fill(body, Color::Hex(0x3A4A7A));
    c.Fill(hat, Lit(Flat(Color::Hex(0xE8D090)), fx - 40, 0, fx + 40, 0, 1.2f, 0.8f));
}

void SeaCliffs(Canvas& c, Rng& rng) {
    float horizon = 400;
    Sky(c, Color::Hex(0x3A7AC8), Color::Hex(0xD8ECF4), horizon, rng.Fork());
    Clouds(c, rng, 60, 300, rng.Int(3, 5), Color{1, 1, 1}, Color::Hex(0xB8C8D8));
    Noise swell(rng.Fork());
    c.Fill(Below([=](float) { return horizon; }), [=](float x, float y) {
        // t runs from 0 at the horizon to 1 at the bottom. Waves grow with it, from a noise scale
        // of 60 by 8 to 260 by 38, which gives the water its perspective.
        float t = (y - horizon) / (kDesign - horizon);
        float w = swell.Fbm(x / (60 + 200 * t), y / (8 + 30 * t), 4);
        Color deep = Mix(Color::Hex(0x1A4A7A), Color::Hex(0x2A8A9A), t);
        return Mix(deep, Color::Hex(0xC8E8F0), Smooth(0.35f, 0.8f, w) * 0.5f) * (0.92f + 0.1f * w);
    });
    bool right = rng.Chance(0.5f);
    // Cliff shapes are laid out for the right-hand side and passed through this, which mirrors x
    // when the cliff is on the left.
    auto side = [=](float x) { return right ? x : kDesign - x; };
    // The cliff: a ragged chalk face with a green cap, running out into the sea.
    auto face = Ragged(0, 60, 50, rng.Fork());
    std::vector<Vec2> cliff;
    // Here the ragged curve is read along y and pushes the face sideways. The foot also runs a
    // quarter unit seaward per unit of drop, so from 560 at the top it reaches 380 at y = 1020,
    // before roughness.
    for (float y = 300; y <= kDesign + 10; y += 10)
        cliff.push_back({side(560 - (y - 300) * 0.25f + face(y)), y});
    cliff.push_back({side(kDesign + 10), kDesign + 10});
    cliff.push_back({side(kDesign + 10), 300});
    Path rock;
    rock.AddPolygon(cliff);
    c.Fill(rock, Lit(Strata(Color::Hex(0xF0ECE0), Color::Hex(0xB8B0A0), rng.Fork()), side(400), 0, side(1024),
                     0, 1.1f, 0.75f));
    Path cap;
    // A rectangle needs its left edge. When mirrored, that is the image of the right end, 1034,
    // not of 520.
    cap.AddRect(side(right ? 520 : 1034), 270, 514, 60);
    Path capEdge;
    std::vector<Vec2> capLine;
    for (float x = 520; x <= 1034; x += 10) capLine.push_back({side(x), 320 + 10 * std::sin(x / 20)});
    capEdge.AddStroke(capLine, 30);
    c.Fill(cap, Textured(Color::Hex(0x5A9A3A), rng.Fork(), 0.2f, 10));
    c.Fill(capEdge, Textured(Color::Hex(0x4A8A32), rng.Fork(), 0.25f, 6));
    // Sea stacks standing off the cliff.
    for (int k = 0; k < 3; ++k) {
        float x = side(rng.Range(180, 440)), w = rng.Range(40, 90), h = rng.Range(160, 300),
              base = rng.Range(560, 700);
        Path stack;
        stack.AddPolygon(
            {{x - w, base}, {x - w * 0.7f, base - h}, {x + w * 0.5f, base - h - 10}, {x + w, base}});
        c.Fill(stack, Lit(Strata(Color::Hex(0xE8E4D8), Color::Hex(0xA8A090), rng.Fork()), x - w, 0, x + w, 0,
                          1.1f, 0.7f));
        Path foam;
        foam.AddEllipse(x, base, w * 1.4f, 14);
        c.Fill(foam, Color{1, 1, 1}, 0.75f);
    }
    Path surf;
    // The last two points are the off-canvas corners that close the polygon, so surf stops short
    // of them.
    for (size_t k = 0; k < cliff.size() - 2; k += 3)
        surf.AddEllipse(cliff[k].x + (right ? -20 : 20), cliff[k].y, 30, 10);
    c.Fill(surf, Color{1, 1, 1}, 0.7f);
    // A pebble beach in the near corner.
    Path beach = Below([=](float x) {
        // Measured from the side away from the cliff. The beach edge starts at 880 there and sinks
        // by 0.2 per unit, so the sand stays in that corner.
        float u = right ? x : kDesign - x;
        return 880 + u * 0.2f;
    });
    c.Fill(beach, Textured(Color::Hex(0xC8B8A0), rng.Fork(), 0.15f, 8));
    Path pebbles;
    for (int k = 0; k < 200; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(900, kDesign);
        pebbles.AddEllipse(x, y, rng.Range(5, 12), rng.Range(3, 8), rng.Range(0, kPi));
    }
    c.Fill(pebbles, Textured(Color::Hex(0x8A8478), rng.Fork(), 0.3f, 4));
    Path gulls;
    for (int k = 0; k < 6; ++k) {
        float gx = rng.Range(100, 900), gy = rng.Range(120, 360);
        gulls.AddStroke({{gx - 18, gy - 6}, {gx - 6, gy}, {gx, gy - 3}, {gx + 6, gy}, {gx + 18, gy - 6}}, 4);
    }
    c.Fill(gulls, Color::Hex(0x3A3A40));
}

void BambooGrove(Canvas& c, Rng& rng) {
    c.Fill(
        Textured(Linear(0, 0, 0, kDesign,
                        {{0, Color::Hex(0xD8E8B0)}, {0.7f, Color::Hex(0x7AA860)}, {1, Color::Hex(0x4A6A3A)}}),
                 rng.Fork(), 0.15f, 40));
    for (int layer = 0; layer < 4; ++layer) {
        float depth = layer / 3.0f;
        Color stalk = Mix(Color::Hex(0xB8D098), Color::Hex(0x5A8A2A), depth);
        for (int k = 0; k < 7 + layer * 2; ++k) {
            float x = rng.Range(-20, kDesign + 20), w = 12 + layer * 14 + rng.Range(0, 8),
                  lean = rng.Range(-40, 40);
            Path culm;
            culm.AddPolygon({{x - w / 2 + lean, -10},
                             {x + w / 2 + lean, -10},
                             {x + w / 2, kDesign + 10},
                             {x - w / 2, kDesign + 10}});
            c.Fill(culm,
                   Lit(Textured(stalk, rng.Fork(), 0.08f, 20), x - w / 2, 0, x + w / 2, 0, 1.25f, 0.7f));
            Path nodes, leaves;
            for (float y = rng.Range(20, 120); y < kDesign; y += rng.Range(110, 150)) {
                // Same slant as the culm, so joints and leaves stay on the stalk as it leans.
                float cx = x + lean * (1 - y / kDesign);
                nodes.AddRect(cx - w / 2 - 1, y, w + 2, 4 + layer);
                if (rng.Chance(0.5f) && y < 700)
                    for (int l = 0; l < 4; ++l) {
                        // Picks a direction near 0 or near pi, so leaves point right or left with
                        // up to 0.6 radians of tilt.
                        float a = rng.Range(-0.6f, 0.6f) + (rng.Chance(0.5f) ? 0 : kPi);
                        float len = 50 + layer * 20;
                        leaves.AddEllipse(cx + std::cos(a) * len * 0.5f, y + std::sin(a) * len * 0.5f + 10,
                                          len * 0.5f, 5 + layer * 2, a + 0.3f);
                    }
            }
            c.Fill(nodes, stalk * 0.6f);
            c.Fill(leaves,
                   Textured(Mix(Color::Hex(0x9AC870), Color::Hex(0x3A7A2A), depth), rng.Fork(), 0.15f, 8));
        }
    }
    // Shafts of light fall through the canopy.
    for (int k = 0; k < 4; ++k) {
        float x = rng.Range(100, 900);
        Path beam;
        // The shaft drifts right and widens from 60 at the top to 120 at the bottom. The ground is
        // filled afterwards and covers its lower end.
        beam.AddPolygon({{x, -10}, {x + 60, -10}, {x + 260, kDesign}, {x + 140, kDesign}});
        c.Glow(beam, 60, Color::Hex(0xF8F0C0), 0.12f);
    }
    Path ground = Below([](float x) { return 900 + 14 * std::sin(x / 90); });
    c.Fill(ground, Textured(Color::Hex(0x5A6A3A), rng.Fork(), 0.25f, 10));
    Path stones;
    for (int k = 0; k < 12; ++k)
        stones.AddEllipse(rng.Range(0, kDesign), rng.Range(920, 1010), rng.Range(20, 40), rng.Range(10, 18));
    c.Fill(stones, Textured(Color::Hex(0x8A8A80), rng.Fork(), 0.2f, 6));
    Grass(c, rng, 900, kDesign, Color::Hex(0x6A8A3A), 400);
}

}  // namespace mediagen
