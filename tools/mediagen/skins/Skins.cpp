#include "Skins.h"

#include <cmath>

#include "../core/Noise.h"
#include "../core/Rasterizer.h"

namespace mediagen {

namespace {

constexpr float kTau = 6.2831853f;

// Every texture is a function of the position in the tile, u and v in 0..1. Noise lattices have
// a whole number of cells across the tile and wrap there, and every stripe or thread repeats a
// whole number of times, which is what makes the tile seamless.
using Texture = Color (*)(float u, float v);

Color Wood(float u, float v) {
    static const Noise grain(101, 2), fine(102, 4), tone(103, 4);
    const int planks = 4;
    float pv = v * planks;
    int plank = static_cast<int>(std::floor(pv));
    float within = pv - plank;
    // Each plank is cut from another part of the trunk: shift its grain along u.
    float shift = plank * 0.37f;
    // Grain runs along the plank: the noise has few cells along u and many across v.
    float g = grain.Fbm((u + shift) * 2, v * 2 * 6, 4);
    float rings = 0.5f + 0.5f * std::sin((within * 4 + g * 1.2f + plank * 0.3f) * kTau);
    float streak = fine.Fbm((u + shift) * 4, v * 4 * 40, 3);
    float k = 0.78f + 0.14f * rings + 0.06f * streak + 0.06f * tone.Value((u + shift) * 4, plank + 0.5f);
    float seam = Smooth(0.0f, 0.012f, within) * Smooth(0.0f, 0.012f, 1 - within);
    Color base = Mix(Color::Hex(0x8A5530), Color::Hex(0xB57A48), rings * 0.6f + 0.2f);
    return base * k * (0.55f + 0.45f * seam);
}

Color Felt(float u, float v) {
    static const Noise mottle(201, 4), fibre(202, 128), fluff(203, 32);
    float m = mottle.Fbm(u * 4, v * 4, 3);
    float f = fibre.Fbm(u * 128, v * 128, 2);
    float l = fluff.Fbm(u * 32, v * 32, 3);
    Color base = Color::Hex(0x2F7A4A);
    return base * (0.92f + 0.07f * m + 0.09f * f + 0.06f * l);
}

Color Slate(float u, float v) {
    static const Noise layers(301, 4), cleft(302, 16), speck(303, 128);
    float band = layers.Fbm(u * 4, v * 4, 4);
    float c = cleft.Ridged(u * 16, v * 16, 3);
    float s = speck.Value(u * 128, v * 128);
    Color base = Mix(Color::Hex(0x394350), Color::Hex(0x4C5866), 0.5f + 0.5f * band);
    return base * (0.86f + 0.16f * c + 0.05f * s);
}

Color Linen(float u, float v) {
    static const Noise slub(401, 16), wash(402, 4), fuzz(403, 128);
    const float threads = 160;  // across the tile, in each direction
    float sx = slub.Fbm(u * 16, v * 2, 3), sy = slub.Fbm(u * 2 + 5, v * 16, 3);
    float warp = 0.5f + 0.5f * std::sin(u * threads * kTau + sx * 1.5f);
    float weft = 0.5f + 0.5f * std::sin(v * threads * kTau + sy * 1.5f);
    // Over-under: warp shows on one checker of the weave, weft on the other.
    bool over =
        (static_cast<int>(std::floor(u * threads)) + static_cast<int>(std::floor(v * threads))) % 2 == 0;
    float weave = over ? warp * 0.7f + weft * 0.3f : weft * 0.7f + warp * 0.3f;
    Color base = Color::Hex(0xE3D6C0);
    return base *
           (0.84f + 0.12f * weave + 0.04f * wash.Fbm(u * 4, v * 4, 3) + 0.03f * fuzz.Value(u * 128, v * 128));
}

Color Marble(float u, float v) {
    static const Noise turb(501, 4), detail(502, 32);
    float t = turb.Fbm(u * 4, v * 4, 5);
    float vein = std::fabs(std::sin((u + v) * 2 * kTau + t * 5.5f));
    float thin = std::pow(1 - vein, 10.0f);
    float cloud = detail.Fbm(u * 32, v * 32, 3);
    Color base = Mix(Color::Hex(0xEDE9E3), Color::Hex(0xD9D3CB), 0.5f + 0.5f * t);
    return Mix(base * (0.97f + 0.03f * cloud), Color::Hex(0x8E8A92), thin * 0.8f);
}

struct Entry {
    Skin skin;
    Texture texture;
};

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> list = {
        {{"wood", "Warm Wood"}, Wood},        {{"felt", "Green Felt"}, Felt},
        {{"slate", "Dark Slate"}, Slate},     {{"linen", "Light Linen"}, Linen},
        {{"marble", "White Marble"}, Marble},
    };
    return list;
}

}  // namespace

const std::vector<Skin>& Skins() {
    static const std::vector<Skin> list = [] {
        std::vector<Skin> all;
        for (const Entry& e : Entries()) all.push_back(e.skin);
        return all;
    }();
    return list;
}

void RenderSkin(Canvas& canvas, int index) {
    Texture tex = Entries().at(index).texture;
    float w = canvas.width(), h = canvas.height();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) canvas.At(x, y) = tex((x + 0.5f) / w, (y + 0.5f) / h);
}

Canvas RenderSkinIcon(int index, int size, std::vector<float>& alpha) {
    Texture tex = Entries().at(index).texture;
    Canvas icon(size, size);
    // The swatch shows a quarter of the tile, so that grain and weave read at icon size.
    icon.Fill([&](float x, float y) {
        float u = x / kDesign * 0.5f, v = y / kDesign * 0.5f;
        float light = 1.1f - 0.25f * (x + y) / (2 * kDesign);
        return tex(u, v) * light;
    });
    Path hole;
    hole.AddRoundRect(80, 80, kDesign - 160, kDesign - 160, 165);
    Path frame;
    frame.AddRoundRect(40, 40, kDesign - 80, kDesign - 80, 200);
    // A light bevelled rim around the swatch, as on the game's other round cards.
    Mask outer = Rasterizer::Cover(frame, icon.scale(), size, size);
    Mask inner = Rasterizer::Cover(hole, icon.scale(), size, size);
    alpha.assign(static_cast<size_t>(size) * size, 0.0f);
    for (int y = outer.y0; y < outer.y0 + outer.h; ++y)
        for (int x = outer.x0; x < outer.x0 + outer.w; ++x) {
            float a = outer.At(x, y);
            float in = (x >= inner.x0 && x < inner.x0 + inner.w && y >= inner.y0 && y < inner.y0 + inner.h)
                           ? inner.At(x, y)
                           : 0;
            alpha[static_cast<size_t>(y) * size + x] = a;
            float rim = a - in;
            Color& c = icon.At(x, y);
            float t = static_cast<float>(y) / size;
            c = Mix(c, Mix(Color{1, 0.98f, 0.95f}, Color{0.8f, 0.76f, 0.72f}, t), Clamp01(rim));
        }
    return icon;
}

std::string SkinTextureFile(const Skin& skin) {
    return "skins/" + skin.name + ".png";
}
std::string SkinIconFile(const Skin& skin) {
    return "skins/" + skin.name + "_icon.png";
}

}  // namespace mediagen
