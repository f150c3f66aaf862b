// Everyday objects: a desk seen from above, a bookshelf, crayons and toy blocks, tea time on a
// tablecloth, a sewing basket of yarn and buttons, a kitchen wall of pans and jars, and a party of
// balloons and gifts (more in ObjectsRoom.cpp).
#include <cmath>

#include "Composers.h"
#include "ObjectsRoom.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Shared palette of eight. Scenes step through it by 3 or 5, which have no factor in common with
// 8, so a plain stepped index does not repeat within eight items. Changing the number of colours
// can break that.
const std::vector<Color> kBright = {Color::Hex(0xE84A4A), Color::Hex(0xF6A623), Color::Hex(0xF8D74A),
                                    Color::Hex(0x5CB85C), Color::Hex(0x3A8FD8), Color::Hex(0x8A5AD0),
                                    Color::Hex(0xF06AA8), Color::Hex(0x2AB5B0)};

// Covers the whole canvas, so it has to be the first thing a scene paints. With vertical set the
// boards run up and down, otherwise across.
void Planks(Canvas& c, Rng& rng, Color wood, bool vertical) {
    Noise grain(rng.Fork());
    float plank = rng.Range(140, 200);
    c.Fill([=](float x, float y) {
        // u runs along a board and v across it; the rest of the lambda works in these two and need
        // not know the direction.
        float u = vertical ? y : x, v = vertical ? x : y;
        int row = static_cast<int>(std::floor(v / plank));
        // The noise is stretched to 260 along the board and 14 across, which draws it out into
        // grain. Offsetting u by 177 per row stops the figure from continuing across a joint.
        float g = grain.Fbm((u + row * 177) / 260, v / 14 + row * 5, 5);
        float rings = 0.5f + 0.5f * std::sin((u + row * 177) / 21 + g * 5);
        float within = std::fmod(v, plank);
        // The product is 0 at either edge of a board and 1 from 3 units inward. Colour at a joint
        // therefore drops to 0.6 of its normal strength, which draws a dark groove.
        float seam = Smooth(0, 3, within) * Smooth(0, 3, plank - within);
        return wood * ((0.84f + 0.1f * grain.Value(row * 2.3f, 0.5f)) * (0.84f + 0.16f * rings + 0.08f * g) *
                       (0.6f + 0.4f * seam));
    });
}

