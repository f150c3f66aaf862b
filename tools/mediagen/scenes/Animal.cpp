// Animals, stylised but plain to see: a cat at home, a fox in an autumn wood, owls under the moon,
// fish on a coral reef, penguins on the ice, butterflies over a garden, giraffes and an elephant
// on the savanna and a family of ducks on a pond (the field, garden and jungle animals live in
// AnimalCountry.cpp).
#include <algorithm>
#include <cmath>

#include "AnimalCountry.h"
#include "Composers.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// The cat is built from overlapping shapes filled from back to front: tail, body, ears, head, then
// the face, paws and ball. Each joint is hidden by a shape filled later, so the order of the fills
// matters.
void Cat(Canvas& c, Rng& rng, int alt) {
    Wallpaper(c, rng,
              Vary(rng, rng.Pick(std::vector<Color>{Color::Hex(0xA8C8D8), Color::Hex(0xE8C8A8),
                                                    Color::Hex(0xC8D8A8)})),
              700);
    // A round rug on the floor.
    Noise weave(rng.Fork());
    // The floor starts at 700, the same height handed to Wallpaper; change both together.
    c.Fill(Below([](float) { return 700.0f; }), Textured(Color::Hex(0x8A5A3A), rng.Fork(), 0.15f, 30));
    Color rug = Vary(rng, Color::Hex(0xC8443A));
    Path mat;
    mat.AddEllipse(512, 900, 470, 130);
    c.Fill(mat, [=](float x, float y) {
        // d is 0 at the rug's centre and 1 on its rim, so sin(d * 30) gives almost five rings,
        // squashed like the rug itself.
        float d = std::hypot((x - 512) / 470, (y - 900) / 130);
        float ring = 0.5f + 0.5f * std::sin(d * 30);
        return Mix(rug, Color::Hex(0xF2D08A), ring * 0.45f) * (0.92f + 0.08f * weave.Fbm(x / 6, y / 6, 2));
    });
    const std::vector<Color> coats = {Color::Hex(0xE8984A), Color::Hex(0x9A9AA4), Color::Hex(0x4A4048),
                                      Color::Hex(0xE8DCC8)};
    // alt fixes the parity and rng picks within it: alt 0 gives coat 0 or 2, alt 1 gives 1 or 3,
    // alt 2 gives 2 or 0. Cats with neighbouring alt values therefore never share a base coat.
    Color fur = Vary(rng, coats[(alt + rng.Int(0, 1) * 2) % coats.size()], 0.05f);
    Color stripe = fur * 0.62f;
    Color iris =
        rng.Pick(std::vector<Color>{Color::Hex(0x8AC83A), Color::Hex(0xE8B82A), Color::Hex(0x4AA8D8)});
    float cx = 512;
    Path tail;
    tail.AddStroke({{cx + 180, 880}, {cx + 300, 860}, {cx + 360, 760}, {cx + 330, 640}, {cx + 380, 560}}, 56);
    Path body;
    body.AddEllipse(cx, 690, 230, 250);
    Path head;
    head.AddEllipse(cx, 400, 205, 178);
    Path ears;
    ears.AddPolygon({{cx - 195, 340}, {cx - 165, 150}, {cx - 50, 255}})
        .AddPolygon({{cx + 195, 340}, {cx + 165, 150}, {cx + 50, 255}});
    Path cat;
    // One combined outline casts the shadow, so the parts do not shade each other.
    cat.Add(tail).Add(body).Add(head).Add(ears);
    c.Shadow(cat, 18, 20, 40, 0.45f);
    // One paint serves all the furry parts. It is a function of canvas position, so the pattern
    // runs on across their joints, which a new seed for each part would break.
    Paint furPaint = Fur(fur, stripe, 0.85f, rng.Fork());
    c.Fill(tail, furPaint);
    c.Fill(body, Lit(furPaint, cx - 230, 450, cx + 230, 940, 1.1f, 0.8f));
    c.Fill(ears, furPaint);
    Path inner;
    inner.AddPolygon({{cx - 170, 320}, {cx - 155, 195}, {cx - 80, 262}})
        .AddPolygon({{cx + 170, 320}, {cx + 155, 195}, {cx + 80, 262}});
    c.Fill(inner, Color::Hex(0xF2A0A8));
    c.Fill(head, Lit(furPaint, cx - 200, 230, cx + 200, 580, 1.12f, 0.85f));
    Path chest;
    chest.AddEllipse(cx, 640, 110, 170);
    c.Fill(chest, Textured(Mix(fur, Color{1, 1, 1}, 0.7f), rng.Fork(), 0.06f, 10), 0.9f);
    Path muzzle;
    muzzle.AddEllipse(cx - 42, 470, 58, 42).AddEllipse(cx + 42, 470, 58, 42);
    c.Fill(muzzle, Mix(fur, Color{1, 1, 1}, 0.75f));
    Eye(c, cx - 78, 390, 40, 46, iris, true);
    Eye(c, cx + 78, 390, 40, 46, iris, true);
    Path nose;
    nose.AddPolygon({{cx - 18, 440}, {cx + 18, 440}, {cx, 462}});
    c.Fill(nose, Color::Hex(0xE07A88));
    Path mouth;
    mouth.AddStroke({{cx, 462}, {cx, 478}, {cx - 22, 492}}, 4).AddStroke({{cx, 478}, {cx + 22, 492}}, 4);
    c.Fill(mouth, Color::Hex(0x3A2A2A));
    Path whiskers;
    // k takes -1, 0 and 1, which floats hold exactly, so the loop runs three times. The roots are
    // 10 apart and the tips 30, which fans the whiskers out.
    for (float k = -1; k <= 1; ++k) {
        whiskers.AddStroke({{cx - 70, 472 + k * 10}, {cx - 220, 450 + k * 30}}, 2.5f);
        whiskers.AddStroke({{cx + 70, 472 + k * 10}, {cx + 220, 450 + k * 30}}, 2.5f);
    }
    c.Fill(whiskers, Color{1, 1, 1}, 0.85f);
    Path paws;
    paws.AddEllipse(cx - 80, 920, 62, 38).AddEllipse(cx + 80, 920, 62, 38);
    c.Fill(paws, Mix(fur, Color{1, 1, 1}, 0.6f));
    // A ball of wool to play with.
    float bx = rng.Chance(0.5f) ? 170 : 860, by = 860;
    Path ball;
    ball.AddCircle(bx, by, 70);
    c.Shadow(ball, 8, 12, 20, 0.45f);
    Color wool = Color::Hex(0x5A8AE0);
    c.Fill(ball, Sphere(bx, by, 74, wool, 0.1f));
    Path threads;
    for (int k = -3; k <= 3; ++k)
        threads.AddStroke({{bx - 60, by + k * 16 - 20}, {bx, by + k * 16 + 10}, {bx + 60, by + k * 16 - 10}},
                          3);
    c.Fill(threads, wool * 1.3f, 0.6f);
}

