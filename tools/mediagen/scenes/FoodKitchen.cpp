/*
 * Paints four food scenes straight onto the canvas, each from back to front, so the order of the
 * Fill calls decides what hides what. Shapes are Paths filled with a Paint, and one that needs
 * depth gets its Shadow before its own Fill. Positions are in design units with y growing
 * downward, and many numbers agree between neighbouring shapes, so moving one part usually means
 * moving others. Variation comes from one Rng passed by reference, so adding, dropping or
 * reordering a draw can change everything drawn after it.
 */
#include "FoodKitchen.h"

#include <cmath>

#include "SceneKit.h"

namespace mediagen {

namespace {

// A crust or bun: golden, browner toward the top, with fine crumb.
Paint Baked(float top, float bottom, Color golden, uint64_t seed) {
    // The light band sits 45% of the way down, with the darkest tone at the top edge. For the
    // bottom bun, which runs from 770 to 870, that puts the brightest crust at 815.
    return Textured(
        Linear(0, top, 0, bottom, {{0, golden * 0.75f}, {0.45f, golden * 1.1f}, {1, golden * 0.9f}}), seed,
        0.12f, 8);
}

// A tomato seen from above or the side: a glossy red ball with its green star.
void Tomato(Canvas& c, Rng& rng, float x, float y, float r) {
    // Everything is sized from r, so one routine serves all four tomatoes on the board: with r at
    // 70 the star lies 7 right of and 14 above the centre, with arms 29.4 long.
    Path ball;
    ball.AddCircle(x, y, r);
    c.Shadow(ball, r * 0.12f, r * 0.18f, r * 0.3f, 0.45f);
    c.Fill(ball, Sphere(x, y, r, Vary(rng, Color::Hex(0xD8301E), 0.05f), 0.6f));
    Path star;
    star.AddStar(x + r * 0.1f, y - r * 0.2f, r * 0.42f, r * 0.12f, 5, rng.Range(0, kPi));
    c.Fill(star, Color::Hex(0x3A7A22));
}

}  // namespace

// The burger is built from the bottom bun up, and neighbouring layers overlap so that no
// background shows between them: the patty ends at 786, for instance, while the bun under it
// starts at 770.
void Burger(Canvas& c, Rng& rng) {
    WoodTable(c, rng, Vary(rng, Color::Hex(0x9A6A40)));
    Wallpaper(c, rng, Vary(rng, Color::Hex(0xC84A3A)), 560);
    // The strip runs from 548 to 578 and so hides the seam at 560, where the wallpaper meets the
    // table.
    Path trim;
    trim.AddRect(-10, 548, kDesign + 20, 30);
    c.Fill(trim, Textured(Color::Hex(0xE8E0D0), rng.Fork(), 0.06f, 10));
    Path plate;
    plate.AddEllipse(600, 880, 360, 90);
    c.Shadow(plate, 10, 16, 30, 0.4f);
    c.Fill(plate,
           Radial(600, 870, 360,
                  {{0, Color::Hex(0xF8F8F4)}, {0.8f, Color::Hex(0xE8E8E4)}, {1, Color::Hex(0xB8B8B4)}}));
    float x = 610;
    Path bottomBun;
    bottomBun.AddRoundRect(x - 250, 770, 500, 100, 46);
    c.Shadow(bottomBun, 6, 10, 20, 0.35f);
    c.Fill(bottomBun, Baked(770, 870, Color::Hex(0xE8A850), rng.Fork()));
    Path patty;
    patty.AddRoundRect(x - 270, 690, 540, 96, 40);
    Noise char_(rng.Fork());
    // Two effects multiply here: noise mottles the meat, and the last factor darkens it downward,
    // from 1.1 at the top edge (690) to 0.78 at the bottom (786).
    c.Fill(patty, [=](float px, float py) {
        float n = char_.Fbm(px / 10, py / 10, 4);
        return Color::Hex(0x5A3020) * (0.7f + 0.4f * n) * (1.1f - (py - 690) / 300);
    });
    Path cheese;
    cheese.AddRect(x - 280, 660, 560, 40);
    // The drips start at 690, inside the slab that ends at 700, so slab and drips join into one
    // shape with one lighting. Their tips fall between 740 and 780.
    for (int k = 0; k < 6; ++k) {
        float cx = x - 250 + k * 100 + rng.Range(-20, 20);
        cheese.AddPolygon({{cx - 40, 690}, {cx + 40, 690}, {cx, 690 + rng.Range(50, 90)}});
    }
    c.Fill(cheese, Lit(Flat(Color::Hex(0xF8C030)), x, 660, x, 780, 1.1f, 0.85f));
    Path lettuce;
    std::vector<Vec2> wave;
    for (float px = x - 290; px <= x + 290; px += 10) wave.push_back({px, 640 + 14 * std::sin(px / 16)});
    lettuce.AddStroke(wave, 40);
    c.Fill(lettuce, Textured(Color::Hex(0x6AB83A), rng.Fork(), 0.2f, 8));
    Path tomato;
    for (int k = 0; k < 3; ++k) tomato.AddRoundRect(x - 240 + k * 165, 600, 150, 36, 16);
    c.Fill(tomato, Lit(Flat(Color::Hex(0xE0402A)), x, 600, x, 640, 1.2f, 0.8f));
    Path topBun;
    // The control points at 330 are not reached: the curve peaks at (2 * 620 + 6 * 330) / 8, about
    // 402, which fits the crust gradient starting at 400.
    topBun.MoveTo(x - 270, 620).CubicTo(x - 270, 330, x + 270, 330, x + 270, 620).Close();
    c.Shadow(topBun, 8, 10, 20, 0.3f);
    c.Fill(topBun,
           Lit(Baked(400, 620, Color::Hex(0xE8A040), rng.Fork()), x - 200, 400, x + 240, 620, 1.2f, 0.8f));
    Path sesame;
    for (int k = 0; k < 40; ++k) {
        float a = rng.Range(0.15f, 0.85f) * kPi, r = rng.Range(0.2f, 0.92f);
        sesame.AddEllipse(x - std::cos(a) * 250 * r, 610 - std::sin(a) * 210 * r, 9, 5, rng.Range(0, kPi));
    }
    c.Fill(sesame, Color::Hex(0xFFF4D8));
    // Fries in a red carton to the left, and a dish of ketchup.
    Path fries;
    // Each fry starts at 700, which the carton painted later covers, as its mouth is at 620. The
    // sideways shift is lean times length, so a long fry with its top at 450 can drift up to 62.5
    // units.
    for (int k = 0; k < 16; ++k) {
        float fx = 90 + k * 14 + rng.Range(-6, 6), lean = rng.Range(-0.25f, 0.25f);
        float top = rng.Range(450, 540);
        fries.AddStroke({{fx, 700}, {fx + lean * (700 - top), top}}, 22);
    }
    c.Fill(fries,
           Textured(Lit(Flat(Color::Hex(0xF8C850)), 0, 440, 0, 700, 1.15f, 0.85f), rng.Fork(), 0.12f, 6));
    Path carton;
    carton.AddPolygon({{60, 620}, {340, 620}, {310, 900}, {90, 900}});
    c.Shadow(carton, 10, 14, 20, 0.4f);
    c.Fill(carton, Lit(Flat(Color::Hex(0xD82A2A)), 60, 0, 340, 0, 1.2f, 0.8f));
    Path stripe;
    // The stripe follows the carton's taper: at 700 the carton's left edge is near 68.6 and the
    // stripe starts at 70; at 730 they are near 71.8 and 74.
    stripe.AddPolygon({{70, 700}, {330, 700}, {326, 730}, {74, 730}});
    c.Fill(stripe, Color::Hex(0xF8F0E0));
    Path dish;
    dish.AddEllipse(880, 960, 90, 34);
    c.Fill(dish, Color::Hex(0xF0F0EC));
    Path ketchup;
    ketchup.AddEllipse(880, 956, 66, 22);
    c.Fill(ketchup, Radial(870, 950, 70, {{0, Color::Hex(0xE83A2A)}, {1, Color::Hex(0x9A1A14)}}));
}

// The dark inside of the basket goes down first, then the breads, then the woven wall and rim over
// their lower parts, so the loaves seem to sit in it. The basket path is therefore built well
// before it is filled.
void BreadBasket(Canvas& c, Rng& rng) {
    Tablecloth(c, rng, Vary(rng, Color::Hex(0x7A9AC8)), Color::Hex(0x3A4A7A));
    Path flour;
    for (int i = 0; i < 300; ++i)
        flour.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(1, 3));
    c.Fill(flour, Color{1, 1, 1}, 0.5f);
    // Wheat ears lying by the basket.
    Path stalks, grains;
    for (int k = 0; k < 5; ++k) {
        float sx = 80 + k * 30, sy = 960, ex = 300 + k * 60, ey = 140 + k * 20;
        stalks.AddStroke({{sx, sy}, {ex, ey}}, 5);
        for (int g = 0; g < 10; ++g) {
            // Grains start 72% of the way up the stalk and end at 97.2%, in pairs leaning opposite
            // ways.
            float t = 0.72f + g * 0.028f, gx = sx + (ex - sx) * t, gy = sy + (ey - sy) * t;
            grains.AddEllipse(gx - 10, gy, 9, 16, -0.5f).AddEllipse(gx + 10, gy, 9, 16, 0.5f);
        }
    }
    c.Fill(stalks, Color::Hex(0xC8A050));
    c.Fill(grains, Textured(Color::Hex(0xE0B860), rng.Fork(), 0.2f, 5));
    Path basket;
    basket.MoveTo(120, 520)
        .LineTo(904, 520)
        .CubicTo(900, 800, 800, 930, 512, 940)
        .CubicTo(224, 930, 124, 800, 120, 520)
        .Close();
    Path rim;
    rim.AddRoundRect(100, 490, 824, 64, 32);
    Path back;
    back.AddEllipse(512, 520, 400, 70);
    c.Fill(back, Textured(Color::Hex(0x6A4A24), rng.Fork(), 0.2f, 8));
    // Breads, back to front.
    Color crust = Color::Hex(0xD8984A);
    for (int k = 0; k < 3; ++k) {
        float a = -0.9f + k * 0.45f + rng.Range(-0.1f, 0.1f), cx = 300 + k * 200, cy = 400;
        Path baguette;
        baguette.AddEllipse(cx, cy, 300, 48, a);
        c.Shadow(baguette, 8, 12, 20, 0.35f);
        // The gradient spans 300 above and below the centre, enough for the steepest baguette,
        // which at a tilt of 1 radian reaches about 252.
        c.Fill(baguette, Lit(Baked(cy - 300, cy + 300, crust, rng.Fork()), cx - 100, cy - 200, cx + 100,
                             cy + 200, 1.15f, 0.8f));
        Path slashes;
        for (int s = -2; s <= 2; ++s) {
            float sx = cx + std::cos(a) * s * 100, sy = cy + std::sin(a) * s * 100;
            slashes.AddEllipse(sx, sy, 36, 9, a + 0.5f);
        }
        c.Fill(slashes, Color::Hex(0xF8E0A8));
    }
    for (int k = 0; k < 2; ++k) {
        float lx = k == 0 ? 320 : 710, ly = 455, r = 140;
        Path loaf;
        loaf.AddEllipse(lx, ly, r, r * 0.78f);
        c.Shadow(loaf, 8, 12, 24, 0.4f);
        c.Fill(loaf, Textured(Sphere(lx, ly, r, crust * 0.9f, 0.15f), rng.Fork(), 0.15f, 7));
        Path cuts;
        for (int s = -1; s <= 1; ++s) cuts.AddEllipse(lx + s * 60, ly - 10, 14, 70, 0.5f);
        c.Fill(cuts, Color::Hex(0xF0D8A0));
        Path dust;
        for (int i = 0; i < 60; ++i)
            dust.AddCircle(lx + rng.Range(-r, r) * 0.7f, ly + rng.Range(-r, r) * 0.5f, 2);
        c.Fill(dust, Color{1, 1, 1}, 0.6f);
    }
    // A croissant on top: crescents of layered dough.
    float cx = 520, cy = 440;
    for (int s = -3; s <= 3; ++s) {
        Path seg;
        // Seven segments follow an arc from right to left, each overlapping the last. The middle
        // one has radii of 70 and 56 and sits highest, at 445; the end ones shrink to 34 and 38
        // and drop to about 468.
        float a = kPi / 2 + s * 0.32f, r = 110;
        float w = 70 - std::abs(s) * 12;
        seg.AddEllipse(cx + std::cos(a) * r, cy - std::sin(a) * r * 0.5f + 60, w, 56 - std::abs(s) * 6,
                       -s * 0.3f);
        c.Shadow(seg, 4, 6, 10, 0.3f);
        c.Fill(seg, Textured(Sphere(cx + std::cos(a) * r, cy - std::sin(a) * r * 0.5f + 40, 70,
                                    Color::Hex(0xE0A050), 0.35f),
                             rng.Fork(), 0.08f, 6));
    }
    c.Shadow(basket, 14, 20, 36, 0.45f);
    Noise twist(rng.Fork());
    // Rows are 26 units high. floor(y / 26) picks the row and shifts the sine by 1.6 radians,
    // about a quarter wave, so strands do not line up from row to row. The pattern depends only on
    // canvas position, so basket and rim share the same rows.
    Paint weave = [=](float x, float y) {
        float u = std::sin(x / 14 + std::floor(y / 26) * 1.6f), v = std::fmod(y, 26.0f) / 26;
        float strand = Smooth(0.0f, 0.2f, v) * Smooth(1.0f, 0.8f, v);
        return Color::Hex(0xB88A4A) * (0.6f + 0.35f * strand + 0.15f * u) *
               (1 + 0.1f * twist.Value(x / 6, y / 6));
    };
    c.Fill(basket, Lit(weave, 512, 520, 512, 940, 1.1f, 0.75f));
    c.Fill(rim, Lit(weave, 0, 490, 0, 554, 1.25f, 0.8f));
}

