// Food seen from above or on the table: pizza, doughnuts, fruit, layered cakes, sushi, cupcakes,
// a cooked breakfast and ice cream cones (more dishes in FoodKitchen.cpp).
#include <cmath>

#include "Composers.h"
#include "FoodKitchen.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Builds the picture from the bottom up: table, board, crust, sauce, cheese, toppings, then cuts
// and leaves. Later fills cover earlier ones, so the order of the blocks is the order of the
// layers. Every random choice comes from the one rng passed by reference, so adding, removing or
// moving a draw changes everything drawn after it.
void Pizza(Canvas& c, Rng& rng) {
    WoodTable(c, rng, Vary(rng, Color::Hex(0xB07A48)));
    // With these ranges the board, 40 wider than the pizza, reaches from 482 - 460 = 22 at the
    // least to 542 + 460 = 1002 at the most.
    float cx = 512 + rng.Range(-30, 30), cy = 512 + rng.Range(-30, 30), r = rng.Range(380, 420);
    Path board;
    board.AddCircle(cx, cy, r + 40);
    c.Shadow(board, 16, 20, 50, 0.5f);
    c.Fill(board, Textured(Color::Hex(0xD2A26A), rng.Fork(), 0.12f, 40));
    Path crust;
    crust.AddCircle(cx, cy, r);
    // The gradient only starts at 0.85 of the radius because the sauce covers everything inside
    // 0.86. With r = 400 the visible rim runs from 344 to 400 and browns outward.
    c.Fill(crust, Textured(Radial(cx, cy, r, {{0.85f, Color::Hex(0xE9B86A)}, {1, Color::Hex(0xB8732E)}}),
                           rng.Fork(), 0.2f, 14));
    Path sauce;
    sauce.AddCircle(cx, cy, r * 0.86f);
    c.Fill(sauce, Textured(Color::Hex(0xC8371E), rng.Fork(), 0.18f, 20));
    Noise melt(rng.Fork());
    Path cheese;
    for (int i = 0; i < 60; ++i) {
        // The square root spreads the blobs evenly over the disc; a plain Unit() would crowd them
        // at the centre. A draw of 0.25 gives half the radius, and half the radius encloses a
        // quarter of the area. At 0.78 r plus a half-axis of at most 60, a blob can pass the sauce
        // but stays on the crust: 296 + 60 = 356 for r = 380.
        float a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Unit()) * r * 0.78f;
        cheese.AddEllipse(cx + std::cos(a) * d, cy + std::sin(a) * d, rng.Range(30, 60), rng.Range(22, 45),
                          rng.Range(0, kPi));
    }
    // All the blobs go into one path and are filled once, so the slight transparency is not
    // applied twice where they overlap.
    c.Fill(
        cheese,
        [=](float x, float y) { return Color::Hex(0xF6D77C) * (0.9f + 0.15f * melt.Fbm(x / 15, y / 15, 4)); },
        0.92f);
    // Drawn once, before the loop, so the whole pizza gets one kind of topping: red discs about
    // seven times in ten, otherwise thin green pieces.
    bool pepperoni = rng.Chance(0.7f);
    for (int i = 0; i < 16; ++i) {
        // The limit of 0.72 r keeps the largest disc on the sauce: for r = 380 it reaches 274 + 46
        // = 320, and the sauce ends at 327.
        float a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Unit()) * r * 0.72f;
        float px = cx + std::cos(a) * d, py = cy + std::sin(a) * d;
        Path top;
        if (pepperoni) {
            top.AddCircle(px, py, rng.Range(36, 46));
            c.Shadow(top, 3, 4, 8, 0.35f);
            // The shading radius is fixed at 46, the upper end of the size range, so it reaches
            // the edge of the largest disc.
            c.Fill(top, Textured(Sphere(px, py, 46, Color::Hex(0xB02A20), 0.25f), rng.Fork(), 0.2f, 6));
        } else {
            top.AddEllipse(px, py, 26, 12, rng.Range(0, kPi));
            c.Fill(top, Textured(Color::Hex(0x3F8A2C), rng.Fork(), 0.2f, 8));
        }
    }
    for (int i = 0; i < 10; ++i) {
        float a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Unit()) * r * 0.7f;
        Path olive;
        float ox = cx + std::cos(a) * d, oy = cy + std::sin(a) * d;
        // The small inner circle is the hole of the olive ring.
        olive.AddCircle(ox, oy, 14).AddCircle(ox, oy, 6, true);
        c.Fill(olive, Color::Hex(0x2A2422));
    }
    // Slice cuts.
    Path cuts;
    // Half a turn is enough for the random start, since a diameter turned by kPi is the same line.
    float start = rng.Range(0, kPi);
    // Each cut is a full diameter and they lie 45 degrees apart, so four strokes give eight
    // slices.
    for (int k = 0; k < 4; ++k) {
        float a = start + k * kPi / 4;
        cuts.AddStroke(
            {{cx - std::cos(a) * r, cy - std::sin(a) * r}, {cx + std::cos(a) * r, cy + std::sin(a) * r}}, 5);
    }
    c.Fill(cuts, Color::Hex(0x8A4A20), 0.5f);
    Path basil;
    // Even leaves land in a band at y 40 to 140 and odd ones 820 lower, at 860 to 960, which puts
    // three near the top and two near the bottom.
    for (int i = 0; i < 5; ++i)
        basil.AddEllipse(rng.Range(60, 960), rng.Range(40, 140) + (i % 2) * 820, 30, 14, rng.Range(0, kPi));
    c.Fill(basil, Textured(Color::Hex(0x2F7A2A), rng.Fork(), 0.2f, 10));
}

