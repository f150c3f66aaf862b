/*
 * Paints on a grid of float colours, with callers giving positions and lengths in design units
 * that scale_ turns into pixels. The path methods get a coverage mask from Rasterizer and change
 * only the pixels inside its box, while Apply visits the whole canvas. Each call works on what
 * earlier calls left, so the order of painting matters. Downsample and ToRgb8 read the result
 * without altering it.
 */
#include "Canvas.h"

#include "Rasterizer.h"

namespace mediagen {

// The scale comes from the width alone, so the height only decides how many design units fit from
// top to bottom.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), scale_(width / kDesign), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::Fill(const Paint& paint) {
    Apply([&](float x, float y, Color& c) { c = paint(x, y); });
}

// Samples at pixel centres: at a scale of 2, pixel 0 is passed as 0.25. fn gets the stored colour
// by reference, so it can read the old value before replacing it.
void Canvas::Apply(const std::function<void(float x, float y, Color& c)>& fn) {
    float inv = 1.0f / scale_;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) fn((x + 0.5f) * inv, (y + 0.5f) * inv, At(x, y));
}

void Canvas::Fill(const Path& path, const Paint& paint, float opacity) {
    Mask m = Rasterizer::Cover(path, scale_, width_, height_);
    float inv = 1.0f / scale_;
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x) {
            float a = m.At(x, y) * opacity;
            if (a <= 0.0f) continue;
            Color& c = At(x, y);
            c = Mix(c, paint((x + 0.5f) * inv, (y + 0.5f) * inv), a);
        }
}

void Canvas::Fill(const Path& path, Color color, float opacity) {
    Fill(
        path, [color](float, float) { return color; }, opacity);
}

// Multiplies what is already painted by the tint, so the shape that casts the shadow has to be
// filled afterwards.
void Canvas::Shadow(const Path& path, float dx, float dy, float blur, float opacity, Color tint) {
    Path moved = path;
    moved.Translate(dx, dy);
    // Half the blur in pixels, rounded: a blur of 3 at scale 1 gives 1.5 + 0.5 = 2.
    int radius = static_cast<int>(blur * scale_ / 2 + 0.5f);
    Mask m = Rasterizer::Cover(moved, scale_, width_, height_, radius * 3);
    Rasterizer::Blur(m, radius);
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x) {
            float a = m.At(x, y) * opacity;
            if (a > 0.0f) At(x, y) = Mix(At(x, y), At(x, y) * tint, a);
        }
}

// Adds light instead of mixing, so a channel may pass 1; it is kept that way until ToRgb8 clamps
// it.
void Canvas::Glow(const Path& path, float blur, Color color, float strength) {
    int radius = static_cast<int>(blur * scale_ / 2 + 0.5f);
    Mask m = Rasterizer::Cover(path, scale_, width_, height_, radius * 3);
    Rasterizer::Blur(m, radius);
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x) {
            float a = m.At(x, y) * strength;
            if (a > 0.0f) At(x, y) = At(x, y) + color * a;
        }
}

std::vector<uint8_t> Canvas::ToRgb8(uint64_t ditherSeed) const {
    std::vector<uint8_t> out(pixels_.size() * 3);
    // A xorshift state of 0 would stay 0 for good, hence the | 1. Seeds 4 and 5 therefore give the
    // same noise.
    uint64_t s = ditherSeed | 1;
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        const float ch[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k) {
            s ^= s << 13;
            s ^= s >> 7;
            s ^= s << 17;
            float dither = static_cast<float>(s & 1023) / 1023.0f - 0.5f;
            // Noise of up to half a step either way hides banding: 0.5 becomes 127.5 to 128.5, so
            // about half such pixels turn out 127 and half 128. Full white can reach 256, which
            // the clamp below brings back to 255.
            float v = Clamp01(ch[k]) * 255.0f + dither + 0.5f;
            out[i * 3 + k] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
        }
    }
    return out;
}

// Averages blocks of factor by factor pixels; factor must be at least 1. Columns and rows left
// over are dropped: a width of 101 with factor 2 gives 50.
Canvas Canvas::Downsample(int factor) const {
    Canvas out(width_ / factor, height_ / factor);
    float norm = 1.0f / (factor * factor);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) {
            Color sum;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) sum = sum + At(x * factor + i, y * factor + j);
            out.At(x, y) = sum * norm;
        }
    return out;
}

}  // namespace mediagen
