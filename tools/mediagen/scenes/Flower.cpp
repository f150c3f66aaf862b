// Flowers: sunflower fields, dense beds of blossoms seen from above, tulip rows, vases on a table,
// water lilies on a pond, blossom branches against the sky and a bed of roses (more in
// FlowerGarden.cpp).
#include <cmath>

#include "Composers.h"
#include "FlowerGarden.h"
#include "FlowerKit.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Paints one flower with its head centred on x, y. The stem goes down first so that the head
// covers its upper end. It runs 600 units down whatever r is, with a sideways lean of up to 20; in
// SunflowerField the nearer rows, painted later, cover much of it.
void Sunflower(Canvas& c, Rng& rng, float x, float y, float r) {
    Path stem;
    stem.AddStroke({{x, y}, {x + rng.Range(-20, 20), y + 600}}, r * 0.14f);
    c.Fill(stem, Textured(Color::Hex(0x4E8A2E), rng.Fork(), 0.15f, 20));
    Color petal = Vary(rng, Color::Hex(0xF7B81E), 0.06f);
    Blossom(c, rng, x, y, r, petal, Color::Hex(0x5A3418), 22, 2);
    // Seeds in the golden-angle spiral.
    Path seeds;
    // The seed count grows with the head: r = 14 gives 22 seeds, r = 164 gives 262. Below r =
    // 0.625 it is zero, and the loop that divides by n does not run.
    int n = static_cast<int>(r * 1.6f);
    for (int k = 0; k < n; ++k) {
        // The square root spreads the seeds evenly over the disc: a quarter of them lie within
        // half the radius, since k / n = 0.25 gives 0.5 * 0.34 * r. Without the cast the division
        // would be an integer one and put every seed at the centre. 2.39996 radians is about 137.5
        // degrees.
        float d = std::sqrt(static_cast<float>(k) / n) * r * 0.34f, a = k * 2.39996f;
        seeds.AddCircle(x + std::cos(a) * d, y + std::sin(a) * d, r * 0.012f + 0.6f);
    }
    c.Fill(seeds, Color::Hex(0x2A1608), 0.8f);
}

// The colours at the top of the sky and at the skyline. The entries of kSkies fill them by
// position, so the order of the two fields matters.
struct SkyMood {
    Color zenith, horizon;
};
// Shared by SunflowerField and TulipRows, which both wrap their index by the size of the list. A
// mood can be appended without touching them, but that changes which sky a given variant gets.
const std::vector<SkyMood> kSkies = {
    {Color::Hex(0x3E86D8), Color::Hex(0xCDE8F6)},  // clear day
    {Color::Hex(0x4A5AA8), Color::Hex(0xF8B870)},  // golden hour
    {Color::Hex(0x7AA8D8), Color::Hex(0xF4D8E0)},  // pastel morning
};