// Lays out nine doughnuts on a loose grid and finishes each one, from shadow to sprinkles, before
// starting the next. Where two touch, the later one therefore lies on top.
void Doughnuts(Canvas& c, Rng& rng) {
    Tablecloth(c, rng,
               Vary(rng, rng.Pick(std::vector<Color>{Color::Hex(0xE25A6A), Color::Hex(0x4A8FD8),
                                                     Color::Hex(0x52A86A)})),
               Color::Hex(0x444444));
    const std::vector<Color> icing = {Color::Hex(0xF48FB1), Color::Hex(0x6D4C41), Color::Hex(0xFFF3E0),
                                      Color::Hex(0x81D4FA), Color::Hex(0xFFD54F), Color::Hex(0xCE93D8)};
    const std::vector<Color> sprinkles = {Color::Hex(0xFFFFFF), Color::Hex(0xFF5252), Color::Hex(0xFFEB3B),
                                          Color::Hex(0x40C4FF), Color::Hex(0x69F0AE), Color::Hex(0xE040FB)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float r = rng.Range(140, 160);
            // Centres start from 180, 510 and 840 in both directions, with up to 25 of jitter. The
            // middle row is moved 20 to the right so the columns do not line up rigidly.
            float x = 180 + col * 330 + rng.Range(-25, 25) + (row % 2) * 20,
                  y = 180 + row * 330 + rng.Range(-25, 25);
            Path ring;
            ring.AddCircle(x, y, r).AddCircle(x, y, r * 0.33f, true);
            c.Shadow(ring, 10, 14, 30, 0.45f);
            c.Fill(ring, Textured(Sphere(x, y, r, Color::Hex(0xD9964A), 0.15f), rng.Fork(), 0.15f, 12));
            Noise drip(rng.Fork());
            std::vector<Vec2> edge;
            // Traces the edge of the icing in 90 steps of 4 degrees. The noise moves the radius
            // around 0.86 r, which gives an uneven edge with bare dough outside it.
            for (int k = 0; k < 90; ++k) {
                float a = k * 2 * kPi / 90;
                float rr = r * (0.86f + 0.06f * drip.Fbm(a * 2, 0.5f, 3));
                edge.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
            }
            Path top;
            // The icing's hole is wider than the dough's, 0.42 r against 0.33 r, so a band of
            // dough shows around the middle: from about 50 to 63 for r = 150.
            top.AddPolygon(edge).AddCircle(x, y, r * 0.42f, true);
            Color ic = Vary(rng, rng.Pick(icing), 0.05f);
            c.Fill(top, Textured(Sphere(x, y, r, ic, 0.6f), rng.Fork(), 0.06f, 20));
            for (int s = 0; s < 40; ++s) {
                // The distance range keeps sprinkles on the icing, clear of its hole at 0.42 r and
                // short of its wavy edge. The tilt t needs only half a turn because a stroke looks
                // the same reversed.
                float a = rng.Range(0, 2 * kPi), d = rng.Range(r * 0.5f, r * 0.82f), t = rng.Range(0, kPi);
                Path sp;
                float sx = x + std::cos(a) * d, sy = y + std::sin(a) * d;
                sp.AddStroke({{sx - std::cos(t) * 8, sy - std::sin(t) * 8},
                              {sx + std::cos(t) * 8, sy + std::sin(t) * 8}},
                             5);
                c.Fill(sp, rng.Pick(sprinkles));
            }
        }
}

