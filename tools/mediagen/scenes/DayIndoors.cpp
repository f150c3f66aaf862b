/*
 * Paints a set of still lifes and small scenes, one function per picture, into a canvas whose y
 * grows downward and whose full extent is kDesign. The functions do not call one another and share
 * only constant data, so they can run in any order. Inside a function order matters: shapes are
 * filled from back to front, with a shadow or glow laid just before the shape it belongs to.
 * Shapes are built as a Path and then filled with a flat colour or a paint computed from position.
 * Placement and texture seeds come from the one rng passed by reference, so adding, removing or
 * moving a draw changes what the later draws feed.
 */
#include "DayIndoors.h"

#include <algorithm>
#include <cmath>

#include "FlowerKit.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Shared candy colours for the stockings, cookie sweets and carousel saddles, indexed modulo the
// size. The last entry equals the cream of the stocking stripes, so a stocking given that entry
// would lose its stripes; with four stockings the index stops at 3.
const std::vector<Color> kSweet = {Color::Hex(0xF06A8A), Color::Hex(0xF8C040), Color::Hex(0x6AC8E8),
                                   Color::Hex(0x8AD06A), Color::Hex(0xB08AE0), Color::Hex(0xF8904A),
                                   Color::Hex(0xF4F0E8)};

// Draws one fish centred on (x, y) at scale s. The sign of d is the way it faces: the eye moves to
// x + d * 28 * s and the tail to the other side, so 1 looks right and -1 looks left. Pass only 1
// or -1, since another size would also stretch the fish.
void Goldfish(Canvas& c, float x, float y, float s, float d) {
    Path body, tail, fin;
    body.AddEllipse(x, y, 50 * s, 30 * s);
    // The tail starts 40 units behind the centre, inside the body's half-length of 50, so the body
    // filled later covers the joint. The middle point at 80 lies nearer than the tips at 95, which
    // gives the fork.
    tail.AddPolygon({{x - d * 40 * s, y},
                     {x - d * 95 * s, y - 40 * s},
                     {x - d * 80 * s, y},
                     {x - d * 95 * s, y + 40 * s}});
    // Both base corners of the fin lie just inside the body's upper edge, so filling the body
    // afterwards hides them and no gap shows.
    fin.AddPolygon(
        {{x - d * 10 * s, y - 26 * s}, {x + d * 10 * s, y - 50 * s}, {x + d * 25 * s, y - 24 * s}});
    // Two crossed sine waves give a net of light and dark spots that grows with the fish; the
    // added 1 keeps the divisor well above zero for a tiny s. The last factor shades from 1.1 at
    // the back (y - 30 * s) to 0.8 at the belly (y + 30 * s).
    Paint scales = [=](float px, float py) {
        float sc = 0.5f + 0.5f * std::sin(px / (4 * s + 1)) * std::sin(py / (4 * s + 1));
        return Color::Hex(0xF8882A) * (0.85f + 0.25f * sc) * (1.1f - 0.3f * (py - y + 30 * s) / (60 * s));
    };
    // Tail and fin are filled before the body and slightly see-through; the opaque body then
    // covers their roots.
    c.Fill(tail, Color::Hex(0xF8A04A), 0.85f);
    c.Fill(fin, Color::Hex(0xF8A04A), 0.85f);
    c.Fill(body, scales);
    Eye(c, x + d * 28 * s, y - 6 * s, 6 * s, 6 * s, Color::Hex(0x1A1A1A), false);
}

}  // namespace

// Builds the picture from the wall outward: window, sill and table first, then the bowl, then its
// contents, and the rim and glare last so that they lie over the fish. Positions inside the bowl
// are offsets from bx and by, so the contents follow the bowl when bx is drawn.
void GoldfishBowl(Canvas& c, Rng& rng) {
    Wallpaper(c, rng, Vary(rng, Color::Hex(0x8AA8C8)), 720);
    // The window behind, then the sill the bowl sits on.
    Path window, sill;
    window.AddRect(140, 60, 744, 600);
    c.Fill(window, Color::Hex(0xF4F0E8));
    // The panes span x 160 to 502 and 522 to 864. The upright bar filled later is 20 wide from 502
    // and closes the gap exactly, so pane width, step and bar must change together.
    for (int k = 0; k < 2; ++k) {
        Path pane;
        pane.AddRect(160 + k * 362, 80, 342, 560);
        c.Fill(pane, Linear(0, 80, 0, 640, {{0, Color::Hex(0x7AB0E0)}, {1, Color::Hex(0xD8ECF4)}}));
    }
    Clouds(c, rng, 120, 300, 3, Color{1, 1, 1}, Color::Hex(0xC0D0E0));
    Path roofs;
    for (float x = 160; x < 870; x += 70)
        roofs.AddPolygon({{x, 640}, {x + 35, 560 - rng.Range(0, 60)}, {x + 70, 640}});
    c.Fill(roofs, Color::Hex(0x9AA8B8), 0.8f);
    Path bars;
    bars.AddRect(502, 60, 20, 600).AddRect(140, 340, 744, 16);
    c.Fill(bars, Color::Hex(0xF4F0E8));
    // The sill runs from y 650 to 720, over the window's lower edge at 660 and down to the line
    // where the wallpaper stops and the table begins.
    sill.AddRect(60, 650, 904, 70);
    c.Shadow(sill, 0, 12, 20, 0.4f);
    c.Fill(sill, Textured(Color::Hex(0xF0E8DC), rng.Fork(), 0.06f, 12));
    c.Fill(Below([](float) { return 720.0f; }), Textured(Color::Hex(0x8A6A4A), rng.Fork(), 0.15f, 12));
    // The bowl: water, pebbles, a plant and two fish, under a glassy rim.
    float bx = rng.Range(430, 600), by = 470, r = 240;
    Path bowl;
    bowl.AddCircle(bx, by, r);
    c.Shadow(bowl, 10, 20, 30, 0.4f);
    // Filled at 0.8 so that the window still shows faintly through the water.
    c.Fill(bowl, Radial(bx - 60, by - 80, r * 1.3f, {{0, Color::Hex(0xC8ECF8)}, {1, Color::Hex(0x4A9AC8)}}),
           0.8f);
    Path pebbles;
    // Angles between 0.15 and 0.85 of a half turn have a positive sine, which puts the pebbles in
    // the lower half. The farthest centre is 0.95 * 0.9 * 240 = 205 from the middle, and with the
    // largest pebble of 16 that makes 221, still inside the radius of 240.
    for (int k = 0; k < 60; ++k) {
        float a = rng.Range(0.15f, 0.85f) * kPi, rr = rng.Range(0.6f, 0.95f) * r;
        pebbles.AddCircle(bx - std::cos(a) * rr * 0.8f, by + std::sin(a) * rr * 0.9f, rng.Range(9, 16));
    }
    c.Fill(pebbles, Textured(Color::Hex(0xD8A8C8), rng.Fork(), 0.35f, 5));
    Path weed;
    for (int k = 0; k < 5; ++k) {
        std::vector<Vec2> line;
        float wx = bx - 120 + k * 20;
        // Each strand climbs from 190 below the bowl's centre to 82 above it in eight steps of 34.
        // Adding k to the phase makes neighbouring strands sway out of step.
        for (int s = 0; s <= 8; ++s) line.push_back({wx + 14 * std::sin(s * 0.8f + k), by + 190 - s * 34});
        weed.AddStroke(line, 10);
    }
    c.Fill(weed, Textured(Color::Hex(0x3A9A4A), rng.Fork(), 0.2f, 6));
    Goldfish(c, bx + 40, by - 10, 1.3f, -1);
    Goldfish(c, bx - 40, by + 90, 0.9f, 1);
    Path bubbles;
    for (int k = 0; k < 10; ++k)
        bubbles.AddCircle(bx + 20 + rng.Range(-20, 20), by - 60 - k * 22, rng.Range(4, 8));
    c.Fill(Outline(bubbles, 2.5f), Color{1, 1, 1}, 0.7f);
    Path rim, glare;
    // The smaller ellipse is added as a hole, so only a ring is filled. At 0.78 r above the centre
    // the circle is about 0.626 r wide to each side, so a half-width of 0.62 r makes the rim meet
    // the glass; changing one factor calls for the other.
    rim.AddEllipse(bx, by - r * 0.78f, r * 0.62f, 20).AddEllipse(bx, by - r * 0.78f, r * 0.55f, 13, 0, true);
    glare.AddEllipse(bx - r * 0.55f, by - r * 0.3f, 20, 70, 0.4f);
    c.Fill(rim, Color::Hex(0xE8F4F8), 0.8f);
    c.Fill(glare, Color{1, 1, 1}, 0.45f);
}