// Lays out the objects one at a time, each with its shadow before its fill. Positions are drawn
// separately, so where two meet the later one lies on top; the phone, for instance, can cover part
// of the glasses or a pencil.
void Desk(Canvas& c, Rng& rng) {
    Planks(c, rng, Vary(rng, Color::Hex(0xC08A5A)), rng.Chance(0.5f));
    // Notebook, open, with ruled pages.
    float nx = rng.Range(90, 160), ny = rng.Range(120, 200);
    Path book;
    book.AddRoundRect(nx, ny, 460, 330, 12);
    c.Shadow(book, 14, 18, 30, 0.45f);
    c.Fill(book, Flat(Vary(rng, Color::Hex(0x2E5A88))));
    Path pages;
    // Two pages of 212 with an 8-unit gutter leave a margin of 14 at the sides and 12 above and
    // below, which shows as the cover.
    pages.AddRoundRect(nx + 14, ny + 12, 212, 306, 6).AddRoundRect(nx + 234, ny + 12, 212, 306, 6);
    c.Fill(pages, Textured(Color::Hex(0xF8F4EA), rng.Fork(), 0.03f, 40));
    Path lines;
    for (int k = 0; k < 12; ++k) {
        float y = ny + 40 + k * 23;
        lines.AddStroke({{nx + 26, y}, {nx + 214, y}}, 1.6f).AddStroke({{nx + 246, y}, {nx + 434, y}}, 1.6f);
    }
    c.Fill(lines, Color::Hex(0x9AB8D8));
    Path scribble;
    std::vector<Vec2> sc;
    // One continuous wavy stroke. The integer division k / 10 drops it by 23, the spacing of the
    // ruled lines, after every ten points, while x keeps moving right to nx + 203.8, still inside
    // the left page.
    for (int k = 0; k < 40; ++k)
        sc.push_back({nx + 40 + k * 4.2f, ny + 60 + 8 * std::sin(k * 1.3f) + (k / 10) * 23});
    scribble.AddStroke(sc, 2.2f);
    c.Fill(scribble, Color::Hex(0x30304A), 0.8f);
    // Mug of coffee.
    float mx = rng.Range(720, 800), my = rng.Range(220, 300);
    Path handle;
    // The final true cuts the inner circle out, leaving a ring 20 wide.
    handle.AddCircle(mx + 108, my, 48).AddCircle(mx + 108, my, 28, true);
    Path mug;
    mug.AddCircle(mx, my, 115);
    // Both shadows go down before either fill, so the handle's shadow cannot darken the mug. The
    // mug is filled last and hides the part of the ring that reaches inside it.
    c.Shadow(mug, 16, 20, 36, 0.45f);
    c.Shadow(handle, 16, 20, 20, 0.4f);
    Color glaze = Vary(rng, rng.Pick(kBright));
    c.Fill(handle, Flat(glaze * 0.9f));
    c.Fill(mug, Sphere(mx, my, 120, glaze, 0.35f));
    Path coffee;
    coffee.AddCircle(mx, my, 90);
    c.Fill(coffee,
           Radial(mx - 20, my - 20, 110,
                  {{0, Color::Hex(0x8A5A34)}, {0.7f, Color::Hex(0x5A341C)}, {1, Color::Hex(0x3A2010)}}));
    Path foam;
    foam.AddCircle(mx - 8, my - 6, 34).AddCircle(mx + 20, my + 14, 20);
    c.Fill(foam, Textured(Color::Hex(0xE8D0B0), rng.Fork(), 0.1f, 6), 0.9f);
    // Pencils in a row.
    for (int k = 0; k < 5; ++k) {
        // Spacing is 58 and the jitter at most 6 each way, so neighbouring centres stay at least
        // 46 apart and the 30-wide bodies do not touch.
        float px = 640 + k * 58 + rng.Range(-6, 6), py0 = rng.Range(470, 520), len = rng.Range(300, 380);
        Color col = kBright[(k * 3 + rng.Int(0, 7)) % kBright.size()];
        Path body;
        body.AddRect(px - 15, py0, 30, len);
        c.Shadow(body, 8, 10, 14, 0.4f);
        c.Fill(body, Lit(Flat(col), px - 15, 0, px + 15, 0, 1.2f, 0.75f));
        Path tip;
        tip.AddPolygon({{px - 15, py0}, {px + 15, py0}, {px, py0 - 50}});
        c.Fill(tip, Flat(Color::Hex(0xE8C89A)));
        Path lead;
        // At 34 above the body the wooden cone has narrowed to 15 * 16 / 50 = 4.8 on each side, so
        // a half-width of 5 lets the lead take over the point almost flush.
        lead.AddPolygon({{px - 5, py0 - 34}, {px + 5, py0 - 34}, {px, py0 - 50}});
        c.Fill(lead, Flat(col * 0.6f));
        Path band;
        // The metal band ends at len - 24, exactly where the rubber begins. The rubber then runs 4
        // past the end of the body and covers its square corners.
        band.AddRect(px - 15, py0 + len - 40, 30, 16);
        c.Fill(band, Flat(Color::Hex(0xC8C8C0)));
        Path rubber;
        rubber.AddRoundRect(px - 15, py0 + len - 24, 30, 28, 6);
        c.Fill(rubber, Flat(Color::Hex(0xF08A9A)));
    }
    // Glasses.
    float gx = rng.Range(160, 260), gy = rng.Range(640, 720);
    Path frames;
    // Each rim is a circle of 70 with 58 cut out. The rims leave a gap of 50 between them, which
    // the bridge spans by starting and ending inside the rims.
    frames.AddCircle(gx, gy, 70)
        .AddCircle(gx, gy, 58, true)
        .AddCircle(gx + 190, gy, 70)
        .AddCircle(gx + 190, gy, 58, true);
    frames.AddStroke({{gx + 66, gy - 10}, {gx + 95, gy - 22}, {gx + 124, gy - 10}}, 10);
    frames.AddStroke({{gx - 68, gy - 20}, {gx - 100, gy + 160}}, 10)
        .AddStroke({{gx + 258, gy - 20}, {gx + 230, gy + 160}}, 10);
    c.Shadow(frames, 10, 14, 16, 0.45f);
    c.Fill(frames, Flat(Color::Hex(0x2A2028)));
    Path lenses;
    // Same radius as the cut-outs, so the faint tint fills the openings and leaves the rims alone.
    lenses.AddCircle(gx, gy, 58).AddCircle(gx + 190, gy, 58);
    c.Fill(lenses,
           Linear(gx - 60, gy - 60, gx + 60, gy + 60, {{0, Color{1, 1, 1}}, {1, Color::Hex(0xA8C8E8)}}),
           0.25f);
    // A small potted plant.
    float ppx = rng.Range(780, 880), ppy = rng.Range(840, 900);
    Path pot;
    pot.AddCircle(ppx, ppy, 90);
    c.Shadow(pot, 14, 18, 30, 0.45f);
    c.Fill(pot, Sphere(ppx, ppy, 96, Color::Hex(0xC8643A), 0.2f));
    for (int k = 0; k < 14; ++k) {
        // Leaves are about 0.45 radians apart and move by at most 0.2 each, so neighbours keep
        // their order round the pot. They stay separate paths because each gets its own shade and
        // its own light running from stem to tip.
        float a = k * 2 * kPi / 14 + rng.Range(-0.2f, 0.2f);
        Path leaf;
        leaf.AddEllipse(ppx + std::cos(a) * 50, ppy + std::sin(a) * 50, 60, 22, a);
        c.Fill(leaf, Lit(Flat(Vary(rng, Color::Hex(0x4E9A3A), 0.1f)), ppx, ppy, ppx + std::cos(a) * 110,
                         ppy + std::sin(a) * 110, 0.8f, 1.2f));
    }
    // Paper clips and a phone.
    Path phone;
    float phx = rng.Range(420, 520), phy = rng.Range(600, 660);
    phone.AddRoundRect(phx, phy, 180, 330, 26);
    c.Shadow(phone, 12, 16, 26, 0.5f);
    c.Fill(phone, Flat(Color::Hex(0x222228)));
    Path screen;
    screen.AddRoundRect(phx + 12, phy + 14, 156, 302, 16);
    c.Fill(screen, Linear(phx, phy, phx + 180, phy + 330,
                          {{0, Vary(rng, Color::Hex(0x4A8AE8))}, {1, Vary(rng, Color::Hex(0xB05AD0))}}));
    Path apps;
    // k % 3 picks the column and k / 3 the row, giving three columns by four rows of icons inside
    // the screen.
    for (int k = 0; k < 12; ++k)
        apps.AddRoundRect(phx + 26 + (k % 3) * 46, phy + 40 + (k / 3) * 50, 34, 34, 9);
    c.Fill(apps, Color{1, 1, 1}, 0.55f);
}

