// Landscapes: mountain lakes, rolling meadows and forests under changing skies, beaches,
// waterfalls and a winter wood (more in NatureWild.cpp).
#include <cmath>
#include <memory>

#include "Composers.h"
#include "NatureWild.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// One palette that ComposeNature picks per picture and hands by reference to the painters that
// need it, so sky, hills, trees and water agree. Rows of kMoods fill it by position and every
// field is a Color, so reordering the fields would still compile but swap the colours.
struct Mood {
    Color zenith, horizon, sun, mountain, forest, meadow, water;
};

// The row is chosen modulo the table size, so rows can be added without touching the lookup, but
// that changes which mood existing variants get. The table must never be empty.
const std::vector<Mood> kMoods = {
    {Color::Hex(0x2F6FC0), Color::Hex(0xBFE3F5), Color::Hex(0xFFF6D0), Color::Hex(0x6C7FA8),
     Color::Hex(0x2E5B3A), Color::Hex(0x6FA83C), Color::Hex(0x3C7FB0)},
    {Color::Hex(0x3B2D6B), Color::Hex(0xF7A65A), Color::Hex(0xFFE08A), Color::Hex(0x6B4B78),
     Color::Hex(0x2B3A35), Color::Hex(0x8A8B3A), Color::Hex(0x8A5A7A)},
    {Color::Hex(0x5A8FD0), Color::Hex(0xF6D6B8), Color::Hex(0xFFFFFF), Color::Hex(0x8A7F9A),
     Color::Hex(0x8A4A22), Color::Hex(0xC4882E), Color::Hex(0x4F86A8)},
    {Color::Hex(0x1D4E89), Color::Hex(0x9ED0E6), Color::Hex(0xFFFBE8), Color::Hex(0x5E7790),
     Color::Hex(0x24503A), Color::Hex(0x4E9A4A), Color::Hex(0x2D6E8E)},
    {Color::Hex(0x123A5A), Color::Hex(0xF2C38B), Color::Hex(0xFFD27A), Color::Hex(0x4A5670),
     Color::Hex(0x1F3B2E), Color::Hex(0x5D7A3A), Color::Hex(0x35587A)},
};

// The glow goes down before the disc, so the halo spreads outside while the face, white in the
// middle and tinted towards the rim, stays crisp on top.
void Sun(Canvas& c, float x, float y, float r, Color color) {
    Path disc;
    disc.AddCircle(x, y, r);
    c.Glow(disc, r * 2.5f, color * 0.6f, 0.7f);
    c.Fill(disc, Radial(x, y, r, {{0, Color{1, 1, 1}}, {1, color}}));
}