// Paints the fruit before the bowl, although the bowl's path is built first, so the front of the
// bowl hides the lower parts of the fruit. The loose fruit and berries come last and lie in front
// of it.
void Fruit(Canvas& c, Rng& rng) {
    Color wall = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0x3B5A6E), Color::Hex(0x5C4A6E), Color::Hex(0x2F5D50)}));
    Wallpaper(c, rng, wall, 610);
    // The table starts at 600, ten above the height given to Wallpaper, so the two overlap and
    // leave no gap.
    Path table = Below([](float) { return 600.0f; });
    Color wood = Vary(rng, Color::Hex(0xA06A3C));
    Noise grain(rng.Fork());
    // The noise shifts the phase of a sine across x, which bends straight stripes into grain. The
    // last term brightens the wood toward the viewer, from 0 at y = 600 to 0.1 at y = 1024.
    c.Fill(table, [=](float x, float y) {
        return wood *
               (0.8f + 0.15f * std::sin(x / 9 + grain.Fbm(x / 200, y / 30, 4) * 5) + 0.1f * (y - 600) / 424);
    });
    // Bowl.
    Path bowl;
    // The control points at 860 only pull the curve down; the bottom of the bowl is at 640 + 0.75
    // * 220 = 805.
    bowl.MoveTo(200, 640).CubicTo(220, 860, 800, 860, 824, 640).Close();
    // The kind decides the outline, the gloss, the surface grain and whether a stem is drawn; r is
    // a general size that the grape bunch uses only for its shading.
    struct Item {
        float x, y, r;
        Color col;
        int kind;  // 0 apple, 1 orange, 2 grape bunch, 3 lemon
    };
    // The list order is the painting order, so later entries overlap earlier ones. Keep the fruit
    // at the back first when changing it.
    std::vector<Item> items = {
        {330, 560, 105, Color::Hex(0xC8202A), 0}, {530, 520, 115, Color::Hex(0xF08A1C), 1},
        {720, 570, 100, Color::Hex(0x8CC63F), 0}, {430, 640, 95, Color::Hex(0xF4D03F), 3},
        {640, 650, 95, Color::Hex(0xE0402A), 0},  {260, 680, 70, Color::Hex(0x6A2C70), 2},
    };
    // The loop takes references so that the tint is stored in the items; the drawing loop below
    // then reads the changed colours.
    for (Item& it : items) it.col = Vary(rng, it.col, 0.06f);
    for (const Item& it : items) {
        Path body;
        if (it.kind == 3)
            body.AddEllipse(it.x, it.y, it.r * 1.25f, it.r * 0.9f, rng.Range(-0.3f, 0.3f));
        else if (it.kind == 2) {
            // A bunch is 14 circles in one path, so it gets one common shadow and one sphere
            // shading across the whole bunch, not one for each grape.
            for (int g = 0; g < 14; ++g)
                body.AddCircle(it.x + rng.Range(-55, 55), it.y + rng.Range(-40, 60), 30);
        } else
            body.AddCircle(it.x, it.y, it.r);
        c.Shadow(body, 8, 12, 24, 0.4f);
        // The orange has a weaker highlight, 0.25 against 0.6, and a stronger, finer texture than
        // the others, which makes its skin look pitted and dull.
        c.Fill(body, Textured(Sphere(it.x, it.y, it.r * 1.1f, it.col, it.kind == 1 ? 0.25f : 0.6f),
                              rng.Fork(), it.kind == 1 ? 0.14f : 0.07f, it.kind == 1 ? 4 : 20));
        if (it.kind == 0) {
            Path stem;
            stem.AddStroke({{it.x, it.y - it.r * 0.8f}, {it.x + 8, it.y - it.r * 1.15f}}, 9);
            c.Fill(stem, Color::Hex(0x5A3A1E));
            Path leaf;
            leaf.AddEllipse(it.x + 34, it.y - it.r * 1.05f, 30, 12, -0.5f);
            c.Fill(leaf, Textured(Color::Hex(0x3C8A2E), rng.Fork(), 0.15f, 8));
        }
    }
    // Cast only now, after the fruit, so that the bowl's shadow falls on the fruit as well as on
    // the table.
    c.Shadow(bowl, 10, 20, 40, 0.5f);
    Color glaze = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xE8E2D0), Color::Hex(0x2F6FA8), Color::Hex(0xC85A3A)}));
    c.Fill(bowl,
           Textured(Lit([=](float, float) { return glaze; }, 200, 640, 824, 820), rng.Fork(), 0.06f, 40));
    Path rimLine;
    rimLine.AddStroke({{200, 640}, {824, 640}}, 12);
    c.Fill(rimLine, glaze * 1.15f);
    // Pattern on the bowl.
    Path dots;
    // Nine dots run from x = 260 to 260 + 8 * 63 = 764, and the sine moves them up to 20 above or
    // below y = 700.
    for (int k = 0; k < 9; ++k) dots.AddCircle(260 + k * 63, 700 + 20 * std::sin(k * 0.7f), 12);
    c.Fill(dots, glaze * 0.6f, 0.8f);
    // A loose fruit on the table.
    float lx = rng.Range(800, 900), ly = 880;
    Path loose;
    loose.AddCircle(lx, ly, 80);
    c.Shadow(loose, 10, 14, 20, 0.45f);
    c.Fill(loose, Textured(Sphere(lx, ly, 88, Color::Hex(0xD02A3A), 0.6f), rng.Fork(), 0.06f, 20));
    for (int i = 0; i < 8; ++i) {
        Path berry;
        float bx = rng.Range(60, 600), by = rng.Range(880, 990);
        // The outline starts and ends at the pointed lower tip, 30 below the centre, and dips to
        // 22 above it, where the leafy cap is placed to cover the dip.
        berry.MoveTo(bx, by + 30)
            .CubicTo(bx - 34, by, bx - 20, by - 26, bx, by - 22)
            .CubicTo(bx + 20, by - 26, bx + 34, by, bx, by + 30)
            .Close();
        c.Shadow(berry, 4, 6, 10, 0.4f);
        c.Fill(berry, Sphere(bx, by, 34, Color::Hex(0xE02030), 0.5f));
        Path seeds;
        for (int s = 0; s < 8; ++s) seeds.AddCircle(bx + rng.Range(-16, 16), by + rng.Range(-14, 18), 1.8f);
        c.Fill(seeds, Color::Hex(0xF8E080));
        Path cap;
        // The angle -kPi / 2 points up, since y grows downward on this canvas.
        cap.AddStar(bx, by - 22, 18, 6, 5, -kPi / 2);
        c.Fill(cap, Color::Hex(0x3A8A2A));
    }
}

