/*
 * Turns a few numbers and colours into the shapes, paints and full-canvas washes that scenes are
 * built from. Some helpers return a Path or Paint for the caller to use, others paint straight
 * onto the canvas, so the order of calls is the order of layers. Coordinates are design units on a
 * square of side kDesign. Randomness comes from a seed or from the caller's Rng, and adding,
 * dropping or reordering draws on that Rng changes everything drawn after them.
 */
#include "SceneKit.h"

#include <algorithm>
#include <cmath>

namespace mediagen {

// Samples the ridge every 4 units and closes the polygon along `bottom`. It overhangs both sides
// by 8 units to keep its edges out of view, so `ridge` must also give sensible values slightly
// outside 0..kDesign.
Path Below(const std::function<float(float x)>& ridge, float bottom) {
    std::vector<Vec2> pts;
    for (float x = -8; x <= kDesign + 8; x += 4) pts.push_back({x, ridge(x)});
    pts.push_back({kDesign + 8, bottom});
    pts.push_back({-8, bottom});
    Path p;
    p.AddPolygon(pts);
    return p;
}

void Sky(Canvas& canvas, Color zenith, Color horizon, float horizonY, uint64_t seed) {
    Noise haze(seed), wisp(seed ^ 0x5EEDull), brush(seed ^ 0xB705ull);
    Color light = Mix(horizon, Color{1, 1, 1}, 0.45f);
    canvas.Fill([=](float x, float y) {
        float t = Clamp01(y / horizonY);
        // The power holds the zenith colour longer: halfway down, t = 0.5 gives only about 0.38 of
        // the horizon colour. Below horizonY, t stays at 1.
        Color c = Mix(zenith, horizon, std::pow(t, 1.4f));
        float n = haze.Fbm(x / 260, y / 90, 5);
        c = c * (1 + 0.07f * n);
        // Streaks of high cloud and brushed haze: a sky piece must still show where it belongs.
        float w = wisp.Fbm(x / 340 + 0.3f * n, y / 38, 5);
        c = Mix(c, light, 0.32f * Smooth(0.0f, 0.7f, w) * (0.4f + 0.6f * t));
        // Part of the brushing is added rather than scaled, so that a dark night sky shows it too.
        float b = brush.Fbm(x / 36, y / 13, 3);
        return c * (1 + 0.045f * b) + horizon * (0.05f * b);
    });
    // Only a dark zenith gets stars. They use their own Rng made from the seed.
    if (Luma(zenith) > 0.32f) return;
    // A dusk or night sky shows its first stars, thinning out toward the glow of the horizon.
    Rng rng(seed ^ 0x57A125ull);
    Path stars, bright;
    for (int i = 0; i < 320; ++i) {
        // The power crowds stars toward the top: a draw of 0.5 lands at about 0.26 of horizonY,
        // and none falls below 0.8 of it.
        float x = rng.Range(0, kDesign), y = std::pow(rng.Unit(), 1.6f) * horizonY * 0.8f;
        (rng.Chance(0.12f) ? bright : stars).AddCircle(x, y, rng.Range(0.8f, 1.8f));
    }
    canvas.Glow(bright, 6, Color{0.9f, 0.9f, 1.0f}, 0.5f);
    canvas.Fill(stars, Color{1, 1, 0.95f}, 0.7f);
    canvas.Fill(bright, Color{1, 1, 1}, 0.95f);
}

// Recolours before calling Sky, so Sky's test for stars sees the changed zenith.
void MoodSky(Canvas& canvas, Color zenith, Color horizon, float horizonY, uint64_t seed, int alt) {
    if (alt % 2 == 1) {
        zenith = Mix(zenith, Color::Hex(0x2E3A7A), 0.55f);
        horizon = Mix(horizon, Color::Hex(0xF8A060), 0.7f);
    }
    Sky(canvas, zenith, horizon, horizonY, seed);
}

void Wallpaper(Canvas& canvas, Rng& rng, Color base, float bottom) {
    Noise paper(rng.Fork());
    float cell = rng.Range(44, 64);
    int kind = rng.Int(0, 2);
    Color ink = Mix(base, Color{1, 1, 1}, 0.35f);
    Color deep = base * 0.82f;
    canvas.Fill(Below([](float) { return -4.0f; }, bottom), [=](float x, float y) {
        float u = x / cell, v = y / cell;
        // Position within the cell, from -0.5 to 0.5 with zero at the centre, so each motif is
        // drawn around its cell's middle.
        float fu = u - std::floor(u) - 0.5f, fv = v - std::floor(v) - 0.5f;
        float motif;
        if (kind == 0) {  // diamonds with a dot in each
            float d = std::fabs(fu) + std::fabs(fv);
            motif = Smooth(0.5f, 0.46f, d) * 0.5f + Smooth(0.14f, 0.1f, std::hypot(fu, fv));
        } else if (kind == 1) {  // stripes with a fine pinstripe
            float s = std::fabs(fu);
            motif = Smooth(0.3f, 0.26f, s) * 0.6f + Smooth(0.04f, 0.02f, std::fabs(s - 0.4f));
        } else {  // scattered four-petal flowers on staggered rows
            // Odd rows move by half a cell, so fu has to be worked out again from the shifted
            // position.
            float su = u + (static_cast<int>(std::floor(v)) % 2) * 0.5f;
            fu = su - std::floor(su) - 0.5f;
            float a = std::atan2(fv, fu), r = std::hypot(fu, fv);
            // cos(4a) peaks four times per turn, which makes the petals: the outer edge swings
            // between radius 0.36 at a tip and 0.16 between two.
            motif = Smooth(0.26f + 0.1f * std::cos(4 * a), 0.2f + 0.1f * std::cos(4 * a), r);
        }
        Color c = Mix(deep, ink, Clamp01(motif) * 0.55f);
        // Between the motifs a fine embossed weave, so the plain ground is never bare.
        float weave = 0.06f * std::sin(x * 0.9f + 2 * paper.Value(x / 9, y / 9)) * std::sin(y * 0.9f);
        return c * (0.93f + weave + 0.08f * paper.Fbm(x / 70, y / 70, 4)) * (1.06f - y / 2400);
    });
}

void Clouds(Canvas& canvas, Rng& rng, float top, float bottom, int count, Color light, Color shade) {
    for (int i = 0; i < count; ++i) {
        float cx = rng.Range(-60, kDesign + 60), cy = rng.Range(top, bottom);
        // Clouds lower in the band are larger, from 0.6 times at the top to nearly 1.6 at the
        // bottom. The + 1 avoids dividing by zero when the band has no height.
        float size = rng.Range(40, 90) * (0.6f + (cy - top) / (bottom - top + 1));
        Path cloud;
        int puffs = rng.Int(4, 7);
        for (int k = 0; k < puffs; ++k) {
            float px = cx + (k - puffs / 2.0f) * size * 0.55f + rng.Range(-10, 10);
            // Puffs shrink away from the middle: the first one, k = 0, keeps half its drawn
            // radius.
            float r = size * rng.Range(0.45f, 0.8f) * (1 - std::fabs(k - puffs / 2.0f) / puffs);
            cloud.AddCircle(px, cy - r * 0.4f, r);
        }
        cloud.AddRoundRect(cx - size * puffs * 0.3f, cy - size * 0.25f, size * puffs * 0.6f, size * 0.35f,
                           size * 0.17f);
        // Drawn in its own statement because C++ leaves the order of evaluating call arguments
        // open, and the opacity below draws from the same Rng.
        uint64_t seed = rng.Fork();
        canvas.Fill(
            cloud,
            Textured(Linear(0, cy - size, 0, cy + size * 0.1f, {{0, light}, {1, shade}}), seed, 0.05f, 30),
            rng.Range(0.75f, 0.95f));
    }
}

Path Pine(float x, float y, float height, float width) {
    Path p;
    int tiers = 4;
    // Tiers run from the tip down, each wider and starting above the base of the one before: the
    // first spans 1.0 to 0.63 of the height, the second 0.8 to 0.46.
    for (int t = 0; t < tiers; ++t) {
        float top = y - height + t * height * 0.2f;
        float base = y - height * 0.12f - (tiers - 1 - t) * height * 0.17f;
        float w = width * (0.45f + 0.55f * (t + 1) / tiers) / 2;
        p.AddPolygon({{x, top},
                      {x + w, base},
                      {x + w * 0.2f, base - height * 0.03f},
                      {x - w * 0.2f, base - height * 0.03f},
                      {x - w, base}});
    }
    p.AddRect(x - width * 0.06f, y - height * 0.14f, width * 0.12f, height * 0.14f);
    return p;
}

void Grass(Canvas& canvas, Rng& rng, float top, float bottom, Color color, int blades) {
    Path dark, light;
    for (int i = 0; i < blades; ++i) {
        float x = rng.Range(-10, kDesign + 10), y = rng.Range(top, bottom);
        // Blades nearer the bottom are longer, which gives depth: the factor grows from 0.5 to
        // almost 1.5.
        float h = rng.Range(14, 34) * (0.5f + (y - top) / (bottom - top + 1));
        float lean = rng.Range(-8, 8);
        Path& p = rng.Chance(0.5f) ? dark : light;
        p.AddPolygon({{x - 2.5f, y}, {x + lean, y - h}, {x + 2.5f, y}});
    }
    canvas.Fill(dark, color * 0.75f, 0.9f);
    canvas.Fill(light, color * 1.25f, 0.9f);
}

// Whatever should be mirrored must be painted before this call. `mirror` must not lie below `top`,
// or the first rows would read from the water itself.
void Reflection(Canvas& canvas, Rng& rng, float top, float mirror, float stretch, Color water, float tint) {
    Noise ripple(rng.Fork());
    // The paint reads pixels above the water while the water is being filled: it only ever
    // looks above `top`, which this fill does not touch.
    const Canvas* src = &canvas;
    float scale = canvas.scale();
    canvas.Fill(Below([=](float) { return top; }), [=](float x, float y) {
        float depth = y - top;
        // Ripples are stretched sideways (15 against 3) and swing wider with depth: the factor is
        // 4 at the top and 9 a hundred units down.
        float wob = ripple.Fbm(x / 15, y / 3, 3) * (4 + depth * 0.05f);
        int px = std::clamp(static_cast<int>((x + wob) * scale), 0, src->width() - 1);
        // Each unit down climbs `stretch` units up the scene: with mirror 500 and stretch 1.5, y =
        // 520 reads row 468. At() takes pixels, hence the scale and the clamp.
        int py =
            std::clamp(static_cast<int>((mirror - (y - mirror) * stretch - 2) * scale), 0, src->height() - 1);
        return Mix(src->At(px, py), water, tint) * (0.92f + 0.1f * ripple.Value(x / 28, y / 2));
    });
}

// Given the same ridge as Below, it inks that hill's edge. Both ends lie outside the square.
Path RidgeLine(const std::function<float(float x)>& ridge, float width) {
    std::vector<Vec2> pts;
    for (float x = -8; x <= kDesign + 8; x += 6) pts.push_back({x, ridge(x)});
    Path p;
    p.AddStroke(pts, width);
    return p;
}

Path Outline(const Path& shape, float width) {
    Path ink;
    // Every contour gets its own stroke, so inner contours are inked as well as the outer one.
    for (const auto& contour : shape.contours()) {
        ink.AddStroke(contour, width, true);
    }
    return ink;
}

void Grain(Canvas& canvas, Rng& rng, float amount, float featureSize) {
    Noise grain(rng.Fork());
    canvas.Apply([&](float x, float y, Color& c) {
        float g = grain.Fbm(x / featureSize, y / featureSize, 3) * amount;
        c = c + Color{g, g, g};
    });
}

void Finish(Canvas& canvas, Rng& rng, float vignette) {
    Noise grain(rng.Fork());
    canvas.Apply([&](float x, float y, Color& c) {
        float dx = x / kDesign - 0.5f, dy = y / kDesign - 0.5f;
        // The darkening grows with squared distance from the centre: at the default 0.25 a corner,
        // where the sum is 0.5, keeps about 0.73 of its brightness.
        float v = 1 - vignette * (dx * dx + dy * dy) * 2.2f;
        float g = 1 + 0.035f * grain.Value(x * 0.45f, y * 0.45f) + 0.03f * grain.Value(x / 22, y / 22);
        // A faint additive tooth, like paper under paint, keeps even the darkest areas alive.
        float tooth = 0.012f * grain.Value(x / 2.6f + 31, y / 2.6f + 17);
        c = c * (v * g) + Color{tooth, tooth, tooth};
    });
}

void WoodTable(Canvas& c, Rng& rng, Color wood) {
    Noise grain(rng.Fork()), knots(rng.Fork());
    float plank = rng.Range(150, 210);
    c.Fill([=](float x, float y) {
        int row = static_cast<int>(std::floor(y / plank));
        // Moves the grain along for each plank, so that it does not run on across a seam.
        float shift = row * 131.0f;
        float g = grain.Fbm((x + shift) / 300, y / 12 + row * 7, 5);
        float rings = std::sin((x + shift) / 18 + g * 6) * 0.5f + 0.5f;
        float tone = 0.85f + 0.1f * grain.Value(row * 3.7f, 1.5f);
        // Zero on a plank's edge and full from 3 units inside it; the last line turns that into a
        // dark joint at 0.55 brightness.
        float seam = Smooth(0, 3, std::fmod(y, plank)) * Smooth(0, 3, plank - std::fmod(y, plank));
        return wood * (tone * (0.82f + 0.2f * rings + 0.08f * g) * (0.55f + 0.45f * seam));
    });
}

void Tablecloth(Canvas& c, Rng& rng, Color a, Color b) {
    Noise weave(rng.Fork());
    float cell = rng.Range(60, 90);
    c.Fill([=](float x, float y) {
        // Bands of width `cell` alternate on each axis. No band leaves near-white, one gives half
        // of `a`, and a crossing gives full `a` with a touch of `b`.
        float bx = std::sin(x / cell * kPi) > 0 ? 1.0f : 0.0f,
              by = std::sin(y / cell * kPi) > 0 ? 1.0f : 0.0f;
        Color col = Mix(Color{1, 1, 1} * 0.96f, a, 0.5f * (bx + by));
        col = Mix(col, b, 0.15f * bx * by);
        float thread = 0.05f * std::sin(x * 1.6f) * std::sin(y * 1.6f) + 0.06f * weave.Fbm(x / 50, y / 50, 3);
        return col * (1 + thread);
    });
}

// The returned paint holds its own copies of the noises and colours, so it stays valid after this
// call.
Paint Fur(Color base, Color stripe, float stripeAmount, uint64_t seed) {
    Noise n(seed), hair(seed ^ 0x4A17ull);
    return [=](float x, float y) {
        float wobble = n.Fbm(x / 80, y / 80, 3) * 30;
        // Only the crests of the sine become stripes, one about every 119 units down, bent by the
        // wobble.
        float s = Smooth(0.45f, 0.85f, std::sin((y + wobble) / 19));
        float fine = hair.Value(x / 3, y / 9) * 0.06f;
        return Mix(base, stripe, s * stripeAmount) * (1 + fine);
    };
}

void Eye(Canvas& c, float x, float y, float rx, float ry, Color iris, bool slit) {
    Path white;
    white.AddEllipse(x, y, rx, ry);
    // The iris gradient fills the whole ellipse, with its bright centre raised a little above the
    // middle.
    c.Fill(white, Radial(x, y - ry * 0.3f, rx * 1.2f, {{0, iris * 1.25f}, {1, iris * 0.7f}}));
    Path pupil;
    if (slit)
        pupil.AddEllipse(x, y, rx * 0.22f, ry * 0.8f);
    else
        pupil.AddCircle(x, y, std::min(rx, ry) * 0.55f);
    c.Fill(pupil, Color::Hex(0x141018));
    Path glint;
    // Up and to the left, and filled last so that it lies over the pupil.
    glint.AddCircle(x - rx * 0.3f, y - ry * 0.35f, std::min(rx, ry) * 0.2f);
    c.Fill(glint, Color{1, 1, 1}, 0.95f);
}

Color Vary(Rng& rng, Color c, float amount) {
    float k = 1 + rng.Range(-amount, amount);
    // Green takes only the shared factor, while red and blue drift by up to half of `amount` more,
    // which shifts the hue. Braces evaluate left to right, so the draws keep their order. Nothing
    // is clamped here.
    return {c.r * k * (1 + rng.Range(-amount, amount) * 0.5f), c.g * k,
            c.b * k * (1 + rng.Range(-amount, amount) * 0.5f)};
}

}  // namespace mediagen
