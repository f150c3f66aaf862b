#pragma once
// A picture being composed: float RGB pixels addressed in design units, where the whole square
// is 1024 units wide whatever its pixel size, so a composer draws the same at any resolution.
#include <cstdint>
#include <functional>
#include <vector>

#include "Color.h"
#include "Path.h"

namespace mediagen {

constexpr float kDesign = 1024.0f;

/// A colour for every design-unit position: gradients, textures, lit surfaces.
using Paint = std::function<Color(float x, float y)>;

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Pixels per design unit.
    float scale() const { return scale_; }
    Color& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Color& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    /// Sets every pixel from a paint (backgrounds).
    void Fill(const Paint& paint);
    /// Lets a function rework every pixel given its design position (grading, vignettes, grain).
    void Apply(const std::function<void(float x, float y, Color& c)>& fn);
    /// Fills a path with a paint at the given opacity.
    void Fill(const Path& path, const Paint& paint, float opacity = 1.0f);
    void Fill(const Path& path, Color color, float opacity = 1.0f);
    /// A soft shadow of the path, offset and blurred (design units), darkening what lies beneath.
    void Shadow(const Path& path, float dx, float dy, float blur, float opacity, Color tint = {0, 0, 0});
    /// A soft additive glow around the path (lamps, sun, lit windows).
    void Glow(const Path& path, float blur, Color color, float strength);

    /// 8-bit RGB bytes, dithered so that smooth gradients do not band.
    std::vector<uint8_t> ToRgb8(uint64_t ditherSeed) const;
    /// A copy shrunk by an integer factor (box filter), for thumbnails.
    Canvas Downsample(int factor) const;

private:
    int width_, height_;
    float scale_;
    std::vector<Color> pixels_;
};

}  // namespace mediagen