// Layers the globe over its base and the little scene over the glass. The highlight and pale edge
// are filled last, because they have to lie over the house and the snow to read as glass in front
// of them.
void SnowGlobe(Canvas& c, Rng& rng) {
    WoodTable(c, rng, Vary(rng, Color::Hex(0x6A4A3A)));
    Path lights;
    // Large discs at an opacity of 0.18 read as blurred lights far behind the globe.
    for (int k = 0; k < 40; ++k)
        lights.AddCircle(rng.Range(0, kDesign), rng.Range(0, 300), rng.Range(14, 40));
    c.Fill(lights, Color::Hex(0xF8D080), 0.18f);
    float gx = 512, gy = 470, r = 300;
    Path base;
    // The base top at y 760 lies 10 above the bottom of the glass at 770. As the glass is filled
    // later, it seems to sink into the base instead of balancing on it.
    base.AddPolygon({{gx - 260, 760}, {gx + 260, 760}, {gx + 220, 900}, {gx - 220, 900}});
    c.Shadow(base, 12, 20, 30, 0.5f);
    c.Fill(base, Textured(Lit(Flat(Color::Hex(0x8A2A2A)), gx - 260, 0, gx + 260, 0, 1.2f, 0.7f), rng.Fork(),
                          0.1f, 10));
    Path band;
    // The base narrows to a half-width of about 243 at y 820, so a band reaching 240 to each side
    // stays within it. Moving the band lower needs a narrower one.
    band.AddRect(gx - 240, 800, 480, 20);
    c.Fill(band, Color::Hex(0xE8C050));
    Path glass;
    glass.AddCircle(gx, gy, r);
    c.Fill(glass,
           Radial(gx - 80, gy - 100, r * 1.3f, {{0, Color::Hex(0x8AB8E8)}, {1, Color::Hex(0x2A4A8A)}}));
    // Inside: a snowy hill, a little house and pines, with snow in the water.
    Path hill;
    hill.AddEllipse(gx, gy + r * 0.75f, r * 0.95f, r * 0.45f);
    c.Fill(hill, Textured(Color::Hex(0xF4F8FF), rng.Fork(), 0.05f, 10));
    Path house, roof, door, window;
    // The walls end at gy + 140 while the hill's crest is at gy + 90, so the house stands in the
    // snow. The roof reaches 4 units below the wall top and is filled later, which hides the seam.
    house.AddRect(gx - 80, gy + 20, 160, 120);
    roof.AddPolygon({{gx - 100, gy + 24}, {gx, gy - 70}, {gx + 100, gy + 24}});
    door.AddRect(gx - 20, gy + 70, 40, 70);
    window.AddRect(gx + 36, gy + 50, 30, 30);
    c.Fill(house, Textured(Color::Hex(0xC84A3A), rng.Fork(), 0.1f, 6));
    c.Fill(roof, Color::Hex(0xF4F8FF));
    c.Fill(door, Color::Hex(0x5A3A2A));
    c.Glow(window, 20, Color::Hex(0xF8C060) * 0.5f, 0.6f);
    c.Fill(window, Color::Hex(0xFFE090));
    // The size falls with distance from the middle, from 155 at an offset of -150 to 137 at 210,
    // so the trees lower towards the curved sides.
    for (float px : {-200.0f, -150.0f, 160.0f, 210.0f}) {
        Path pine = Pine(gx + px, gy + 160, 200 - std::fabs(px) * 0.3f, 90);
        c.Fill(pine, Textured(Color::Hex(0x2A6A4A), rng.Fork(), 0.2f, 6));
    }
    Path snow;
    for (int k = 0; k < 160; ++k) {
        // The square root spreads the flakes evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area. Without it they would crowd the centre.
        // The factor 0.95 keeps the largest flake within the glass, as 285 + 5 is below 300.
        float a = rng.Range(0, 2 * kPi), rr = std::sqrt(rng.Unit()) * r * 0.95f;
        snow.AddCircle(gx + std::cos(a) * rr, gy + std::sin(a) * rr, rng.Range(2, 5));
    }
    c.Fill(snow, Color{1, 1, 1}, 0.9f);
    Path glare, rimShade;
    glare.AddEllipse(gx - r * 0.5f, gy - r * 0.45f, 50, 110, 0.7f);
    // Two circles, the inner one a hole, leave a band 18 wide along the inside of the glass edge.
    rimShade.AddCircle(gx, gy, r).AddCircle(gx, gy, r - 18, true);
    c.Fill(glare, Color{1, 1, 1}, 0.35f);
    c.Fill(rimShade, Color::Hex(0xC8E0F8), 0.4f);
}