// Paints ranges from far to near, so each nearer one covers the feet of those behind. Nearer
// ranges start 40 units lower at most and lose up to 35% of their height, which keeps the far
// peaks visible above them.
void Mountains(Canvas& c, Rng& rng, const Mood& m, float base, int ranges, bool snow) {
    for (int i = 0; i < ranges; ++i) {
        // The max keeps a single range from dividing by zero; it then counts as far. Three ranges
        // get depths 0, 0.5 and 1.
        float depth = static_cast<float>(i) / std::max(1, ranges - 1);  // 0 far, 1 near
        Noise shape(rng.Fork());
        float height = rng.Range(180, 320) * (1 - 0.35f * depth);
        float offset = rng.Range(0, 100);
        float rangeBase = base + depth * 40;
        // The ridgeline is sampled once per design unit; the paint reads the table.
        auto heights = std::make_shared<std::vector<float>>();
        // Entry k holds the ridge at x = k - 16, so both lookups below add 16 before indexing. The
        // margin on the left leaves real samples for positions slightly off the canvas.
        for (int x = -16; x <= 1040; ++x)
            heights->push_back(rangeBase -
                               height * (0.35f + 0.65f * shape.Ridged(x / 380.0f + offset, offset, 6)));
        // A smoothed copy gives the broad slope that decides which faces catch the light.
        auto broad = std::make_shared<std::vector<float>>(heights->size());
        // Each entry averages 13 samples, 4 units apart, reaching 24 units to either side. At the
        // ends the clamp repeats the border sample, so n is still 13.
        for (size_t k = 0; k < heights->size(); ++k) {
            float sum = 0;
            int n = 0;
            for (int d = -24; d <= 24; d += 4) {
                int j = std::clamp(static_cast<int>(k) + d, 0, static_cast<int>(heights->size()) - 1);
                sum += (*heights)[j];
                ++n;
            }
            (*broad)[k] = sum / n;
        }
        // Central difference over 8 units; the clamp keeps both i - 4 and i + 4 inside the table.
        // Because y grows downwards, a positive result means the ridge falls towards the right.
        auto slopeAt = [broad](float x) {
            int i = std::clamp(static_cast<int>(x + 16), 4, static_cast<int>(broad->size()) - 5);
            return ((*broad)[i + 4] - (*broad)[i - 4]) / 8;
        };
        // Interpolates between neighbouring samples: x = 100.25 gives 116.25, so entry 116 plus a
        // quarter of the step to entry 117. Clamping to size - 2 keeps i0 + 1 valid. The captured
        // shared pointer keeps the table alive for as long as a copy of the lambda exists.
        auto ridge = [heights](float x) {
            float fx = std::clamp(x + 16, 0.0f, static_cast<float>(heights->size() - 2));
            int i0 = static_cast<int>(fx);
            return (*heights)[i0] + ((*heights)[i0 + 1] - (*heights)[i0]) * (fx - i0);
        };
        // Distance fades a range into the sky: the farthest takes 45% of the mountain colour, the
        // nearest takes it in full.
        Color body = Mix(m.horizon, m.mountain, 0.45f + 0.55f * depth);
        Noise rock(rng.Fork());
        // Snow starts at 62 to 80% of the range's height above its base. With a base of 600 and a
        // height of 200 the line falls between y = 476 and y = 440.
        float snowLine = rangeBase - height * rng.Range(0.62f, 0.8f);
        Color haze = Mix(m.horizon, body, 0.6f);
        Paint paint = [=](float x, float y) {
            float ridgeY = ridge(x);
            // Faces turned to the light are brighter; gullies run down from the crest.
            float slope = slopeAt(x) * 1.5f;
            // The sideways noise coordinate shifts with the depth below the crest in proportion to
            // the slope, so gullies slant on steep faces and run straight down where the ridge is
            // level.
            float gully = rock.Fbm(x / 55 + (y - ridgeY) * slope / 90, (y - ridgeY) / 70, 4);
            float r = rock.Fbm(x / 18, y / 18, 3);
            // Subtracting the slope brightens faces that rise to the right and darkens those that
            // fall, so the light comes from the left. The snow below uses the same sign and must
            // keep it.
            Color col = body * (1 + 0.12f * r + 0.14f * gully - 0.3f * std::clamp(slope, -1.0f, 1.0f));
            // Haze thickens over the first 260 units below the crest, reaching 40% on the farthest
            // range and 20% on the nearest.
            float t = Clamp01((y - ridgeY) / 260);
            col = Mix(col, haze, t * 0.4f * (1 - depth * 0.5f));
            float line = snowLine + 50 * gully + 20 * r;
            if (snow && y < line) {
                Color white =
                    Color{0.95f, 0.96f, 1.0f} * (0.92f + 0.08f * r - 0.22f * std::clamp(slope, -1.0f, 1.0f));
                // The snow fades in over 12 units above the wavering line instead of ending in a
                // hard edge, and a little rock colour shows through even at full cover.
                col = Mix(col, white, Smooth(0, 12, line - y) * 0.92f);
            }
            return col;
        };
        c.Fill(Below(ridge, rangeBase + 400), paint);
    }
}

// Gathers the pines into one path and fills it once, so the row reads as a single mass under one
// shared gradient, light near the tips and dark at the foot. Trees may start 20 units outside the
// canvas so the row doesn't stop short of the edges.
void ForestLine(Canvas& c, Rng& rng, float baseY, float spread, Color color, int count, float size) {
    Path trees;
    for (int i = 0; i < count; ++i) {
        float x = rng.Range(-20, kDesign + 20);
        float h = size * rng.Range(0.7f, 1.3f);
        trees.Add(Pine(x, baseY + rng.Range(-spread, spread), h, h * 0.45f));
    }
    c.Fill(trees, Textured(Linear(0, baseY - size, 0, baseY, {{0, color * 1.2f}, {1, color * 0.7f}}),
                           rng.Fork(), 0.15f, 14));
}