// Derives the heights from the number of layers: the base stays at y = 800 and the top moves.
// Everything from the sponge bands to the berries is placed relative to top, so another layer
// count needs no other change here.
void Cake(Canvas& c, Rng& rng) {
    Color wall = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xF6D5DA), Color::Hex(0xD8ECF4), Color::Hex(0xF4E6C8)}));
    Tablecloth(c, rng, Color::Hex(0xE8A0A8), Color::Hex(0x884050));
    Wallpaper(c, rng, wall, 640);
    // Stand.
    Path stand;
    stand.AddEllipse(512, 800, 330, 50).AddRect(480, 800, 64, 150).AddEllipse(512, 950, 150, 30);
    c.Shadow(stand, 10, 16, 40, 0.4f);
    c.Fill(stand, Lit([](float, float) { return Color::Hex(0xF2F2F4); }, 200, 0, 820, 0, 1.1f, 0.75f));
    int layers = rng.Int(2, 3);
    // Each layer takes 140, so two layers put the top at 520 and three at 380.
    float top = 800 - layers * 140;
    const std::vector<Color> sponge = {Color::Hex(0xF3D9A4), Color::Hex(0x6B3A26), Color::Hex(0xF8B4C0)};
    Color cream = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xFFF4E8), Color::Hex(0xFFD1DC), Color::Hex(0xD7F0E0)}),
        0.03f);
    Path body;
    // A rectangle with an ellipse at each end makes a cylinder seen slightly from above. The
    // ellipses' half-width of 300 must match half the rectangle's width, or steps appear at the
    // sides.
    body.AddRect(212, top, 600, 800 - top).AddEllipse(512, 800, 300, 40).AddEllipse(512, top, 300, 40);
    c.Shadow(body, 10, 10, 30, 0.35f);
    c.Fill(body, Textured(Lit([=](float, float) { return cream; }, 212, 0, 812, 0, 1.1f, 0.8f), rng.Fork(),
                          0.05f, 20));
    for (int l = 0; l < layers; ++l) {
        Path layer;
        // Each band is 60 high and the remaining 80 of a layer stays cream. With two layers the
        // bands lie at 560 to 620 and 700 to 760.
        float y = top + 40 + l * 140;
        layer.AddRect(212, y, 600, 60);
        // The lambda's own c is a copy of the sponge colour and hides the canvas inside it. The
        // index wraps over the three colours: two layers use entries 2 and 0, three layers use 0,
        // 1 and 2.
        c.Fill(layer, Textured(Lit([c = sponge[(l + layers) % sponge.size()]](float, float) { return c; },
                                   212, 0, 812, 0),
                               rng.Fork(), 0.2f, 6));
    }
    Path topCream;
    topCream.AddEllipse(512, top, 300, 40);
    c.Fill(topCream, Textured(cream * 1.05f, rng.Fork(), 0.05f, 20));
    // Piped drips and rosettes with strawberries.
    Path drips;
    for (int k = 0; k < 16; ++k) {
        // The last drip starts at 230 + 15 * 37 = 785 and ends at 809, just inside the cake's
        // right edge at 812.
        float x = 230 + k * 37.0f;
        // Drips start at top so that the glaze ellipse, filled after them, hides their upper ends
        // and joins them. In the middle that ellipse reaches 40 down, so a drip of the shortest
        // length barely shows there.
        drips.AddRoundRect(x, top, 24, rng.Range(40, 110), 12);
    }
    Color glaze = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0x5A2E1A), Color::Hex(0xE0446A), Color::Hex(0xF2F2F2)}),
        0.04f);
    c.Fill(drips, Lit([=](float, float) { return glaze; }, 212, 0, 812, 0, 1.2f, 0.8f));
    Path glazeTop;
    glazeTop.AddEllipse(512, top, 300, 40);
    c.Fill(glazeTop, Radial(460, top - 10, 320, {{0, glaze * 1.3f}, {1, glaze * 0.9f}}));
    for (int k = 0; k < 7; ++k) {
        // Angles from 0.08 to 0.92 of a half turn place the rosettes left to right on a flat arc.
        // The first is at about x = 270 and 15 above top; the fourth is in the middle, at x = 512
        // and 30 above.
        float a = kPi * (0.08f + 0.84f * k / 6.0f);
        float x = 512 - std::cos(a) * 250, y = top - std::sin(a) * 20 - 10;
        Path rose;
        rose.AddStar(x, y, 30, 22, 8, 0.2f);
        c.Fill(rose, Sphere(x, y - 6, 30, cream, 0.3f));
        Path berry;
        berry.MoveTo(x, y - 10)
            .CubicTo(x - 30, y - 30, x - 20, y - 70, x, y - 64)
            .CubicTo(x + 20, y - 70, x + 30, y - 30, x, y - 10)
            .Close();
        c.Fill(berry, Sphere(x, y - 40, 34, Color::Hex(0xD81E3A), 0.6f));
    }
    // Sprinkled confetti on the cloth.
    for (int i = 0; i < 40; ++i) {
        // Each dot has its own path because a fill takes one colour for the whole path.
        Path d;
        d.AddCircle(rng.Range(0, kDesign), rng.Range(880, 1020), rng.Range(3, 6));
        c.Fill(d, Color::Hsv(rng.Unit(), 0.6f, 1));
    }
}