// Works from back to front: sky, clouds, hills, then seven rows of flowers. alt chooses the sky,
// so alt 0, 1 and 2 give the three moods and alt 3 starts again with the first.
void SunflowerField(Canvas& c, Rng& rng, int alt) {
    float horizon = rng.Range(330, 420);
    const SkyMood& mood = kSkies[alt % kSkies.size()];
    Sky(c, mood.zenith, mood.horizon, horizon, rng.Fork());
    Clouds(c, rng, 40, horizon - 120, rng.Int(3, 6), Color{1, 1, 1}, Color::Hex(0xB8CCE0));
    // The hill line swings between 50 and 10 units above the horizon, so the hills hide the lower
    // edge of the sky along the whole width.
    Path hills = Below([&](float x) { return horizon - 30 + 20 * std::sin(x / 160 + 1); });
    c.Fill(hills, Textured(Color::Hex(0x5E8A3A), rng.Fork(), 0.12f, 40));
    // Rows of flowers, small and far at the top, big and near at the bottom.
    for (int row = 0; row < 7; ++row) {
        // Squaring t gives the perspective: rows crowd together near the horizon and spread out
        // towards the viewer. Row 0 has y = horizon + 10 and r = 14, row 3 (t = 0.5) has horizon +
        // 170 and 51.5, row 6 has horizon + 650 and 164. The row order must stay far to near, as
        // each row paints over the one before.
        float t = row / 6.0f;
        float y = horizon + 10 + t * t * 640;
        float r = 14 + t * t * 150;
        // Flowers stand 1.5 r apart, less than a head's width of 2 r, so neighbours overlap. The
        // extra two make up for the rounding down and carry the row past the right edge.
        int count = static_cast<int>(kDesign / (r * 1.5f)) + 2;
        Path leaves;
        for (int k = 0; k < count * 2; ++k)
            leaves.AddEllipse(rng.Range(-20, kDesign + 20), y + r * rng.Range(0.4f, 1.4f), r * 0.6f,
                              r * 0.28f, rng.Range(-0.8f, 0.8f));
        // The leaves of a row go under its own flowers but over the rows behind. The factor rises
        // from 0.8 in the farthest row to 1.1 in the nearest, which leaves the distance darker.
        c.Fill(leaves, Textured(Color::Hex(0x3F7A2A) * (0.8f + 0.3f * t), rng.Fork(), 0.2f, 10 + r * 0.2f));
        for (int k = 0; k < count; ++k)
            Sunflower(c, rng, (k + rng.Range(-0.3f, 0.3f)) * r * 1.5f, y + rng.Range(-r * 0.2f, r * 0.2f), r);
    }
}

void BloomBed(Canvas& c, Rng& rng) {
    // Seen from above: leaves underneath, then blossoms packed so that they overlap.
    c.Fill(Textured(Color::Hex(0x2F5A2A), rng.Fork(), 0.2f, 30));
    // Leaf positions reach 30 units beyond the square on each side, so the greenery does not thin
    // out along the border. All 260 share one path and are filled in a single pass.
    Path leaves;
    for (int k = 0; k < 260; ++k) {
        float x = rng.Range(-30, kDesign + 30), y = rng.Range(-30, kDesign + 30);
        AddPetal(leaves, x, y, rng.Range(0, 2 * kPi), rng.Range(50, 110), rng.Range(22, 40));
    }
    c.Fill(leaves, Textured(Color::Hex(0x4C8A3A), rng.Fork(), 0.25f, 18));
    const std::vector<std::vector<Color>> palettes = {
        {Color::Hex(0xF25C8A), Color::Hex(0xFFB3C8), Color::Hex(0xFFFFFF), Color::Hex(0xB23A6A)},
        {Color::Hex(0xFF8A3C), Color::Hex(0xFFD04A), Color::Hex(0xE8402A), Color::Hex(0xFFF2C0)},
        {Color::Hex(0x8A6AE8), Color::Hex(0x4A8AF0), Color::Hex(0xFFFFFF), Color::Hex(0xE0B0FF)},
    };
    // The upper bound must not pass the last index of palettes; a fourth palette needs it raised.
    // One palette serves the whole bed, and the colour of each blossom is then picked from it.
    const auto& pal = palettes[rng.Int(0, 2)];
    for (int k = 0; k < 46; ++k) {
        float r = rng.Range(55, 110);
        int petals = rng.Pick(std::vector<int>{5, 6, 8, 12});
        Blossom(c, rng, rng.Range(0, kDesign), rng.Range(0, kDesign), r, Vary(rng, rng.Pick(pal), 0.06f),
                rng.Chance(0.5f) ? Color::Hex(0xF2C230) : Color::Hex(0x7A3A1A), petals, petals > 6 ? 2 : 1);
    }
}