// Reads its reflection back from the canvas while painting, so whatever should be mirrored must
// already be there. Anything painted above the shore later will have no reflection.
void Lake(Canvas& c, Rng& rng, float top, Color water) {
    Noise ripple(rng.Fork());
    // The water mirrors what stands above the shore line, broken up by ripples.
    Path lake = Below([=](float x) { return top + 4 * std::sin(x / 90); }, kDesign + 4);
    const Canvas* src = &c;
    float scale = c.scale();
    c.Fill(lake, [=](float x, float y) {
        float depth = y - top;
        // The sideways wobble grows with distance from the shore: its factor is 3 at the top and
        // 15 at a depth of 300.
        float wob = ripple.Fbm(x / 18, y / 4, 3) * (3 + depth * 0.04f);
        // Walks upwards from the shore as y goes down, slightly compressed. With top = 600, y =
        // 700 reads from y = 508.
        float my = top - depth * 0.9f - 2;
        // Positions are in design units but At takes pixels, hence the scale. The clamps hold the
        // lookup inside the canvas when the wobble pushes it past an edge.
        int px = std::clamp(static_cast<int>((x + wob) * scale), 0, src->width() - 1);
        int py = std::clamp(static_cast<int>(my * scale), 0, src->height() - 1);
        Color mirrored = src->At(px, py);
        float streak = 0.06f * ripple.Value(x / 40, y / 2.5f);
        // The water's own colour takes 35% at the shore and 65% from 600 units down, so the
        // reflection is clearest near what it mirrors.
        return Mix(mirrored, water, 0.35f + Clamp01(depth / 600) * 0.3f) * (0.92f + streak);
    });
}

// Three hills, each starting 90 units lower and brighter than the one before, painted back to
// front so they overlap.
void Meadow(Canvas& c, Rng& rng, const Mood& m, float top) {
    for (int layer = 0; layer < 3; ++layer) {
        float y0 = top + layer * 90;
        Noise hill(rng.Fork());
        float amp = rng.Range(30, 70);
        auto ridge = [=](float x) { return y0 + amp * hill.Fbm(x / 300, layer * 3.0f, 3); };
        Color col = Mix(m.meadow * 0.8f, m.meadow * 1.15f, layer / 2.0f);
        c.Fill(Below(ridge), Textured(Linear(0, y0 - amp, 0, y0 + 300, {{0, col * 1.15f}, {1, col * 0.8f}}),
                                      rng.Fork(), 0.14f, 35));
        // The trees go in after the second hill and before the third, so the front hill can hide
        // their feet.
        if (layer == 1) ForestLine(c, rng, y0 + 10, 20, m.forest, 18, 70);
    }
}

void Wildflowers(Canvas& c, Rng& rng, float top, int count) {
    const std::vector<Color> petals = {Color::Hex(0xFFFFFF), Color::Hex(0xF7D145), Color::Hex(0xE8506A),
                                       Color::Hex(0xB37BE0), Color::Hex(0xFF9A3C)};
    for (int i = 0; i < count; ++i) {
        float y = rng.Range(top, kDesign);
        float x = rng.Range(0, kDesign);
        // Flowers grow from radius 3 at the top of the field to 10 at the bottom edge, 6.5
        // halfway, to suggest distance. The top must lie above kDesign, or the divisor reaches
        // zero.
        float r = 3 + 7 * (y - top) / (kDesign - top);
        Path f;
        for (int k = 0; k < 5; ++k) {
            float a = k * 2 * kPi / 5;
            f.AddCircle(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75f);
        }
        c.Fill(f, Vary(rng, rng.Pick(petals)));
        Path centre;
        centre.AddCircle(x, y, r * 0.55f);
        c.Fill(centre, Color::Hex(0xE8A21C));
    }
}