// Fills one shelf at a time, moving x from left to right by the width of whatever was just placed.
// Backs go first, then the contents, then the board they stand on.
void Bookshelf(Canvas& c, Rng& rng) {
    Planks(c, rng, Vary(rng, Color::Hex(0x7A4A2A)), true);
    const int shelves = 4;
    float h = kDesign / shelves;
    for (int s = 0; s < shelves; ++s) {
        // This is the top of the board. The board is 28 thick, so it ends exactly where the next
        // compartment starts; with h = 256 the first one spans 228 to 256.
        float base = (s + 1) * h - 28;
        Path back;
        back.AddRect(30, s * h + 10, kDesign - 60, h - 38);
        c.Fill(back, Textured(Color::Hex(0x4A2E1E), rng.Fork(), 0.12f, 40));
        float x = 40;
        while (x < kDesign - 60) {
            // The slot takes 150, so it is refused close to the right end. The chance is drawn
            // before the position is tested, so the draw happens for each item either way.
            if (rng.Chance(0.12f) && x < kDesign - 240) {
                // Something that is not a book: a jar, a globe or a plant.
                int kind = rng.Int(0, 2);
                float w = 150;
                if (kind == 0) {
                    Path jar;
                    jar.AddRoundRect(x + 20, base - 150, 110, 150, 20);
                    c.Fill(jar,
                           Linear(x + 20, 0, x + 130, 0,
                                  {{0, Color::Hex(0xB8D8E0)},
                                   {0.3f, Color::Hex(0xE8F4F8)},
                                   {1, Color::Hex(0x98B8C0)}}),
                           0.85f);
                    Path sweets;
                    // A four by four grid of sweets, built up from the bottom of the jar. They are
                    // filled after the glass and so lie over it.
                    for (int k = 0; k < 16; ++k)
                        sweets.AddCircle(x + 36 + (k % 4) * 26, base - 20 - (k / 4) * 26, 11);
                    c.Fill(sweets, Vary(rng, rng.Pick(kBright)));
                    Path lid;
                    lid.AddRoundRect(x + 14, base - 168, 122, 26, 8);
                    c.Fill(lid, Lit(Flat(Color::Hex(0xC84A3A)), x, 0, x + 150, 0));
                } else if (kind == 1) {
                    Path globe;
                    globe.AddCircle(x + 75, base - 95, 62);
                    c.Fill(globe, Textured(Sphere(x + 75, base - 95, 66, Color::Hex(0x3A8AD0), 0.4f),
                                           rng.Fork(), 0.2f, 10));
                    Noise land(rng.Fork());
                    // Noise above 0.15 becomes land and the rest sea. At 0.6 opacity the shading
                    // of the ball beneath still shows, which keeps the map from looking flat.
                    c.Fill(
                        globe,
                        [=](float px, float py) {
                            return land.Fbm(px / 30, py / 30, 3) > 0.15f ? Color::Hex(0x6AB04A)
                                                                         : Color::Hex(0x3A8AD0);
                        },
                        0.6f);
                    Path stand;
                    stand.AddRect(x + 70, base - 30, 10, 24).AddRoundRect(x + 40, base - 12, 70, 12, 5);
                    c.Fill(stand, Flat(Color::Hex(0x8A6A3A)));
                } else {
                    Path pot;
                    pot.AddPolygon(
                        {{x + 35, base - 80}, {x + 115, base - 80}, {x + 105, base}, {x + 45, base}});
                    c.Fill(pot, Lit(Flat(Color::Hex(0xD0703A)), x + 35, 0, x + 115, 0));
                    Path leaves;
                    for (int k = 0; k < 9; ++k) {
                        // -pi / 2 points straight up. The nine leaves spread from there in steps
                        // of 0.3, up to 1.2 radians to each side.
                        float a = -kPi / 2 + (k - 4) * 0.3f;
                        leaves.AddEllipse(x + 75 + std::cos(a) * 55, base - 90 + std::sin(a) * 55, 44, 14, a);
                    }
                    c.Fill(leaves, Textured(Color::Hex(0x4E9A3A), rng.Fork(), 0.2f, 8));
                }
                x += w;
                continue;
            }
            // Books take 55 to 82 percent of the compartment. With h = 256 that is at most about
            // 210, below the 228 available, so upright ones clear the board above.
            float w = rng.Range(30, 62), bh = rng.Range(h * 0.55f, h * 0.82f);
            Color col = Vary(rng, rng.Pick(kBright), 0.12f) * rng.Range(0.65f, 1.0f);
            Path spine;
            bool lean = rng.Chance(0.08f);
            spine.AddRect(x, base - bh, w, bh);
            // The bands and label below turn by the same angle about the same corner. If one pivot
            // changes, the others must follow or the decoration slides off the spine.
            if (lean) spine.Rotate(0.18f, x + w, base);
            c.Fill(spine, Lit(Flat(col), x, 0, x + w, 0, 1.15f, 0.72f));
            Path bands;
            float b1 = base - bh + rng.Range(14, 30);
            bands.AddRect(x + 3, b1, w - 6, 7).AddRect(x + 3, base - rng.Range(24, 40), w - 6, 5);
            if (lean) bands.Rotate(0.18f, x + w, base);
            c.Fill(bands, rng.Chance(0.5f) ? Color::Hex(0xF2D27A) : Color{1, 1, 1}, 0.85f);
            Path label;
            label.AddRoundRect(x + w * 0.25f, b1 + 30, w * 0.5f, bh * 0.35f, 4);
            if (lean) label.Rotate(0.18f, x + w, base);
            c.Fill(label, col * 1.35f, 0.6f);
            // Every pass moves x on by at least 31, so the loop ends. A leaning book gets 26 more,
            // to make room for its tilt.
            x += w + rng.Range(1, 4) + (lean ? 26 : 0);
        }
        Path board;
        board.AddRect(0, base, kDesign, 28);
        c.Shadow(board, 0, 8, 14, 0.5f);
        c.Fill(board, Lit(Textured(Color::Hex(0xA0683A), rng.Fork(), 0.15f, 20), 0, base, 0, base + 28, 1.2f,
                          0.75f));
    }
}

