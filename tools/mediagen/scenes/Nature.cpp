// Landscapes: mountain lakes, rolling meadows and forests under changing skies.
#include <cmath>
#include <memory>

#include "Composers.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

struct Mood {
    Color zenith, horizon, sun, mountain, forest, meadow, water;
};

const std::vector<Mood> kMoods = {
    {Color::Hex(0x2F6FC0), Color::Hex(0xBFE3F5), Color::Hex(0xFFF6D0), Color::Hex(0x6C7FA8), Color::Hex(0x2E5B3A),
     Color::Hex(0x6FA83C), Color::Hex(0x3C7FB0)},
    {Color::Hex(0x3B2D6B), Color::Hex(0xF7A65A), Color::Hex(0xFFE08A), Color::Hex(0x6B4B78), Color::Hex(0x2B3A35),
     Color::Hex(0x8A8B3A), Color::Hex(0x8A5A7A)},
    {Color::Hex(0x5A8FD0), Color::Hex(0xF6D6B8), Color::Hex(0xFFFFFF), Color::Hex(0x8A7F9A), Color::Hex(0x8A4A22),
     Color::Hex(0xC4882E), Color::Hex(0x4F86A8)},
    {Color::Hex(0x1D4E89), Color::Hex(0x9ED0E6), Color::Hex(0xFFFBE8), Color::Hex(0x5E7790), Color::Hex(0x24503A),
     Color::Hex(0x4E9A4A), Color::Hex(0x2D6E8E)},
    {Color::Hex(0x123A5A), Color::Hex(0xF2C38B), Color::Hex(0xFFD27A), Color::Hex(0x4A5670), Color::Hex(0x1F3B2E),
     Color::Hex(0x5D7A3A), Color::Hex(0x35587A)},
};

void Sun(Canvas& c, float x, float y, float r, Color color) {
    Path disc;
    disc.AddCircle(x, y, r);
    c.Glow(disc, r * 2.5f, color * 0.6f, 0.7f);
    c.Fill(disc, Radial(x, y, r, {{0, Color{1, 1, 1}}, {1, color}}));
}

void Mountains(Canvas& c, Rng& rng, const Mood& m, float base, int ranges, bool snow) {
    for (int i = 0; i < ranges; ++i) {
        float depth = static_cast<float>(i) / std::max(1, ranges - 1);  // 0 far, 1 near
        Noise shape(rng.Fork());
        float height = rng.Range(180, 320) * (1 - 0.35f * depth);
        float offset = rng.Range(0, 100);
        float rangeBase = base + depth * 40;
        // The ridgeline is sampled once per design unit; the paint reads the table.
        auto heights = std::make_shared<std::vector<float>>();
        for (int x = -16; x <= 1040; ++x)
            heights->push_back(rangeBase - height * (0.35f + 0.65f * shape.Ridged(x / 380.0f + offset, offset, 6)));
        // A smoothed copy gives the broad slope that decides which faces catch the light.
        auto broad = std::make_shared<std::vector<float>>(heights->size());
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
        auto slopeAt = [broad](float x) {
            int i = std::clamp(static_cast<int>(x + 16), 4, static_cast<int>(broad->size()) - 5);
            return ((*broad)[i + 4] - (*broad)[i - 4]) / 8;
        };
        auto ridge = [heights](float x) {
            float fx = std::clamp(x + 16, 0.0f, static_cast<float>(heights->size() - 2));
            int i0 = static_cast<int>(fx);
            return (*heights)[i0] + ((*heights)[i0 + 1] - (*heights)[i0]) * (fx - i0);
        };
        Color body = Mix(m.horizon, m.mountain, 0.45f + 0.55f * depth);
        Noise rock(rng.Fork());
        float snowLine = rangeBase - height * rng.Range(0.62f, 0.8f);
        Color haze = Mix(m.horizon, body, 0.6f);
        Paint paint = [=](float x, float y) {
            float ridgeY = ridge(x);
            // Faces turned to the light are brighter; gullies run down from the crest.
            float slope = slopeAt(x) * 1.5f;
            float gully = rock.Fbm(x / 55 + (y - ridgeY) * slope / 90, (y - ridgeY) / 70, 4);
            float r = rock.Fbm(x / 18, y / 18, 3);
            Color col = body * (1 + 0.12f * r + 0.14f * gully - 0.3f * std::clamp(slope, -1.0f, 1.0f));
            float t = Clamp01((y - ridgeY) / 260);
            col = Mix(col, haze, t * 0.4f * (1 - depth * 0.5f));
            float line = snowLine + 50 * gully + 20 * r;
            if (snow && y < line) {
                Color white = Color{0.95f, 0.96f, 1.0f} * (0.92f + 0.08f * r - 0.22f * std::clamp(slope, -1.0f, 1.0f));
                col = Mix(col, white, Smooth(0, 12, line - y) * 0.92f);
            }
            return col;
        };
        c.Fill(Below(ridge, rangeBase + 400), paint);
    }
}