void WatermelonPicnic(Canvas& c, Rng& rng) {
    Noise lawn(rng.Fork());
    c.Fill([=](float x, float y) {
        float n = lawn.Fbm(x / 30, y / 30, 4);
        return Mix(Color::Hex(0x3A7A2A), Color::Hex(0x7AB84A), 0.5f + 0.4f * n);
    });
    Grass(c, rng, -20, kDesign + 20, Color::Hex(0x5A9A3A), 1500);
    // The blanket lies at a slant; its checks follow it.
    float turn = rng.Range(0.2f, 0.35f), bx = 512, by = 512;
    Path blanket;
    blanket.AddRect(bx - 380, by - 380, 760, 760);
    blanket.Rotate(turn, bx, by);
    c.Shadow(blanket, 10, 14, 24, 0.4f);
    Color check = Vary(rng, Color::Hex(0xD83A3A), 0.05f);
    // Turning by minus the blanket's angle brings a canvas point back to the blanket's own axes,
    // so u and v below run along its edges from -380 to 380.
    float ct = std::cos(-turn), st = std::sin(-turn);
    Noise cloth(rng.Fork());
    c.Fill(blanket, [=](float x, float y) {
        float u = (x - bx) * ct - (y - by) * st, v = (x - bx) * st + (y - by) * ct;
        // Each sine changes sign every 48 units, so a and b are 0 or 1 in alternate stripes along
        // u and v. Their sum gives three tones: 0 leaves the cream, 1 mixes in 0.45 of the check
        // colour and 2, where stripes cross, 0.9.
        float a = std::sin(u / 48 * kPi) > 0, b = std::sin(v / 48 * kPi) > 0;
        Color col = Mix(Color{0.97f, 0.95f, 0.92f}, check, 0.45f * (a + b));
        return col * (0.94f + 0.05f * std::sin(u * 1.4f) * std::sin(v * 1.4f) +
                      0.05f * cloth.Fbm(x / 40, y / 40, 3));
    });
    // A fan of slices on a round plate, rind outward.
    float px = 440, py = 450, pr = 270;
    Path plate;
    plate.AddCircle(px, py, pr);
    c.Shadow(plate, 10, 14, 26, 0.4f);
    c.Fill(plate,
           Radial(px - 40, py - 40, pr * 1.2f, {{0, Color::Hex(0xFAFAF6)}, {1, Color::Hex(0xC8D0D8)}}));
    int slices = 7;
    for (int k = 0; k < slices; ++k) {
        // A seventh of a turn is about 0.898 radians; starting 0.1 late and ending 0.1 early
        // leaves slices of 0.698 with gaps of 0.2.
        float a0 = k * 2 * kPi / slices + 0.1f, a1 = a0 + 2 * kPi / slices - 0.2f;
        // Both outlines start at their tip and then take 13 points along an arc. The wedge reaches
        // 250 and the flesh 224, which leaves 26 units of green, and the flesh tip sits 20 out so
        // a thin green edge shows there too.
        std::vector<Vec2> wedge{{px, py}},
            flesh{{px + std::cos((a0 + a1) / 2) * 20, py + std::sin((a0 + a1) / 2) * 20}};
        for (int s = 0; s <= 12; ++s) {
            float a = a0 + (a1 - a0) * s / 12;
            wedge.push_back({px + std::cos(a) * (pr - 20), py + std::sin(a) * (pr - 20)});
            flesh.push_back({px + std::cos(a) * (pr - 46), py + std::sin(a) * (pr - 46)});
        }
        Path rind, red;
        rind.AddPolygon(wedge);
        red.AddPolygon(flesh);
        c.Shadow(rind, 4, 6, 10, 0.3f);
        c.Fill(rind, Color::Hex(0x2A7A2A));
        c.Fill(red, Textured(Radial(px, py, pr, {{0, Color::Hex(0xF86A6A)}, {1, Color::Hex(0xE02A3A)}}),
                             rng.Fork(), 0.08f, 6));
        Path seeds;
        for (int s = 0; s < 6; ++s) {
            // Seeds stay 108 to 216 from the plate's centre, short of the flesh's edge at 224, and
            // are turned to point outward.
            float a = a0 + (a1 - a0) * rng.Range(0.2f, 0.8f), r = rng.Range(0.4f, 0.8f) * pr;
            seeds.AddEllipse(px + std::cos(a) * r, py + std::sin(a) * r, 7, 4, a);
        }
        c.Fill(seeds, Color::Hex(0x201410));
    }
    // A glass of lemonade and a few cherries beside the plate.
    float gx = 800, gy = 790;
    Path glass;
    glass.AddCircle(gx, gy, 100);
    c.Shadow(glass, 10, 14, 20, 0.35f);
    c.Fill(glass,
           Radial(gx, gy, 100,
                  {{0, Color::Hex(0xF8F0A0)}, {0.85f, Color::Hex(0xF0D850)}, {1, Color::Hex(0xE8F0F0)}}));
    Path lemon;
    lemon.AddCircle(gx + 30, gy - 20, 42);
    c.Fill(lemon, Color::Hex(0xF8E048));
    Path segments;
    for (int k = 0; k < 8; ++k) {
        float a = k * kPi / 4;
        segments.AddStroke({{gx + 30, gy - 20}, {gx + 30 + std::cos(a) * 38, gy - 20 + std::sin(a) * 38}}, 3);
    }
    c.Fill(segments, Color::Hex(0xFFF8D0));
    for (int k = 0; k < 6; ++k) {
        float cx = 180 + k * 45 + rng.Range(-10, 10), cy = 850 + rng.Range(-40, 40);
        Path stem;
        stem.AddStroke({{cx, cy}, {cx + 30, cy - 60}}, 4);
        c.Fill(stem, Color::Hex(0x4A6A2A));
        Path cherry;
        cherry.AddCircle(cx, cy, 24);
        c.Fill(cherry, Sphere(cx, cy, 24, Color::Hex(0xB8102A), 0.7f));
    }
}

