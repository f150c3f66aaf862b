#include "content/puzzle/PieceGlowBaker.h"

#include <algorithm>
#include <cmath>

#include "content/puzzle/PieceShadowBaker.h"

namespace jigsaw {
namespace {

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

GlowMask PieceGlowBaker::Bake(const std::vector<OutlinePoint>& outline, int pixelsPerUnit, float width) {
    // A blurred fill crosses one half at the edge and runs from nothing to full over about the
    // blur's width, following every tab and blank: a band of a narrow one is the line, the outer
    // slope of a wide one the halo. Both share the pixel size, so their grids differ by whole pixels.
    const ShadowMask halo = PieceShadowBaker::Bake(outline, pixelsPerUnit, width * 3.0f);
    const ShadowMask line = PieceShadowBaker::Bake(outline, pixelsPerUnit, width);
    const int dx = static_cast<int>(std::lround((line.min.x - halo.min.x) * pixelsPerUnit));
    const int dy = static_cast<int>(std::lround((halo.max.y - line.max.y) * pixelsPerUnit));

    GlowMask glow{engine::Image(halo.width, halo.height), halo.min, halo.max};
    for (int y = 0; y < halo.height; ++y) {
        for (int x = 0; x < halo.width; ++x) {
            const int lx = x - dx, ly = y - dy;
            const bool onLine = lx >= 0 && ly >= 0 && lx < line.width && ly < line.height;
            const float l = onLine ? static_cast<float>(line.At(lx, ly)) / 255.0f : 0.0f;
            const float h = static_cast<float>(halo.At(x, y)) / 255.0f;
            const float lineAlpha = Smooth(1.0f - std::abs(l - 0.55f) / 0.45f);
            // Strongest at the edge, fading outwards and, quickly, inwards over the piece itself.
            const float haloAlpha = 0.6f * (h < 0.5f ? Smooth(h / 0.5f) : Smooth(1.0f - (h - 0.5f) / 0.25f));
            const float alpha = lineAlpha + haloAlpha * (1.0f - lineAlpha);
            if (alpha <= 0.0f) continue;
            auto mix = [&](std::uint8_t a, std::uint8_t b) {
                const float v = (a * lineAlpha + b * haloAlpha * (1.0f - lineAlpha)) / alpha;
                return static_cast<std::uint8_t>(std::lround(v));
            };
            glow.image.Set(x, y,
                           {mix(kLine.r, kHalo.r), mix(kLine.g, kHalo.g), mix(kLine.b, kHalo.b),
                            static_cast<std::uint8_t>(std::lround(alpha * 255.0f))});
        }
    }
    return glow;
}

}  // namespace jigsaw