// Sets the rolls and the fish on the board and the side dishes below it, where the board ends at y
// = 760. Both kinds of sushi share one rice shader.
void Sushi(Canvas& c, Rng& rng) {
    WoodTable(c, rng, Vary(rng, Color::Hex(0x8A5A3A)));
    // A dark slate board carries the pieces.
    Path board;
    board.AddRoundRect(40, 60, 944, 700, 34);
    c.Shadow(board, 16, 22, 40, 0.5f);
    c.Fill(board, Textured(Color::Hex(0x3A3E46), rng.Fork(), 0.12f, 20));
    Noise rice(rng.Fork());
    // The noise is captured by copy and sampled at canvas positions, so each piece shows a
    // different part of one rice pattern. Dividing y by more than x stretches the grains
    // vertically.
    auto riceGrain = [=](float x, float y) {
        float g = rice.Value(x / 3.5f, y / 6) * 0.5f + 0.5f;
        return Color::Hex(0xF6F2EA) * (0.86f + 0.16f * g);
    };
    // A row of maki rolls.
    const Color fillings[3] = {Color::Hex(0xF07A5A), Color::Hex(0x6AB84A), Color::Hex(0xF8C84A)};
    for (int k = 0; k < 10; ++k) {
        // Integer division and remainder turn k into a row and a column of five: k = 7 gives
        // column 2 and row 1, so x = 512 and y = 360. The spacing of 176 leaves 20 between rolls
        // of radius 78.
        float x = 160 + (k % 5) * 176, y = 170 + (k / 5) * 190, r = 78;
        Path roll;
        roll.AddCircle(x, y, r);
        c.Shadow(roll, 6, 10, 14, 0.5f);
        c.Fill(roll, Flat(Color::Hex(0x1E2A22)));
        Path inner;
        // The rice disc is 9 smaller than the roll, and what stays uncovered is the dark wrapper.
        inner.AddCircle(x, y, r - 9);
        c.Fill(inner, riceGrain);
        Path filling;
        filling.AddCircle(x + rng.Range(-4, 4), y + rng.Range(-4, 4), r * 0.38f);
        Color f = fillings[(k + k / 5 + rng.Int(0, 2)) % 3];
        c.Fill(filling, Textured(Sphere(x, y, r * 0.4f, f, 0.3f), rng.Fork(), 0.15f, 4));
    }
    // Nigiri: rice pillows under striped slices of fish.
    for (int k = 0; k < 4; ++k) {
        float x = 170 + k * 228, y = 620;
        Path base;
        base.AddEllipse(x, y + 14, 96, 50);
        c.Shadow(base, 6, 10, 16, 0.5f);
        c.Fill(base, riceGrain);
        bool salmon = (k + rng.Int(0, 1)) % 2 == 0;
        Color fish = salmon ? Color::Hex(0xF88A5A) : Color::Hex(0xD8343A);
        Path slice;
        // The slice ends 36 below y and the rice 64 below, so a strip of rice shows under the fish
        // while its top is covered.
        slice.AddRoundRect(x - 110, y - 44, 220, 80, 36);
        // Turns the slice about its own centre by at most 0.12 radians, about 7 degrees. The
        // stripes below use canvas coordinates and do not turn with it.
        slice.Rotate(rng.Range(-0.12f, 0.12f), x, y);
        c.Fill(slice, [=](float px, float py) {
            // Mixing some y into the sine slants the stripes. The final factor darkens the slice
            // downward, from 1.1 at its upper edge to 0.85 at its lower edge.
            float stripe = 0.5f + 0.5f * std::sin((px + py * 0.6f) / 9);
            return Mix(fish, salmon ? Color::Hex(0xFFE0C8) : Color::Hex(0xF07A80), stripe * 0.45f) *
                   (1.1f - 0.25f * (py - y + 44) / 80);
        });
    }
    // Soy sauce, ginger, wasabi and chopsticks.
    Path dish;
    dish.AddCircle(860, 840, 90);
    c.Shadow(dish, 10, 14, 24, 0.45f);
    c.Fill(dish, Sphere(850, 830, 96, Color::Hex(0xF4F0E8), 0.4f));
    Path soy;
    soy.AddCircle(860, 840, 66);
    c.Fill(soy, Radial(840, 820, 80, {{0, Color::Hex(0x6A3418)}, {1, Color::Hex(0x2A1008)}}));
    Path ginger;
    // The pieces overlap within one path, so the partly transparent fill stays even across the
    // pile.
    for (int k = 0; k < 6; ++k) ginger.AddEllipse(230 + k * 22, 830 + (k % 2) * 14, 40, 26, 0.4f + k * 0.3f);
    c.Fill(ginger, Color::Hex(0xF8C0B8), 0.85f);
    Path wasabi;
    wasabi.AddEllipse(400, 840, 44, 30);
    c.Fill(wasabi, Textured(Sphere(392, 830, 48, Color::Hex(0x8AC84A), 0.2f), rng.Fork(), 0.2f, 4));
    // The counter is a float because it is used inside braces: an int expression there would be a
    // narrowing conversion to a float coordinate, which C++ rejects. The values 0 and 1 are exact,
    // so the loop runs twice.
    for (float k = 0; k < 2; ++k) {
        Path stick;
        // Each stick tapers from 16 thick at the left to 10 at the right, and the gap between the
        // two closes slightly in the same direction.
        stick.AddPolygon(
            {{480, 930 + k * 34}, {1010, 890 + k * 30}, {1010, 900 + k * 30}, {480, 946 + k * 34}});
        c.Shadow(stick, 6, 8, 10, 0.45f);
        c.Fill(stick, Lit(Flat(Color::Hex(0xC89A6A)), 0, 880, 0, 960));
    }
}