// The foot stands at (x, base), and lean is the sideways reach of the crown as a share of h. Since
// it grows with t squared, the trunk leaves the ground upright and bends higher up: h = 620 and
// lean = 0.35 put the crown 217 units aside.
void Palm(Canvas& c, Rng& rng, float x, float base, float h, float lean) {
    std::vector<Vec2> trunk;
    for (int k = 0; k <= 10; ++k) {
        float t = k / 10.0f;
        trunk.push_back({x + lean * h * t * t, base - h * t});
    }
    Path stem;
    // The trunk is drawn as ten short strokes because each needs its own width, tapering from 7%
    // of h to 4.3%.
    for (size_t k = 0; k + 1 < trunk.size(); ++k)
        stem.AddStroke({trunk[k], trunk[k + 1]}, h * (0.07f - 0.03f * k / 10));
    c.Fill(stem, [=](float, float py) {
        float ring = 0.5f + 0.5f * std::sin(py / 7);
        return Color::Hex(0x8A6A4A) * (0.8f + 0.25f * ring);
    });
    Vec2 top = trunk.back();
    Path fronds;
    for (int f = 0; f < 8; ++f) {
        float a = f * 2 * kPi / 8 + rng.Range(-0.2f, 0.2f);
        float len = h * rng.Range(0.4f, 0.55f);
        std::vector<Vec2> rib;
        for (int k = 0; k <= 8; ++k) {
            float t = k / 8.0f;
            // The 0.6 flattens the ring of fronds as if seen from the side, and the t squared term
            // pulls each tip down by 35% of the frond's length so it droops.
            rib.push_back(
                {top.x + std::cos(a) * len * t, top.y + std::sin(a) * len * t * 0.6f + len * 0.35f * t * t});
        }
        for (size_t k = 1; k < rib.size(); ++k) {
            // The sine makes a frond thin at both ends and widest near the middle; the extra 2
            // units keep the tip from vanishing on small palms.
            float w = h * 0.07f * std::sin(static_cast<float>(k) / rib.size() * kPi);
            fronds.AddStroke({rib[k - 1], rib[k]}, w + 2);
        }
    }
    c.Fill(fronds, Textured(Color::Hex(0x3E8A3A), rng.Fork(), 0.25f, 6));
    Path nuts;
    for (int k = 0; k < 3; ++k) nuts.AddCircle(top.x + (k - 1) * h * 0.035f, top.y + h * 0.03f, h * 0.025f);
    c.Fill(nuts, Color::Hex(0x5A3A1A));
}

// Works from back to front: the sea fills everything below the horizon, then the sand covers its
// lower part. The horizon and shore heights drawn here place the later pieces.
void Beach(Canvas& c, Rng& rng, const Mood& m) {
    float horizon = rng.Range(400, 470);
    Sky(c, m.zenith, m.horizon, horizon, rng.Fork());
    Sun(c, rng.Range(150, 870), rng.Range(120, horizon - 150), rng.Range(40, 60), m.sun);
    Clouds(c, rng, 50, horizon - 120, rng.Int(3, 6), Color{1, 1, 1}, Mix(m.horizon, m.zenith, 0.5f));
    // Sea from deep blue at the horizon to turquoise shallows, with lines of surf.
    Noise swell(rng.Fork());
    float shore = rng.Range(700, 760);
    c.Fill(Below([=](float) { return horizon; }), [=](float x, float y) {
        float t = Clamp01((y - horizon) / (shore - horizon));
        Color col = Mix(Color::Hex(0x1A5A9A), Color::Hex(0x3AC8C8), t);
        // Towards the shore the pattern gets narrower and taller, its divisors going from 90 by 6
        // to 30 by 16, so thin flat lines far out become rounder waves close in.
        float w = swell.Fbm(x / (90 - 60 * t), y / (6 + 10 * t), 4);
        // Clamping comes before the power because an even power would turn troughs into crests. A
        // swell of 0.5 gives about 0.18, or 12% white, so foam gathers on the highest crests.
        float crest = std::pow(Clamp01(w * 1.3f), 4.0f);
        return Mix(col * (0.9f + 0.12f * w), Color{1, 1, 1}, crest * 0.7f);
    });
    // Foam and sand share this curve and so stay aligned. The surf stroke sits 6 units above it
    // and is 14 wide, so it reaches just over the sand; it is therefore filled after the sand.
    auto beachLine = [=](float x) { return shore + 30 * std::sin(x / 170 + 1) + 12 * std::sin(x / 43); };
    Path foam;
    std::vector<Vec2> edge;
    for (float x = -10; x <= kDesign + 10; x += 8) edge.push_back({x, beachLine(x) - 6});
    foam.AddStroke(edge, 14);
    c.Fill(Below(beachLine),
           Textured(Linear(0, shore, 0, kDesign, {{0, Color::Hex(0xF0DCA8)}, {1, Color::Hex(0xE0B878)}}),
                    rng.Fork(), 0.12f, 5));
    c.Fill(foam, Color{1, 1, 1}, 0.85f);
    Path shells;
    for (int k = 0; k < 16; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(shore + 80, kDesign);
        shells.AddEllipse(x, y, rng.Range(8, 16), rng.Range(6, 11), rng.Range(0, kPi));
    }
    c.Shadow(shells, 3, 4, 6, 0.4f);
    c.Fill(shells, Textured(Color::Hex(0xF8E8E0), rng.Fork(), 0.2f, 3));
    Path star;
    float sx = rng.Range(100, 900), sy = rng.Range(shore + 120, 960);
    star.AddStar(sx, sy, 40, 16, 5, rng.Range(0, kPi));
    c.Shadow(star, 4, 6, 10, 0.4f);
    c.Fill(star, Textured(Color::Hex(0xF07A3A), rng.Fork(), 0.25f, 4));
    // One draw decides the side for both palms, and the lean flips with it, so they frame the
    // picture and bend inwards from either edge.
    bool left = rng.Chance(0.5f);
    Palm(c, rng, left ? 120 : 900, 1000, 620, left ? 0.35f : -0.35f);
    Palm(c, rng, left ? 260 : 760, 960, 440, left ? 0.2f : -0.2f);
}