void ForestLine(Canvas& c, Rng& rng, float baseY, float spread, Color color, int count, float size) {
    Path trees;
    for (int i = 0; i < count; ++i) {
        float x = rng.Range(-20, kDesign + 20);
        float h = size * rng.Range(0.7f, 1.3f);
        trees.Add(Pine(x, baseY + rng.Range(-spread, spread), h, h * 0.45f));
    }
    c.Fill(trees, Textured(Linear(0, baseY - size, 0, baseY, {{0, color * 1.2f}, {1, color * 0.7f}}), rng.Fork(), 0.15f, 14));
}

void Lake(Canvas& c, Rng& rng, float top, Color water) {
    Noise ripple(rng.Fork());
    // The water mirrors what stands above the shore line, broken up by ripples.
    Path lake = Below([=](float x) { return top + 4 * std::sin(x / 90); }, kDesign + 4);
    const Canvas* src = &c;
    float scale = c.scale();
    c.Fill(lake, [=](float x, float y) {
        float depth = y - top;
        float wob = ripple.Fbm(x / 18, y / 4, 3) * (3 + depth * 0.04f);
        float my = top - depth * 0.9f - 2;
        int px = std::clamp(static_cast<int>((x + wob) * scale), 0, src->width() - 1);
        int py = std::clamp(static_cast<int>(my * scale), 0, src->height() - 1);
        Color mirrored = src->At(px, py);
        float streak = 0.06f * ripple.Value(x / 40, y / 2.5f);
        return Mix(mirrored, water, 0.35f + Clamp01(depth / 600) * 0.3f) * (0.92f + streak);
    });
}

void Meadow(Canvas& c, Rng& rng, const Mood& m, float top) {
    for (int layer = 0; layer < 3; ++layer) {
        float y0 = top + layer * 90;
        Noise hill(rng.Fork());
        float amp = rng.Range(30, 70);
        auto ridge = [=](float x) { return y0 + amp * hill.Fbm(x / 300, layer * 3.0f, 3); };
        Color col = Mix(m.meadow * 0.8f, m.meadow * 1.15f, layer / 2.0f);
        c.Fill(Below(ridge), Textured(Linear(0, y0 - amp, 0, y0 + 300, {{0, col * 1.15f}, {1, col * 0.8f}}), rng.Fork(), 0.14f, 35));
        if (layer == 1) ForestLine(c, rng, y0 + 10, 20, m.forest, 18, 70);
    }
}