// Places three cupcakes along the front, built upward from a common base line. All their measures
// are multiplied by s, so the size can be changed in one place, though their spacing and the base
// line are not scaled.
void Cupcakes(Canvas& c, Rng& rng) {
    Color wall = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xF8E0E8), Color::Hex(0xE0F0F8), Color::Hex(0xF8F0D0)}));
    Wallpaper(c, rng, wall, 640);
    Tablecloth(c, rng, Color::Hex(0xF0B8C8), Color::Hex(0x905060));
    const std::vector<Color> frostings = {Color::Hex(0xF8A8C8), Color::Hex(0xFFF4E0), Color::Hex(0x8A5A3A),
                                          Color::Hex(0xB8E0F8), Color::Hex(0xD8B8F0), Color::Hex(0xC8F0B0)};
    const std::vector<Color> wrappers = {Color::Hex(0xF05A7A), Color::Hex(0x5AB0E8), Color::Hex(0xF8C040),
                                         Color::Hex(0x7AC86A)};
    // Bunting strung across the wall.
    for (int line = 0; line < 2; ++line) {
        float y0 = 60 + line * 150;
        Path string;
        std::vector<Vec2> pts;
        // Half a sine wave makes the string sag: it hangs level at both ends and 40 lower in the
        // middle. The loop includes 20, giving 21 points.
        for (int k = 0; k <= 20; ++k) pts.push_back({k * kDesign / 20, y0 + 40 * std::sin(k / 20.0f * kPi)});
        string.AddStroke(pts, 3);
        c.Fill(string, Color::Hex(0x6A4A4A));
        for (int k = 0; k < 10; ++k) {
            // Each flag spans one segment and skips the next, which leaves the gaps between flags.
            // The highest index used is 9 * 2 + 1 = 19, inside the 21 points.
            Vec2 a = pts[k * 2], b = pts[k * 2 + 1], m{(a.x + b.x) / 2, (a.y + b.y) / 2 + 70};
            Path flag;
            flag.AddPolygon({a, b, m});
            c.Fill(flag, Lit(Flat(wrappers[(k + line) % wrappers.size()]), a.x, a.y, m.x, m.y, 1.1f, 0.85f));
        }
    }
    for (int row = 0; row < 1; ++row)
        for (int k = 0; k < 3; ++k) {
            float s = 1.2f;
            float x = 190 + k * 322 + rng.Range(-12, 12), base = 960;
            Color wrap = Vary(rng, rng.Pick(wrappers), 0.05f);
            Path cup;
            cup.AddPolygon({{x - 110 * s, base - 150 * s},
                            {x + 110 * s, base - 150 * s},
                            {x + 80 * s, base},
                            {x - 80 * s, base}});
            c.Shadow(cup, 10, 12, 24, 0.4f);
            c.Fill(cup, [=](float px, float py) {
                // The divisor grows from 250 * s at the rim to 400 * s at the base, so it stays
                // above zero and the pleats fan out with height instead of running parallel.
                float pleat = 0.5f + 0.5f * std::sin((px - x) / (py - base + 400 * s) * 90);
                return wrap * (0.8f + 0.3f * pleat);
            });
            Color ice = Vary(rng, rng.Pick(frostings), 0.04f);
            // Four ellipses are stacked from the widest up, each covering the top of the one
            // below. With s = 1.2 the half-widths are 168, 132, 96 and 60, and the sideways shift
            // alternates to suggest a twist.
            for (int t = 0; t < 4; ++t) {
                float w = (140 - t * 30) * s, yy = base - (160 + t * 52) * s;
                Path swirl;
                swirl.AddEllipse(x + (t % 2 ? 8 : -8) * s, yy, w, 44 * s);
                c.Shadow(swirl, 0, 8, 14, 0.25f);
                c.Fill(swirl, Sphere(x - w * 0.3f, yy - 20 * s, w * 1.2f, ice, 0.45f));
            }
            Path tip;
            // The top ellipse ends 360 * s above the base, so this small point, reaching 372 * s,
            // rises just out of it.
            tip.AddPolygon(
                {{x - 20 * s, base - 340 * s}, {x + 20 * s, base - 340 * s}, {x + 4 * s, base - 372 * s}});
            c.Fill(tip, ice);
            Path sprinkles;
            for (int p = 0; p < 26; ++p) {
                float a = rng.Range(0, kPi), px = x + rng.Range(-110, 110) * s,
                      py = base - rng.Range(170, 330) * s;
                // Drops sprinkles outside the narrowing frosting: the allowed distance from the
                // middle is about 90 * s at the lowest and 34 * s at the highest. The test comes
                // after the draws, so a dropped sprinkle uses as many random numbers as a kept
                // one.
                if (std::fabs(px - x) > (150 - (base - py) / s * 0.35f) * s) continue;
                sprinkles.AddStroke({{px - std::cos(a) * 6, py - std::sin(a) * 6},
                                     {px + std::cos(a) * 6, py + std::sin(a) * 6}},
                                    4 * s);
            }
            // All sprinkles of one cupcake are in one path and share this hue.
            c.Fill(sprinkles, Color::Hsv(rng.Unit(), 0.6f, 1.0f));
            if (rng.Chance(0.6f)) {
                Path cherry;
                cherry.AddCircle(x + 10 * s, base - 370 * s, 30 * s);
                c.Fill(cherry, Sphere(x, base - 380 * s, 32 * s, Color::Hex(0xD8182A), 0.7f));
                Path stalk;
                stalk.AddStroke({{x + 10 * s, base - 396 * s}, {x + 30 * s, base - 440 * s}}, 4 * s);
                c.Fill(stalk, Color::Hex(0x5A3A1A));
            }
        }
}