// Draws a tree of height h standing on base, with all parts in proportion to h. The trunk reaches
// 0.7 h, above the lowest leaf centres at 0.62 h, so the crown can hide its top.
void Tree(Canvas& c, Rng& rng, float x, float base, float h, Color crown) {
    Path trunk;
    trunk.AddPolygon({{x - h * 0.04f, base},
                      {x - h * 0.025f, base - h * 0.7f},
                      {x + h * 0.025f, base - h * 0.7f},
                      {x + h * 0.04f, base}});
    c.Fill(trunk, Textured(Color::Hex(0x5A3A2A), rng.Fork(), 0.2f, 8));
    Path leaves;
    // The nine circles form one path under one gradient, so the clump shades as a single crown,
    // brightest at the upper left.
    for (int k = 0; k < 9; ++k)
        leaves.AddCircle(x + rng.Range(-h * 0.22f, h * 0.22f), base - h * rng.Range(0.62f, 0.95f),
                         h * rng.Range(0.12f, 0.2f));
    c.Fill(leaves,
           Textured(Radial(x - h * 0.1f, base - h * 0.9f, h * 0.45f, {{0, crown * 1.2f}, {1, crown * 0.75f}}),
                    rng.Fork(), 0.2f, 10));
}

// The fox is laid out in offsets from cx, so one draw moves the whole animal. That draw comes
// after the scenery's, so a change in how many numbers the trees or leaves take also moves the
// fox.
void Fox(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x6A9AC8), Color::Hex(0xF8D8A8), 600, rng.Fork());
    const std::vector<Color> autumn = {Color::Hex(0xD8602A), Color::Hex(0xE8A030), Color::Hex(0xB8402A),
                                       Color::Hex(0xC8A040)};
    // Row 0 is the far one: it stands 60 higher, its size factor is 0.8 against 1.05 and its
    // colour factor 0.75 against 0.9. It goes first so that the near row overlaps it.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 9; ++k)
            Tree(c, rng, k * 130 + rng.Range(-40, 40), 640 + row * 60,
                 rng.Range(380, 520) * (0.8f + row * 0.25f), rng.Pick(autumn) * (0.75f + row * 0.15f));
    // The ground begins between 620 and 660 and is filled after the trees, so it hides the lower
    // ends of the near trunks at 700.
    c.Fill(Below([&](float x) { return 640 + 20 * std::sin(x / 120); }),
           Textured(Color::Hex(0xA86A30), rng.Fork(), 0.2f, 20));
    Path fallen;
    for (int k = 0; k < 260; ++k)
        fallen.AddEllipse(rng.Range(0, kDesign), rng.Range(650, kDesign), rng.Range(8, 16), rng.Range(4, 8),
                          rng.Range(0, kPi));
    c.Fill(fallen, Textured(Color::Hex(0xE0702A), rng.Fork(), 0.3f, 6));
    // cx ends at 580, so the tail's outermost control point, cx + 420, reaches 1000 at most. A
    // Bezier curve stays within the hull of its control points, so this bounds the tail too.
    float cx = rng.Range(440, 580);
    Color orange = Vary(rng, Color::Hex(0xE8702A), 0.04f), white = Color::Hex(0xF8F0E8),
          dark = Color::Hex(0x3A2018);
    Path tail;
    tail.MoveTo(cx + 120, 900)
        .CubicTo(cx + 330, 930, cx + 420, 780, cx + 360, 620)
        .CubicTo(cx + 330, 700, cx + 260, 780, cx + 110, 800)
        .Close();
    // The tip starts at the tail's own end point, (cx + 360, 620), and is filled over it.
    Path tip;
    tip.MoveTo(cx + 360, 620)
        .CubicTo(cx + 400, 700, cx + 380, 760, cx + 340, 800)
        .CubicTo(cx + 330, 730, cx + 320, 690, cx + 360, 620)
        .Close();
    Path body;
    body.MoveTo(cx - 150, 930)
        .CubicTo(cx - 190, 700, cx - 110, 560, cx, 540)
        .CubicTo(cx + 110, 560, cx + 190, 700, cx + 150, 930)
        .Close();
    // The outline runs from the left side over the crown to the right and down to the chin at (cx,
    // 600). Both halves use the same offsets with opposite signs.
    Path head;
    head.MoveTo(cx - 170, 430)
        .CubicTo(cx - 150, 340, cx - 80, 300, cx, 300)
        .CubicTo(cx + 80, 300, cx + 150, 340, cx + 170, 430)
        .CubicTo(cx + 120, 480, cx + 60, 560, cx, 600)
        .CubicTo(cx - 60, 560, cx - 120, 480, cx - 170, 430)
        .Close();
    Path ears;
    ears.AddPolygon({{cx - 150, 370}, {cx - 130, 170}, {cx - 40, 310}})
        .AddPolygon({{cx + 150, 370}, {cx + 130, 170}, {cx + 40, 310}});
    Path fox;
    fox.Add(tail).Add(body).Add(head).Add(ears);
    c.Shadow(fox, 16, 18, 34, 0.45f);
    Paint fur = Fur(orange, orange * 0.85f, 0.4f, rng.Fork());
    c.Fill(tail, Lit(fur, cx + 100, 620, cx + 380, 900));
    c.Fill(tip, white);
    c.Fill(body, Lit(fur, cx - 150, 540, cx + 150, 930, 1.1f, 0.8f));
    Path chest;
    chest.MoveTo(cx - 70, 560)
        .CubicTo(cx - 90, 700, cx - 40, 800, cx, 840)
        .CubicTo(cx + 40, 800, cx + 90, 700, cx + 70, 560)
        .Close();
    c.Fill(chest, Textured(white, rng.Fork(), 0.05f, 8));
    Path legs;
    legs.AddRoundRect(cx - 95, 820, 50, 120, 22).AddRoundRect(cx + 45, 820, 50, 120, 22);
    c.Fill(legs, Flat(dark));
    c.Fill(ears, fur);
    Path earInner;
    earInner.AddPolygon({{cx - 135, 350}, {cx - 125, 215}, {cx - 62, 318}})
        .AddPolygon({{cx + 135, 350}, {cx + 125, 215}, {cx + 62, 318}});
    c.Fill(earInner, Flat(dark));
    c.Fill(head, Lit(fur, cx - 170, 300, cx + 170, 600, 1.12f, 0.85f));
    Path cheeks;
    // The two lower curves repeat the head's own, from (cx + 170, 430) down to the chin and back
    // up, so the white ends exactly at the head's edge. Reshaping the head means reshaping these
    // as well.
    cheeks.MoveTo(cx - 170, 430)
        .CubicTo(cx - 110, 430, cx - 40, 460, cx, 500)
        .CubicTo(cx + 40, 460, cx + 110, 430, cx + 170, 430)
        .CubicTo(cx + 120, 480, cx + 60, 560, cx, 600)
        .CubicTo(cx - 60, 560, cx - 120, 480, cx - 170, 430)
        .Close();
    c.Fill(cheeks, white);
    Eye(c, cx - 62, 420, 22, 26, Color::Hex(0xC88A20), false);
    Eye(c, cx + 62, 420, 22, 26, Color::Hex(0xC88A20), false);
    Path nose;
    nose.AddEllipse(cx, 585, 24, 16);
    c.Fill(nose, Sphere(cx, 580, 26, Color::Hex(0x1A1010), 0.5f));
}