void VegetableBoard(Canvas& c, Rng& rng) {
    WoodTable(c, rng, Vary(rng, Color::Hex(0x6A4A34)));
    // The board slants one way or the other, but only its outline and hole turn; the vegetables
    // and knife keep their places. Outline and hole must share the same angle and pivot, or the
    // hole shifts on the board.
    float turn = rng.Chance(0.5f) ? -0.45f : 0.45f;
    Path board;
    board.AddRoundRect(140, 230, 744, 560, 60);
    board.AddCircle(900, 510, 40);
    board.Rotate(turn, 512, 512);
    c.Shadow(board, 16, 22, 36, 0.5f);
    c.Fill(board,
           Textured(Linear(0, 0, kDesign, kDesign, {{0, Color::Hex(0xE8C890)}, {1, Color::Hex(0xC8A060)}}),
                    rng.Fork(), 0.1f, 30));
    Path hole;
    hole.AddCircle(830, 510, 18);
    hole.Rotate(turn, 512, 512);
    c.Fill(hole, Color::Hex(0x4A3424));
    // Carrots with their leafy tops.
    for (int k = 0; k < 3; ++k) {
        float x0 = 250 + k * 70, y0 = 300 + k * 40;
        Path carrot;
        carrot.MoveTo(x0 - 24, y0)
            .CubicTo(x0 + 60, y0 + 60, x0 + 250, y0 + 240, x0 + 300, y0 + 290)
            .CubicTo(x0 + 220, y0 + 260, x0 + 40, y0 + 90, x0 + 24, y0 - 30)
            .Close();
        Path tops;
        for (int l = 0; l < 5; ++l)
            tops.AddStroke({{x0, y0 - 10}, {x0 - 80 + l * 20, y0 - 140 + std::abs(l - 2) * 20}}, 10);
        c.Fill(tops, Textured(Color::Hex(0x4A9A2A), rng.Fork(), 0.2f, 6));
        c.Shadow(carrot, 6, 10, 14, 0.4f);
        c.Fill(carrot, Lit(Flat(Color::Hex(0xF0801E)), x0, y0, x0 + 40, y0 - 40, 1.1f, 0.85f));
        Path rings;
        for (int r = 1; r < 8; ++r) {
            float t = r / 8.0f;
            rings.AddStroke(
                {{x0 + 250 * t * 0.95f, y0 + 240 * t - 10}, {x0 + 250 * t * 0.95f + 16, y0 + 240 * t + 6}},
                3);
        }
        c.Fill(rings, Color::Hex(0xB8501A), 0.7f);
    }
    // Cucumber and carrot slices.
    for (int k = 0; k < 7; ++k) {
        // The first four slices form the upper row and are cucumber; k from 4 to 6 wraps to a
        // second row, 80 lower, as carrot. k / 4 is whole-number division.
        float sx = 560 + (k % 4) * 70 + rng.Range(-8, 8), sy = 560 + (k / 4) * 80 + rng.Range(-8, 8);
        bool cucumber = k < 4;
        Path slice;
        slice.AddCircle(sx, sy, 36);
        c.Shadow(slice, 3, 5, 8, 0.35f);
        c.Fill(slice, cucumber ? Color::Hex(0x2A6A2A) : Color::Hex(0xE0701A));
        Path inner;
        inner.AddCircle(sx, sy, 30);
        // The stop lists are spelled out as vectors because a bare braced list cannot be a branch
        // of a conditional expression.
        c.Fill(inner,
               Radial(sx, sy, 30,
                      cucumber ? std::vector<Stop>{{0, Color::Hex(0xD8F0B0)}, {1, Color::Hex(0x8AC860)}}
                               : std::vector<Stop>{{0, Color::Hex(0xF8B060)}, {1, Color::Hex(0xF08020)}}));
        if (cucumber) {
            Path pips;
            for (int p = 0; p < 6; ++p)
                pips.AddEllipse(sx + std::cos(p * 1.05f) * 12, sy + std::sin(p * 1.05f) * 12, 3, 5,
                                p * 1.05f);
            c.Fill(pips, Color::Hex(0xF0F8E0));
        }
    }
    Tomato(c, rng, 720, 320, 70);
    Tomato(c, rng, 830, 400, 56);
    Tomato(c, rng, 170, 840, 80);
    Tomato(c, rng, 900, 880, 60);
    // A knife lying by the slices.
    Path blade, handle;
    blade.AddPolygon({{420, 760}, {700, 840}, {690, 870}, {430, 800}});
    handle.AddRoundRect(290, 730, 150, 50, 20);
    // 0.28 radians matches the blade's upper edge, which falls 80 over 280, about 0.278. The pivot
    // is the handle's own centre, so it turns in place over the end of the blade.
    handle.Rotate(0.28f, 365, 755);
    c.Shadow(blade, 6, 10, 12, 0.4f);
    c.Fill(blade, Linear(0, 760, 0, 870, {{0, Color::Hex(0xF0F4F8)}, {1, Color::Hex(0x8A9098)}}));
    c.Fill(handle, Textured(Color::Hex(0x3A2A22), rng.Fork(), 0.2f, 6));
    Path herbs;
    for (int i = 0; i < 24; ++i)
        herbs.AddEllipse(rng.Range(100, 950), rng.Range(80, 980), 10, 5, rng.Range(0, kPi));
    c.Fill(herbs, Color::Hex(0x3A8A2A), 0.9f);
}

}  // namespace mediagen