// Uses the plate's centre as the origin for the eggs and bacon, so these move with it. The toast,
// juice and cutlery have fixed positions.
void Breakfast(Canvas& c, Rng& rng) {
    Tablecloth(c, rng, Vary(rng, Color::Hex(0x6AA0D8)), Color::Hex(0x2A4A6A));
    float cx = 470, cy = 540;
    Path plate;
    plate.AddCircle(cx, cy, 380);
    c.Shadow(plate, 16, 22, 44, 0.45f);
    c.Fill(plate,
           Radial(cx - 60, cy - 60, 440,
                  {{0, Color::Hex(0xFFFFFF)}, {0.8f, Color::Hex(0xEDEBE6)}, {1, Color::Hex(0xD0CCC4)}}));
    Path rim;
    // The two circles leave a ring 8 wide that marks the inner edge of the plate.
    rim.AddCircle(cx, cy, 300).AddCircle(cx, cy, 292, true);
    c.Fill(rim, Color::Hex(0xC8C4BC), 0.6f);
    // Two fried eggs.
    for (int k = 0; k < 2; ++k) {
        float ex = cx - 120 + k * 190, ey = cy - 110 + k * 40;
        std::vector<Vec2> edge;
        // A new noise for each egg gives the two whites different outlines.
        Noise wob(rng.Fork());
        for (int s = 0; s < 60; ++s) {
            // The noise varies the radius around 0.85 * 120 = 102, and the factor 0.9 on y
            // flattens the shape a little.
            float a = s * 2 * kPi / 60, r = 120 * (0.85f + 0.25f * wob.Fbm(a, 1.5f, 3));
            edge.push_back({ex + std::cos(a) * r, ey + std::sin(a) * r * 0.9f});
        }
        Path white;
        white.AddPolygon(edge);
        c.Shadow(white, 4, 6, 10, 0.25f);
        c.Fill(white, Textured(Color::Hex(0xFCFAF4), rng.Fork(), 0.03f, 20));
        Path yolk;
        yolk.AddCircle(ex + 10, ey, 46);
        c.Fill(yolk, Sphere(ex, ey - 12, 52, Color::Hex(0xF8A818), 0.8f));
    }
    // Bacon rashers.
    for (int k = 0; k < 3; ++k) {
        std::vector<Vec2> line;
        // Rashers lie 56 apart and are 40 wide. Adding k to the phase shifts each wave, so they do
        // not look like copies.
        for (int s = 0; s <= 20; ++s)
            line.push_back({cx - 220 + s * 16.0f, cy + 140 + k * 56 + 12 * std::sin(s * 0.9f + k)});
        Path rasher;
        rasher.AddStroke(line, 40);
        c.Fill(rasher, [=](float x, float y) {
            // The streaks are measured from the rasher's own middle line, so each of the three
            // gets the same pattern across its width, and the x term makes them drift slowly along
            // it.
            float fat = 0.5f + 0.5f * std::sin((y - cy - 140 - k * 56) / 5 + x / 60);
            return Mix(Color::Hex(0xB83A2A), Color::Hex(0xF4C8A8), fat * 0.6f);
        });
    }
    // Toast and juice on the side.
    for (int k = 0; k < 2; ++k) {
        // The second slice is 40 to the right and 60 lower, turned by 0.6 instead of 0.3, and its
        // shadow falls on the first.
        float tx = 800 + k * 40, ty = 780 + k * 60;
        Path toast;
        toast.AddRoundRect(tx - 100, ty - 90, 200, 180, 40).Rotate(0.3f + k * 0.3f, tx, ty);
        c.Shadow(toast, 10, 12, 20, 0.45f);
        c.Fill(
            toast,
            Textured(
                Radial(tx, ty, 140,
                       {{0, Color::Hex(0xF0C880)}, {0.8f, Color::Hex(0xD8984A)}, {1, Color::Hex(0x8A5A2A)}}),
                rng.Fork(), 0.2f, 4));
    }
    float gx = 860, gy = 240;
    Path glass;
    glass.AddCircle(gx, gy, 110);
    c.Shadow(glass, 12, 16, 30, 0.4f);
    c.Fill(glass, Radial(gx - 30, gy - 30, 130, {{0, Color::Hex(0xFFD878)}, {1, Color::Hex(0xF09020)}}));
    Path shine;
    // A half-transparent white ring between 96 and 110 forms the rim of the glass, seen from
    // above.
    shine.AddCircle(gx, gy, 110).AddCircle(gx, gy, 96, true);
    c.Fill(shine, Color{1, 1, 1}, 0.5f);
    Path cutlery;
    cutlery.AddRoundRect(60, 250, 26, 560, 12).AddRoundRect(120, 250, 22, 560, 10);
    // The prongs run from y = 190 to 270 and so overlap the handle, which starts at 250. In one
    // path with it they share a single shadow and shading.
    for (int k = 0; k < 4; ++k) cutlery.AddRect(56 + k * 9, 190, 6, 80);
    c.Shadow(cutlery, 8, 10, 14, 0.4f);
    c.Fill(cutlery, Lit(Flat(Color::Hex(0xC8CCD4)), 50, 0, 150, 0, 1.3f, 0.7f));
}

