/*
 * Paints the board's images pixel by pixel from formulas, with no files or random state, so equal
 * arguments give equal pixels. The table layers hashed noise into grain and rings, while the inset
 * and the card take their shape from a shared rounded-square coverage function. Colours are
 * computed as floats around 0 to 1 and clamped when converted to bytes.
 */
#include "content/puzzle/TableArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace jigsaw {

namespace {

// Deterministic value noise, so the art is the same on every run and machine.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps on overflow by definition, which keeps the hash well defined for
    // negative cells too; the low 16 bits are then scaled to 0 to 1.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth noise that wraps every `period` cells, so the table tiles without seams.
float Noise(float x, float y, int period) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // The double remainder keeps negative cells in range: with period 48, cell -1 becomes 47 and
    // cell 48 becomes 0.
    const auto at = [period](int i, int j) {
        return Hash(((i % period) + period) % period, ((j % period) + period) % period);
    };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Coverage of a rounded square of side `size` with corner radius `radius` at pixel (x, y).
float RoundedCoverage(int x, int y, int size, float radius, float inset = 0) {
    const float px = x + 0.5f, py = y + 0.5f;
    const float lo = inset + radius, hi = size - inset - radius;
    const float dx = std::max({lo - px, 0.0f, px - hi});
    const float dy = std::max({lo - py, 0.0f, py - hi});
    // Distance is negative inside the shape, and the half-pixel offset spreads the edge over one
    // pixel. Deep inside it equals -radius, so a radius under 0.5 would leave even the middle
    // partly transparent.
    const float distance = std::sqrt(dx * dx + dy * dy) - radius;
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

engine::Image TableArt::Table(int size) {
    engine::Image image(size, size);
    const int planks = 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
            const int plank = static_cast<int>(v * planks);
            const float inPlank = v * planks - plank;
            // Grain: long stretched noise along x, a different stretch per plank.
            const float grain =
                Noise(u * 4 + plank * 7.3f, v * 48, 48) * 0.6f + Noise(u * 16, v * 96, 96) * 0.4f;
            const float rings = 0.5f + 0.5f * std::sin((v * 60 + grain * 6 + plank * 2.1f) * 3.14159f);
            float shade = 0.82f + 0.10f * rings + 0.08f * (grain - 0.5f) + 0.04f * (Hash(plank, 3) - 0.5f);
            // Dark seams between planks.
            const float seam = std::min(inPlank, 1 - inPlank) * size / planks;
            // Here seam is the distance in pixels to the nearest plank edge. The factor rises from
            // 0.55 at the edge to 1.0 at 1.5 pixels, so the darkening ends without a jump.
            if (seam < 1.5f) shade *= 0.55f + 0.3f * seam;
            image.Set(x, y, {Byte(0.47f * shade), Byte(0.33f * shade), Byte(0.22f * shade), 255});
        }
    }
    return image;
}

engine::Image TableArt::BoardInset(int size) {
    engine::Image image(size, size);
    const float radius = size * 0.03f;
    const float rim = std::max(1.5f, size * 0.006f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float outer = RoundedCoverage(x, y, size, radius);
            // The inner corner radius is held at 0.5 or more so that the well's middle keeps full
            // coverage.
            const float inner = RoundedCoverage(x, y, size, std::max(radius - rim, 0.5f), rim);
            const float rimPart = outer - inner;
            // Darker towards the rim: the well looks sunk into the table.
            const float cx = (x + 0.5f) / size - 0.5f, cy = (y + 0.5f) / size - 0.5f;
            const float edge = std::max(std::abs(cx), std::abs(cy)) * 2;
            const float wellAlpha = 0.30f + 0.18f * edge * edge;
            const float alpha = inner * wellAlpha + rimPart * 0.55f;
            // Dividing by alpha keeps the rim's colour bright where its coverage fades: a pure rim
            // pixel has alpha 0.55 and light of about 1.64, which Byte clamps to white. The 1e-3
            // floor guards against dividing by almost nothing.
            const float light = rimPart > 0 ? rimPart / std::max(alpha, 1e-3f) * 0.9f : 0.0f;
            image.Set(
                x, y,
                {Byte(0.05f + light), Byte(0.04f + light * 0.92f), Byte(0.03f + light * 0.8f), Byte(alpha)});
        }
    }
    return image;
}

engine::Image TableArt::RoundedCard(int size, int radius) {
    engine::Image image(size, size);
    // Colour stays white even where alpha is 0, so filtering at the corners does not blend in a
    // dark fringe.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.Set(x, y, {255, 255, 255, Byte(RoundedCoverage(x, y, size, static_cast<float>(radius)))});
    return image;
}

}  // namespace jigsaw