// Works from the wall to the stone surround, then the hearth with its fire, then what stands on or
// hangs from the mantel. The mantel's y range of 220 to 270 fixes the rest: candles and clock end
// at 220, stockings begin at 270. Grain runs last so that it covers the whole picture.
void Fireside(Canvas& c, Rng& rng) {
    Wallpaper(c, rng, Vary(rng, Color::Hex(0x7A3A3A)), kDesign);
    // The fireplace: a stone surround, the hearth and the fire inside.
    Noise stone(rng.Fork());
    Path surround;
    surround.AddRect(160, 240, 704, 640);
    c.Shadow(surround, 10, 14, 24, 0.45f);
    // Lays stones 90 by 60, each row shifted by half a stone so that upright joints do not line
    // up. bx and by are the position within a stone, and mortar falls to 0 within 4 units of an
    // edge and is 1 elsewhere. At x 200, y 250 the row is 4, the shift 180, bx 20 and by 10, so
    // the point is plain stone. The noise is read at whole stone indices, giving one tone per
    // stone.
    c.Fill(surround, [=](float x, float y) {
        float row = std::floor(y / 60), bx = std::fmod(x + row * 45, 90.0f), by = std::fmod(y, 60.0f);
        float mortar = Smooth(0, 4, bx) * Smooth(90, 86, bx) * Smooth(0, 4, by) * Smooth(60, 56, by);
        return Mix(Color::Hex(0x5A5048),
                   Color::Hex(0xB8A890) * (0.85f + 0.2f * stone.Value(std::floor((x + row * 45) / 90), row)),
                   mortar);
    });
    Path mantel, opening;
    mantel.AddRect(120, 220, 784, 50);
    opening.AddRoundRect(300, 420, 424, 460, 40);
    c.Fill(mantel,
           Textured(Lit(Flat(Color::Hex(0x6A4A2A)), 0, 220, 0, 270, 1.2f, 0.8f), rng.Fork(), 0.15f, 8));
    c.Fill(opening, Radial(512, 800, 400, {{0, Color::Hex(0x5A2A14)}, {1, Color::Hex(0x140A08)}}));
    Path logs, flames;
    // The logs are built here but filled after the flames, so that the fire appears to rise from
    // behind them.
    logs.AddStroke({{360, 850}, {660, 820}}, 40).AddStroke({{380, 820}, {640, 860}}, 36);
    for (int k = 0; k < 9; ++k) {
        // The factor is 1 for the middle flame (k = 4) and 0.6 for the outermost, so the fire
        // peaks in the centre: 160 to 280 high there and 96 to 168 at the ends. The tallest tip
        // reaches y 550, well below the opening's top at 420.
        float x = 390 + k * 30, h = rng.Range(160, 280) * (1 - std::abs(k - 4) * 0.1f);
        flames.MoveTo(x - 34, 830)
            .CubicTo(x - 44, 830 - h * 0.5f, x, 830 - h * 0.7f, x + rng.Range(-12, 12), 830 - h)
            .CubicTo(x + 10, 830 - h * 0.6f, x + 44, 830 - h * 0.4f, x + 34, 830)
            .Close();
    }
    // The glow comes before the fill, so the flames keep a sharp edge over their own light.
    c.Glow(flames, 80, Color::Hex(0xF8802A) * 0.6f, 0.8f);
    c.Fill(flames, Linear(0, 560, 0, 830, {{0, Color::Hex(0xF8E060)}, {1, Color::Hex(0xE8401A)}}));
    c.Fill(logs, Textured(Color::Hex(0x4A2A18), rng.Fork(), 0.3f, 6));
    // On the mantel: candles, a clock and stockings hanging below.
    for (int k = 0; k < 3; ++k) {
        float x = 200 + k * 60;
        Path candle, flame;
        candle.AddRect(x - 12, 140, 24, 80);
        // The flame spans y 112 to 140 and so touches the candle's top at 140; the candle in turn
        // ends at 220, the mantel's top.
        flame.AddEllipse(x, 126, 7, 14);
        c.Fill(candle, Lit(Flat(Color::Hex(0xF4ECD8)), x - 12, 0, x + 12, 0, 1.1f, 0.8f));
        c.Glow(flame, 30, Color::Hex(0xF8C060) * 0.5f, 0.7f);
        c.Fill(flame, Color::Hex(0xFFE090));
    }
    Path clock;
    // Centre 160 plus radius 60 gives 220, so the clock rests on the mantel. A new radius needs a
    // new centre height.
    clock.AddCircle(760, 160, 60);
    c.Fill(clock, Sphere(760, 160, 60, Color::Hex(0xC8A040), 0.4f));
    Path face;
    face.AddCircle(760, 160, 46);
    c.Fill(face, Color::Hex(0xF8F0DC));
    Path hands;
    hands.AddStroke({{760, 160}, {760, 126}}, 4).AddStroke({{760, 160}, {784, 170}}, 4);
    c.Fill(hands, Color::Hex(0x2A2A2A));
    for (int k = 0; k < 4; ++k) {
        float x = 230 + k * 170;
        Path sock;
        // A straight leg and a wider, lower box whose extra 40 units stick out to the right as the
        // foot.
        sock.AddRoundRect(x - 30, 270, 60, 130, 14).AddRoundRect(x - 30, 360, 100, 50, 24);
        c.Shadow(sock, 6, 8, 10, 0.4f);
        // Stripes are 15 high and measured from the canvas, not from the sock, so they line up
        // across all the stockings. Brightness falls from 1.1 at the left edge to 0.9 at the toe.
        // x is captured by reference, so this paint must not be kept beyond the current turn of
        // the loop.
        c.Fill(sock, [&, col = kSweet[k % kSweet.size()]](float px, float py) {
            return (std::fmod(py, 30.0f) < 15 ? col : Color::Hex(0xF4F0E8)) *
                   (1.1f - 0.2f * (px - x + 30) / 100);
        });
        Path cuff;
        // The cuff starts at y 262, 8 above the mantel's lower edge, and covers the stocking's top
        // so that it seems to hang from the shelf.
        cuff.AddRoundRect(x - 36, 262, 72, 30, 10);
        c.Fill(cuff, Textured(Color::Hex(0xF8F8F4), rng.Fork(), 0.1f, 4));
    }
    Path rug;
    rug.AddEllipse(512, 990, 460, 80);
    // d is 0 at the rug's centre and 1 on its edge whatever the direction, because each axis is
    // divided by its own radius. sin(d * 24) therefore gives oval rings, nearly four cycles from
    // centre to edge.
    c.Fill(rug, [=](float x, float y) {
        float d = std::hypot((x - 512) / 460, (y - 990) / 80);
        return Mix(Color::Hex(0x3A5A8A), Color::Hex(0xE8C060), 0.5f + 0.5f * std::sin(d * 24));
    });
    Grain(c, rng, 0.025f, 5);
}

// Sets out nine pots in a grid and grows a rosette in each. Centres can come as close as 290 while
// two radii can add up to 300, so neighbours may overlap a little, and the later pot then lies on
// top.
void Succulents(Canvas& c, Rng& rng) {
    Noise linen(rng.Fork());
    c.Fill([=](float x, float y) {
        return Color::Hex(0xE8E0D0) * (0.92f + 0.04f * std::sin(x * 1.5f) * std::sin(y * 1.5f) +
                                       0.06f * linen.Fbm(x / 40, y / 40, 3));
    });
    const std::vector<Color> greens = {Color::Hex(0x7AB88A), Color::Hex(0x9AC8A8), Color::Hex(0x6A9A7A),
                                       Color::Hex(0xA8B8D0), Color::Hex(0xC89AB0)};
    const std::vector<Color> pots = {Color::Hex(0xD8704A), Color::Hex(0xF4F0E8), Color::Hex(0x3A6A8A),
                                     Color::Hex(0xE8C060)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            float x = 180 + i * 330 + rng.Range(-20, 20), y = 180 + j * 330 + rng.Range(-20, 20),
                  r = rng.Range(120, 150);
            Path pot, soil;
            pot.AddCircle(x, y, r);
            soil.AddCircle(x, y, r * 0.85f);
            c.Shadow(pot, 10, 14, 20, 0.45f);
            // A step right moves one entry on and a step down moves two in a list of four, so pots
            // side by side or one above the other never share a colour. The leaf colours do the
            // same with steps of two and one in a list of five.
            c.Fill(pot, Sphere(x, y, r, pots[(i + j * 2) % pots.size()], 0.3f));
            c.Fill(soil, Textured(Color::Hex(0x4A3424), rng.Fork(), 0.35f, 4));
            // A rosette: rings of pointed leaves from the rim to the heart.
            Color g = Vary(rng, greens[(i * 2 + j) % greens.size()], 0.06f);
            float turn = rng.Range(0, kPi);
            // Rings go from the outside in, so the shorter inner leaves lie over the longer ones.
            // Ring 0 has 9 leaves of 0.85 r, reaching the edge of the soil, and ring 3 has 6
            // leaves of 0.34 r. The extra 0.35 turn per ring keeps leaves from stacking in line.
            for (int ring = 0; ring < 4; ++ring) {
                float len = r * (0.85f - ring * 0.17f);
                int n = 9 - ring;
                for (int k = 0; k < n; ++k) {
                    float a = turn + ring * 0.35f + k * 2 * kPi / n;
                    Path leaf;
                    AddPetal(leaf, x, y, a, len, len * 0.55f);
                    c.Shadow(leaf, 3, 4, 6, 0.35f);
                    // The gradient is centred on the plant and not on the leaf, so bases darken
                    // towards the heart and the tips, at distance len, take a pink tinge.
                    c.Fill(
                        leaf,
                        Radial(x, y, len,
                               {{0, g * 0.7f}, {0.7f, g * 1.05f}, {1, Mix(g, Color::Hex(0xE87A8A), 0.5f)}}));
                }
            }
        }
}