// (x, y) is the middle of the body and s half its height, with the sizes given as shares of s, so
// the same owl serves at any scale. Only the base brown and the wing texture draw from rng.
void Owl(Canvas& c, Rng& rng, float x, float y, float s) {
    Color brown = Vary(rng, Color::Hex(0x8A5A3A), 0.08f), cream = Color::Hex(0xF0E0C0);
    Path body;
    body.MoveTo(x, y - s)
        .CubicTo(x + s * 0.8f, y - s, x + s * 0.85f, y + s * 0.9f, x, y + s)
        .CubicTo(x - s * 0.85f, y + s * 0.9f, x - s * 0.8f, y - s, x, y - s)
        .Close();
    Path tufts;
    tufts
        .AddPolygon(
            {{x - s * 0.55f, y - s * 0.7f}, {x - s * 0.62f, y - s * 1.15f}, {x - s * 0.2f, y - s * 0.9f}})
        .AddPolygon(
            {{x + s * 0.55f, y - s * 0.7f}, {x + s * 0.62f, y - s * 1.15f}, {x + s * 0.2f, y - s * 0.9f}});
    c.Shadow(body, s * 0.08f, s * 0.1f, s * 0.2f, 0.5f);
    c.Fill(tufts, brown * 0.85f);
    c.Fill(body, Sphere(x - s * 0.2f, y - s * 0.3f, s * 1.3f, brown, 0.1f));
    Path belly;
    belly.AddEllipse(x, y + s * 0.35f, s * 0.45f, s * 0.55f);
    c.Fill(belly, cream);
    // Scalloped breast feathers.
    Path scallops;
    for (int row = 0; row < 5; ++row)
        for (int k = -2; k <= 2; ++k) {
            // Odd rows shift by half a step, which staggers the scallops like roof tiles.
            float fx = x + (k + (row % 2) * 0.5f) * s * 0.17f, fy = y + s * (0.0f + row * 0.17f);
            // Feathers centred outside an ellipse slightly smaller than the belly are dropped. In
            // row 0, k = 2 gives (0.81, -0.67), length 1.05, and goes, while k = 1 gives (0.40,
            // -0.67), length 0.79, and stays.
            if (std::hypot((fx - x) / (s * 0.42f), (fy - y - s * 0.35f) / (s * 0.52f)) > 1) continue;
            // The second ellipse, a little smaller and higher, runs against the first, so their
            // areas cancel where they overlap and a curved rim is left.
            scallops.AddEllipse(fx, fy, s * 0.07f, s * 0.045f)
                .AddEllipse(fx, fy - s * 0.02f, s * 0.065f, s * 0.04f, 0, true);
        }
    c.Fill(scallops, brown * 0.9f, 0.8f);
    Path wings;
    wings.AddEllipse(x - s * 0.62f, y + s * 0.2f, s * 0.22f, s * 0.55f, 0.15f)
        .AddEllipse(x + s * 0.62f, y + s * 0.2f, s * 0.22f, s * 0.55f, -0.15f);
    c.Fill(wings, Textured(brown * 0.75f, rng.Fork(), 0.2f, s * 0.05f + 1));
    Path face;
    face.AddCircle(x - s * 0.26f, y - s * 0.42f, s * 0.3f).AddCircle(x + s * 0.26f, y - s * 0.42f, s * 0.3f);
    c.Fill(face, Radial(x, y - s * 0.42f, s * 0.6f, {{0, cream}, {1, cream * 0.85f}}));
    Eye(c, x - s * 0.26f, y - s * 0.42f, s * 0.19f, s * 0.19f, Color::Hex(0xF6B81E), false);
    Eye(c, x + s * 0.26f, y - s * 0.42f, s * 0.19f, s * 0.19f, Color::Hex(0xF6B81E), false);
    Path beak;
    beak.AddPolygon({{x - s * 0.07f, y - s * 0.28f}, {x + s * 0.07f, y - s * 0.28f}, {x, y - s * 0.12f}});
    c.Fill(beak, Color::Hex(0xE8A030));
    Path feet;
    for (int k = -1; k <= 1; ++k)
        feet.AddEllipse(x - s * 0.2f + k * s * 0.06f, y + s, s * 0.04f, s * 0.08f)
            .AddEllipse(x + s * 0.2f + k * s * 0.06f, y + s, s * 0.04f, s * 0.08f);
    c.Fill(feet, Color::Hex(0xE8A030));
}

// The scene is painted from far to near: sky, moon, clouds, forest, meadow, fireflies, branch,
// owls and last the leaves, which may then overlap the birds.
void OwlsAtNight(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x1A2850), Color::Hex(0x4E5E9E), 1024, rng.Fork());
    float mx = rng.Range(200, 820), my = rng.Range(150, 260);
    Path moon;
    moon.AddCircle(mx, my, 110);
    c.Glow(moon, 260, Color::Hex(0xFFF2C8) * 0.5f, 0.6f);
    Noise craters(rng.Fork());
    c.Fill(moon, [=](float x, float y) {
        return Color::Hex(0xFFF4D8) * (0.92f + 0.08f * craters.Fbm(x / 30, y / 30, 4));
    });
    Clouds(c, rng, 300, 520, 4, Color::Hex(0x6A7AB8), Color::Hex(0x2A3468));
    // Far hills with a forest silhouette.
    Path hills = Below([](float x) { return 840 + 30 * std::sin(x / 140); });
    Path pines;
    for (int k = 0; k < 26; ++k) pines.Add(Pine(k * 42 + rng.Range(-10, 10), 860, rng.Range(120, 200), 70));
    c.Fill(pines, Textured(Color::Hex(0x14203A), rng.Fork(), 0.2f, 20));
    c.Fill(hills, Textured(Color::Hex(0x22344E), rng.Fork(), 0.3f, 12));
    Grass(c, rng, 850, kDesign, Color::Hex(0x2A4A4A), 900);
    // Fireflies over the meadow.
    Path flies;
    for (int k = 0; k < 40; ++k)
        flies.AddCircle(rng.Range(0, kDesign), rng.Range(780, 1010), rng.Range(2.5f, 4.5f));
    // The glow goes first so that the bright dots stay sharp on top of it.
    c.Glow(flies, 24, Color::Hex(0xE8F070) * 0.6f, 0.8f);
    c.Fill(flies, Color::Hex(0xF8FFB0));
    float by = rng.Range(700, 760);
    Path branch;
    branch.AddStroke({{-20, by + 40}, {300, by}, {700, by + 20}, {kDesign + 20, by - 30}}, 38);
    branch.AddStroke({{620, by + 10}, {760, by + 120}, {860, by + 160}}, 18);
    c.Fill(branch, Textured(Color::Hex(0x4A3020), rng.Fork(), 0.3f, 8));
    Path leaves;
    for (int k = 0; k < 40; ++k)
        leaves.AddEllipse(rng.Range(0, kDesign), by + rng.Range(-30, 60), 26, 11, rng.Range(0, kPi));
    int owls = rng.Int(2, 3);
    for (int k = 0; k < owls; ++k) {
        float s = rng.Range(130, 170) * (k == 1 ? 0.75f : 1.0f);
        // The owls spread evenly about 512: two at -150 and +150, three at -300, 0 and +300,
        // before the jitter. Their feet lie at y + s, so with s = 150 they end up 4.5 above by, on
        // a branch 38 thick.
        Owl(c, rng, 512 + (k - (owls - 1) / 2.0f) * 300 + rng.Range(-30, 30), by - s * 0.95f - 12, s);
    }
    c.Fill(leaves, Textured(Color::Hex(0x2A5A3A), rng.Fork(), 0.3f, 8));
}

