/*
 * Builds paints as closures that compute a colour from a design position whenever a canvas asks.
 * Gradients reduce the position to one number and look it up in the stops; texturing and lighting
 * wrap another paint and scale its colour, so they can be nested. Closures capture by value, so a
 * paint can outlive the arguments it was made from.
 */
#include "Paints.h"

#include <cmath>

namespace mediagen {

// Needs at least one stop, in ascending order; t outside them takes the nearest end colour. Two
// stops at the same place make a hard edge: with both at 0.5, t = 0.5 gives the first colour and
// anything just above starts from the second.
Color Sample(const std::vector<Stop>& stops, float t) {
    if (t <= stops.front().at) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
            float span = stops[i].at - stops[i - 1].at;
            return Mix(stops[i - 1].color, stops[i].color, span > 0 ? (t - stops[i - 1].at) / span : 1);
        }
    return stops.back().color;
}

// Projects the point onto the line and divides by its squared length: from x = 0 to 200, a point
// at x = 50 gives 50 * 200 / 40000 = 0.25. The two ends must differ.
Paint Linear(float x0, float y0, float x1, float y1, std::vector<Stop> stops) {
    float dx = x1 - x0, dy = y1 - y0, inv = 1.0f / (dx * dx + dy * dy);
    return [=](float x, float y) { return Sample(stops, ((x - x0) * dx + (y - y0) * dy) * inv); };
}

Paint Radial(float cx, float cy, float radius, std::vector<Stop> stops) {
    return [=](float x, float y) { return Sample(stops, std::hypot(x - cx, y - cy) / radius); };
}

Paint Textured(Paint base, uint64_t seed, float amount, float featureSize) {
    // The closure holds all three noise tables, so copying this paint copies them as well.
    Noise big(seed), fine(seed ^ 0xABCDEFull), hue(seed ^ 0x1234567ull);
    float f = 1.0f / featureSize;
    return [=](float x, float y) {
        Color c = base(x, y);
        float n = big.Fbm(x * f, y * f, 2) * amount + fine.Value(x * f * 6, y * f * 6) * amount * 0.5f;
        float h = hue.Value(x * f * 0.7f, y * f * 0.7f) * amount * 0.6f;
        // The hue term raises red while lowering blue, shifting between warm and cool; green
        // follows brightness alone.
        return Color{c.r * (1 + n + h), c.g * (1 + n), c.b * (1 + n - h)};
    };
}

Paint Textured(Color base, uint64_t seed, float amount, float featureSize) {
    return Textured([base](float, float) { return base; }, seed, amount, featureSize);
}

Paint Sphere(float cx, float cy, float radius, Color color, float gloss) {
    return [=](float x, float y) {
        float dx = (x - cx) / radius, dy = (y - cy) / radius;
        // Capped at 1 so that points outside the ball get the edge's shading instead of the root
        // of a negative number.
        float d2 = std::min(1.0f, dx * dx + dy * dy);
        float nz = std::sqrt(1 - d2);
        // Light from the upper left and towards the viewer.
        float lambert = std::max(0.0f, -0.5f * dx - 0.55f * dy + 0.67f * nz);
        Color c = color * (0.35f + 0.8f * lambert);
        float hx = dx + 0.35f, hy = dy + 0.4f;
        float spec = std::exp(-(hx * hx + hy * hy) * 18) * gloss;
        // nz is 1 at the centre and 0 at the edge, so this term grows from 0 to 0.25 towards the
        // outline.
        float rim = std::pow(1 - nz, 3.0f) * 0.25f;
        return c + Color{1, 1, 1} * spec + color * rim;
    };
}

Paint Lit(Paint base, float lx, float ly, float sx, float sy, float light, float shade) {
    float dx = sx - lx, dy = sy - ly, len2 = dx * dx + dy * dy;
    // A light and shade edge in the same place has no direction: light the shape evenly.
    if (len2 < 1e-6f) return [=](float x, float y) { return base(x, y) * (0.5f * (light + shade)); };
    float inv = 1.0f / len2;
    return [=](float x, float y) {
        // 0 at the lit edge and 1 at the shaded one; clamping keeps the brightness constant beyond
        // either.
        float t = Clamp01(((x - lx) * dx + (y - ly) * dy) * inv);
        return base(x, y) * (light + (shade - light) * t);
    };
}

}  // namespace mediagen