// Paints the sky, the windmill and then seven stripes of tulips. The offset of 2 when choosing the
// sky makes alt 0 open with the third mood, while SunflowerField opens with the first.
void TulipRows(Canvas& c, Rng& rng, int alt) {
    float horizon = rng.Range(300, 380);
    const SkyMood& mood = kSkies[(alt + 2) % kSkies.size()];
    Sky(c, mood.zenith, mood.horizon, horizon, rng.Fork());
    Clouds(c, rng, 40, horizon - 100, rng.Int(3, 5), Color{1, 1, 1}, Color::Hex(0xC8D0E0));
    // A windmill on the horizon tells where we are.
    float mx = rng.Range(620, 860), my = horizon + 4;
    Path mill;
    mill.AddPolygon({{mx - 30, my}, {mx - 18, my - 120}, {mx + 18, my - 120}, {mx + 30, my}});
    mill.AddPolygon({{mx - 24, my - 120}, {mx, my - 150}, {mx + 24, my - 120}});
    c.Fill(mill, Lit([](float, float) { return Color::Hex(0x7A5A48); }, mx - 30, 0, mx + 30, 0));
    Path sails;
    // Four sails look the same after a quarter turn, so a start angle within that range already
    // covers every position.
    float turn = rng.Range(0, kPi / 2);
    for (int k = 0; k < 4; ++k) {
        float a = turn + k * kPi / 2;
        // Each sail is a thin triangle from the hub to two outer points 0.25 radians apart, at
        // distances 110 and 100. The hub at my - 128 sits on the cap, which spans my - 120 to my -
        // 150.
        sails.AddPolygon({{mx, my - 128},
                          {mx + std::cos(a) * 110, my - 128 + std::sin(a) * 110},
                          {mx + std::cos(a + 0.25f) * 100, my - 128 + std::sin(a + 0.25f) * 100}});
    }
    c.Fill(sails, Color::Hex(0xEDE4D4));
    const std::vector<Color> colours = {Color::Hex(0xE8283A), Color::Hex(0xF6C21C), Color::Hex(0xF0609A),
                                        Color::Hex(0xFFFFFF), Color::Hex(0x8A3AC8), Color::Hex(0xFF7A1C)};
    int stripes = 7;
    // Seven stripes share six colours, so the last stripe repeats the colour of the first; they
    // lie at opposite ends, and neighbours differ.
    int first = rng.Int(0, 5);
    // Stripes of colour fan out from a vanishing point on the horizon.
    float vx = rng.Range(380, 640);
    for (int s = 0; s < stripes; ++s) {
        Color col = colours[(first + s) % colours.size()];
        // a0 and a1 are the slopes of the stripe's two edges. Together the stripes cover -1.3 to
        // 1.3, each about 0.37 wide: s = 3 runs from -0.19 to 0.19, straight towards the viewer.
        // Dividing by 2.0f keeps the half that an integer division of 7 would lose.
        float a0 = (s - stripes / 2.0f) / stripes * 2.6f, a1 = (s + 1 - stripes / 2.0f) / stripes * 2.6f;
        Path band;
        band.AddPolygon({{vx + a0 * 4, horizon},
                         {vx + a1 * 4, horizon},
                         {vx + a1 * 900, horizon + 700},
                         {vx + a0 * 900, horizon + 700}});
        c.Fill(band, Textured(col * 0.8f, rng.Fork(), 0.25f, 8));
        // Rows of tulips along the stripe, bigger as they come closer.
        for (int k = 0; k < 26; ++k) {
            // Dividing by 25 with 26 rows lets t reach exactly 1 in the last one. Rows run far to
            // near, so larger tulips cover smaller ones.
            float t = static_cast<float>(k) / 25;
            float depth = t * t;
            float y = horizon + 6 + depth * 700;
            float h = 8 + depth * 160;
            float across = rng.Range(0.15f, 0.85f);
            // Uses the same spread as the band polygon: 4 units per slope at the horizon and 4 +
            // 896 = 900 at depth 1. If one of them changes, the other must follow, or the tulips
            // drift off their stripe. The range of across keeps the stems away from the stripe's
            // edges.
            float x = vx + (a0 + (a1 - a0) * across) * (4 + depth * 896);
            Tulip(c, rng, x, y - h, h, Vary(rng, col, 0.05f));
        }
    }
    Path soil = Below([&](float) { return horizon + 2; });
    c.Fill(soil, Color::Hex(0x6A4A2A), 0.0f);
}