// Lays a metal tray, baking paper and a grid of cookies. Each cookie is one Path that is shadowed,
// filled and then reused for its icing, so a new shape needs only a new branch that fills the path
// around (x, y).
void Gingerbread(Canvas& c, Rng& rng) {
    Noise tray(rng.Fork());
    c.Fill([=](float x, float y) {
        float sheen = 0.5f + 0.5f * std::sin((x + y) / 90 + tray.Value(x / 200, y / 200) * 3);
        return Color::Hex(0x9AA0A8) * (0.85f + 0.2f * sheen);
    });
    Path paper;
    paper.AddRect(60, 60, 904, 904);
    c.Fill(paper, Textured(Color::Hex(0xF0E4CC), rng.Fork(), 0.06f, 20));
    // Cookies in staggered rows: men, stars and hearts, iced in white with sweets for buttons.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Even rows move 30 to the left and odd rows 30 to the right, which staggers them by
            // 60 while the block stays centred.
            float x = 170 + i * 228 + (j % 2) * 60 - 30, y = 170 + j * 228, s = rng.Range(0.9f, 1.05f);
            int kind = (i + j * 3 + rng.Int(0, 2)) % 3;
            Path cookie;
            if (kind == 0) {
                // The man is built from separate overlapping pieces in one path: head and body,
                // then thick strokes for arms and legs. The icing below follows each piece by
                // itself.
                cookie.AddCircle(x, y - 55 * s, 38 * s)
                    .AddRoundRect(x - 50 * s, y - 25 * s, 100 * s, 90 * s, 30 * s);
                cookie.AddStroke({{x - 40 * s, y - 10 * s}, {x - 85 * s, y + 10 * s}}, 36 * s)
                    .AddStroke({{x + 40 * s, y - 10 * s}, {x + 85 * s, y + 10 * s}}, 36 * s);
                cookie.AddStroke({{x - 25 * s, y + 50 * s}, {x - 40 * s, y + 95 * s}}, 38 * s)
                    .AddStroke({{x + 25 * s, y + 50 * s}, {x + 40 * s, y + 95 * s}}, 38 * s);
            } else if (kind == 1) {
                // The start angle of -kPi / 2 points the first tip upward, as y grows downward.
                cookie.AddStar(x, y, 90 * s, 45 * s, 5, -kPi / 2);
            } else {
                // Two circles make the lobes of the heart, and a triangle whose top edge runs
                // through their lower part closes it to a point.
                cookie.AddCircle(x - 35 * s, y - 20 * s, 45 * s).AddCircle(x + 35 * s, y - 20 * s, 45 * s);
                cookie.AddPolygon({{x - 78 * s, y}, {x + 78 * s, y}, {x, y + 85 * s}});
            }
            c.Shadow(cookie, 6, 8, 12, 0.4f);
            c.Fill(cookie, Textured(Sphere(x - 20, y - 30, 140 * s, Color::Hex(0xB8702A), 0.1f), rng.Fork(),
                                    0.15f, 5));
            Path icing;
            // Traces each outline again with its points pulled 15 percent towards the cookie's
            // centre; a star tip 90 units out is iced at 76.5. The points move towards (x, y), so
            // a shape built off that centre would get lopsided icing.
            for (const auto& contour : cookie.contours()) {
                std::vector<Vec2> inset;
                for (const Vec2& p : contour) inset.push_back({x + (p.x - x) * 0.85f, y + (p.y - y) * 0.85f});
                icing.AddStroke(inset, 4, true);
            }
            c.Fill(icing, Color::Hex(0xF8F6F0), 0.9f);
            Path sweets;
            for (int b = 0; b < 3; ++b)
                sweets.AddCircle(x + rng.Range(-20, 20) * s, y - 10 * s + b * 24 * s, 8 * s);
            c.Fill(sweets, kSweet[(i + j) % kSweet.size()]);
        }
}

// Puts the palette on the table, then paint blobs, mixed smears and brushes on top. All three take
// their colours from the list called paints, so a colour added there reaches blobs and smears, and
// the brushes through their modulo index.
void PaintPalette(Canvas& c, Rng& rng) {
    WoodTable(c, rng, Vary(rng, Color::Hex(0xC8A070)));
    float px = 470, py = 500;
    Path palette;
    palette.AddEllipse(px, py, 400, 320, -0.2f);
    palette.AddCircle(px + 220, py + 120, 60, true);
    c.Shadow(palette, 14, 20, 30, 0.5f);
    c.Fill(palette,
           Textured(Lit(Flat(Color::Hex(0xD8B080)), px - 300, py - 300, px + 300, py + 300, 1.15f, 0.8f),
                    rng.Fork(), 0.12f, 20));
    // Blobs of paint round the edge, and streaks where colours were mixed.
    const std::vector<Color> paints = {Color::Hex(0xE82A2A), Color::Hex(0xF88A1A), Color::Hex(0xF8D82A),
                                       Color::Hex(0x3AA83A), Color::Hex(0x2A6AD8), Color::Hex(0x7A3AC8),
                                       Color::Hex(0xF8F8F4), Color::Hex(0x2A2A2A)};
    // Places the blobs on an ellipse smaller than the palette, at angles from -2.6 to about 1.74.
    // That runs from the upper left over the top and down the right side, and leaves the lower
    // left bare. Another colour would extend the arc by 0.62.
    for (size_t k = 0; k < paints.size(); ++k) {
        float a = -2.6f + k * 0.62f, x = px + std::cos(a) * 300, y = py + std::sin(a) * 230;
        Path blob;
        // Four overlapping circles with random offsets merge into one uneven blob, so no two have
        // the same outline.
        for (int b = 0; b < 4; ++b)
            blob.AddCircle(x + rng.Range(-22, 22), y + rng.Range(-18, 18), rng.Range(22, 34));
        c.Shadow(blob, 4, 6, 8, 0.4f);
        c.Fill(blob, Sphere(x - 10, y - 10, 50, paints[k], 0.6f));
    }
    for (int k = 0; k < 6; ++k) {
        float x = px + rng.Range(-180, 120), y = py + rng.Range(-120, 120);
        Path smear;
        smear.AddStroke({{x, y}, {x + rng.Range(40, 120), y + rng.Range(-40, 40)}}, rng.Range(14, 26));
        // The two picks are independent and may fall on the same colour, in which case the smear
        // is simply that paint unmixed.
        c.Fill(smear, Mix(rng.Pick(paints), rng.Pick(paints), 0.5f), 0.85f);
    }
    // Brushes laid across.
    for (int k = 0; k < 3; ++k) {
        // Each brush is laid out flat with x0 as the point where ferrule meets handle, and then
        // turned about that point.
        float y = 760 + k * 70, x0 = 300 + k * 40, turn = -0.25f + k * 0.08f;
        Path handle, ferrule, bristles;
        handle.AddRoundRect(x0, y - 12, 520, 24, 12);
        ferrule.AddRect(x0 - 70, y - 14, 70, 28);
        bristles.AddPolygon(
            {{x0 - 70, y - 14}, {x0 - 150, y - 6}, {x0 - 170, y}, {x0 - 150, y + 6}, {x0 - 70, y + 14}});
        // The three parts must turn by the same angle about the same pivot, or the brush would
        // come apart at the joints.
        for (Path* p : {&handle, &ferrule, &bristles}) p->Rotate(turn, x0, y);
        c.Shadow(handle, 8, 10, 12, 0.45f);
        // Steps of three through the eight paints give handles 0, 3 and 6 and bristles 1, 4 and 7,
        // so no colour is used twice.
        c.Fill(handle, Lit(Flat(paints[(k * 3) % paints.size()] * 0.8f), 0, y - 12, 0, y + 12, 1.3f, 0.7f));
        c.Fill(ferrule, Lit(Flat(Color::Hex(0xC8CCD4)), 0, y - 14, 0, y + 14, 1.3f, 0.7f));
        c.Fill(bristles, Textured(paints[(k * 3 + 1) % paints.size()], rng.Fork(), 0.2f, 4));
    }
}

