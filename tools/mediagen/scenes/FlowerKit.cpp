#include "FlowerKit.h"

#include <cmath>

#include "SceneKit.h"

namespace mediagen {

// A petal from (x, y) pointing along angle a: a pointed ellipse-like leaf of two cubic curves.
void AddPetal(Path& p, float x, float y, float a, float length, float width) {
    float ca = std::cos(a), sa = std::sin(a), nx = -sa, ny = ca;
    float tx = x + ca * length, ty = y + sa * length;
    float w = width / 2;
    p.MoveTo(x, y)
        .CubicTo(x + ca * length * 0.3f + nx * w * 1.3f, y + sa * length * 0.3f + ny * w * 1.3f,
                 x + ca * length * 0.85f + nx * w, y + sa * length * 0.85f + ny * w, tx, ty)
        .CubicTo(x + ca * length * 0.85f - nx * w, y + sa * length * 0.85f - ny * w,
                 x + ca * length * 0.3f - nx * w * 1.3f, y + sa * length * 0.3f - ny * w * 1.3f, x, y)
        .Close();
}

// A round-petalled blossom seen from above, with shaded petals and a textured heart.
void Blossom(Canvas& c, Rng& rng, float x, float y, float r, Color petal, Color heart, int petals,
             int layers) {
    float turn = rng.Range(0, 2 * kPi);
    Path all;
    for (int l = 0; l < layers; ++l) {
        float lr = r * (1 - 0.28f * l);
        for (int k = 0; k < petals; ++k)
            AddPetal(all, x, y, turn + (k + 0.5f * l) * 2 * kPi / petals, lr, lr * (4.2f / petals + 0.25f));
    }
    c.Shadow(all, r * 0.06f, r * 0.1f, r * 0.25f, 0.35f);
    for (int l = 0; l < layers; ++l) {
        float lr = r * (1 - 0.28f * l);
        Color col = petal * (1 - 0.12f * l);
        for (int k = 0; k < petals; ++k) {
            Path one;
            float a = turn + (k + 0.5f * l) * 2 * kPi / petals;
            AddPetal(one, x, y, a, lr, lr * (4.2f / petals + 0.25f));
            // Each petal is lit toward its tip and darker at its base; neighbours differ a little.
            Color pc = Vary(rng, col, 0.05f);
            c.Fill(one, Radial(x, y, lr, {{0, pc * 0.7f}, {0.55f, pc}, {1, pc * 1.12f}}));
        }
    }
    Path centre;
    centre.AddCircle(x, y, r * 0.24f);
    c.Fill(centre, Textured(Sphere(x, y, r * 0.26f, heart, 0.2f), rng.Fork(), 0.3f, r * 0.05f + 1));
}

void Tulip(Canvas& c, Rng& rng, float x, float y, float h, Color col) {
    Path stem;
    stem.AddStroke({{x, y}, {x + h * 0.05f, y + h}}, h * 0.06f + 1);
    c.Fill(stem, Color::Hex(0x3E7A2E));
    float w = h * 0.22f;
    Path leaf;
    AddPetal(leaf, x + h * 0.03f, y + h * 0.95f, -kPi / 2 - rng.Range(0.2f, 0.5f), h * 0.55f, h * 0.16f);
    c.Fill(leaf, Textured(Color::Hex(0x4E9A3A), rng.Fork(), 0.12f, 10));
    Path cup;
    cup.MoveTo(x - w, y - h * 0.3f)
        .CubicTo(x - w * 1.1f, y + h * 0.05f, x - w * 0.6f, y + h * 0.12f, x, y + h * 0.12f)
        .CubicTo(x + w * 0.6f, y + h * 0.12f, x + w * 1.1f, y + h * 0.05f, x + w, y - h * 0.3f)
        .LineTo(x + w * 0.5f, y - h * 0.12f)
        .LineTo(x, y - h * 0.36f)
        .LineTo(x - w * 0.5f, y - h * 0.12f)
        .Close();
    c.Fill(cup,
           Lit([col](float, float) { return col; }, x - w, y - h * 0.3f, x + w, y + h * 0.1f, 1.2f, 0.7f));
}

// A rose seen from above: rings of cupped petals, each ring turned against the last and darker
// toward the tight heart.
void Rose(Canvas& c, Rng& rng, float x, float y, float r, Color col) {
    Path outline;
    outline.AddCircle(x, y, r);
    c.Shadow(outline, r * 0.06f, r * 0.1f, r * 0.3f, 0.45f);
    float turn = rng.Range(0, 2 * kPi);
    const int rings = 5;
    for (int ring = 0; ring < rings; ++ring) {
        float t = static_cast<float>(ring) / rings;
        float rr = r * (1 - 0.78f * t);
        int petals = 5 + (rings - ring) / 2;
        for (int k = 0; k < petals; ++k) {
            float a = turn + ring * 0.7f + k * 2 * kPi / petals;
            float px = x + std::cos(a) * rr * 0.35f, py = y + std::sin(a) * rr * 0.35f;
            Path petal;
            petal.AddEllipse(px, py, rr * 0.62f, rr * 0.5f, a + kPi / 2);
            // Each petal throws a soft shadow on the ones it covers, so the layers read apart.
            c.Shadow(petal, -std::cos(a) * rr * 0.05f, -std::sin(a) * rr * 0.05f, rr * 0.12f, 0.5f);
            Color pc = Vary(rng, col * (1.05f - 0.35f * t), 0.04f);
            // The petal's outer edge catches the light; its base sits in shadow.
            c.Fill(petal,
                   Radial(x, y, rr, {{0, pc * 0.55f}, {0.6f, pc}, {0.95f, pc * 1.25f}, {1, pc * 0.9f}}));
        }
    }
    Path heart;
    heart.AddCircle(x, y, r * 0.12f);
    c.Fill(heart, col * 0.45f);
}

}  // namespace mediagen