// d is +1 for a fish facing right and -1 for one facing left; multiplying the lengthwise offsets
// by it lets one set of numbers draw both. kind indexes base, so it must be 0, 1 or 2.
void Fish(Canvas& c, Rng& rng, float x, float y, float s, bool left, int kind) {
    float d = left ? -1.0f : 1.0f;
    Path tail;
    tail.AddPolygon({{x - d * s * 0.8f, y},
                     {x - d * s * 1.35f, y - s * 0.45f},
                     {x - d * s * 1.2f, y},
                     {x - d * s * 1.35f, y + s * 0.45f}});
    Path body;
    body.AddEllipse(x, y, s, s * 0.55f);
    Path fin;
    fin.AddPolygon({{x - d * s * 0.4f, y - s * 0.45f},
                    {x + d * s * 0.1f, y - s * 0.9f},
                    {x + d * s * 0.35f, y - s * 0.45f}});
    const Color base[3] = {Color::Hex(0xF26A1A), Color::Hex(0x2A6AE8), Color::Hex(0xF8D030)};
    Color col = Vary(rng, base[kind], 0.05f);
    c.Fill(tail, col * 0.85f);
    c.Fill(fin, col * 0.9f);
    c.Fill(body, Sphere(x - d * s * 0.2f, y - s * 0.2f, s * 1.1f, col, 0.4f));
    if (kind == 0) {  // white bands edged in black
        // The white ellipse is 0.03 s smaller than the black one on both axes, and the difference
        // remains as the black edge.
        for (float off : {0.45f, -0.15f}) {
            Path band;
            band.AddEllipse(x + d * s * off, y, s * 0.11f, s * 0.5f);
            c.Fill(band, Color::Hex(0x1A1A1A));
            Path inner;
            inner.AddEllipse(x + d * s * off, y, s * 0.08f, s * 0.47f);
            c.Fill(inner, Color{1, 1, 1});
        }
    } else if (kind == 1) {  // a dark sweep and a yellow tail
        Path sweep;
        sweep.AddEllipse(x - d * s * 0.15f, y - s * 0.1f, s * 0.55f, s * 0.2f, d * 0.2f);
        c.Fill(sweep, Color::Hex(0x14204A), 0.85f);
        // The tail was already filled in the body colour, so this second fill has to come after
        // that one.
        c.Fill(tail, Color::Hex(0xF8D030));
    } else {  // stripes across
        Path stripes;
        for (int k = -2; k <= 2; ++k) stripes.AddEllipse(x + k * s * 0.28f, y, s * 0.05f, s * 0.48f);
        c.Fill(stripes, Color::Hex(0x2A2A4A), 0.7f);
    }
    Eye(c, x + d * s * 0.62f, y - s * 0.1f, s * 0.12f, s * 0.12f, Color::Hex(0xF8F8F8), false);
}

void Reef(Canvas& c, Rng& rng) {
    Noise rays(rng.Fork());
    c.Fill([=](float x, float y) {
        Color top = Color::Hex(0x3AB8E0), deep = Color::Hex(0x0A3A7A);
        Color col = Mix(top, deep, y / kDesign);
        // The noise depends only on x - y * 0.3, so it is constant along slanted lines: 100 units
        // down, a shaft has moved 30 to the right. Cubing thins the shafts, and the last factor
        // fades them out at the bottom.
        float ray =
            std::pow(Clamp01(0.5f + 0.5f * rays.Fbm((x - y * 0.3f) / 60, 0.5f, 3)), 3.0f) * (1 - y / kDesign);
        return col * (1 + 0.35f * ray);
    });
    c.Fill(Below([&](float x) { return 860 + 30 * std::sin(x / 90); }),
           Textured(Color::Hex(0xE8D0A0), rng.Fork(), 0.18f, 6));
    const std::vector<Color> coral = {Color::Hex(0xF25A7A), Color::Hex(0xF8A03A), Color::Hex(0xB85AD8),
                                      Color::Hex(0xF8E04A), Color::Hex(0x4AD8A8)};
    for (int k = 0; k < 9; ++k) {
        float x = rng.Range(0, kDesign), base = rng.Range(870, 960);
        Color col = rng.Pick(coral);
        if (rng.Chance(0.5f)) {
            // Branching coral: each twig forks twice more, leaning up and out but never back down.
            Path branches;
            struct Twig {
                Vec2 p;
                float a, w;
                int depth;
            };
            // open is a work list that grows while it is walked. Depths 0 to 3 give 1 + 2 + 4 + 8
            // = 15 twigs.
            std::vector<Twig> open = {{{x, base}, -kPi / 2, 20, 0}};
            for (size_t i = 0; i < open.size(); ++i) {
                // The twig is copied, since push_back below may move the vector's storage and
                // leave a reference dangling.
                Twig t = open[i];
                float len = rng.Range(60, 100) * (1 - 0.15f * t.depth);
                Vec2 e{t.p.x + std::cos(t.a) * len, t.p.y + std::sin(t.a) * len};
                branches.AddStroke({t.p, e}, t.w);
                if (t.depth < 3)
                    for (float turn : {-1.0f, 1.0f}) {
                        // Angles are held within 1 radian of straight up, which is -pi / 2 as y
                        // grows downwards, however the turns add up.
                        float a = std::clamp(t.a + turn * rng.Range(0.25f, 0.55f), -kPi / 2 - 1.0f,
                                             -kPi / 2 + 1.0f);
                        // From 20 at the root the width shrinks to 15.6, 12.2 and 9.5 at depth 3.
                        open.push_back({e, a, t.w * 0.78f, t.depth + 1});
                    }
            }
            c.Fill(branches, Textured(col, rng.Fork(), 0.2f, 6));
        } else {
            Path fan;
            for (int s = 0; s < 12; ++s)
                fan.AddCircle(x + rng.Range(-90, 90), base - rng.Range(20, 160), rng.Range(24, 44));
            c.Fill(fan, Textured(Sphere(x, base - 120, 150, col, 0.1f), rng.Fork(), 0.18f, 9));
        }
    }
    Path weeds;
    for (int k = 0; k < 10; ++k) {
        float x = rng.Range(0, kDesign);
        std::vector<Vec2> w;
        // Each blade rises from y = 990 to 660 in twelve points, and adding k to the phase keeps
        // the blades from swaying alike.
        for (int s = 0; s < 12; ++s) w.push_back({x + 20 * std::sin(s * 0.7f + k), 990 - s * 30.0f});
        weeds.AddStroke(w, 14);
    }
    c.Fill(weeds, Textured(Color::Hex(0x2A9A4A), rng.Fork(), 0.2f, 10));
    // The lowest fish centre is 760 and the largest body half-height 0.55 * 110 = 60.5, which
    // keeps the bodies above the highest sand at 830. Coming after coral and weeds, the fish swim
    // in front.
    for (int k = 0; k < 9; ++k)
        Fish(c, rng, rng.Range(100, 924), rng.Range(120, 760), rng.Range(50, 110), rng.Chance(0.5f),
             rng.Int(0, 2));
    Path bubbles;
    for (int k = 0; k < 40; ++k)
        bubbles.AddCircle(rng.Range(0, kDesign), rng.Range(0, 850), rng.Range(4, 12));
    c.Fill(bubbles, Color{0.85f, 0.95f, 1}, 0.45f);
}