// Arranges six tarts around a larger one and builds each from the bottom up: crust, cream, three
// rings of fruit and a highlight. Every measure inside a tart is a fraction of r, so both sizes
// share the same code.
void FruitTarts(Canvas& c, Rng& rng) {
    Tablecloth(c, rng, Vary(rng, Color::Hex(0xE8C070)), Color::Hex(0x9A6A2A));
    // A round board with tarts of berries, kiwi and peach in rings.
    for (int k = 0; k < 7; ++k) {
        // Six steps of 60 degrees place the outer tarts, and the seventh gets radius 0 and so sits
        // in the middle. The outer radius of 130 and the inner of 170 add up to the 300 between
        // centres, so they just touch.
        float a = k * 2 * kPi / 6, rr = k == 6 ? 0 : 300;
        float x = 512 + std::cos(a) * rr, y = 512 + std::sin(a) * rr, r = k == 6 ? 170 : 130;
        Path crust;
        // A star of 28 points whose inner radius is 93 percent of the outer gives a crimped pastry
        // edge.
        crust.AddStar(x, y, r, r * 0.93f, 28, 0);
        c.Shadow(crust, 8, 12, 18, 0.45f);
        c.Fill(crust,
               Textured(Sphere(x - 20, y - 20, r * 1.2f, Color::Hex(0xE0A858), 0.15f), rng.Fork(), 0.12f, 6));
        Path cream;
        cream.AddCircle(x, y, r * 0.82f);
        c.Fill(cream, Textured(Color::Hex(0xF8EAC0), rng.Fork(), 0.05f, 8));
        int kind = k % 3;
        for (int ring = 0; ring < 3; ++ring) {
            float rad = r * (0.62f - ring * 0.24f);
            // Counts how many fruits fit when each takes 0.22 r of the ring, which is the diameter
            // of one berry. r cancels out, so both tart sizes get 17, 10 and 3 from the outer ring
            // inward. The lower limit of 1 keeps a very small ring from being left empty.
            int n = std::max(1, static_cast<int>(rad * 2 * kPi / (r * 0.22f)));
            for (int i = 0; i < n; ++i) {
                // Adding ring to the angle turns each ring by a further radian, so the fruits do
                // not line up in spokes.
                float b = i * 2 * kPi / n + ring, fx = x + std::cos(b) * rad, fy = y + std::sin(b) * rad;
                Path fruit;
                if (kind == 0) {
                    fruit.AddCircle(fx, fy, r * 0.11f);
                    c.Fill(fruit, Sphere(fx, fy, r * 0.11f,
                                         ring % 2 ? Color::Hex(0x3A3A9A) : Color::Hex(0xD82A3A), 0.6f));
                } else if (kind == 1) {
                    // Kiwi slices have their long axis along b, pointing outward from the tart's
                    // centre. The peach slices below add a quarter turn and so lie along the ring,
                    // where their length of 0.32 r makes them overlap.
                    fruit.AddEllipse(fx, fy, r * 0.15f, r * 0.09f, b);
                    c.Fill(fruit, Radial(fx, fy, r * 0.15f,
                                         {{0, Color::Hex(0xE8F0C0)},
                                          {0.3f, Color::Hex(0x8AC83A)},
                                          {1, Color::Hex(0x4A8A2A)}}));
                } else {
                    fruit.AddEllipse(fx, fy, r * 0.16f, r * 0.07f, b + kPi / 2);
                    c.Fill(fruit,
                           Lit(Flat(Color::Hex(0xF8A04A)), fx - 10, fy - 10, fx + 10, fy + 10, 1.2f, 0.8f));
                }
            }
        }
        Path glaze;
        glaze.AddEllipse(x - r * 0.3f, y - r * 0.3f, r * 0.25f, r * 0.12f, -0.6f);
        c.Fill(glaze, Color{1, 1, 1}, 0.25f);
    }
    Path mint;
    for (int k = 0; k < 14; ++k)
        AddPetal(mint, rng.Range(60, 964), rng.Range(60, 964), rng.Range(0, 2 * kPi), 30, 16);
    c.Fill(mint, Color::Hex(0x3A9A3A));
}

// Draws rippled sand, foam, shells and pebbles in that order. Shells come after the foam, so those
// near the water lie on top of it.
void Seashells(Canvas& c, Rng& rng) {
    Noise sand(rng.Fork());
    // The sine runs down the page with a period of about 69 units, and the noise shifts it by
    // place so that the ripples bend. The second, much finer noise adds the grains.
    c.Fill([=](float x, float y) {
        float ripple = std::sin((y + 20 * sand.Fbm(x / 200, y / 200, 3)) / 11);
        return Color::Hex(0xE8D0A0) * (0.9f + 0.05f * ripple + 0.08f * sand.Value(x / 2, y / 2));
    });
    // A lace of foam across one corner.
    Path foam = Below([](float x) { return 820 + 60 * std::sin(x / 90) - x * 0.2f; });
    c.Fill(foam, Linear(0, 700, 0, kDesign, {{0, Color::Hex(0xF4F8F8)}, {1, Color::Hex(0x8AC8D0)}}), 0.8f);
    for (int k = 0; k < 22; ++k) {
        float x = rng.Range(60, 964), y = rng.Range(60, 800), s = rng.Range(0.6f, 1.3f),
              a = rng.Range(0, 2 * kPi);
        int kind = k % 4;
        Path shell;
        if (kind == 0) {
            // A scallop: a fan of ribs.
            shell.MoveTo(x, y + 10 * s);
            // Thirteen points, 12 degrees apart, from 1.1 to 1.9 half turns, where the sine is
            // negative: the fan opens upward from the starting point below the centre. The
            // rectangle added afterwards is the hinge.
            for (int r = 0; r <= 12; ++r) {
                float b = kPi * (1.1f + 0.8f * r / 12);
                shell.LineTo(x + std::cos(b) * 70 * s, y + std::sin(b) * 70 * s);
            }
            shell.Close();
            shell.AddRect(x - 20 * s, y, 40 * s, 18 * s);
        } else if (kind == 1) {
            shell.AddStar(x, y, 70 * s, 28 * s, 5, a);
        } else if (kind == 2) {
            shell.AddEllipse(x, y, 60 * s, 34 * s, a);
        } else {
            // Five circles with radii 40, 33, 26, 19 and 12 set 12 apart along the angle a merge
            // into a tapering shell.
            for (int t = 0; t < 5; ++t)
                shell.AddCircle(x + t * 12 * s * std::cos(a), y + t * 12 * s * std::sin(a), (40 - t * 7) * s);
        }
        // Only the scallop is built upright and still needs turning. The other kinds already used
        // a while being built, so turning them here would apply it twice.
        shell.Rotate(kind == 0 ? a : 0, x, y);
        c.Shadow(shell, 4, 6, 10, 0.4f);
        // The colour is copied out because the list is a temporary that is gone at the end of the
        // statement.
        Color col = rng.Pick(std::vector<Color>{Color::Hex(0xF8E8E0), Color::Hex(0xF0B89A),
                                                Color::Hex(0xE89A7A), Color::Hex(0xD8C8E8)});
        // Sixteen ribs radiate from (x, y); as 16 is a whole number, the pattern meets itself
        // where atan2 jumps from kPi to -kPi. The comparison counts as 1 only for kind 3, where
        // the added distance bends the ribs into a spiral.
        c.Fill(shell, [=](float px, float py) {
            float rib = 0.5f + 0.5f * std::sin(std::atan2(py - y, px - x) * 16 +
                                               std::hypot(px - x, py - y) / 8 * (kind == 3));
            return col * (0.8f + 0.3f * rib);
        });
    }
    Path pebbles;
    for (int k = 0; k < 80; ++k)
        pebbles.AddEllipse(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(3, 8), rng.Range(2, 6),
                           rng.Range(0, kPi));
    c.Fill(pebbles, Textured(Color::Hex(0x9A8A7A), rng.Fork(), 0.3f, 4));
}