void Vase(Canvas& c, Rng& rng) {
    Wallpaper(c, rng,
              Vary(rng, rng.Pick(std::vector<Color>{Color::Hex(0xE8D8C0), Color::Hex(0xB8D0C8),
                                                    Color::Hex(0xD8C0D0)})),
              740);
    // The table begins at y = 740, the same height that is given to Wallpaper; the two must agree.
    // The sine makes stripes about 44 units apart, bent by the noise. The last term grows from 0
    // at the back edge to 0.12 at y = 1024, so the wood brightens towards the viewer.
    Noise grain(rng.Fork());
    Color wood = Vary(rng, Color::Hex(0x9A6438));
    c.Fill(Below([](float) { return 740.0f; }), [=](float x, float y) {
        return wood *
               (0.8f + 0.14f * std::sin(x / 7 + grain.Fbm(x / 200, y / 20, 4) * 6) + 0.12f * (y - 740) / 284);
    });
    // Stems and leaves first, then the blossoms in a dome above the vase.
    float vx = 512 + rng.Range(-40, 40), top = 500;
    Path stems;
    std::vector<Vec2> heads;
    for (int k = 0; k < 22; ++k) {
        // y grows downwards, so -kPi / 2 points up and the stems fan out by up to 1.25 radians,
        // about 72 degrees, to either side. The tips are kept in heads so that the blossoms
        // painted later sit exactly on them.
        float a = -kPi / 2 + rng.Range(-1.25f, 1.25f);
        float len = rng.Range(200, 440);
        Vec2 h{vx + std::cos(a) * len, top + 40 + std::sin(a) * len};
        heads.push_back(h);
        stems.AddStroke({{vx + rng.Range(-30, 30), top + 60}, {(vx + h.x) / 2, (top + h.y) / 2 + 20}, h}, 8);
    }
    c.Fill(stems, Color::Hex(0x4A7A30));
    Path leaves;
    for (int k = 0; k < 18; ++k)
        AddPetal(leaves, vx + rng.Range(-60, 60), top + rng.Range(-120, 40), rng.Range(-kPi, 0),
                 rng.Range(80, 140), 40);
    c.Fill(leaves, Textured(Color::Hex(0x3E8A3A), rng.Fork(), 0.2f, 14));
    const std::vector<Color> colours = {Color::Hex(0xF04A6A), Color::Hex(0xFFFFFF), Color::Hex(0xFFB03A),
                                        Color::Hex(0xC070E0), Color::Hex(0xFF7A9A)};
    for (const Vec2& h : heads)
        Blossom(c, rng, h.x, h.y, rng.Range(65, 105), Vary(rng, rng.Pick(colours), 0.05f),
                Color::Hex(0xF2C230), rng.Pick(std::vector<int>{5, 6, 8}), 2);
    Path vase;
    // From here on top is 520 and the rim of the vase lies at 540. The stems began at 560, when
    // top was still 500, so the vase painted over them hides their cut ends. Moving either value
    // can bring those ends into view.
    top += 20;
    vase.MoveTo(vx - 70, top + 20)
        .CubicTo(vx - 60, top + 80, vx - 150, top + 130, vx - 140, top + 240)
        .CubicTo(vx - 130, top + 320, vx - 80, top + 330, vx, top + 330)
        .CubicTo(vx + 80, top + 330, vx + 130, top + 320, vx + 140, top + 240)
        .CubicTo(vx + 150, top + 130, vx + 60, top + 80, vx + 70, top + 20)
        .Close();
    c.Shadow(vase, 24, 12, 40, 0.45f);
    Color glaze = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0x2F6AA8), Color::Hex(0xE8E0D0), Color::Hex(0x2E8A7A)}));
    c.Fill(vase, Textured(Lit([glaze](float, float) { return glaze; }, vx - 140, top, vx + 140, top + 200,
                              1.25f, 0.65f),
                          rng.Fork(), 0.06f, 30));
    // The bands are not clipped to the vase. Their half widths, 138 and 120, are set by hand to
    // suit the outline at these heights and have to be adjusted along with the curves.
    Path bands;
    bands.AddStroke({{vx - 138, top + 200}, {vx + 138, top + 200}}, 10)
        .AddStroke({{vx - 120, top + 280}, {vx + 120, top + 280}}, 6);
    c.Fill(bands, glaze * 1.4f, 0.7f);
    // A few fallen petals on the table.
    for (int k = 0; k < 6; ++k) {
        Path p;
        AddPetal(p, rng.Range(100, 920), rng.Range(880, 990), rng.Range(0, 2 * kPi), 30, 20);
        c.Fill(p, rng.Pick(colours) * 0.95f);
    }
}