// (x, y) is the body's centre and s half its height, so the feet sit at about y + s. Nothing is
// drawn from rng here, so a penguin leaves the caller's sequence as it was.
void Penguin(Canvas& c, Rng& rng, float x, float y, float s) {
    Path body;
    body.AddEllipse(x, y, s * 0.55f, s);
    c.Shadow(body, s * 0.1f, s * 0.08f, s * 0.2f, 0.35f);
    c.Fill(body, Sphere(x - s * 0.15f, y - s * 0.4f, s * 1.2f, Color::Hex(0x2A2E3A), 0.3f));
    Path belly;
    belly.AddEllipse(x, y + s * 0.15f, s * 0.38f, s * 0.78f);
    c.Fill(belly, Radial(x - s * 0.1f, y, s, {{0, Color{1, 1, 1}}, {1, Color::Hex(0xD8DCE8)}}));
    Path head;
    head.AddCircle(x, y - s * 0.78f, s * 0.38f);
    c.Fill(head, Sphere(x - s * 0.1f, y - s * 0.9f, s * 0.45f, Color::Hex(0x2A2E3A), 0.3f));
    Path face;
    face.AddEllipse(x - s * 0.14f, y - s * 0.74f, s * 0.13f, s * 0.16f)
        .AddEllipse(x + s * 0.14f, y - s * 0.74f, s * 0.13f, s * 0.16f);
    c.Fill(face, Color{1, 1, 1});
    Eye(c, x - s * 0.12f, y - s * 0.76f, s * 0.06f, s * 0.06f, Color::Hex(0x202020), false);
    Eye(c, x + s * 0.12f, y - s * 0.76f, s * 0.06f, s * 0.06f, Color::Hex(0x202020), false);
    Path beak;
    beak.AddPolygon({{x - s * 0.09f, y - s * 0.64f}, {x + s * 0.09f, y - s * 0.64f}, {x, y - s * 0.5f}});
    c.Fill(beak, Color::Hex(0xF89A2A));
    Path flippers;
    flippers.AddEllipse(x - s * 0.55f, y - s * 0.05f, s * 0.13f, s * 0.45f, 0.35f)
        .AddEllipse(x + s * 0.55f, y - s * 0.05f, s * 0.13f, s * 0.45f, -0.35f);
    c.Fill(flippers, Color::Hex(0x22262E));
    Path feet;
    feet.AddEllipse(x - s * 0.2f, y + s * 0.98f, s * 0.17f, s * 0.07f)
        .AddEllipse(x + s * 0.2f, y + s * 0.98f, s * 0.17f, s * 0.07f);
    c.Fill(feet, Color::Hex(0xF89A2A));
    (void)rng;
}

void Penguins(Canvas& c, Rng& rng) {
    float horizon = rng.Range(380, 460);
    Sky(c, Color::Hex(0x5A9AD8), Color::Hex(0xE8F2F8), horizon, rng.Fork());
    Clouds(c, rng, 40, horizon - 140, 5, Color{1, 1, 1}, Color::Hex(0xC0D0E0));
    // Icebergs far out, then the sea, then the ice shelf the penguins stand on.
    Path bergs;
    for (int k = 0; k < 4; ++k) {
        float x = rng.Range(0, kDesign), w = rng.Range(80, 200), h = rng.Range(60, 150);
        bergs.AddPolygon({{x - w, horizon},
                          {x - w * 0.4f, horizon - h},
                          {x + w * 0.1f, horizon - h * 0.8f},
                          {x + w, horizon}});
    }
    c.Fill(bergs, Lit(Flat(Color::Hex(0xE8F4FA)), 0, horizon - 150, 0, horizon, 1.05f, 0.8f));
    Noise waves(rng.Fork());
    // The sea starts at the same horizon the icebergs stand on, which gives them a straight
    // waterline.
    c.Fill(Below([=](float) { return horizon; }), [=](float x, float y) {
        float w = waves.Fbm(x / 60, y / 12, 4);
        return Mix(Color::Hex(0x2A6AA8), Color::Hex(0x6AB0D8), 0.4f + 0.3f * w) *
               (0.9f + 0.1f * (y - horizon) / 300);
    });
    // The two waves add up to 60 at most, so the edge of the ice stays between 580 and 700.
    Path ice = Below([&](float x) { return 640 + 40 * std::sin(x / 200 + 1) + 20 * std::sin(x / 53); });
    c.Fill(ice, Textured(Linear(0, 640, 0, kDesign, {{0, Color::Hex(0xF4FAFF)}, {1, Color::Hex(0xC8DCEC)}}),
                         rng.Fork(), 0.08f, 20));
    Path cracks;
    for (int k = 0; k < 12; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(700, 1000);
        cracks.AddStroke({{x, y},
                          {x + rng.Range(-60, 60), y + rng.Range(10, 40)},
                          {x + rng.Range(-100, 100), y + rng.Range(30, 70)}},
                         3);
    }
    c.Fill(cracks, Color::Hex(0x9AB8D0), 0.6f);
    int n = rng.Int(5, 7);
    std::vector<Vec2> spots;
    // Each penguin has its own slot of 864 / n units and stays in the middle 80 percent of it, so
    // the group spreads out without lining up evenly. With n = 6 a slot is 144 wide, and the first
    // x lies between 94.4 and 209.6.
    for (int k = 0; k < n; ++k)
        spots.push_back({80 + (k + rng.Range(0.1f, 0.9f)) * (864.0f / n), rng.Range(700, 900)});
    // Lower in the picture means nearer, so the sort makes near penguins cover far ones.
    std::sort(spots.begin(), spots.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    // Size grows with nearness: y = 700 gives s = 70, and 900 gives 150. The feet land between
    // about 709 and 987, below the lowest point of the ice edge.
    for (const Vec2& p : spots) Penguin(c, rng, p.x, p.y - 60, 70 + (p.y - 700) * 0.4f);
    Path snow;
    for (int k = 0; k < 120; ++k)
        snow.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(2, 5));
    c.Fill(snow, Color{1, 1, 1}, 0.8f);
}