// Covers a wet pavement with leaves, each painted complete before the next, so later leaves
// overlap earlier ones. Centres may fall up to 40 outside the canvas, which lets leaves run off
// the edges.
void AutumnLeaves(Canvas& c, Rng& rng) {
    Noise wet(rng.Fork());
    c.Fill([=](float x, float y) {
        // The sum of the two slab indices is even or odd by turns, so slabs of 128 alternate
        // between two tones like a chessboard.
        float stone = std::fmod(std::floor(x / 128) + std::floor(y / 128), 2.0f);
        float n = wet.Fbm(x / 30, y / 30, 4);
        return Color::Hex(0x4A4A50) * (0.8f + 0.1f * stone + 0.15f * n);
    });
    const std::vector<Color> autumn = {Color::Hex(0xD8401A), Color::Hex(0xE8901A), Color::Hex(0xF0C030),
                                       Color::Hex(0xA8301A), Color::Hex(0x8A9A2A)};
    for (int k = 0; k < 55; ++k) {
        float x = rng.Range(-40, kDesign + 40), y = rng.Range(-40, kDesign + 40), s = rng.Range(0.5f, 1.1f),
              a = rng.Range(0, 2 * kPi);
        // A maple leaf: five pointed lobes round a stem.
        Path leaf;
        // Lobes stand 0.75 radians apart around the direction a. The middle one is 110 long, the
        // next pair 88 and the outer pair 66, each before scaling by s.
        for (int l = -2; l <= 2; ++l)
            AddPetal(leaf, x, y, a + l * 0.75f, (110 - std::abs(l) * 22) * s, (64 - std::abs(l) * 10) * s);
        Path stem;
        // The stem runs opposite to the middle lobe and is filled before the leaf, so the leaf
        // hides where it starts.
        stem.AddStroke({{x, y}, {x - std::cos(a) * 50 * s, y - std::sin(a) * 50 * s}}, 5 * s);
        c.Shadow(leaf, 4, 6, 8, 0.45f);
        Color col = Vary(rng, autumn[k % autumn.size()], 0.08f);
        c.Fill(stem, col * 0.6f);
        c.Fill(leaf,
               Textured(Radial(x, y, 110 * s, {{0, col * 1.15f}, {1, col * 0.8f}}), rng.Fork(), 0.15f, 8));
        Path veins;
        for (int l = -2; l <= 2; ++l) {
            // Each vein follows its lobe's angle but is 10 shorter before scaling (100, 78, 56),
            // so it stops inside the tip. If the lobe lengths change, these must follow.
            float b = a + l * 0.75f, len = (100 - std::abs(l) * 22) * s;
            veins.AddStroke({{x, y}, {x + std::cos(b) * len, y + std::sin(b) * len}}, 2 * s + 0.5f);
        }
        c.Fill(veins, col * 0.65f, 0.8f);
    }
    Path drops;
    for (int k = 0; k < 60; ++k)
        drops.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(3, 7));
    c.Fill(drops, Color{1, 1, 1}, 0.35f);
}

// Builds the ride from the roof down, then adds the horses and finally the ground. cx and top
// anchor the canopy, and the horses' spacing is also measured from cx.
void Carousel(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x3A3A7A), Color::Hex(0xE88A8A), 700, rng.Fork());
    float cx = 512, top = 180;
    Path canopy;
    canopy.AddPolygon({{cx - 420, 360}, {cx, top}, {cx + 420, 360}});
    c.Shadow(canopy, 0, 16, 24, 0.4f);
    // The angle is taken from the apex, so the stripes fan out from it, each 0.1 radians wide. It
    // reaches about 1.16 to either side, so a * 10 stays within 12 and adding 20 keeps the value
    // positive. Without that, fmod would return negative values on the left and that half would be
    // solid red.
    c.Fill(canopy, [=](float x, float y) {
        float a = std::atan2(x - cx, y - top + 1);
        return (std::fmod(a * 10 + 20, 2.0f) < 1 ? Color::Hex(0xE83A4A) : Color::Hex(0xF8F0E0)) *
               (1.1f - 0.3f * (y - top) / 180);
    });
    Path valance;
    // Circles of radius 32 set 61.5 apart overlap slightly. The rectangle covers their upper
    // halves down to y 366, so only a scalloped lower edge is left to see.
    for (int k = 0; k < 14; ++k) valance.AddCircle(cx - 400 + k * 61.5f, 366, 32);
    valance.AddRect(cx - 430, 330, 860, 36);
    c.Fill(valance, Color::Hex(0xF8C040));
    Path bulbs;
    for (int k = 0; k < 28; ++k) bulbs.AddCircle(cx - 420 + k * 31, 346, 6);
    c.Glow(bulbs, 20, Color::Hex(0xF8D080) * 0.6f, 0.7f);
    c.Fill(bulbs, Color::Hex(0xFFF4C0));
    Path pole;
    // The pole ends at y 820 and the platform's top at the centre is y 780, so the platform filled
    // next hides the pole's foot.
    pole.AddRect(cx - 30, 380, 60, 440);
    c.Fill(pole, Lit(Flat(Color::Hex(0xE8C050)), cx - 30, 0, cx + 30, 0, 1.3f, 0.7f));
    Path platform;
    platform.AddEllipse(cx, 860, 460, 80);
    c.Fill(platform, Textured(Color::Hex(0x8A3A3A), rng.Fork(), 0.12f, 10));
    // Horses on their poles, bobbing at different heights.
    const std::vector<Color> coats = {Color::Hex(0xF4F0E8), Color::Hex(0x8A5A3A), Color::Hex(0xE8C070),
                                      Color::Hex(0x3A3A44)};
    for (int k = 0; k < 4; ++k) {
        // d alternates, so neighbouring horses face opposite ways, and the offsets along x below
        // are multiplied by it. y is the centre of the body and gives each horse its own height.
        float x = cx - 330 + k * 220 + (k >= 2 ? 0 : 0), y = rng.Range(560, 680), d = k % 2 ? 1.0f : -1.0f;
        Path brass;
        // The brass pole is filled before the horse, so the body covers it in the middle while it
        // stays visible above and below.
        brass.AddRect(x - 6, 380, 12, 480);
        c.Fill(brass, Lit(Flat(Color::Hex(0xE8C050)), x - 6, 0, x + 6, 0, 1.3f, 0.7f));
        Path body, neck, head, legs, tail;
        body.AddEllipse(x, y, 90, 40);
        neck.AddPolygon(
            {{x + d * 50, y - 20}, {x + d * 80, y - 100}, {x + d * 110, y - 90}, {x + d * 90, y}});
        head.AddEllipse(x + d * 120, y - 100, 40, 20, d * 0.6f);
        legs.AddStroke({{x + d * 60, y + 20}, {x + d * 100, y + 60}, {x + d * 90, y + 100}}, 14)
            .AddStroke({{x - d * 60, y + 20}, {x - d * 70, y + 110}}, 14);
        tail.AddStroke({{x - d * 85, y - 10}, {x - d * 120, y + 40}}, 18);
        Color coat = coats[k % coats.size()];
        c.Shadow(body, 8, 10, 16, 0.4f);
        c.Fill(tail, Color::Hex(0xF8D060));
        c.Fill(legs, Lit(Flat(coat), 0, y, 0, y + 110, 1.1f, 0.8f));
        c.Fill(body, Lit(Flat(coat), x, y - 40, x, y + 40, 1.2f, 0.8f));
        c.Fill(neck, coat);
        c.Fill(head, coat);
        Path saddle;
        saddle.AddRoundRect(x - 36, y - 44, 72, 30, 12);
        c.Fill(saddle, kSweet[k % kSweet.size()]);
        Path mane;
        // The mane follows the neck's rear edge and is filled after neck and head, or they would
        // cover it.
        mane.AddStroke({{x + d * 78, y - 100}, {x + d * 52, y - 20}}, 14);
        c.Fill(mane, Color::Hex(0xF8D060));
        Eye(c, x + d * 122, y - 108, 5, 5, Color::Hex(0x1A1A1A), false);
    }
    // Filled after platform and horses, so the ground from y 900 down cuts off the front of the
    // platform, whose ellipse reaches to 940.
    Path ground = Below([](float) { return 900.0f; });
    c.Fill(ground, Textured(Color::Hex(0x6A5A5A), rng.Fork(), 0.2f, 10));
    Path confetti;
    for (int k = 0; k < 120; ++k)
        confetti.AddCircle(rng.Range(0, kDesign), rng.Range(900, kDesign), rng.Range(3, 6));
    c.Fill(confetti, Color::Hex(0xF8D060), 0.8f);
}