void IceCream(Canvas& c, Rng& rng) {
    Color a = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0x8ADCE8), Color::Hex(0xF8C8D8), Color::Hex(0xF8E8A0)}));
    Noise paper(rng.Fork());
    c.Fill([=](float x, float y) {
        // Testing the sign of the sine gives hard-edged stripes instead of a soft wave; they run
        // diagonally because x + y is constant along them.
        float stripe = std::sin((x + y) / 40) > 0 ? 1.0f : 0.9f;
        return a * stripe * (0.94f + 0.06f * paper.Fbm(x / 30, y / 30, 3));
    });
    const std::vector<Color> flavours = {Color::Hex(0xF8B8C8), Color::Hex(0xFFF4DC), Color::Hex(0x8A5234),
                                         Color::Hex(0xB8E8A0), Color::Hex(0xF8E070), Color::Hex(0xC8A8F0)};
    for (int k = 0; k < 3; ++k) {
        float x = 200 + k * 312, tip = 980, top = 560 + (k % 2) * 40;
        Path cone;
        cone.AddPolygon({{x - 110, top}, {x + 110, top}, {x, tip}});
        c.Shadow(cone, 12, 14, 24, 0.4f);
        c.Fill(cone, [=](float px, float py) {
            // Two sines in crossing directions form the waffle grid. The thresholds keep only
            // their crests as thin lines, and the maximum stops the crossings from becoming darker
            // than the lines.
            float u = std::sin((px + py * 0.5f) / 9), v = std::sin((px - py * 0.5f) / 9);
            float waffle = std::max(Smooth(0.7f, 0.95f, u), Smooth(0.7f, 0.95f, v));
            return Mix(Color::Hex(0xE0A058), Color::Hex(0x9A6030), waffle) *
                   (1.1f - 0.25f * (px - x + 110) / 220);
        });
        int scoops = rng.Int(2, 3);
        for (int s = 0; s < scoops; ++s) {
            // Scoops get smaller upward and are painted from the bottom, so each wavy skirt covers
            // the scoop beneath. For top = 560 the radii are 118, 110 and 102, and sy is 550,
            // about 390 and about 254.
            float r = 118 - s * 8, sy = top - 10 - s * r * 1.45f;
            Color f = Vary(rng, flavours[(k * 2 + s + rng.Int(0, 5)) % flavours.size()], 0.04f);
            // A round scoop with a wavy skirt where it sits on the one below.
            Path scoop;
            scoop.AddCircle(x, sy - r * 0.45f, r * 0.95f);
            std::vector<Vec2> skirt;
            // Runs the lower edge left to right with three full waves. The two points added
            // afterwards lead back from right to left inside the round part, so the polygon and
            // the circle join without a gap.
            for (int e = 0; e <= 24; ++e) {
                float t = static_cast<float>(e) / 24;
                skirt.push_back({x - r * 1.02f + 2.04f * r * t, sy + 14 + 12 * std::sin(t * kPi * 6)});
            }
            skirt.push_back({x + r * 0.9f, sy - r * 0.4f});
            skirt.push_back({x - r * 0.9f, sy - r * 0.4f});
            scoop.AddPolygon(skirt);
            c.Shadow(scoop, 6, 10, 18, 0.3f);
            c.Fill(scoop,
                   Textured(Sphere(x - r * 0.35f, sy - r * 0.5f, r * 1.4f, f, 0.3f), rng.Fork(), 0.06f, 8));
            // Leaves out the dark chips on flavours with little red, where they would hardly show.
            // This ends the pass for the scoop, so anything added below is skipped for those
            // flavours too.
            if (f.r < 0.6f) continue;
            Path chips;
            for (int p = 0; p < 10; ++p)
                chips.AddEllipse(x + rng.Range(-0.7f, 0.7f) * r, sy - rng.Range(0.1f, 0.7f) * r, 6, 4,
                                 rng.Range(0, kPi));
            c.Fill(chips, Color::Hex(0x4A2A1A));
        }
    }
}

}  // namespace

// Chooses one dish and then applies the common finish, so the scenes do not call Finish themselves
// in this file.
void ComposeFood(Canvas& c, Rng& rng, int variant) {
    // The variant wraps around, so 20 gives the same dish as 8. Remainder 11 has no case of its
    // own and goes to the default, as do negative remainders: -1 % 12 is -1 in C++. A new dish
    // needs a larger divisor as well as a case.
    switch (variant % 12) {
        case 0:
            Pizza(c, rng);
            break;
        case 1:
            Doughnuts(c, rng);
            break;
        case 2:
            Fruit(c, rng);
            break;
        case 3:
            Cake(c, rng);
            break;
        case 4:
            Sushi(c, rng);
            break;
        case 5:
            Cupcakes(c, rng);
            break;
        case 6:
            Breakfast(c, rng);
            break;
        case 7:
            IceCream(c, rng);
            break;
        case 8:
            Burger(c, rng);
            break;
        case 9:
            BreadBasket(c, rng);
            break;
        case 10:
            WatermelonPicnic(c, rng);
            break;
        default:
            VegetableBoard(c, rng);
            break;
    }
    Finish(c, rng, 0.2f);
}

}  // namespace mediagen