// The parts are laid out upright around (x, y) and then turned by a about that same point, so the
// insect tilts as a whole. A new part needs the same Rotate call, or it will come loose.
void Butterfly(Canvas& c, Rng& rng, float x, float y, float s, float a) {
    Color wing = Vary(rng,
                      rng.Pick(std::vector<Color>{Color::Hex(0xF28A1A), Color::Hex(0x3A8AF0),
                                                  Color::Hex(0xF0D030), Color::Hex(0xE04A9A)}),
                      0.05f);
    Color edge = Color::Hex(0x1A1418);
    // side mirrors both the offsets and the tilt angles of the wings.
    for (int side : {-1, 1}) {
        Path upper, lower;
        upper.AddEllipse(x + side * s * 0.5f, y - s * 0.3f, s * 0.55f, s * 0.42f, side * -0.5f);
        lower.AddEllipse(x + side * s * 0.38f, y + s * 0.32f, s * 0.36f, s * 0.3f, side * 0.6f);
        upper.Rotate(a, x, y);
        lower.Rotate(a, x, y);
        c.Shadow(upper, 8, 12, 18, 0.3f);
        c.Fill(upper, Flat(edge));
        c.Fill(lower, Flat(edge));
        Path upperIn, lowerIn;
        // Same centre and angle as the dark wing, but 0.09 s and 0.08 s smaller, which leaves a
        // dark margin all round.
        upperIn.AddEllipse(x + side * s * 0.5f, y - s * 0.3f, s * 0.46f, s * 0.34f, side * -0.5f)
            .Rotate(a, x, y);
        lowerIn.AddEllipse(x + side * s * 0.38f, y + s * 0.32f, s * 0.28f, s * 0.22f, side * 0.6f)
            .Rotate(a, x, y);
        c.Fill(upperIn, Radial(x, y, s, {{0, wing * 0.7f}, {1, wing * 1.2f}}));
        c.Fill(lowerIn, Radial(x, y, s, {{0, wing * 0.7f}, {1, wing * 1.1f}}));
        Path spots;
        for (int k = 0; k < 4; ++k)
            spots.AddCircle(x + side * s * (0.55f + 0.12f * k), y - s * (0.45f - 0.05f * k), s * 0.05f);
        spots.AddCircle(x + side * s * 0.42f, y + s * 0.34f, s * 0.09f);
        spots.Rotate(a, x, y);
        c.Fill(spots, Color{1, 1, 1}, 0.9f);
    }
    Path body;
    body.AddEllipse(x, y, s * 0.07f, s * 0.5f).Rotate(a, x, y);
    c.Fill(body, Flat(edge));
    Path antennae;
    antennae.AddStroke({{x, y - s * 0.45f}, {x - s * 0.2f, y - s * 0.85f}}, 3)
        .AddStroke({{x, y - s * 0.45f}, {x + s * 0.2f, y - s * 0.85f}}, 3);
    // The knobs join the path before Rotate, which then turns strokes and knobs together.
    antennae.AddCircle(x - s * 0.2f, y - s * 0.85f, 5)
        .AddCircle(x + s * 0.2f, y - s * 0.85f, 5)
        .Rotate(a, x, y);
    c.Fill(antennae, Flat(edge));
}

void Butterflies(Canvas& c, Rng& rng) {
    // A soft garden in the background: blurred greens with light spots.
    Noise leaf(rng.Fork());
    c.Fill([=](float x, float y) {
        float n = leaf.Fbm(x / 120, y / 120, 4);
        return Mix(Color::Hex(0x3A7A3A), Color::Hex(0xA8D870), 0.5f + 0.5f * n) *
               (0.85f + 0.15f * (1 - y / kDesign));
    });
    Path bokeh;
    for (int k = 0; k < 40; ++k)
        bokeh.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(14, 50));
    c.Glow(bokeh, 30, Color::Hex(0xF8F8C8) * 0.4f, 0.5f);
    for (int k = 0; k < 55; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(640, kDesign);
        Path stem;
        // Stems end 10 units below the square, so no cut end shows.
        stem.AddStroke({{x, y}, {x + rng.Range(-10, 10), kDesign + 10}}, 5);
        c.Fill(stem, Color::Hex(0x2A6A2A));
        Path head;
        float r = rng.Range(14, 30);
        // 1.047 is a sixth of a turn in radians. The petals come within 0.3 r of the middle, and
        // the heart, with radius 0.45 r, closes that gap.
        for (int p = 0; p < 6; ++p)
            head.AddCircle(x + std::cos(p * 1.047f) * r, y + std::sin(p * 1.047f) * r, r * 0.7f);
        c.Fill(head, Vary(rng, rng.Pick(std::vector<Color>{Color::Hex(0xF8F0F8), Color::Hex(0xF86A9A),
                                                           Color::Hex(0xB88AF0), Color::Hex(0xF8D040)})));
        Path heart;
        heart.AddCircle(x, y, r * 0.45f);
        c.Fill(heart, Color::Hex(0xE8A020));
    }
    int n = rng.Int(5, 7);
    for (int k = 0; k < n; ++k) {
        // Three stand in a row: k = 4 gives column 1, row 1, so (510, 480) before the jitter. A
        // seventh one starts a third row at (150, 810).
        float x = 150 + (k % 3) * 360 + rng.Range(-60, 60), y = 150 + (k / 3) * 330 + rng.Range(-50, 50);
        Butterfly(c, rng, x, y, rng.Range(110, 160), rng.Range(-0.5f, 0.5f));
    }
}

// Giraffe patches: the distance to the nearest and second-nearest of a jittered grid of points.
float PatchEdge(float x, float y, float cell) {
    float gx = std::floor(x / cell), gy = std::floor(y / cell);
    float d1 = 1e9f, d2 = 1e9f;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            float cx = gx + i, cy = gy + j;
            // The point in each cell comes from a hash of the cell's coordinates, so nothing is
            // stored and neighbouring pixels agree on it. The arithmetic is unsigned, where
            // overflow wraps by definition.
            uint32_t h = static_cast<uint32_t>(static_cast<int>(cx)) * 73856093u ^
                         static_cast<uint32_t>(static_cast<int>(cy)) * 19349663u;
            h = (h ^ (h >> 13)) * 0x5bd1e995u;
            // The low ten bits place the point in x and the next ten in y, each between 0.2 and
            // 0.8 of the cell.
            float px = (cx + 0.2f + 0.6f * ((h & 1023) / 1023.0f)) * cell,
                  py = (cy + 0.2f + 0.6f * (((h >> 10) & 1023) / 1023.0f)) * cell;
            float d = std::hypot(x - px, y - py);
            if (d < d1) {
                d2 = d1;
                d1 = d;
            } else if (d < d2) {
                d2 = d;
            }
        }
    // The result is 0 midway between the two nearest points and grows towards either: distances of
    // 10 and 13 give 3.
    return d2 - d1;
}

