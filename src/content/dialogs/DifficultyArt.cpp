#include "content/dialogs/DifficultyArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/puzzle/PieceOutline.h"
#include "content/scene/UiArt.h"
#include "engine/render/Image.h"

namespace jigsaw::content {

namespace {

constexpr int kSize = DifficultyArt::kCutsPerRepeat * DifficultyArt::kCellTexels;
constexpr float kBand = 1.0f / DifficultyArt::kCutsPerRepeat;
// A white core with a dark halo, so that the cuts read on light and dark pictures alike.
constexpr float kCoreHalfWidth = 2.2f;  // texels
constexpr float kHaloHalfWidth = 4.6f;

// Distances from every texel centre to the nearest cut, in texels, found by stamping discs along
// densely sampled cuts (cheaper than measuring every texel against every segment).
class DistanceField {
public:
    DistanceField() : d_(static_cast<size_t>(kSize) * kSize, kReach) {}

    // A segment in texture coordinates (0..1 per repeat); wraps around, as the texture repeats.
    void AddSegment(float u0, float v0, float u1, float v1) {
        const float x0 = u0 * kSize, y0 = v0 * kSize, x1 = u1 * kSize, y1 = v1 * kSize;
        const float length = std::hypot(x1 - x0, y1 - y0);
        const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Stamp(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        }
    }

    // Texel (x, y) with y counted from the bottom, as texture coordinates run.
    float At(int x, int y) const { return d_[static_cast<size_t>(y) * kSize + x]; }

private:
    static constexpr float kReach = kHaloHalfWidth + 1.5f;

    void Stamp(float cx, float cy) {
        const int r = static_cast<int>(std::ceil(kReach));
        const int ix = static_cast<int>(std::floor(cx)), iy = static_cast<int>(std::floor(cy));
        for (int y = iy - r; y <= iy + r; ++y) {
            for (int x = ix - r; x <= ix + r; ++x) {
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                const int wx = ((x % kSize) + kSize) % kSize, wy = ((y % kSize) + kSize) % kSize;
                float& slot = d_[static_cast<size_t>(wy) * kSize + wx];
                slot = std::min(slot, d);
            }
        }
    }

    std::vector<float> d_;
};

engine::Color32 CutTexel(float distance) {
    const float core = std::clamp(kCoreHalfWidth + 0.5f - distance, 0.0f, 1.0f);
    const float halo = std::clamp(kHaloHalfWidth + 0.5f - distance, 0.0f, 1.0f) * 0.45f;
    // The core is drawn over the halo: blend white at `core` over black at `halo`.
    const float alpha = core + halo * (1 - core);
    const float white = alpha > 0 ? core / alpha : 0;
    const auto channel = static_cast<std::uint8_t>(std::lround(white * 255));
    return {channel, channel, channel, static_cast<std::uint8_t>(std::lround(alpha * 255))};
}

// Draws kCutsPerRepeat cuts; `place(t, n, band, cut)` maps a point of the tab profile (t along
// the cell, n out of the piece) on cell `band` of cut `cut` to texture coordinates.
template <typename Place>
std::shared_ptr<engine::Texture2D> DrawCuts(const char* name, Place place) {
    const std::vector<OutlinePoint> tab = PieceOutline::EdgeProfile(EdgeKind::Tab);
    DistanceField field;
    for (int cut = 0; cut < DifficultyArt::kCutsPerRepeat; ++cut) {
        for (int band = 0; band < DifficultyArt::kCutsPerRepeat; ++band) {
            for (size_t i = 0; i + 1 < tab.size(); ++i) {
                const auto [u0, v0] = place(tab[i].x, tab[i].y, band, cut);
                const auto [u1, v1] = place(tab[i + 1].x, tab[i + 1].y, band, cut);
                field.AddSegment(u0, v0, u1, v1);
            }
        }
    }
    engine::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) image.Set(x, kSize - 1 - y, CutTexel(field.At(x, y)));
    }
    auto texture = std::make_shared<engine::Texture2D>(std::move(image));
    texture->SetName(name);
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    return texture;
}

struct UV {
    float u, v;
};

std::shared_ptr<engine::Sprite> Tinted(const engine::Sprite& sprite, engine::Color color) {
    engine::Image image = sprite.texture()->image();
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            const float tint = c == 0 ? color.r : c == 1 ? color.g : color.b;
            image.pixels[i + c] = static_cast<std::uint8_t>(std::lround(image.pixels[i + c] * tint));
        }
        image.pixels[i + 3] = static_cast<std::uint8_t>(std::lround(image.pixels[i + 3] * color.a));
    }
    auto texture = std::make_shared<engine::Texture2D>(std::move(image));
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return engine::Sprite::FromTexture(texture, sprite.border());
}

}  // namespace

std::shared_ptr<engine::Texture2D> DifficultyArt::HorizontalCuts() {
    static const std::shared_ptr<engine::Texture2D> texture =
        DrawCuts("difficulty_cuts_h", [](float t, float n, int band, int cut) {
            return UV{kBand * (band + t), kBand * cut + 0.105f - kBand * n};
        });
    return texture;
}

std::shared_ptr<engine::Texture2D> DifficultyArt::VerticalCuts() {
    static const std::shared_ptr<engine::Texture2D> texture =
        DrawCuts("difficulty_cuts_v", [](float t, float n, int band, int cut) {
            return UV{kBand * cut + 0.1f - kBand * n, kBand * (band + t)};
        });
    return texture;
}

std::shared_ptr<engine::Sprite> DifficultyArt::SwitchTrack(bool on) {
    static const std::shared_ptr<engine::Sprite> onTrack = Tinted(*UiArt::RoundedCard(), Palette::primary);
    static const std::shared_ptr<engine::Sprite> offTrack =
        Tinted(*UiArt::RoundedCard(), engine::Color::Lerp(Palette::card, Palette::ink, 0.3f));
    return on ? onTrack : offTrack;
}

}  // namespace jigsaw::content