// The lip, left and right values fix the gap that the cliffs, moss, water, spray and ferns are all
// laid out around.
void Waterfall(Canvas& c, Rng& rng, const Mood& m) {
    Sky(c, m.zenith, m.horizon, 300, rng.Fork());
    Noise rock(rng.Fork());
    float lip = rng.Range(260, 330), left = rng.Range(380, 440), right = left + rng.Range(160, 220);
    // Cliffs on both sides, a notch where the river drops.
    Path cliffs = Below([=](float x) {
        // Adding to y lowers the rock by 40 units inside the gap, while outside it the cliff top
        // climbs with distance from the fall.
        float notch = (x > left && x < right) ? 40.0f : 0.0f;
        return lip - 80 + 40 * std::sin(x / 90) + notch - (x < left ? (left - x) * 0.2f : 0) -
               (x > right ? (x - right) * 0.18f : 0);
    });
    Color stone = Mix(m.mountain, Color::Hex(0x8A7A62), 0.75f);
    c.Fill(cliffs, [=](float x, float y) {
        float r = rock.Ridged(x / 120, y / 60, 5);
        float strata = 0.5f + 0.5f * std::sin(y / 18 + rock.Value(x / 80, y / 40) * 3);
        return stone * (0.7f + 0.35f * r + 0.1f * strata);
    });
    // Moss and bushes on the ledges.
    Path moss;
    for (int k = 0; k < 70; ++k) {
        float x = rng.Range(0, kDesign);
        if (x > left - 30 && x < right + 30) continue;
        // Ledges run across the rock; moss grows along them in flat cushions.
        float y = lip - 60 + std::floor(rng.Range(0, 9)) * 60 + rng.Range(-6, 6);
        moss.AddEllipse(x, y, rng.Range(40, 90), rng.Range(8, 16));
    }
    // These bushes repeat the cliff top's formula 20 units higher, so a change to the cliff shape
    // must be made here too. The gap is skipped, which is why the inner choice needs just the two
    // sides.
    for (float x = -20; x < kDesign + 20; x += rng.Range(30, 50))
        if (x < left - 20 || x > right + 20)
            moss.AddCircle(
                x, lip - 100 + 40 * std::sin(x / 90) - (x < left ? (left - x) * 0.2f : (x - right) * 0.18f),
                rng.Range(24, 44));
    c.Fill(moss, Textured(Radial(512, 0, 900, {{0, m.meadow * 1.1f}, {1, m.forest}}), rng.Fork(), 0.25f, 8));
    // The falling water: bright streaks that drift slowly apart.
    Noise streak(rng.Fork());
    Path fall;
    fall.AddPolygon({{left, lip - 40}, {right, lip - 40}, {right + 60, 800}, {left - 60, 800}});
    c.Fill(fall, [=](float x, float y) {
        float t = (y - lip) / (800 - lip);
        // The fall widens by 60 units on each side down to y = 800. Dividing by the width at that
        // height keeps u at 0 on the left edge and 1 on the right, so the streaks spread with the
        // water.
        float u = (x - left + 60 * t) / (right - left + 120 * t);
        float s = streak.Fbm(u * 14, y / 160, 3);
        return Mix(Color::Hex(0x8AB8D0), Color{1, 1, 1}, Clamp01(0.55f + 0.6f * s));
    });
    // Spray and the pool below.
    Path mist;
    // The spray is placed here but filled after the pool, so it veils the seam where the fall
    // meets the water.
    for (int k = 0; k < 14; ++k)
        mist.AddCircle(rng.Range(left - 120, right + 120), rng.Range(770, 830), rng.Range(40, 80));
    Noise ripple(rng.Fork());
    c.Fill(Below([](float x) { return 800 + 10 * std::sin(x / 60); }), [=](float x, float y) {
        float w = ripple.Fbm(x / 40, y / 8, 4);
        return Mix(m.water * 0.8f, Mix(m.water, Color{1, 1, 1}, 0.4f), 0.4f + 0.4f * w);
    });
    c.Fill(mist, Color{1, 1, 1}, 0.55f);
    Path ferns;
    for (int k = 0; k < 10; ++k) {
        // Five ferns go on each side, with their roots at least 140 units from the fall.
        float x = k < 5 ? rng.Range(-40, left - 140) : rng.Range(right + 140, kDesign + 40),
              y = rng.Range(860, 1020);
        for (int f = 0; f < 7; ++f) {
            // Seven leaves fan out around straight up, which is -pi/2 here because y points down,
            // to about 1.05 radians either way.
            float a = -kPi / 2 + (f - 3) * 0.35f;
            ferns.AddEllipse(x + std::cos(a) * 70, y + std::sin(a) * 70, 80, 14, a);
        }
    }
    c.Fill(ferns, Textured(m.forest * 1.3f, rng.Fork(), 0.25f, 6));
}