void Crayons(Canvas& c, Rng& rng) {
    Color paper = Vary(rng, Color::Hex(0xF4EEE0), 0.03f);
    Noise fibre(rng.Fork());
    c.Fill([=](float x, float y) { return paper * (0.94f + 0.05f * fibre.Fbm(x / 9, y / 9, 3)); });
    // Scribbles on the paper, as a child would leave them.
    for (int k = 0; k < 14; ++k) {
        // A random walk: the heading turns by up to 0.5 radians and the point advances 12 units
        // per step. The sideways wiggle is added only to the stored point and not to x, so it does
        // not build up into drift.
        std::vector<Vec2> line;
        float x = rng.Range(0, kDesign), y = rng.Range(0, kDesign), a = rng.Range(0, 2 * kPi);
        for (int s = 0; s < 50; ++s) {
            a += rng.Range(-0.5f, 0.5f);
            x += std::cos(a) * 12;
            y += std::sin(a) * 12;
            line.push_back({x + 18 * std::sin(s * 1.7f), y});
        }
        Path p;
        p.AddStroke(line, rng.Range(5, 10));
        c.Fill(p, Textured(rng.Pick(kBright), rng.Fork(), 0.25f, 3), 0.55f);
    }
    // Toy blocks.
    for (int k = 0; k < 7; ++k) {
        float bx = rng.Range(60, 860), by = rng.Range(560, 880), s = rng.Range(110, 150),
              a = rng.Range(-0.5f, 0.5f);
        Path block;
        // Turned about its centre. The inset uses the same pivot and angle, so the border stays
        // even.
        block.AddRoundRect(bx, by, s, s, 14).Rotate(a, bx + s / 2, by + s / 2);
        c.Shadow(block, 12, 16, 24, 0.45f);
        Color col = Vary(rng, kBright[(k * 3) % kBright.size()], 0.05f);
        c.Fill(block, Lit(Flat(col), bx, by, bx + s, by + s, 1.2f, 0.8f));
        Path inset;
        inset.AddRoundRect(bx + 16, by + 16, s - 32, s - 32, 10).Rotate(a, bx + s / 2, by + s / 2);
        c.Fill(inset, col * 1.25f);
        Path mark;
        float mx = bx + s / 2, my = by + s / 2;
        int kind = k % 3;
        // Blocks take the three marks in turn. The star gets the block's angle through its
        // starting angle, the triangle is rotated like the block, and the circle needs neither.
        if (kind == 0)
            mark.AddStar(mx, my, s * 0.28f, s * 0.12f, 5, -kPi / 2 + a);
        else if (kind == 1)
            mark.AddCircle(mx, my, s * 0.22f);
        else
            mark.AddPolygon(
                    {{mx, my - s * 0.26f}, {mx + s * 0.26f, my + s * 0.2f}, {mx - s * 0.26f, my + s * 0.2f}})
                .Rotate(a, mx, my);
        c.Fill(mark, Color{1, 1, 1}, 0.9f);
    }
    // Crayons fanned out at the top.
    for (int k = 0; k < 12; ++k) {
        // Twelve crayons from about -0.7 to 0.73 radians, in steps of 0.13. The jitter of 0.03 is
        // too small to swap two neighbours.
        float a = -0.7f + k * 0.13f + rng.Range(-0.03f, 0.03f);
        float cx = 512 + std::sin(a) * 40, cy = 560;
        // The palette has eight colours for twelve crayons, so the last four reuse the first ones
        // at 0.7 brightness to tell them apart.
        Color col = kBright[k % kBright.size()] * (k >= 8 ? 0.7f : 1.0f);
        Path body;
        // All parts of a crayon are built upright and then turned by a about (cx, cy), which lies
        // 60 below the body. Sharing that pivot keeps wrapper, stripes and tip aligned and makes
        // the crayons fan out.
        body.AddRoundRect(cx - 20, cy - 460, 40, 400, 8).Rotate(a, cx, cy);
        c.Shadow(body, 10, 12, 18, 0.4f);
        c.Fill(body, Lit(Flat(col), cx - 20, 0, cx + 20, 0, 1.25f, 0.7f));
        Path wrap;
        wrap.AddRect(cx - 20, cy - 380, 40, 240).Rotate(a, cx, cy);
        c.Fill(wrap, col * 0.8f, 0.7f);
        Path stripes;
        stripes.AddRect(cx - 20, cy - 370, 40, 10).AddRect(cx - 20, cy - 160, 40, 10).Rotate(a, cx, cy);
        c.Fill(stripes, Color::Hex(0x222222), 0.7f);
        Path tip;
        tip.AddPolygon({{cx - 20, cy - 460}, {cx + 20, cy - 460}, {cx + 6, cy - 520}, {cx - 6, cy - 520}})
            .Rotate(a, cx, cy);
        c.Fill(tip, Lit(Flat(col), cx - 20, 0, cx + 20, 0, 1.3f, 0.7f));
    }
}