// Layers the pond as water, then 22 pads, then 7 blossoms. Each pad casts its shadow just before
// it is filled, so it darkens the water and the pads already there but not itself.
void LilyPond(Canvas& c, Rng& rng) {
    Noise ripple(rng.Fork());
    Color deep = Vary(rng, Color::Hex(0x1E5A6A)), light = Color::Hex(0x6AB0B8);
    c.Fill([=](float x, float y) {
        float r = ripple.Fbm(x / 140, y / 60, 5);
        // The sixth power leaves bright lines only where the noise is close to zero: a value of
        // 0.1 gives about 0.53, a value of 0.5 only 0.016. Adding r to the coordinate bends the
        // lines with the ripples.
        float caustic = std::pow(1 - std::fabs(ripple.Value(x / 30 + r, y / 22)), 6.0f);
        return Mix(deep, light, 0.3f + 0.25f * r) * (0.95f + 0.25f * caustic);
    });
    for (int k = 0; k < 22; ++k) {
        float x = rng.Range(-40, kDesign + 40), y = rng.Range(-40, kDesign + 40), r = rng.Range(60, 130);
        float notch = rng.Range(0, 2 * kPi);
        Path pad;
        // The outline starts at the centre and follows the rim from notch + 0.3 to notch + 2 pi -
        // 0.3. Closing it back to the centre leaves an open wedge of 0.6 radians, about 34
        // degrees.
        std::vector<Vec2> pts{{x, y}};
        for (int s = 0; s <= 40; ++s) {
            float a = notch + 0.3f + s * (2 * kPi - 0.6f) / 40;
            pts.push_back({x + std::cos(a) * r, y + std::sin(a) * r * 0.9f});
        }
        pad.AddPolygon(pts);
        c.Shadow(pad, 6, 10, 20, 0.4f);
        Color green = Vary(rng, Color::Hex(0x4E9A3A), 0.1f);
        c.Fill(pad, Textured(Radial(x, y, r, {{0, green * 1.2f}, {1, green * 0.8f}}), rng.Fork(), 0.15f, 20));
        Path veins;
        for (int v = 0; v < 9; ++v) {
            // The nine veins start and end 0.2 radians inside the cut edges, and they are shorter
            // than the pad in both directions, so none crosses the notch or the rim.
            float a = notch + 0.5f + v * (2 * kPi - 1) / 8;
            veins.AddStroke({{x, y}, {x + std::cos(a) * r * 0.9f, y + std::sin(a) * r * 0.8f}}, 2.5f);
        }
        c.Fill(veins, green * 1.35f, 0.6f);
    }
    for (int k = 0; k < 7; ++k) {
        float x = rng.Range(80, 944), y = rng.Range(80, 944);
        Color petal =
            rng.Pick(std::vector<Color>{Color::Hex(0xFFD6E6), Color::Hex(0xFFFFFF), Color::Hex(0xFF9AC0)});
        Blossom(c, rng, x, y, rng.Range(60, 90), petal, Color::Hex(0xF6C830), 10, 3);
    }
}