// Paints a blurred garden, a branch with blossom, the hanging house and three birds. The house
// parts are offsets from hx and hy, and the first bird is too, so it moves along with its perch.
void Birdhouse(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x6AA8E0), Color::Hex(0xF0F4E8), kDesign, rng.Fork());
    Noise blur(rng.Fork());
    // Changes the pixels already on the canvas instead of filling a shape: where the noise is
    // high, up to 70 percent green is mixed into the sky. It must therefore run after Sky and
    // before the branch, or the branch would be tinted as well.
    c.Apply([&](float x, float y, Color& col) {
        float leaf = Smooth(0.1f, 0.5f, blur.Fbm(x / 90, y / 90, 3));
        col = Mix(col, Color::Hex(0x6A9A4A), leaf * 0.7f);
    });
    // A branch across with the birdhouse hanging, blossoms and songbirds.
    Path branch;
    branch.AddStroke({{-20, 240}, {300, 200}, {700, 260}, {1044, 190}}, 40);
    branch.AddStroke({{520, 230}, {640, 120}}, 18);
    c.Fill(branch, Textured(Color::Hex(0x5A3A2A), rng.Fork(), 0.3f, 8));
    for (int k = 0; k < 14; ++k)
        Blossom(c, rng, rng.Range(20, 1000), rng.Range(150, 290), rng.Range(22, 34), Color::Hex(0xF8D0E0),
                Color::Hex(0xF8C040), 5);
    float hx = rng.Range(380, 640), hy = 560;
    Path strings, house, roof, hole, perch;
    // The strings end at hy - 200, which is about 25 below the roof's slope at that distance from
    // the middle. The roof is filled later and hides the ends.
    strings.AddStroke({{hx, 250}, {hx - 80, hy - 200}}, 3).AddStroke({{hx, 250}, {hx + 80, hy - 200}}, 3);
    house.AddRect(hx - 120, hy - 170, 240, 260);
    roof.AddPolygon({{hx - 160, hy - 160}, {hx, hy - 290}, {hx + 160, hy - 160}});
    hole.AddCircle(hx, hy - 60, 34);
    perch.AddRect(hx - 6, hy - 10, 12, 60);
    c.Fill(strings, Color::Hex(0x4A3A2A));
    c.Shadow(house, 12, 16, 24, 0.45f);
    c.Fill(house, [&, n = Noise(rng.Fork())](float x, float y) {
        // Draws a dark seam 3 wide every 40 units. The walls span -120 to 120 around hx, so adding
        // 300 keeps fmod's input between 180 and 420; with a negative remainder the test would
        // always hold.
        float board = std::fmod(x - hx + 300, 40.0f) < 3 ? 0.75f : 1.0f;
        return Color::Hex(0x5AA8C8) * board * (0.9f + 0.12f * n.Value(x / 20, y / 40));
    });
    c.Fill(roof, Textured(Lit(Flat(Color::Hex(0xD84A3A)), hx - 160, 0, hx + 160, 0, 1.2f, 0.8f), rng.Fork(),
                          0.1f, 8));
    c.Fill(hole, Color::Hex(0x1A1410));
    c.Fill(perch, Color::Hex(0x6A4A2A));
    // Paints one bird around (x, y) at scale s, facing right for d = 1 and left for d = -1. The
    // wing goes over the body, and beak and eye come last so that nothing covers them. Each call
    // forks rng for the plumage, so adding a bird affects the draws after it.
    auto bird = [&](float x, float y, float s, float d, Color col) {
        Path body, head, tail, beak, wing;
        body.AddEllipse(x, y, 46 * s, 34 * s);
        head.AddCircle(x + d * 38 * s, y - 26 * s, 24 * s);
        tail.AddPolygon(
            {{x - d * 36 * s, y - 6 * s}, {x - d * 90 * s, y - 26 * s}, {x - d * 80 * s, y + 8 * s}});
        beak.AddPolygon(
            {{x + d * 58 * s, y - 30 * s}, {x + d * 78 * s, y - 24 * s}, {x + d * 58 * s, y - 18 * s}});
        wing.AddEllipse(x - d * 6 * s, y - 4 * s, 30 * s, 18 * s, d * -0.3f);
        c.Fill(tail, col * 0.8f);
        c.Fill(body, Lit(Fur(col, col * 0.85f, 0.3f, rng.Fork()), x, y - 34 * s, x, y + 34 * s, 1.1f, 0.8f));
        c.Fill(head, col);
        c.Fill(wing, col * 0.75f);
        Path chest;
        chest.AddEllipse(x + d * 16 * s, y + 6 * s, 24 * s, 20 * s);
        c.Fill(chest, Color::Hex(0xF8E0C0), 0.8f);
        c.Fill(beak, Color::Hex(0xF0A030));
        Eye(c, x + d * 44 * s, y - 32 * s, 5 * s, 5 * s, Color::Hex(0x1A1A1A), false);
    };
    // At scale 0.8 the belly reaches about hy - 3, just over the perch's top at hy - 10, so this
    // bird sits on the perch. The other two stand on the branch left and right of the house and
    // face each other.
    bird(hx + 10, hy - 30, 0.8f, 1, Color::Hex(0xD85A2A));
    bird(rng.Range(120, 260), 205, 1.0f, 1, Color::Hex(0x3A7AD8));
    bird(rng.Range(760, 900), 215, 0.9f, -1, Color::Hex(0xF0C030));
    Path seeds;
    for (int k = 0; k < 40; ++k)
        seeds.AddEllipse(hx + rng.Range(-140, 140), rng.Range(900, 1000), 5, 3, rng.Range(0, kPi));
    c.Fill(seeds, Color::Hex(0x8A6A3A));
}