void TeaTime(Canvas& c, Rng& rng) {
    Color cloth = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xE86A6A), Color::Hex(0x6A9AE0), Color::Hex(0x7AC08A)}));
    Noise weave(rng.Fork());
    float cell = rng.Range(48, 70);
    c.Fill([=](float x, float y) {
        // Each of the two is 1 in alternate strips, one set upright and one level. Their sum of 0,
        // 1 or 2 gives a cloth weight of 0, 0.45 or 0.9, which makes the pale, half and full
        // squares of a gingham.
        float bx = std::sin(x / cell * kPi) > 0 ? 1.0f : 0.0f,
              by = std::sin(y / cell * kPi) > 0 ? 1.0f : 0.0f;
        Color col = Mix(Color{0.97f, 0.96f, 0.94f}, cloth, 0.45f * (bx + by));
        return col *
               (1 + 0.05f * std::sin(x * 1.7f) * std::sin(y * 1.7f) + 0.05f * weave.Fbm(x / 60, y / 60, 3));
    });
    // Teapot seen from slightly above, with two cups on saucers and biscuits.
    float tx = rng.Range(330, 420), ty = rng.Range(380, 440);
    Color glaze = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xF4F0E8), Color::Hex(0x3A6AA8), Color::Hex(0xE8B84A)}));
    Path pot;
    pot.AddEllipse(tx, ty + 40, 230, 190);
    Path spout;
    spout.MoveTo(tx + 200, ty + 40)
        .CubicTo(tx + 290, ty, tx + 300, ty - 80, tx + 360, ty - 110)
        .LineTo(tx + 372, ty - 86)
        .CubicTo(tx + 320, ty - 40, tx + 320, ty + 80, tx + 210, ty + 120)
        .Close();
    Path handle;
    handle.AddEllipse(tx - 240, ty + 30, 90, 110).AddEllipse(tx - 240, ty + 30, 55, 75, 0, true);
    c.Shadow(pot, 24, 30, 50, 0.45f);
    // Handle and spout are filled before the pot. Both reach inside its outline, so the pot covers
    // their ends and they look attached.
    c.Fill(handle, Lit(Flat(glaze), tx - 330, ty - 80, tx - 150, ty + 140));
    c.Fill(spout, Lit(Flat(glaze), tx + 200, ty - 100, tx + 370, ty + 120));
    c.Fill(pot, Sphere(tx - 30, ty, 260, glaze, 0.6f));
    Path lid;
    lid.AddEllipse(tx, ty - 120, 120, 36);
    c.Fill(lid, Lit(Flat(glaze * 0.95f), tx - 120, 0, tx + 120, 0));
    Path knob;
    knob.AddCircle(tx, ty - 150, 24);
    c.Fill(knob, Sphere(tx, ty - 150, 26, glaze, 0.6f));
    // A painted flower on the pot's belly.
    Color paint = glaze.r > 0.8f && glaze.b > 0.8f ? Color::Hex(0x2F5FA8) : Color{1, 1, 1};
    for (int k = 0; k < 6; ++k) {
        float a = k * kPi / 3;
        Path petal;
        petal.AddEllipse(tx + std::cos(a) * 40, ty + 60 + std::sin(a) * 40, 34, 18, a);
        c.Fill(petal, paint, 0.85f);
    }
    Path leafs;
    leafs.AddEllipse(tx - 100, ty + 110, 40, 14, 0.5f).AddEllipse(tx + 100, ty + 110, 40, 14, -0.5f);
    c.Fill(leafs, paint, 0.7f);
    // One cup goes to the right and the other lower on the left. Within a cup the order is saucer,
    // body, handle, tea and rim, from the bottom up.
    for (int cup = 0; cup < 2; ++cup) {
        float cx = cup == 0 ? rng.Range(700, 800) : rng.Range(180, 300),
              cy = cup == 0 ? rng.Range(640, 720) : rng.Range(780, 860);
        Path saucer;
        saucer.AddEllipse(cx, cy + 40, 170, 80);
        c.Shadow(saucer, 12, 18, 30, 0.45f);
        c.Fill(saucer, Radial(cx - 30, cy + 20, 190, {{0, glaze * 1.05f}, {0.7f, glaze}, {1, glaze * 0.8f}}));
        Path body;
        // The body is open at the top, with a straight edge at cy - 40. The tea ellipse is centred
        // on that line with the same half-width of 110, so it turns the edge into a round mouth.
        body.MoveTo(cx - 110, cy - 40)
            .CubicTo(cx - 110, cy + 60, cx - 60, cy + 90, cx, cy + 90)
            .CubicTo(cx + 60, cy + 90, cx + 110, cy + 60, cx + 110, cy - 40)
            .Close();
        c.Fill(body, Lit(Flat(glaze), cx - 110, 0, cx + 110, 0, 1.2f, 0.7f));
        Path handleCup;
        handleCup.AddEllipse(cx + 126, cy, 34, 40).AddEllipse(cx + 126, cy, 18, 24, 0, true);
        c.Fill(handleCup, Flat(glaze * 0.9f));
        Path tea;
        tea.AddEllipse(cx, cy - 40, 110, 34);
        c.Fill(tea, Radial(cx - 20, cy - 50, 120, {{0, Color::Hex(0xC07A34)}, {1, Color::Hex(0x7A3A14)}}));
        Path rim;
        rim.AddEllipse(cx, cy - 40, 110, 34).AddEllipse(cx, cy - 40, 100, 28, 0, true);
        c.Fill(rim, glaze * 1.1f);
    }
    for (int k = 0; k < 5; ++k) {
        float bx = rng.Range(560, 960), by = rng.Range(850, 980);
        Path biscuit;
        biscuit.AddCircle(bx, by, 48);
        c.Shadow(biscuit, 6, 8, 12, 0.4f);
        c.Fill(biscuit, Textured(Sphere(bx, by, 52, Color::Hex(0xD8A05A), 0.1f), rng.Fork(), 0.2f, 5));
        Path holes;
        // Six holes 1.05 radians apart, close to pi / 3, make an even ring.
        for (int h = 0; h < 6; ++h)
            holes.AddCircle(bx + std::cos(h * 1.05f) * 24, by + std::sin(h * 1.05f) * 24, 3.5f);
        c.Fill(holes, Color::Hex(0x8A5A2A));
    }
}