void BlossomBranch(Canvas& c, Rng& rng) {
    Sky(c, Vary(rng, Color::Hex(0x6AA8E8)), Color::Hex(0xEAF2FA), 1100, rng.Fork());
    Clouds(c, rng, 100, 900, 6, Color{1, 1, 1}, Color::Hex(0xC8D8EA));
    // Two boughs cross the square; twigs leave them at intervals and carry the blossoms.
    Path wood;
    // Positions are only collected while the boughs grow. The blossoms are painted after the wood
    // is filled, so no bough or twig runs over a flower.
    std::vector<Vec2> flowerSpots;
    for (int bough = 0; bough < 2; ++bough) {
        // One from the lower left, one from the upper right, keeping to their own halves.
        float y0 = bough == 0 ? rng.Range(720, 900) : rng.Range(60, 200);
        float y1 = bough == 0 ? rng.Range(480, 600) : rng.Range(260, 380);
        float x0 = bough == 0 ? -30 : kDesign + 30, x1 = bough == 0 ? kDesign * 0.85f : kDesign * 0.22f;
        std::vector<Vec2> line;
        for (int k = 0; k <= 12; ++k) {
            float t = k / 12.0f;
            line.push_back({x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 40 * std::sin(t * 5 + bough)});
        }
        // Each segment is a stroke of its own so that the bough can taper, from width 34 at the
        // edge of the picture to about 10 at its last segment, which is also the width of the
        // twigs.
        for (size_t k = 0; k + 1 < line.size(); ++k)
            wood.AddStroke({line[k], line[k + 1]}, 34 - 26 * k / 12.0f);
        // Every second point from index 2 carries a twig, six per bough, on alternating sides.
        // Starting at 2 also keeps line[k - 1] valid. len cannot be zero, because x moves on by
        // the same step between points.
        for (size_t k = 2; k < line.size(); k += 2) {
            float side = (k / 2) % 2 ? 1.0f : -1.0f;
            float dx = line[k].x - line[k - 1].x, dy = line[k].y - line[k - 1].y, len = std::hypot(dx, dy);
            float a = std::atan2(dy, dx) + side * rng.Range(0.6f, 1.1f);
            float twig = rng.Range(120, 220);
            Vec2 e{line[k].x + std::cos(a) * twig, line[k].y + std::sin(a) * twig};
            wood.AddStroke(
                {line[k], {(line[k].x + e.x) / 2 + dy / len * 10, (line[k].y + e.y) / 2 - dx / len * 10}, e},
                10);
            for (int f = 0; f < 6; ++f) {
                // Values above 1 put some blossoms just past the tip of the twig; nothing grows on
                // its first quarter, apart from what the scatter of 34 units brings there.
                float u = rng.Range(0.25f, 1.05f);
                flowerSpots.push_back({line[k].x + (e.x - line[k].x) * u + rng.Range(-34, 34),
                                       line[k].y + (e.y - line[k].y) * u + rng.Range(-34, 34)});
            }
        }
        for (const Vec2& p : line)
            flowerSpots.push_back({p.x + rng.Range(-40, 40), p.y + rng.Range(-40, 40)});
    }
    c.Shadow(wood, 6, 8, 14, 0.3f);
    c.Fill(wood, Textured(Color::Hex(0x4A3028), rng.Fork(), 0.25f, 8));
    Color pink = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xFFB8D0), Color::Hex(0xFFFFFF), Color::Hex(0xF8A0C0)}),
        0.04f);
    for (const Vec2& s : flowerSpots)
        Blossom(c, rng, s.x, s.y, rng.Range(26, 44), Vary(rng, pink, 0.06f), Color::Hex(0xE05A7A), 5);
    for (int k = 0; k < 50; ++k) {
        Path p;
        AddPetal(p, rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(0, 2 * kPi), rng.Range(10, 18),
                 10);
        c.Fill(p, pink, 0.85f);
    }
}