// Uses its own cold colours instead of a mood. The cabin comes before the pines, which would
// otherwise cover it, so the tree loop has to leave a gap around it.
void Winter(Canvas& c, Rng& rng) {
    float horizon = rng.Range(520, 580);
    Sky(c, Color::Hex(0x5A7AB0), Color::Hex(0xF0D8D8), horizon, rng.Fork());
    Path hills = Below([=](float x) { return horizon - 40 + 40 * std::sin(x / 220 + 1); });
    c.Fill(hills, Textured(Color::Hex(0xD8E0F0), rng.Fork(), 0.06f, 30));
    Path snowfield = Below([=](float x) { return horizon + 40 + 20 * std::sin(x / 150); });
    Noise drift(rng.Fork());
    c.Fill(snowfield, [=](float x, float y) {
        float d = drift.Fbm(x / 120, y / 30, 4);
        return Mix(Color::Hex(0xC8D4EC), Color::Hex(0xFAFCFF), 0.6f + 0.3f * d);
    });
    // A cabin with warm windows and smoke.
    float cx = rng.Range(560, 760), cy = horizon + 150;
    Path cabin;
    cabin.AddRect(cx - 120, cy - 120, 240, 124);
    c.Shadow(cabin, 10, 8, 20, 0.35f);
    c.Fill(cabin, [=](float, float y) {
        float log = 0.5f + 0.5f * std::sin((y - cy) / 6);
        return Color::Hex(0x8A4A2A) * (0.75f + 0.3f * log);
    });
    Path roof;
    roof.AddPolygon({{cx - 150, cy - 116}, {cx, cy - 220}, {cx + 150, cy - 116}});
    c.Fill(roof,
           Lit([](float, float) { return Color::Hex(0x7A3A2A); }, cx - 150, 0, cx + 150, 0, 1.15f, 0.75f));
    Path snowOnRoof;
    snowOnRoof.AddStroke({{cx - 152, cy - 120}, {cx, cy - 224}, {cx + 152, cy - 120}}, 22);
    c.Fill(snowOnRoof,
           Lit([](float, float) { return Color::Hex(0xF6F9FF); }, cx - 150, 0, cx + 150, 0, 1.05f, 0.85f));
    Path windows;
    windows.AddRect(cx - 90, cy - 90, 50, 44).AddRect(cx + 40, cy - 90, 50, 44);
    c.Glow(windows, 40, Color::Hex(0xF8B050) * 0.5f, 0.7f);
    c.Fill(windows, Color::Hex(0xFFD888));
    Path chimney;
    // The chimney is filled after the roof and its foot at cy - 150 lies below the roof line,
    // which is near cy - 158 at its right side, so no gap shows.
    chimney.AddRect(cx + 60, cy - 220, 30, 70);
    c.Fill(chimney, Color::Hex(0x6A4A3A));
    Path smoke;
    for (int k = 0; k < 6; ++k) smoke.AddCircle(cx + 75 + k * 14, cy - 240 - k * 34, 16 + k * 6);
    c.Fill(smoke, Color::Hex(0xE0E4EC), 0.6f);
    // Snow-laden pines in three depths.
    for (int row = 0; row < 3; ++row) {
        // Rows come forward as they go down: sizes 110, 230 and 350 with 18, 13 and 8 attempts,
        // since larger trees need fewer to fill the width.
        float base = horizon + 30 + row * 150;
        float size = 110 + row * 120;
        int count = 18 - row * 5;
        for (int k = 0; k < count; ++k) {
            float x = rng.Range(-40, kDesign + 40);
            // The gap widens from 190 to 290 units because nearer trees are broader. Skipped trees
            // are not replaced, so a row can hold fewer than its count.
            if (std::fabs(x - cx) < 190 + row * 50) continue;  // keep the cabin in view
            float h = size * rng.Range(0.8f, 1.2f);
            Path tree = Pine(x, base + rng.Range(-10, 10), h, h * 0.5f);
            c.Shadow(tree, 8, 4, 12, 0.25f);
            c.Fill(tree, Textured(Color::Hex(0x2A5A4A) * (0.7f + 0.15f * row), rng.Fork(), 0.2f, 8));
            Path caps;
            for (int t = 0; t < 4; ++t) {
                // Caps step down from the tip by a fifth of the height and widen from 0.08 to 0.26
                // of it, following the pine's cone.
                float ty = base - h + t * h * 0.2f + h * 0.02f;
                caps.AddEllipse(x, ty + h * 0.06f, h * (0.08f + 0.06f * t), h * 0.03f);
            }
            c.Fill(caps, Color::Hex(0xF6F8FF));
        }
    }
    Path flakes;
    for (int k = 0; k < 260; ++k)
        flakes.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(1.5f, 4.5f));
    c.Fill(flakes, Color{1, 1, 1}, 0.85f);
}

}  // namespace