void Yarn(Canvas& c, Rng& rng) {
    // A woven basket fills the square; yarn balls, needles and buttons lie in it.
    Noise wobble(rng.Fork());
    Color cane = Vary(rng, Color::Hex(0xC8964A));
    c.Fill([=](float x, float y) {
        float w = 56;
        // Rows are half as high as a strand is wide, 28 against 56. Odd rows shift by half a
        // strand, so the joints alternate like brickwork.
        int row = static_cast<int>(std::floor(y / (w / 2)));
        float shift = (row % 2) * w / 2;
        float u = std::fmod(x + shift, w) / w, v = std::fmod(y, w / 2) / (w / 2);
        // Brightest along the middle of a row and zero at its edges, where the colour below falls
        // to 0.55. That dark line separates the strands.
        float strand = std::sin(v * kPi) * (0.75f + 0.25f * std::sin(u * kPi));
        return cane * (0.55f + 0.5f * strand) * (0.92f + 0.08f * wobble.Fbm(x / 40, y / 40, 3));
    });
    for (int k = 0; k < 7; ++k) {
        float x = rng.Range(120, 900), y = rng.Range(120, 900), r = rng.Range(120, 170);
        Color col = Vary(rng, kBright[(k * 5) % kBright.size()], 0.06f);
        Path ball;
        ball.AddCircle(x, y, r);
        c.Shadow(ball, 16, 22, 40, 0.5f);
        c.Fill(ball, Sphere(x, y, r * 1.05f, col, 0.05f));
        // Wound threads: bands of parallel arcs in three directions.
        for (int dir = 0; dir < 3; ++dir) {
            float a = dir * kPi / 3 + rng.Range(0, 1);
            Path threads;
            // Threads are chords of a unit circle at offsets from -0.875 to 0.875. Stopping short
            // of 1 avoids chords of no length at the rim.
            for (int t = -7; t <= 7; ++t) {
                std::vector<Vec2> arc;
                for (int s = 0; s <= 16; ++s) {
                    float u = -1 + s / 8.0f;
                    float off = t / 8.0f;
                    // Half the chord's length at this offset: 0.87 for an offset of 0.5. The clamp
                    // has no effect for the present range, but keeps the root valid if t is
                    // allowed beyond 8.
                    float half = std::sqrt(std::max(0.0f, 1 - off * off));
                    // The bow is 0.12 in the middle of the chord and 0 at both ends, so the ends
                    // remain on the circle while the thread curves over the ball.
                    float px = u * half, py = off + 0.12f * (1 - u * u);
                    // Turns the chord by a, then scales it to 0.95 of the radius so the thread
                    // ends stay just inside the ball's outline.
                    arc.push_back({x + (px * std::cos(a) - py * std::sin(a)) * r * 0.95f,
                                   y + (px * std::sin(a) + py * std::cos(a)) * r * 0.95f});
                }
                threads.AddStroke(arc, 4.5f);
            }
            c.Fill(threads, col * (dir == 0 ? 1.25f : 0.75f), 0.55f);
        }
        Path loose;
        std::vector<Vec2> tail;
        float ta = rng.Range(0, 2 * kPi);
        // The tail starts at the ball's rim and runs outward by 8 per point, to r + 232. The sine
        // bends it without changing where it starts.
        for (int s = 0; s < 30; ++s)
            tail.push_back(
                {x + std::cos(ta) * (r + s * 8), y + std::sin(ta) * (r + s * 8) + 30 * std::sin(s * 0.4f)});
        loose.AddStroke(tail, 6);
        c.Fill(loose, col);
    }
    for (int k = 0; k < 2; ++k) {
        float x = rng.Range(200, 800), y = rng.Range(200, 800), a = rng.Range(0, kPi);
        Path needle;
        needle.AddStroke(
            {{x - std::cos(a) * 380, y - std::sin(a) * 380}, {x + std::cos(a) * 380, y + std::sin(a) * 380}},
            14);
        needle.AddCircle(x - std::cos(a) * 380, y - std::sin(a) * 380, 20);
        c.Shadow(needle, 10, 14, 16, 0.45f);
        c.Fill(needle, Flat(Color::Hex(0xB8B8C0)));
    }
    for (int k = 0; k < 22; ++k) {
        float x = rng.Range(30, 994), y = rng.Range(30, 994), r = rng.Range(18, 32);
        Path button;
        button.AddCircle(x, y, r);
        float off = r * 0.3f;
        // h % 2 and h / 2 choose the side and the row, which gives four holes in a square. They
        // are cut from the path, so whatever lies under the button shows through.
        for (int h = 0; h < 4; ++h)
            button.AddCircle(x + ((h % 2) ? off : -off), y + ((h / 2) ? off : -off), r * 0.13f, true);
        c.Shadow(button, 4, 6, 8, 0.45f);
        c.Fill(button, Sphere(x, y, r, Vary(rng, rng.Pick(kBright)), 0.5f));
    }
}