// base is the ground line, and heights are measured up from it in units of s. d mirrors the neck,
// head, horns and mane, while the legs keep their places.
void Giraffe(Canvas& c, Rng& rng, float x, float base, float s, bool facingLeft) {
    float d = facingLeft ? -1.0f : 1.0f;
    Color coat = Color::Hex(0xE8B050), patch = Color::Hex(0x9A5A28);
    Paint skin = [=](float px, float py) {
        // The patches follow canvas position and scale with s, so they run on from leg to body to
        // neck without a seam, and a small giraffe gets small ones.
        float e = PatchEdge(px, py, 26 * s);
        return Mix(patch, coat, Smooth(2.0f * s, 4.5f * s, e)) *
               (1.05f - 0.1f * (py - base + 300 * s) / (300 * s));
    };
    Path legs;
    for (float lx : {-0.32f, -0.18f, 0.2f, 0.34f})
        legs.AddRoundRect(x + lx * 220 * s - 9 * s, base - 170 * s, 18 * s, 170 * s, 8 * s);
    Path body;
    body.AddEllipse(x, base - 190 * s, 115 * s, 60 * s, d * -0.12f);
    Path neck;
    neck.AddPolygon({{x + d * 60 * s, base - 230 * s},
                     {x + d * 110 * s, base - 470 * s},
                     {x + d * 150 * s, base - 460 * s},
                     {x + d * 115 * s, base - 190 * s}});
    Path head;
    head.AddEllipse(x + d * 150 * s, base - 480 * s, 44 * s, 24 * s, d * 0.5f);
    Path horns;
    horns.AddRoundRect(x + d * 128 * s - 4 * s, base - 530 * s, 8 * s, 30 * s, 4 * s)
        .AddRoundRect(x + d * 145 * s - 4 * s, base - 535 * s, 8 * s, 30 * s, 4 * s);
    Path all;
    all.Add(legs).Add(body).Add(neck).Add(head);
    c.Shadow(all, 10 * s, 6 * s, 20 * s, 0.35f);
    c.Fill(legs, skin);
    c.Fill(body, skin);
    c.Fill(neck, skin);
    c.Fill(horns, Color::Hex(0x6A3A1A));
    c.Fill(head, skin);
    Path mane;
    mane.AddStroke({{x + d * 62 * s, base - 235 * s}, {x + d * 108 * s, base - 462 * s}}, 10 * s);
    c.Fill(mane, Color::Hex(0x7A4020));
    Path hooves;
    // These are the leg offsets again; the hooves stay on the legs only while the two lists match.
    for (float lx : {-0.32f, -0.18f, 0.2f, 0.34f})
        hooves.AddRect(x + lx * 220 * s - 9 * s, base - 12 * s, 18 * s, 12 * s);
    c.Fill(hooves, Color::Hex(0x3A2418));
    Eye(c, x + d * 148 * s, base - 488 * s, 7 * s, 7 * s, Color::Hex(0x2A1A10), false);
    (void)rng;
}

// As with Giraffe, base is the ground, s the scale, and d turns the animal round. The trunk is
// filled before the head so that its root disappears under it, the ear afterwards so that it lies
// on top.
void Elephant(Canvas& c, float x, float base, float s, bool facingLeft) {
    float d = facingLeft ? -1.0f : 1.0f;
    Color grey = Color::Hex(0x8A8A94);
    Path legs;
    for (float lx : {-0.6f, -0.3f, 0.25f, 0.55f})
        legs.AddRoundRect(x + lx * 120 * s - 20 * s, base - 110 * s, 40 * s, 110 * s, 14 * s);
    Path body;
    body.AddEllipse(x, base - 140 * s, 140 * s, 85 * s);
    Path head;
    head.AddCircle(x + d * 130 * s, base - 170 * s, 62 * s);
    Path trunk;
    trunk.AddStroke({{x + d * 170 * s, base - 150 * s},
                     {x + d * 195 * s, base - 90 * s},
                     {x + d * 190 * s, base - 40 * s},
                     {x + d * 210 * s, base - 20 * s}},
                    30 * s);
    Path ear;
    ear.AddEllipse(x + d * 95 * s, base - 165 * s, 52 * s, 66 * s, d * 0.2f);
    Path all;
    all.Add(legs).Add(body).Add(head).Add(trunk);
    c.Shadow(all, 10 * s, 6 * s, 20 * s, 0.35f);
    Paint hide = Lit([grey](float, float) { return grey; }, x - 140 * s, base - 220 * s, x + 140 * s, base,
                     1.15f, 0.75f);
    c.Fill(legs, hide);
    c.Fill(body, hide);
    c.Fill(trunk, hide);
    c.Fill(head, hide);
    c.Fill(ear, Lit([grey](float, float) { return grey * 0.9f; }, x, base - 230 * s, x, base - 100 * s, 1.1f,
                    0.8f));
    Path tusk;
    tusk.AddStroke({{x + d * 160 * s, base - 130 * s},
                    {x + d * 185 * s, base - 110 * s},
                    {x + d * 205 * s, base - 118 * s}},
                   9 * s);
    c.Fill(tusk, Color::Hex(0xF8F0E0));
    Eye(c, x + d * 150 * s, base - 190 * s, 6 * s, 6 * s, Color::Hex(0x2A2A2A), false);
}

void Savanna(Canvas& c, Rng& rng) {
    float horizon = rng.Range(600, 660);
    Sky(c, Color::Hex(0x6A4A8A), Color::Hex(0xF8B060), horizon, rng.Fork());
    float sx = rng.Range(250, 780);
    Path sun;
    // The sun's centre lies 60 to 160 above the horizon with a radius of 120, so a low sun dips
    // behind the plain that is filled next.
    sun.AddCircle(sx, horizon - rng.Range(60, 160), 120);
    c.Glow(sun, 200, Color::Hex(0xF8C060) * 0.5f, 0.7f);
    c.Fill(sun, Radial(sx, horizon - 100, 130, {{0, Color::Hex(0xFFF0B0)}, {1, Color::Hex(0xF8A040)}}));
    Path far = Below([=](float x) { return horizon - 10 + 8 * std::sin(x / 70); });
    c.Fill(far, Textured(Color::Hex(0xB08A4A), rng.Fork(), 0.15f, 20));
    // Flat-topped acacias on the plain.
    for (int k = 0; k < 4; ++k) {
        float tx = rng.Range(40, 980), tb = horizon + rng.Range(10, 60), h = rng.Range(140, 240);
        Path trunk;
        // Both strokes meet at (tx + 10, tb - h * 0.6), which makes the fork, and end at height h,
        // where the canopy is laid over them.
        trunk.AddStroke({{tx, tb}, {tx + 10, tb - h * 0.6f}, {tx - 30, tb - h}}, 10)
            .AddStroke({{tx + 10, tb - h * 0.6f}, {tx + 50, tb - h}}, 8);
        c.Fill(trunk, Color::Hex(0x4A3020));
        Path canopy;
        for (int b = 0; b < 7; ++b)
            canopy.AddEllipse(tx + (b - 3) * h * 0.14f, tb - h - rng.Range(0, 20), h * 0.2f, h * 0.1f);
        c.Fill(canopy, Textured(Color::Hex(0x4A5A2A), rng.Fork(), 0.25f, 8));
    }
    Noise grass(rng.Fork());
    // This nearer ground is filled after the acacias and hides the feet of those standing lowest.
    c.Fill(Below([=](float x) { return horizon + 40 + 10 * std::sin(x / 120); }), [=](float x, float y) {
        float g = grass.Fbm(x / 40, y / 12, 4);
        return Mix(Color::Hex(0xC89A4A), Color::Hex(0xE8C070), 0.5f + 0.4f * g) *
               (0.8f + 0.25f * (y - horizon) / 400);
    });
    Grass(c, rng, horizon + 200, kDesign, Color::Hex(0xC8A050), 900);
    bool left = rng.Chance(0.5f);
    // One coin toss swaps the sides and turns all three animals round. The elephant's feet are
    // highest on the plain, so it is painted first, as the farthest.
    Elephant(c, left ? 760 : 260, horizon + 120, 0.8f, !left);
    Giraffe(c, rng, left ? 300 : 700, horizon + 330, 1.1f, left);
    Giraffe(c, rng, left ? 520 : 480, horizon + 250, 0.75f, !left);
}