void Roses(Canvas& c, Rng& rng) {
    c.Fill(Textured(Color::Hex(0x2A4A2A), rng.Fork(), 0.2f, 30));
    Path leaves;
    for (int k = 0; k < 220; ++k)
        AddPetal(leaves, rng.Range(-30, kDesign + 30), rng.Range(-30, kDesign + 30), rng.Range(0, 2 * kPi),
                 rng.Range(70, 120), 46);
    c.Fill(leaves, Textured(Color::Hex(0x3E7A34), rng.Fork(), 0.25f, 14));
    Path veins;
    // Draws a midrib in each leaf by joining the first point of its contour to the one half way
    // round. This crosses the leaf lengthwise only while AddPetal begins its outline at one end.
    // Contours of fewer than four points, empty ones included, are skipped before front() is
    // called.
    for (const auto& contour : leaves.contours()) {
        if (contour.size() < 4) continue;
        veins.AddStroke({contour.front(), contour[contour.size() / 2]}, 2.5f);
    }
    c.Fill(veins, Color::Hex(0x6AAA4A), 0.6f);
    const std::vector<Color> shades = {Color::Hex(0xD8243A), Color::Hex(0xF47A9A), Color::Hex(0xF8E8D8),
                                       Color::Hex(0xF8B040), Color::Hex(0xB8182A)};
    int first = rng.Int(0, 4);
    for (int k = 0; k < 13; ++k) {
        // Four roses to a row, 300 units apart, with odd rows moved by half a step. Before the
        // scatter, k = 5 lands at x = 300 + 150 + 40 = 490, y = 300 + 120 = 420. The thirteenth
        // rose is alone in the last row, near the lower left.
        float gx = (k % 4) * 300 + ((k / 4) % 2) * 150 + rng.Range(-40, 40) + 40,
              gy = (k / 4) * 300 + rng.Range(-40, 40) + 120;
        // Every third rose takes the shade after the main one, so the bed shows two colours: five
        // roses in the accent and eight in the main shade. The modulo wraps the accent when first
        // is the last entry.
        Rose(c, rng, gx, gy, rng.Range(120, 165), shades[(first + (k % 3 == 0 ? 1 : 0)) % shades.size()]);
    }
}

}  // namespace

// The remainder chooses the scene and the quotient becomes alt, which only the two scenes with a
// choice of sky use. Variant 14 gives TulipRows with alt 1, and (1 + 2) % 3 selects the first sky.
// Remainder 11 and negative remainders go to Hibiscus. The 12 in the modulo and in the divisions
// must stay equal. Finish runs once after whichever scene was painted, so the scenes do not call
// it.
void ComposeFlower(Canvas& c, Rng& rng, int variant) {
    switch (variant % 12) {
        case 0:
            SunflowerField(c, rng, variant / 12);
            break;
        case 1:
            BloomBed(c, rng);
            break;
        case 2:
            TulipRows(c, rng, variant / 12);
            break;
        case 3:
            Vase(c, rng);
            break;
        case 4:
            LilyPond(c, rng);
            break;
        case 5:
            BlossomBranch(c, rng);
            break;
        case 6:
            Roses(c, rng);
            break;
        case 7:
            Wreath(c, rng);
            break;
        case 8:
            WindowBox(c, rng);
            break;
        case 9:
            DaisyMeadow(c, rng);
            break;
        case 10:
            FlowerStall(c, rng);
            break;
        default:
            Hibiscus(c, rng);
            break;
    }
    Finish(c, rng, 0.2f);
}

}  // namespace mediagen