// Draws a dusk sky, a meadow and six toadstool houses whose size depends on how low they stand,
// then fireflies and a path.
void ToadstoolVillage(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x2A3A6A), Color::Hex(0xA8C8A0), 520, rng.Fork());
    c.Fill(Below([](float x) { return 560 + 40 * std::sin(x / 170); }),
           Textured(Linear(0, 520, 0, kDesign, {{0, Color::Hex(0x4A7A3A)}, {1, Color::Hex(0x2A5A2A)}}),
                    rng.Fork(), 0.25f, 12));
    Grass(c, rng, 560, kDesign, Color::Hex(0x4A8A3A), 1000);
    struct House {
        float x, base, s;
    };
    std::vector<House> houses;
    // The braces evaluate their items from left to right, so x is drawn before base for each
    // house.
    for (int k = 0; k < 6; ++k) houses.push_back({rng.Range(80, 944), rng.Range(620, 960), 0});
    // Sorted by base so that houses higher in the picture, which count as farther away, are
    // painted first and nearer ones overlap them.
    std::sort(houses.begin(), houses.end(), [](const House& a, const House& b) { return a.base < b.base; });
    for (House& h : houses) {
        // The scale grows from 0.5 at base 620 to 1.18 at base 960, passing 1 at 870. The constant
        // 620 is the lowest base drawn above and has to follow that range.
        float s = 0.5f + (h.base - 620) / 500, x = h.x, b = h.base;
        Path stem, cap, door, window, spots;
        // The stem's top at b - 190 * s lies slightly above the cap's lower edge, so the cap
        // filled afterwards covers the join.
        stem.AddPolygon(
            {{x - 70 * s, b}, {x - 55 * s, b - 190 * s}, {x + 55 * s, b - 190 * s}, {x + 70 * s, b}});
        cap.MoveTo(x - 160 * s, b - 170 * s)
            .CubicTo(x - 150 * s, b - 360 * s, x + 150 * s, b - 360 * s, x + 160 * s, b - 170 * s)
            .QuadTo(x, b - 200 * s, x - 160 * s, b - 170 * s)
            .Close();
        door.AddRoundRect(x - 22 * s, b - 80 * s, 44 * s, 80 * s, 20 * s);
        window.AddCircle(x + 34 * s, b - 130 * s, 16 * s);
        for (int k = 0; k < 7; ++k)
            spots.AddCircle(x + rng.Range(-110, 110) * s, b - rng.Range(220, 300) * s, rng.Range(12, 22) * s);
        // Stem and cap are joined in one path so that they cast a single shadow and the cap's does
        // not fall on the stem.
        Path both;
        both.Add(stem).Add(cap);
        c.Shadow(both, 10 * s, 12 * s, 20 * s, 0.4f);
        c.Fill(stem, Textured(Lit(Flat(Color::Hex(0xF0E4C8)), x - 70 * s, 0, x + 70 * s, 0, 1.1f, 0.75f),
                              rng.Fork(), 0.1f, 6));
        c.Fill(cap, Sphere(x - 40 * s, b - 300 * s, 220 * s, Color::Hex(0xD83A2A), 0.3f));
        c.Fill(spots, Color::Hex(0xF8F4E8), 0.95f);
        c.Fill(door, Color::Hex(0x7A4A2A));
        c.Glow(window, 20 * s, Color::Hex(0xF8C060) * 0.6f, 0.7f);
        c.Fill(window, Color::Hex(0xFFE090));
    }
    Path flies;
    for (int k = 0; k < 30; ++k) flies.AddCircle(rng.Range(0, kDesign), rng.Range(100, 800), rng.Range(3, 5));
    c.Glow(flies, 20, Color::Hex(0xE8F880), 0.7f);
    c.Fill(flies, Color::Hex(0xFFFFC0));
    Path path;
    // Narrowing from 160 wide at y 1030 to 40 at y 600 makes the path seem to run into the
    // distance.
    path.AddPolygon({{440, 1030}, {600, 1030}, {540, 600}, {500, 600}});
    c.Fill(path, Textured(Color::Hex(0xC8B090), rng.Fork(), 0.2f, 8), 0.8f);
}

// Lays down water, then reeds, irises and finally the dragonflies, which so hover in front of the
// plants.
void Dragonflies(Canvas& c, Rng& rng) {
    Noise water(rng.Fork());
    c.Fill([=](float x, float y) {
        // Dividing x by 120 but y by 30 stretches the noise four times as far sideways, which
        // reads as flat ripples. The last term lightens the water towards the top.
        float w = water.Fbm(x / 120, y / 30, 4);
        return Mix(Color::Hex(0x2A6A7A), Color::Hex(0xA8D8D0), 0.3f + 0.35f * w + 0.2f * (1 - y / kDesign));
    });
    // Reeds and rushes rise from the water, with a few irises.
    for (int k = 0; k < 50; ++k) {
        // Reeds start 20 below the canvas, so their cut ends never show.
        float x = rng.Range(-20, kDesign + 20), base = kDesign + 20, h = rng.Range(300, 800),
              lean = rng.Range(-60, 60);
        Path reed;
        reed.AddStroke({{x, base}, {x + lean * 0.5f, base - h * 0.5f}, {x + lean, base - h}},
                       rng.Range(6, 12));
        c.Fill(reed, Textured(Color::Hex(0x4A8A3A) * rng.Range(0.7f, 1.2f), rng.Fork(), 0.15f, 10));
        // Every sixth reed, nine in all, gets a brown head; it starts 10 above the tip and runs 60
        // down, so it encloses the end of the stalk.
        if (k % 6 == 0) {
            Path head;
            head.AddRoundRect(x + lean - 9, base - h - 10, 18, 70, 9);
            c.Fill(head, Color::Hex(0x6A3A1A));
        }
    }
    for (int k = 0; k < 4; ++k) {
        float x = rng.Range(80, 944), y = rng.Range(500, 800);
        for (int p = 0; p < 3; ++p) {
            Path petal;
            // Three petals fan upward, one straight up and the others 1.1 radians to either side.
            AddPetal(petal, x, y, -kPi / 2 + (p - 1) * 1.1f, 60, 40);
            c.Fill(petal, Lit(Flat(Color::Hex(0x7A4AD0)), x, y - 60, x, y, 1.2f, 0.8f));
        }
    }
    // Dragonflies: long bodies and four veined, glassy wings.
    for (int k = 0; k < 5; ++k) {
        float x = rng.Range(100, 924), y = rng.Range(100, 600), s = rng.Range(0.7f, 1.3f),
              a = rng.Range(-0.5f, 0.5f);
        Color body =
            rng.Pick(std::vector<Color>{Color::Hex(0x2A8AD8), Color::Hex(0xD84A2A), Color::Hex(0x3AB86A)});
        Path wings, tail, thorax;
        for (int w = 0; w < 4; ++w) {
            // The first two wings lie on one side of the body and the last two on the other;
            // within a pair they are 0.25 radians before and after the perpendicular. Each centre
            // is 60 out with a half-length of 64, so the wing's inner end reaches just past the
            // body's middle and joins it.
            float wa = a + (w < 2 ? -1 : 1) * kPi / 2 + (w % 2 ? 0.25f : -0.25f);
            wings.AddEllipse(x + std::cos(wa) * 60 * s, y + std::sin(wa) * 60 * s, 64 * s, 16 * s, wa);
        }
        c.Fill(
            wings,
            [=](float px, float py) {
                // The product of the sines passes 0.8 only near its peaks, so the wing is darkened
                // to 0.6 in small, regularly spaced spots. The spacing grows with s.
                float vein = std::sin(px / (3 * s + 1)) * std::sin(py / (3 * s + 1)) > 0.8f ? 0.6f : 1.0f;
                return Mix(Color::Hex(0xE8F4F8), Color::Hex(0xA8D8F0), 0.5f) * vein;
            },
            0.6f);
        // The tail runs backward from the centre, while the thorax and the head lie forward along
        // a. As a stays within half a radian of zero, the dragonflies all face right.
        tail.AddStroke({{x, y}, {x - std::cos(a) * 150 * s, y - std::sin(a) * 150 * s}}, 12 * s);
        thorax.AddEllipse(x + std::cos(a) * 10 * s, y + std::sin(a) * 10 * s, 26 * s, 16 * s, a);
        thorax.AddCircle(x + std::cos(a) * 34 * s, y + std::sin(a) * 34 * s, 14 * s);
        c.Fill(tail, Lit(Flat(body), x, y - 10, x, y + 10, 1.3f, 0.7f));
        c.Fill(thorax, Sphere(x, y, 40 * s, body, 0.6f));
    }
}

}  // namespace mediagen