// chick changes only the colour; the caller makes ducklings small through s. (x, y) is the middle
// of the body, not the waterline or the feet.
void Duck(Canvas& c, float x, float y, float s, bool left, bool chick) {
    float d = left ? -1.0f : 1.0f;
    Color body = chick ? Color::Hex(0xF8D840) : Color::Hex(0xF4EEE0);
    Path tail;
    tail.AddPolygon(
        {{x - d * 70 * s, y - 10 * s}, {x - d * 110 * s, y - 40 * s}, {x - d * 80 * s, y + 10 * s}});
    Path b;
    b.AddEllipse(x, y, 90 * s, 48 * s);
    Path head;
    head.AddCircle(x + d * 62 * s, y - 62 * s, 36 * s);
    Path neck;
    neck.AddRoundRect(x + d * 45 * s - 18 * s, y - 70 * s, 36 * s, 60 * s, 16 * s);
    Path all;
    all.Add(tail).Add(b).Add(head).Add(neck);
    c.Shadow(all, 6 * s, 10 * s, 14 * s, 0.3f);
    // The light spans the whole bird, from 100 s above the middle to 48 s below, so the separately
    // filled parts shade as one body.
    Paint lit = Lit([body](float, float) { return body; }, x, y - 100 * s, x, y + 48 * s, 1.1f, 0.8f);
    c.Fill(tail, lit);
    c.Fill(b, lit);
    c.Fill(neck, lit);
    c.Fill(head, lit);
    Path wing;
    wing.AddEllipse(x - d * 10 * s, y - 6 * s, 52 * s, 24 * s, d * -0.2f);
    c.Fill(wing, body * 0.85f);
    Path beak;
    beak.AddEllipse(x + d * 100 * s, y - 56 * s, 22 * s, 9 * s);
    c.Fill(beak, Color::Hex(0xF88A1A));
    Eye(c, x + d * 70 * s, y - 70 * s, 6 * s, 6 * s, Color::Hex(0x1A1A1A), false);
}

void DuckPond(Canvas& c, Rng& rng) {
    Noise ripple(rng.Fork());
    c.Fill([=](float x, float y) {
        float w = ripple.Fbm(x / 90, y / 20, 5);
        // Rings spread from (300, 600) about 57 units apart (2 * pi * 9), and the w term bends
        // them with the noise.
        float ring = 0.5f + 0.5f * std::sin(std::hypot(x - 300, y - 600) / 9 + w * 2);
        return Mix(Color::Hex(0x3A7A8A), Color::Hex(0x8AC8C8), 0.35f + 0.3f * w) * (0.95f + 0.08f * ring);
    });
    // Reeds and a grassy bank along the top.
    Path shore;
    // The outer corners lie 10 units outside the square, so no water shows through along its edge.
    shore.AddPolygon(
        {{-10, -10}, {kDesign + 10, -10}, {kDesign + 10, 180}, {700, 220}, {400, 170}, {-10, 230}});
    c.Fill(shore, Textured(Color::Hex(0x5A9A3A), rng.Fork(), 0.2f, 16));
    Grass(c, rng, 60, 220, Color::Hex(0x5A9A3A), 500);
    Path reeds;
    for (int k = 0; k < 40; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(170, 240);
        reeds.AddStroke({{x, y}, {x + rng.Range(-10, 10), y - rng.Range(120, 220)}}, 5);
    }
    c.Fill(reeds, Color::Hex(0x3A6A2A));
    Path cattails;
    for (int k = 0; k < 12; ++k) cattails.AddRoundRect(rng.Range(0, kDesign), rng.Range(20, 80), 12, 44, 6);
    c.Fill(cattails, Color::Hex(0x6A3A1A));
    for (int k = 0; k < 10; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(300, 1000), r = rng.Range(40, 80);
        Path pad;
        pad.AddEllipse(x, y, r, r * 0.55f);
        c.Fill(pad, Textured(Color::Hex(0x4A9A3A), rng.Fork(), 0.15f, 10));
    }
    bool left = rng.Chance(0.5f);
    // The ducklings trail behind their mother, so she swims from the side they follow on.
    float mx = left ? 300 : 724, my = rng.Range(440, 520);
    Path wake;
    // Each step adds an ellipse and a slightly smaller one wound the other way, so only a thin
    // ring remains: k = 1 leaves the band between radii 150 x 34 and 146 x 31.
    for (int k = 1; k <= 5; ++k)
        wake.AddEllipse(mx, my + 30, 100 + k * 50, 24 + k * 10)
            .AddEllipse(mx, my + 30, 96 + k * 50, 21 + k * 10, 0, true);
    c.Fill(wake, Color{1, 1, 1}, 0.3f);
    // Counting down paints the last duckling first, so each one closer to the mother overlaps the
    // one behind it, and she goes over them all.
    for (int k = 4; k >= 0; --k) {
        // The last duckling, k = 4, is 672 away from the mother: at 972 when she is at 300, or at
        // 52 when she is at 724, so its centre stays inside the square.
        float dx = (left ? 1 : -1) * (200 + k * 118), dy = 90 + 30 * std::sin(k * 1.3f) + k * 56;
        Duck(c, mx + dx, my + dy, 0.72f, left, true);
    }
    Duck(c, mx, my, 1.6f, left, false);
}

}  // namespace

// The remainder chooses the scene, and Finish then runs over whichever was painted. The quotient
// reaches only Cat: variants 0 and 12 are both cats, with alt 0 and 1. Remainder 11 falls to
// default.
void ComposeAnimal(Canvas& c, Rng& rng, int variant) {
    switch (variant % 12) {
        case 0:
            Cat(c, rng, variant / 12);
            break;
        case 1:
            Fox(c, rng);
            break;
        case 2:
            OwlsAtNight(c, rng);
            break;
        case 3:
            Reef(c, rng);
            break;
        case 4:
            Penguins(c, rng);
            break;
        case 5:
            Butterflies(c, rng);
            break;
        case 6:
            Savanna(c, rng);
            break;
        case 7:
            DuckPond(c, rng);
            break;
        case 8:
            HorseField(c, rng);
            break;
        case 9:
            Tortoise(c, rng);
            break;
        case 10:
            Hedgehog(c, rng);
            break;
        default:
            Parrot(c, rng);
            break;
    }
    Finish(c, rng, 0.2f);
}

}  // namespace mediagen