// The remainder by 12 selects the scene: 0 to 2 are built here over a shared sky, 3 to 5 are the
// local scenes with their own skies, and 6 to 11 come from the wild table. Each route ends with
// one call to Finish, after the last paint.
void ComposeNature(Canvas& c, Rng& rng, int variant) {
    // A draw of 1 moves two rows on, so variant 4 gets row 4 or, as 6 % 5, row 1. The draw happens
    // before the branches, so removing it would shift the random sequence of every scene.
    const Mood& m = kMoods[(variant + rng.Int(0, 1) * 2) % kMoods.size()];
    int kind = variant % 12;
    if (kind >= 6) {
        using Scene = void (*)(Canvas&, Rng&);
        // Order matters: kind 6 takes the first entry and kind 11 the last. Adding a scene here
        // also means raising the 12 in the remainder above.
        static const Scene wild[] = {Canyon, BirchWood, Aurora, RiceTerraces, SeaCliffs, BambooGrove};
        wild[kind - 6](c, rng);
        Finish(c, rng);
        return;
    }
    if (kind >= 3) {
        // These scenes paint their own skies.
        if (kind == 3)
            Beach(c, rng, m);
        else if (kind == 4)
            Waterfall(c, rng, m);
        else
            Winter(c, rng);
        Finish(c, rng);
        return;
    }
    float horizon = rng.Range(520, 640);
    Sky(c, m.zenith, m.horizon, horizon, rng.Fork());
    if (rng.Chance(0.8f))
        Sun(c, rng.Range(150, 870), rng.Range(140, horizon - 200), rng.Range(40, 70), m.sun);
    Clouds(c, rng, 60, horizon - 220, rng.Int(4, 8), Mix(m.sun, Color{1, 1, 1}, 0.5f),
           Mix(m.horizon, m.zenith, 0.5f));

    switch (kind) {
        case 0: {  // mountain lake
            // Mountains and trees must be on the canvas before the lake, which copies them for its
            // reflection. The near shore then covers the lake's lower part.
            Mountains(c, rng, m, horizon, 3, true);
            ForestLine(c, rng, horizon, 6, m.forest, 70, 60);
            Lake(c, rng, horizon, m.water);
            Path shore =
                Below([&](float x) { return 900 + 40 * std::sin(x / 150 + 1) + 20 * std::sin(x / 47); });
            c.Fill(shore, Textured(m.meadow * 0.85f, rng.Fork(), 0.18f, 25));
            for (int i = 0; i < 6; ++i) {
                Path rock;
                float rx = rng.Range(0, kDesign), ry = rng.Range(930, 1000), rs = rng.Range(20, 45);
                rock.AddEllipse(rx, ry, rs * 1.4f, rs, rng.Range(-0.3f, 0.3f));
                c.Shadow(rock, 6, 6, 12, 0.4f);
                c.Fill(rock,
                       Textured(Sphere(rx, ry, rs * 1.4f, Color::Hex(0x8A8A86), 0.1f), rng.Fork(), 0.2f, 10));
            }
            Grass(c, rng, 900, kDesign, m.meadow, 500);
            break;
        }
        case 1: {  // meadow with rolling hills
            Mountains(c, rng, m, horizon - 20, 2, rng.Chance(0.5f));
            Meadow(c, rng, m, horizon);
            Grass(c, rng, horizon + 200, kDesign, m.meadow, 900);
            Wildflowers(c, rng, horizon + 200, 260);
            break;
        }
        default: {  // forest valley with a winding river
            Mountains(c, rng, m, horizon - 40, 2, rng.Chance(0.6f));
            Path ground = Below([=](float x) { return horizon - 30 + 10 * std::sin(x / 70); });
            c.Fill(ground,
                   Textured(Linear(0, horizon, 0, kDesign, {{0, m.meadow * 0.7f}, {1, m.meadow * 1.1f}}),
                            rng.Fork(), 0.15f, 30));
            std::vector<Vec2> bed;
            float wander = rng.Range(-1, 1);
            for (int k = 0; k <= 40; ++k) {
                float t = k / 40.0f;
                // Squaring t crowds the points near the horizon and spreads them towards the
                // viewer, while the bends widen, which gives the river depth. It runs to kDesign +
                // 35, past the bottom edge, so its end stays out of sight.
                bed.push_back({512 + wander * 140 * std::sin(t * 7 + 1) * (0.3f + t),
                               horizon - 25 + t * t * (kDesign - horizon + 60)});
            }
            Path river;
            for (size_t k = 0; k + 1 < bed.size(); ++k) {
                float t = static_cast<float>(k) / bed.size();
                // The width grows from 8 to about 352 units with the same squared term, so the
                // tree spacing below can work it out from height alone.
                river.AddStroke({bed[k], bed[k + 1]}, 8 + t * t * 380);
            }
            Color sky = m.horizon;
            c.Fill(river,
                   Textured(Linear(0, horizon, 0, kDesign, {{0, sky}, {1, m.water}}), rng.Fork(), 0.12f, 10));
            for (int row = 0; row < 3; ++row) {
                // Trees stand on both banks and keep clear of the water.
                Path trees;
                float y = horizon - 20 + row * 60 + row * row * 30;
                float size = 60 + row * 55;
                for (int k = 0; k < 30 + row * 4; ++k) {
                    float x = rng.Range(-20, kDesign + 20);
                    // Inverts the bed's height formula, giving the square of the bed's t; the
                    // centre therefore takes its root. The three formulas must change together, or
                    // trees will stand in the river.
                    float t = Clamp01((y - horizon + 25) / (kDesign - horizon + 60));
                    float centre =
                        512 + wander * 140 * std::sin(std::sqrt(t) * 7 + 1) * (0.3f + std::sqrt(t));
                    // Here t is already squared, so it scales the width directly. The extra 30% of
                    // the tree size leaves room for branches: t = 0.25 and size 115 give 51.5 +
                    // 34.5 = 86 units.
                    float halfWidth = (8 + t * 380) / 2 + size * 0.3f;
                    if (std::fabs(x - centre) < halfWidth) continue;
                    float h = size * rng.Range(0.75f, 1.25f);
                    trees.Add(Pine(x, y + rng.Range(-10, 10), h, h * 0.45f));
                }
                c.Shadow(trees, 8, 4, 14, 0.3f);
                Color col = m.forest * (0.75f + 0.2f * row);
                c.Fill(trees, Textured(Linear(0, y - size, 0, y, {{0, col * 1.25f}, {1, col * 0.75f}}),
                                       rng.Fork(), 0.16f, 12));
            }
            Grass(c, rng, horizon + 300, kDesign, m.meadow, 500);
            Wildflowers(c, rng, horizon + 320, 80);
            break;
        }
    }
    Finish(c, rng);
}

}  // namespace mediagen