void Wildflowers(Canvas& c, Rng& rng, float top, int count) {
    const std::vector<Color> petals = {Color::Hex(0xFFFFFF), Color::Hex(0xF7D145), Color::Hex(0xE8506A),
                                       Color::Hex(0xB37BE0), Color::Hex(0xFF9A3C)};
    for (int i = 0; i < count; ++i) {
        float y = rng.Range(top, kDesign);
        float x = rng.Range(0, kDesign);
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

}  // namespace

void ComposeNature(Canvas& c, Rng& rng, int variant) {
    const Mood& m = kMoods[(variant + rng.Int(0, 1) * 2) % kMoods.size()];
    float horizon = rng.Range(520, 640);
    Sky(c, m.zenith, m.horizon, horizon, rng.Fork());
    if (rng.Chance(0.8f)) Sun(c, rng.Range(150, 870), rng.Range(140, horizon - 200), rng.Range(40, 70), m.sun);
    Clouds(c, rng, 60, horizon - 220, rng.Int(4, 8), Mix(m.sun, Color{1, 1, 1}, 0.5f), Mix(m.horizon, m.zenith, 0.5f));

    switch (variant % 3) {
        case 0: {  // mountain lake
            Mountains(c, rng, m, horizon, 3, true);
            ForestLine(c, rng, horizon, 6, m.forest, 70, 60);
            Lake(c, rng, horizon, m.water);
            Path shore = Below([&](float x) { return 900 + 40 * std::sin(x / 150 + 1) + 20 * std::sin(x / 47); });
            c.Fill(shore, Textured(m.meadow * 0.85f, rng.Fork(), 0.18f, 25));
            for (int i = 0; i < 6; ++i) {
                Path rock;
                float rx = rng.Range(0, kDesign), ry = rng.Range(930, 1000), rs = rng.Range(20, 45);
                rock.AddEllipse(rx, ry, rs * 1.4f, rs, rng.Range(-0.3f, 0.3f));
                c.Shadow(rock, 6, 6, 12, 0.4f);
                c.Fill(rock, Textured(Sphere(rx, ry, rs * 1.4f, Color::Hex(0x8A8A86), 0.1f), rng.Fork(), 0.2f, 10));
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
            c.Fill(ground, Textured(Linear(0, horizon, 0, kDesign, {{0, m.meadow * 0.7f}, {1, m.meadow * 1.1f}}), rng.Fork(), 0.15f, 30));
            std::vector<Vec2> bed;
            float wander = rng.Range(-1, 1);
            for (int k = 0; k <= 40; ++k) {
                float t = k / 40.0f;
                bed.push_back({512 + wander * 140 * std::sin(t * 7 + 1) * (0.3f + t), horizon - 25 + t * t * (kDesign - horizon + 60)});
            }
            Path river;
            for (size_t k = 0; k + 1 < bed.size(); ++k) {
                float t = static_cast<float>(k) / bed.size();
                river.AddStroke({bed[k], bed[k + 1]}, 8 + t * t * 380);
            }
            Color sky = m.horizon;
            c.Fill(river, Textured(Linear(0, horizon, 0, kDesign, {{0, sky}, {1, m.water}}), rng.Fork(), 0.12f, 10));
            for (int row = 0; row < 3; ++row) {
                // Trees stand on both banks and keep clear of the water.
                Path trees;
                float y = horizon - 20 + row * 60 + row * row * 30;
                float size = 60 + row * 55;
                for (int k = 0; k < 30 + row * 4; ++k) {
                    float x = rng.Range(-20, kDesign + 20);
                    float t = Clamp01((y - horizon + 25) / (kDesign - horizon + 60));
                    float centre = 512 + wander * 140 * std::sin(std::sqrt(t) * 7 + 1) * (0.3f + std::sqrt(t));
                    float halfWidth = (8 + t * 380) / 2 + size * 0.3f;
                    if (std::fabs(x - centre) < halfWidth) continue;
                    float h = size * rng.Range(0.75f, 1.25f);
                    trees.Add(Pine(x, y + rng.Range(-10, 10), h, h * 0.45f));
                }
                c.Shadow(trees, 8, 4, 14, 0.3f);
                Color col = m.forest * (0.75f + 0.2f * row);
                c.Fill(trees, Textured(Linear(0, y - size, 0, y, {{0, col * 1.25f}, {1, col * 0.75f}}), rng.Fork(), 0.16f, 12));
            }
            Grass(c, rng, horizon + 300, kDesign, m.meadow, 500);
            Wildflowers(c, rng, horizon + 320, 80);
            break;
        }
    }
    Finish(c, rng);
}

}  // namespace mediagen