void Kitchen(Canvas& c, Rng& rng) {
    // A tiled kitchen wall with a rail of hanging pans and utensils above a shelf of jars.
    Color tile = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xE8F0F0), Color::Hex(0xF4ECDC), Color::Hex(0xD8E8F4)}),
        0.03f);
    Noise glaze(rng.Fork());
    float size = rng.Range(60, 80);
    c.Fill([=](float x, float y) {
        float u = std::fmod(x, size), v = std::fmod(y + (static_cast<int>(x / size) % 2) * size * 0, size);
        // Any of the four factors falls to zero at its own tile edge, so grout appears along all
        // sides and in the corners. From 3 units inward the product is 1 and the tile shows fully.
        float grout = Smooth(0, 3, u) * Smooth(0, 3, size - u) * Smooth(0, 3, v) * Smooth(0, 3, size - v);
        float sheen = 0.04f * glaze.Fbm(x / 40, y / 40, 3) + 0.05f * (1 - (u + v) / (2 * size));
        return Mix(Color::Hex(0x9A9A96), tile * (0.96f + sheen), grout);
    });
    Path rail;
    rail.AddRoundRect(40, 120, 944, 16, 8);
    c.Shadow(rail, 0, 10, 14, 0.4f);
    c.Fill(rail, Lit(Flat(Color::Hex(0xC8CCD2)), 0, 120, 0, 136, 1.3f, 0.7f));
    // x is the centre line of the next hanging item. It moves on by at least 110 each time, so the
    // loop ends once it passes 960.
    float x = 90;
    int k = 0;
    while (x < 960) {
        // The random 0 or 1 shifts the cycle, so an item may repeat the kind before it or skip
        // one. Kinds 0 and 1 are pans, in copper and dark metal, and the other two are utensils.
        int kind = (k + rng.Int(0, 1)) % 4;
        Path hook;
        hook.AddStroke({{x, 128}, {x, 160}}, 4);
        c.Fill(hook, Color::Hex(0x7A7A80));
        if (kind == 0 || kind == 1) {  // a pan hanging by its handle
            float r = rng.Range(80, 110);
            Path handle;
            handle.AddRoundRect(x - 12, 160, 24, 150, 10);
            Path pan;
            // The handle spans 160 to 310, and the circle's top is placed at 310, so the two meet
            // whatever the radius.
            pan.AddCircle(x, 310 + r, r);
            c.Shadow(pan, 10, 14, 24, 0.4f);
            Color metal = kind == 0 ? Color::Hex(0xC8783A) : Color::Hex(0x3A3A40);
            c.Fill(handle,
                   Lit(Flat(kind == 0 ? Color::Hex(0x5A3A2A) : Color::Hex(0x2A2A2E)), x - 12, 0, x + 12, 0));
            c.Fill(pan, Radial(x - r * 0.3f, 310 + r * 0.7f, r * 1.3f,
                               {{0, metal * 1.35f}, {0.7f, metal}, {1, metal * 0.7f}}));
            Path inner;
            inner.AddCircle(x, 310 + r, r * 0.8f);
            c.Fill(inner, Radial(x + r * 0.2f, 310 + r * 1.2f, r, {{0, metal * 0.8f}, {1, metal * 1.1f}}),
                   0.7f);
            // A pan takes its diameter plus 30. After the smallest, with r = 80, the next centre
            // is 190 away, just enough for one of 110 beside it.
            x += r * 2 + 30;
        } else {  // a ladle, whisk or spatula
            float len = rng.Range(260, 340);
            Path tool;
            tool.AddRoundRect(x - 7, 160, 14, len, 6);
            // Both heads start 10 above the handle's lower end, so the pieces overlap and read as
            // one tool.
            if (kind == 2)
                tool.AddCircle(x, 160 + len + 30, 40);
            else
                tool.AddRoundRect(x - 34, 160 + len - 10, 68, 90, 16);
            c.Shadow(tool, 8, 12, 16, 0.4f);
            c.Fill(tool, Lit(Flat(kind == 2 ? Color::Hex(0xB8BCC4) : Color::Hex(0xD09A5A)), x - 40, 0, x + 40,
                             0, 1.3f, 0.7f));
            x += 110;
        }
        ++k;
    }
    // The shelf with jars of pasta, beans and spices.
    Path shelf;
    shelf.AddRect(0, 800, kDesign, 30);
    c.Shadow(shelf, 0, 10, 18, 0.5f);
    c.Fill(shelf, Lit(Textured(Color::Hex(0xA0703A), rng.Fork(), 0.15f, 20), 0, 800, 0, 830, 1.2f, 0.75f));
    const Color fillings[5] = {Color::Hex(0xF0C85A), Color::Hex(0x8A4A2A), Color::Hex(0xE85A2A),
                               Color::Hex(0x6AA04A), Color::Hex(0xF4EEE0)};
    for (int j = 0; j < 6; ++j) {
        float jx = 90 + j * 168, h = rng.Range(150, 230), w = rng.Range(90, 120);
        Path jar;
        jar.AddRoundRect(jx - w / 2, 800 - h, w, h, 16);
        // The random offset makes the order of fillings vary, and two jars may hold the same one.
        Color fill = fillings[(j + rng.Int(0, 4)) % 5];
        Noise bits(rng.Fork());
        // The contents fill the whole jar shape, darkening from 1.1 at the left to 0.8 at the
        // right. The second fill of the same path lays a thin glassy tint over them.
        c.Fill(jar, [=](float px, float py) {
            float b = bits.Value(px / 5, py / 5);
            return fill * (0.8f + 0.25f * b) * (1.1f - 0.3f * (px - jx + w / 2) / w);
        });
        c.Fill(
            jar,
            Linear(jx - w / 2, 0, jx + w / 2, 0,
                   {{0, Color{1, 1, 1}}, {0.25f, Color{0.8f, 0.9f, 0.95f}}, {1, Color{0.6f, 0.7f, 0.75f}}}),
            0.3f);
        Path lid;
        // Sits 4 wider on each side and comes down 4 over the jar's top edge, which hides its
        // rounded corners.
        lid.AddRoundRect(jx - w / 2 - 4, 800 - h - 24, w + 8, 28, 8);
        c.Fill(lid, Lit(Flat(rng.Pick(kBright)), jx - w / 2, 0, jx + w / 2, 0));
        Path label;
        label.AddRoundRect(jx - w * 0.35f, 800 - h * 0.6f, w * 0.7f, h * 0.25f, 6);
        c.Fill(label, Color::Hex(0xF8F4E8));
        Path text;
        text.AddRect(jx - w * 0.25f, 800 - h * 0.6f + h * 0.08f, w * 0.5f, 4)
            .AddRect(jx - w * 0.2f, 800 - h * 0.6f + h * 0.15f, w * 0.4f, 3);
        c.Fill(text, Color::Hex(0x5A4A4A));
    }
    Path counter = Below([](float) { return 830.0f; });
    c.Fill(counter,
           Textured(Linear(0, 830, 0, kDesign, {{0, Color::Hex(0x6A7A8A)}, {1, Color::Hex(0x3A4A5A)}}),
                    rng.Fork(), 0.12f, 8));
}

