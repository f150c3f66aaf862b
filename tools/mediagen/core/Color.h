#pragma once
// Colours as linear-ish float RGB in 0..1, with the few operations the composers need.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mediagen {

struct Color {
    float r = 0, g = 0, b = 0;

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b}; }
    Color operator*(float k) const { return {r * k, g * k, b * k}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b}; }

    /// A colour from 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb) {
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f};
    }
    /// Hue in turns (0..1, wraps), saturation and value in 0..1.
    static Color Hsv(float h, float s, float v) {
        h = h - std::floor(h);
        float i = std::floor(h * 6), f = h * 6 - i;
        float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
        switch (static_cast<int>(i) % 6) {
            case 0:
                return {v, t, p};
            case 1:
                return {q, v, p};
            case 2:
                return {p, v, t};
            case 3:
                return {p, q, v};
            case 4:
                return {t, p, v};
            default:
                return {v, p, q};
        }
    }
};

inline Color Mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Smooth(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
/// Brightens (k > 1) or darkens (k < 1) a colour.
inline Color Shade(Color c, float k) {
    return c * k;
}
inline float Luma(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

}  // namespace mediagen