void Party(Canvas& c, Rng& rng) {
    Color wall = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xF8E0C8), Color::Hex(0xE0E8F8), Color::Hex(0xF0E0F0)}));
    Planks(c, rng, Vary(rng, Color::Hex(0xB08050)), false);  // the floor; the wall covers its top
    Wallpaper(c, rng, wall, 760);
    // Balloons on strings, then gift boxes on the floor.
    for (int k = 0; k < 7; ++k) {
        float bx = 100 + k * 137 + rng.Range(-30, 30), by = rng.Range(130, 400), r = rng.Range(70, 95);
        Color col = kBright[(k * 3 + rng.Int(0, 7)) % kBright.size()];
        Path string;
        string.AddStroke({{bx, by + r * 1.2f},
                          {bx + 20 * std::sin(k * 1.7f), by + r * 2.4f},
                          {bx + rng.Range(-40, 40), 820}},
                         3);
        c.Fill(string, Color::Hex(0x8A8A8A));
        Path balloon;
        balloon.AddEllipse(bx, by, r * 0.85f, r * 1.05f);
        Path knot;
        // The point reaches up to 1.02r, inside the balloon's lower end at 1.05r. The balloon is
        // filled after the knot and hides that join.
        knot.AddPolygon({{bx - 10, by + r * 1.18f}, {bx + 10, by + r * 1.18f}, {bx, by + r * 1.02f}});
        c.Shadow(balloon, 14, 16, 30, 0.3f);
        c.Fill(knot, col * 0.85f);
        c.Fill(balloon, Sphere(bx - r * 0.3f, by - r * 0.35f, r * 1.3f, col, 0.8f));
    }
    for (int k = 0; k < 5; ++k) {
        // The base decides how far forward a box seems to stand, but the boxes are painted from
        // left to right and not sorted by it.
        float gx = 90 + k * 210 + rng.Range(-20, 20), w = rng.Range(150, 210), h = rng.Range(120, 200),
              base = rng.Range(900, 980);
        // The two indices differ by 3 and the palette has 8 entries, so a ribbon never has the
        // colour of its box.
        Color box = kBright[(k * 5 + 1) % kBright.size()], ribbon = kBright[(k * 5 + 4) % kBright.size()];
        Path body;
        body.AddRect(gx - w / 2, base - h, w, h);
        c.Shadow(body, 12, 10, 24, 0.45f);
        c.Fill(body, [=](float px, float py) {
            // The product of the sines passes 0.6 only near their common peaks or troughs, which
            // leaves separate spots 20 percent brighter than the paper.
            float dots = std::sin(px / 12) * std::sin(py / 12) > 0.6f ? 1.2f : 1.0f;
            return box * dots * (1.1f - 0.3f * (px - gx + w / 2) / w);
        });
        Path lid;
        // Overhangs the box by 10 on each side and overlaps its top by 4, so no wall shows between
        // them. The ribbon starts at the lid's top and runs h + 30 down to the base.
        lid.AddRect(gx - w / 2 - 10, base - h - 30, w + 20, 34);
        c.Fill(lid, Lit(Flat(box * 1.05f), gx - w / 2, 0, gx + w / 2, 0, 1.15f, 0.8f));
        Path bands;
        bands.AddRect(gx - 14, base - h - 30, 28, h + 30);
        c.Fill(bands, Lit(Flat(ribbon), gx - 14, 0, gx + 14, 0, 1.2f, 0.8f));
        Path bow;
        bow.AddEllipse(gx - 34, base - h - 50, 38, 22, 0.4f)
            .AddEllipse(gx + 34, base - h - 50, 38, 22, -0.4f)
            .AddCircle(gx, base - h - 42, 14);
        c.Fill(bow, Sphere(gx, base - h - 60, 60, ribbon, 0.4f));
    }
    // Scattered last, over the wall, balloons and boxes alike. Each bit is its own path because
    // its colour is picked separately.
    for (int k = 0; k < 120; ++k) {
        Path bit;
        float x = rng.Range(0, kDesign), y = rng.Range(0, kDesign);
        bit.AddRect(x, y, rng.Range(6, 14), rng.Range(4, 8)).Rotate(rng.Range(0, kPi), x, y);
        c.Fill(bit, rng.Pick(kBright));
    }
}

}  // namespace

// Maps any variant to one of twelve scenes, seven painted by the functions above and five declared
// elsewhere, then applies one shared finishing pass. Adding a scene means raising the modulus as
// well as adding a case.
void ComposeObjects(Canvas& c, Rng& rng, int variant) {
    switch (variant % 12) {
        case 0:
            Desk(c, rng);
            break;
        case 1:
            Bookshelf(c, rng);
            break;
        case 2:
            Crayons(c, rng);
            break;
        case 3:
            TeaTime(c, rng);
            break;
        case 4:
            Yarn(c, rng);
            break;
        case 5:
            Kitchen(c, rng);
            break;
        case 6:
            Party(c, rng);
            break;
        case 7:
            WallClocks(c, rng);
            break;
        case 8:
            ChessGame(c, rng);
            break;
        case 9:
            Bicycle(c, rng);
            break;
        case 10:
            Guitar(c, rng);
            break;
        // Takes remainder 11, and also the negative remainders that C++ gives for negative
        // variants: -1 % 12 is -1, which lands here.
        default:
            TreasureMap(c, rng);
            break;
    }
    // Has to stay after the switch, since the scenes paint over the whole canvas.
    Finish(c, rng, 0.2f);
}

}  // namespace mediagen
