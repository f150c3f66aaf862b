/*
 * Paints four story scenes, each by one function that works from back to front: sky, distant
 * ground, main subject, then small details on top. The order of the calls is the only depth there
 * is, so moving a fill changes what hides what. Flat-coloured parts go through Toon, while parts
 * that need a colour worked out per point repeat its ink-then-fill steps by hand. Random choices
 * come from the caller's Rng, so adding or removing a draw shifts the ones after it. Subjects hang
 * off a few anchors such as x, base, rail and water, and move as a whole with them.
 */
#include "CartoonTales.h"

#include <cmath>

#include "CartoonInk.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Shared palette, indexed modulo its size. Scenes that take two entries keep them a fixed distance
// apart so the pair always differs, which relies on there being six colours.
const std::vector<Color> kBright = {Color::Hex(0xF84A6A), Color::Hex(0xF8C040), Color::Hex(0x5AB8F0),
                                    Color::Hex(0x8AE05A), Color::Hex(0xB07AF0), Color::Hex(0xF8884A)};

void ToonCloud(Canvas& c, float cx, float cy, float s) {
    Path cloud;
    // Five puffs 40 * s apart, largest in the middle: at s = 1 the radii run 30, 38, 46, 38, 30,
    // and the two odd ones sit 24 higher. One path holds them all, so no ink shows between puffs.
    for (int p = 0; p < 5; ++p)
        cloud.AddCircle(cx + (p - 2) * 40 * s, cy - (p % 2) * 24 * s, (46 - std::abs(p - 2) * 8) * s);
    Toon(c, cloud, Color{1, 1, 1}, cx, cy - 50 * s, cx, cy + 40 * s, 5);
}

// A ball-topped tree on a stick, as a child draws one.
void LollipopTree(Canvas& c, Rng& rng, float x, float base, float h) {
    Path trunk;
    trunk.AddRect(x - h * 0.06f, base - h * 0.6f, h * 0.12f, h * 0.6f);
    Toon(c, trunk, Color::Hex(0x9A6A3A), x, 0, x, 0, 4);
    // The crown spans 0.38h to 1.02h above the base, so drawing it second hides the top of the
    // trunk, which ends at 0.6h.
    Path crown;
    crown.AddCircle(x, base - h * 0.7f, h * 0.32f);
    Toon(c, crown, Vary(rng, Color::Hex(0x4AB84A), 0.1f), x - h * 0.3f, base - h, x + h * 0.3f,
         base - h * 0.4f, 5);
    // An apple's centre is at most 0.2h across and 0.15h up or down from the crown's centre, which
    // is 0.25h away. With its 0.04h radius that stays inside the 0.32h crown.
    Path apples;
    for (int k = 0; k < 4; ++k)
        apples.AddCircle(x + rng.Range(-0.2f, 0.2f) * h, base - h * rng.Range(0.55f, 0.85f), h * 0.04f);
    c.Fill(apples, Color::Hex(0xF04A4A));
}

}  // namespace

void PirateShip(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x4AA8F0), Color::Hex(0xE8F8F8), 560, rng.Fork());
    for (int k = 0; k < 4; ++k) ToonCloud(c, rng.Range(60, 964), rng.Range(70, 300), rng.Range(0.7f, 1.2f));
    Path sun;
    sun.AddCircle(860, 150, 70);
    Toon(c, sun, Color::Hex(0xF8D040), 800, 90, 920, 210, 6);
    // A little island on the horizon.
    Path island;
    // The ellipse is centred on y = 560, the level of the first wave row, so that row later covers
    // roughly its lower half and leaves a mound on the horizon.
    island.AddEllipse(180, 560, 150, 40);
    Toon(c, island, Color::Hex(0xF0D890), 180, 520, 180, 600, 5);
    Path palm;
    palm.AddStroke({{170, 540}, {180, 470}, {200, 420}}, 12);
    Toon(c, palm, Color::Hex(0x9A6A3A), 0, 0, 0, 0, 4);
    // 1.26 radians is about a fifth of a turn, so the five fronds ring the tip of the trunk at
    // (200, 420). The ring is 40 wide but only 18 high, which flattens it.
    Path fronds;
    for (int k = 0; k < 5; ++k)
        fronds.AddEllipse(200 + std::cos(k * 1.26f) * 40, 420 + std::sin(k * 1.26f) * 18, 46, 14, k * 1.26f);
    Toon(c, fronds, Color::Hex(0x4AB84A), 160, 400, 240, 440, 4);
    // Paints one band of sea from its ridge downward, hiding whatever it overlaps. Rows must
    // therefore be called from far to near, with the ship drawn between the second and the third.
    auto waveRow = [&](float y, float amp, Color col, float phase) {
        // Copies its inputs and strays at most 1.5 * amp from y: the row at 800 with amp 22 stays
        // between 767 and 833.
        auto ridge = [=](float x) {
            return y + amp * std::sin(x / 60 + phase) - amp * 0.5f * std::cos(x / 23 + phase);
        };
        c.Fill(Below(ridge), Textured(Linear(0, y - amp, 0, kDesign, {{0, col * 1.1f}, {1, col * 0.75f}}),
                                      rng.Fork(), 0.08f, 20));
        c.Fill(RidgeLine(ridge, 6), kInk);
        Path foam;
        // The random step is at least 70, so the loop always ends, and its uneven size keeps the
        // foam from looking like a regular pattern.
        for (float x = 20; x < kDesign; x += rng.Range(70, 140)) foam.AddEllipse(x, ridge(x) + 6, 22, 6);
        c.Fill(foam, Color{1, 1, 1}, 0.85f);
    };
    waveRow(560, 10, Color::Hex(0x2A7AC8), 0);
    waveRow(640, 18, Color::Hex(0x3A8AD8), 1);
    float x = 512 + rng.Range(-40, 40), water = 760;
    Path hull;
    hull.MoveTo(x - 340, water - 150)
        .LineTo(x + 330, water - 150)
        .LineTo(x + 400, water - 230)
        .CubicTo(x + 360, water - 40, x + 260, water + 20, x + 160, water + 30)
        .LineTo(x - 240, water + 30)
        .CubicTo(x - 300, water - 20, x - 330, water - 80, x - 340, water - 150)
        .Close();
    // The masts reach below the deck line at water - 150 (the middle one ends at water - 132), so
    // the hull has to be painted after them to cover their feet.
    Path masts;
    for (float mx : {-180.0f, 20.0f, 210.0f})
        masts.AddRect(x + mx - 9, water - 620 + std::fabs(mx) * 0.4f, 18, 480);
    Toon(c, masts, Color::Hex(0x7A4A2A), 0, 0, 0, 0, 5);
    for (float mx : {-180.0f, 20.0f, 210.0f}) {
        float top = water - 600 + std::fabs(mx) * 0.4f;
        for (int s = 0; s < 2; ++s) {
            // Each sail is 160 high and the pair is 190 apart, leaving a gap of 30. The exact
            // comparison with 20.0f works because mx is copied from that same literal; it makes
            // the middle sails wider.
            float y0 = top + 30 + s * 190, w = 120 - s * 0 + (mx == 20.0f ? 30 : 0), h = 160;
            Path sail;
            // Both side edges curve towards +x, the left one inward and the right one outward, so
            // the cloth looks filled by a wind blowing towards the bow.
            sail.MoveTo(x + mx - w, y0)
                .LineTo(x + mx + w, y0)
                .QuadTo(x + mx + w + 30, y0 + h * 0.5f, x + mx + w, y0 + h)
                .LineTo(x + mx - w, y0 + h)
                .QuadTo(x + mx - w + 30, y0 + h * 0.5f, x + mx - w, y0)
                .Close();
            Color canvasCol = Color::Hex(0xF8F0DC);
            c.Fill(Outline(sail, 10), kInk);
            // Across the height the sine makes one and a half waves, so it passes 0.6 twice and
            // gives two darker bands, about 11 to 42 and 118 to 149 down the 160. Brightness also
            // falls from 1.1 at the mast to 0.85 at a distance w.
            c.Fill(sail, [=](float px, float py) {
                float stripe = std::sin((py - y0) / h * kPi * 3) > 0.6f ? 0.86f : 1.0f;
                return canvasCol * stripe * (1.1f - 0.25f * std::fabs(px - x - mx) / w);
            });
        }
        Path flag;
        flag.AddPolygon({{x + mx + 9, top - 20}, {x + mx + 90, top - 4}, {x + mx + 9, top + 14}});
        Toon(c, flag, mx == 20.0f ? Color::Hex(0x2A2A3A) : Color::Hex(0xE83A3A), 0, 0, 0, 0, 4);
    }
    Path skull;
    skull.AddCircle(x + 50, water - 570 + 10, 10).AddRect(x + 42, water - 566 + 10, 16, 10);
    c.Fill(skull, Color{1, 1, 1});
    Toon(c, hull, Color::Hex(0x9A5A2A), x - 340, water - 150, x + 300, water + 30, 8);
    Path planks;
    // Each lower plank line starts 25 further in at the stern and ends 50 further in at the bow,
    // following the taper of the hull.
    for (int k = 1; k < 4; ++k) {
        float y = water - 150 + k * 45;
        planks.AddStroke({{x - 330 + k * 25, y}, {x + 360 - k * 50, y}}, 4);
    }
    c.Fill(planks, kInk, 0.6f);
    Path stripe;
    stripe.AddRect(x - 330, water - 130, 700, 26);
    c.Fill(stripe, Color::Hex(0xF8C040), 0.9f);
    for (int k = 0; k < 5; ++k) {
        Path port;
        port.AddCircle(x - 220 + k * 110, water - 62, 22);
        Toon(c, port, Color::Hex(0x3A3A5A), 0, 0, 0, 0, 5);
    }
    // The keel is at water + 30 = 790 and these crests can rise above that, so painting the row
    // after the hull makes the ship sit in the water.
    waveRow(800, 22, Color::Hex(0x2A6AC0), 2);
    waveRow(900, 26, Color::Hex(0x1A5AB0), 3);
    Path gulls;
    for (int k = 0; k < 5; ++k) {
        float gx = rng.Range(100, 900), gy = rng.Range(100, 320);
        gulls.AddStroke({{gx - 24, gy - 8}, {gx - 10, gy}, {gx, gy - 4}, {gx + 10, gy}, {gx + 24, gy - 8}},
                        5);
    }
    c.Fill(gulls, kInk);
}

void Snowman(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x3A4A9A), Color::Hex(0xC8A8E0), 620, rng.Fork());
    Path moon;
    moon.AddCircle(180, 160, 60).AddCircle(210, 140, 52, true);
    Toon(c, moon, Color::Hex(0xF8F0B0), 120, 100, 240, 220, 5);
    // Also used below to seat the houses, so the village follows the hill if this curve changes.
    auto far = [](float x) { return 560 + 40 * std::sin(x / 170 + 1); };
    c.Fill(Below(far), Textured(Color::Hex(0xD8E0F8), rng.Fork(), 0.06f, 30));
    c.Fill(RidgeLine(far, 6), kInk);
    // The village: little houses with lit windows and snowy roofs.
    for (int k = 0; k < 6; ++k) {
        // The base sits 40 below the ridge at the house's centre. The ridge drops by at most about
        // 15 over half a house's width, so neither corner hangs in the air.
        float hx = 60 + k * 180 + rng.Range(-20, 20), hb = far(hx) + 40, w = rng.Range(90, 130),
              h = rng.Range(80, 120);
        Path house;
        house.AddRect(hx - w / 2, hb - h, w, h);
        Toon(c, house, kBright[k % kBright.size()] * 0.85f, hx - w / 2, 0, hx + w / 2, 0, 5);
        Path roof;
        roof.AddPolygon(
            {{hx - w / 2 - 16, hb - h + 4}, {hx, hb - h - w * 0.55f}, {hx + w / 2 + 16, hb - h + 4}});
        Toon(c, roof, Color::Hex(0xF4F8FF), hx - w, 0, hx + w, 0, 5);
        Path window;
        window.AddRect(hx - 16, hb - h * 0.7f, 32, 30);
        // The glow goes down before the pane, which then covers its middle and leaves light only
        // around the frame.
        c.Glow(window, 30, Color::Hex(0xF8D060), 0.5f);
        Toon(c, window, Color::Hex(0xF8E080), 0, 0, 0, 0, 4);
    }
    auto near = [](float x) { return 760 + 30 * std::sin(x / 230 + 2); };
    c.Fill(Below(near),
           Textured(Linear(0, 740, 0, kDesign, {{0, Color::Hex(0xF4F8FF)}, {1, Color::Hex(0xB8C8F0)}}),
                    rng.Fork(), 0.05f, 20));
    c.Fill(RidgeLine(near, 6), kInk);
    for (float tx : {90.0f, 930.0f}) {
        Path pine = Pine(tx, near(tx) + 40, 300, 180);
        Toon(c, pine, Color::Hex(0x2A8A5A), tx - 90, 0, tx + 90, 0, 5);
    }
    // Odd steps are pushed aside and down to give a left-right gait. The trail climbs towards the
    // snowman, and the prints for k = 5 to 7 fall inside the bottom ball, which is painted over
    // them.
    Path prints;
    for (int k = 0; k < 8; ++k)
        prints.AddEllipse(220 + k * 40 + (k % 2) * 10, 1000 - k * 22 + (k % 2) * 12, 10, 6);
    c.Fill(prints, Color::Hex(0x9AA8D8));
    float x = 540, base = 960;
    Path bottom, middle, head;
    bottom.AddCircle(x, base - 150, 170);
    middle.AddCircle(x, base - 390, 125);
    head.AddCircle(x, base - 570, 92);
    Path arms;
    arms.AddStroke({{x - 110, base - 400}, {x - 250, base - 480}, {x - 290, base - 540}}, 12)
        .AddStroke({{x - 250, base - 480}, {x - 300, base - 470}}, 10)
        .AddStroke({{x + 110, base - 400}, {x + 250, base - 470}, {x + 300, base - 440}}, 12);
    // The arms start 110 from the centre line, inside the middle ball's radius of 125, so painting
    // them first tucks their inner ends behind it.
    Toon(c, arms, Color::Hex(0x7A4A2A), 0, 0, 0, 0, 4);
    // Each ball is inked on its own, from the bottom up, so a line remains where one overlaps the
    // next. The light runs over the whole figure rather than per ball, which keeps the shading
    // continuous.
    for (const Path* ball : {&bottom, &middle, &head})
        Toon(c, *ball, Color::Hex(0xF8FAFF), x - 150, base - 700, x + 150, base, 7);
    // Varied once and reused for the hat band, so the two always match.
    Color scarf = Vary(rng, Color::Hex(0xE83A4A), 0.05f);
    Path wrap;
    wrap.AddRoundRect(x - 105, base - 505, 210, 46, 22).AddRoundRect(x + 30, base - 480, 48, 150, 20);
    Toon(c, wrap, scarf, 0, 0, 0, 0, 5);
    Path hatBrim, hatTop;
    hatBrim.AddRoundRect(x - 120, base - 660, 240, 26, 12);
    hatTop.AddRect(x - 76, base - 800, 152, 150);
    Toon(c, hatTop, Color::Hex(0x2A2A3A), x - 76, 0, x + 76, 0, 5);
    Toon(c, hatBrim, Color::Hex(0x2A2A3A), 0, 0, 0, 0, 5);
    Path band;
    band.AddRect(x - 76, base - 690, 152, 26);
    c.Fill(band, scarf);
    ToonEye(c, x - 34, base - 590, 16, 0.3f, 0.2f);
    ToonEye(c, x + 34, base - 590, 16, 0.3f, 0.2f);
    Path nose;
    nose.AddPolygon({{x - 4, base - 565}, {x + 110, base - 545}, {x - 4, base - 540}});
    Toon(c, nose, Color::Hex(0xF8882A), 0, 0, 0, 0, 4);
    Smile(c, x, base - 520, 34, 0.4f);
    Path buttons;
    for (int k = 0; k < 3; ++k) buttons.AddCircle(x, base - 430 + k * 60, 13);
    c.Fill(buttons, kInk);
    Path flakes;
    for (int k = 0; k < 90; ++k)
        flakes.AddStar(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(6, 12), 3, 6,
                       rng.Range(0, kPi));
    c.Fill(flakes, Color{1, 1, 1}, 0.9f);
}

void ToyTrain(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x5AB8F8), Color::Hex(0xF8F8E0), 520, rng.Fork());
    for (int k = 0; k < 3; ++k) ToonCloud(c, rng.Range(80, 944), rng.Range(80, 240), rng.Range(0.8f, 1.1f));
    // From far to near the hills get brighter and broader, with fewer but taller trees: 4 of
    // height 120, 3 of 170, 2 of 220. Trees are painted with their own layer, so the next hill can
    // cover them.
    for (int layer = 0; layer < 3; ++layer) {
        float y = 420 + layer * 110, ph = rng.Range(0, 6);
        auto hill = [=](float x) { return y + 50 * std::sin(x / (180 + layer * 40) + ph); };
        Color col = Color::Hex(0x6AC84A) * (0.8f + 0.1f * layer);
        c.Fill(Below(hill), Textured(col, rng.Fork(), 0.1f, 30));
        c.Fill(RidgeLine(hill, 6), kInk);
        for (int t = 0; t < 4 - layer; ++t) {
            float tx = rng.Range(40, 984);
            LollipopTree(c, rng, tx, hill(tx) + 20, 120 + layer * 50);
        }
    }
    // The track sweeps across on a gentle bank.
    float rail = 800;
    Path bank;
    // Starts 10 outside the square and ends 10 past it, so the ink on the short ends, 5 wide,
    // stays out of the picture.
    bank.AddRect(-10, rail - 10, kDesign + 20, 60);
    Toon(c, bank, Color::Hex(0xC8A070), 0, rail, 0, rail + 60, 5);
    Path sleepers;
    for (float x = 0; x < kDesign; x += 40) sleepers.AddRect(x, rail - 8, 22, 20);
    c.Fill(sleepers, Color::Hex(0x6A4A2A));
    Path rails;
    rails.AddRect(-10, rail - 6, kDesign + 20, 8);
    c.Fill(rails, Color::Hex(0x5A5A6A));
    Path flowers;
    for (int k = 0; k < 60; ++k)
        flowers.AddCircle(rng.Range(0, kDesign), rng.Range(880, 1010), rng.Range(5, 9));
    c.Fill(flowers, Color::Hex(0xF8F0F0));
    float x = rng.Range(640, 720);
    // Carriages behind the engine, each carrying toys.
    for (int k = 0; k < 3; ++k) {
        // Carriages are 220 wide and 250 apart, leaving 30 between them. The first ends at x -
        // 220, just behind the cab at x - 200.
        float cx = x - 330 - k * 250;
        Path car;
        car.AddRoundRect(cx - 110, rail - 190, 220, 140, 16);
        Toon(c, car, kBright[(k + 1) % kBright.size()], cx - 110, 0, cx + 110, 0, 6);
        Path load;
        for (int b = 0; b < 3; ++b)
            load.AddRoundRect(cx - 95 + b * 65, rail - 250 - (b % 2) * 20, 58, 66, 10);
        Toon(c, load, kBright[(k + 3) % kBright.size()], cx - 100, rail - 260, cx + 100, rail - 190, 5);
        Path wheels;
        // The lowest point is rail - 40 + 34 = rail - 6, exactly the top of the rail strip. A new
        // radius needs a new centre height to keep the wheels on the track.
        wheels.AddCircle(cx - 60, rail - 40, 34).AddCircle(cx + 60, rail - 40, 34);
        Toon(c, wheels, Color::Hex(0x3A3A4A), 0, 0, 0, 0, 5);
    }
    Color engine = Vary(rng, Color::Hex(0xE83A3A), 0.04f);
    Path boiler, cab, chimney;
    boiler.AddRoundRect(x - 80, rail - 260, 300, 180, 40);
    cab.AddRect(x - 200, rail - 340, 150, 270);
    chimney.AddPolygon(
        {{x + 120, rail - 260}, {x + 110, rail - 360}, {x + 190, rail - 360}, {x + 170, rail - 260}});
    // Painted before the boiler, whose upper edge and ink then cover the foot of the chimney; the
    // cab follows and overlaps the boiler's rear by 30.
    Toon(c, chimney, Color::Hex(0x3A3A4A), 0, 0, 0, 0, 6);
    Toon(c, boiler, engine, x - 80, rail - 260, x + 220, rail - 80, 7);
    Toon(c, cab, engine * 0.9f, x - 200, 0, x - 50, 0, 7);
    Path roof;
    roof.AddRoundRect(x - 225, rail - 370, 200, 36, 14);
    Toon(c, roof, Color::Hex(0x3A3A4A), 0, 0, 0, 0, 5);
    Path window;
    window.AddRoundRect(x - 170, rail - 310, 90, 80, 14);
    Toon(c, window, Color::Hex(0xA8E0F8), 0, 0, 0, 0, 5);
    Path face;
    // Centred at rail - 170, halfway up the boiler, and close to its front end, so the disc reads
    // as the front of the engine.
    face.AddCircle(x + 215, rail - 170, 80);
    Toon(c, face, Color::Hex(0xF0F0F4), x + 150, rail - 250, x + 280, rail - 90, 6);
    ToonEye(c, x + 190, rail - 190, 16, 0.5f, 0);
    ToonEye(c, x + 238, rail - 190, 16, 0.5f, 0);
    Smile(c, x + 215, rail - 145, 26, 0.5f);
    Path wheels;
    wheels.AddCircle(x - 130, rail - 50, 50)
        .AddCircle(x + 20, rail - 45, 40)
        .AddCircle(x + 130, rail - 45, 40);
    Toon(c, wheels, Color::Hex(0x3A3A4A), 0, 0, 0, 0, 6);
    Path hubs;
    hubs.AddCircle(x - 130, rail - 50, 14).AddCircle(x + 20, rail - 45, 12).AddCircle(x + 130, rail - 45, 12);
    c.Fill(hubs, Color::Hex(0xF8C040));
    Path rod;
    // Spans x - 140 to x + 150 at hub height, so it crosses all three wheel centres and has to be
    // painted after the hubs.
    rod.AddRoundRect(x - 140, rail - 58, 290, 14, 7);
    c.Fill(rod, Color::Hex(0xB8B8C8));
    // Puffs of steam rise and drift back over the carriages.
    for (int k = 0; k < 6; ++k) {
        // The first puff is centred over the chimney mouth at x + 150. Each later one is 110
        // further back, at least 10 higher and 10 larger in radius.
        float px = x + 150 - k * 110, py = rail - 420 - k * 40 - rng.Range(0, 30), r = 40 + k * 10;
        Path puff;
        puff.AddCircle(px, py, r)
            .AddCircle(px - r * 0.7f, py + r * 0.3f, r * 0.7f)
            .AddCircle(px + r * 0.6f, py + r * 0.2f, r * 0.6f);
        Toon(c, puff, Color{1, 1, 1}, px, py - r, px, py + r, 5);
    }
}

void BalloonFestival(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x3A8AE8), Color::Hex(0xF8E0C8), 700, rng.Fork());
    for (int k = 0; k < 5; ++k) ToonCloud(c, rng.Range(40, 984), rng.Range(60, 560), rng.Range(0.5f, 0.9f));
    // A patchwork of fields far below, each patch ploughed in its own direction.
    float top = 760;
    auto horizon = [=](float x) { return top + 14 * std::sin(x / 150); };
    c.Fill(Below(horizon), Textured(Color::Hex(0x8AC85A), rng.Fork(), 0.08f, 30));
    const std::vector<Color> fields = {Color::Hex(0x8AC85A), Color::Hex(0xE8D060), Color::Hex(0x5AA84A),
                                       Color::Hex(0xC8A060), Color::Hex(0xA8D870)};
    for (int row = 0; row < 3; ++row) {
        // Nearer rows are deeper, at 65, 90 and 115, and their patches are widened by 1, 1.3 and
        // 1.6, which gives the fields perspective.
        float y0 = top + 10 + row * (40 + row * 25), h = 40 + (row + 1) * 25;
        // Starting up to 80 left of the edge keeps the seams of the rows from lining up. The step
        // is w, added at the end of the body and never below 120, so the loop ends.
        for (float x0 = -rng.Range(0, 80); x0 < kDesign;) {
            float w = rng.Range(120, 260) * (1 + row * 0.3f);
            Path patch;
            patch.AddRect(x0, y0, w, h);
            Color col = rng.Pick(fields);
            float angle = rng.Range(0, kPi);
            c.Fill(patch, [=](float px, float py) {
                // Projects the point onto the patch's direction, so brightness changes only along
                // that angle. Dividing by 5 puts the furrows about 31 apart.
                float furrow = std::sin((px * std::cos(angle) + py * std::sin(angle)) / 5);
                return col * (0.92f + 0.08f * furrow);
            });
            c.Fill(Outline(patch, 4), kInk, 0.7f);
            x0 += w;
        }
    }
    struct Balloon {
        float x, y, r;
    };
    std::vector<Balloon> balloons = {{250, 330, 130}, {700, 250, 160}, {500, 600, 90},
                                     {880, 560, 70},  {110, 640, 60},  {420, 130, 55}};
    for (auto& b : balloons) {
        b.x += rng.Range(-30, 30);
        b.y += rng.Range(-20, 20);
    }
    // Smaller (farther) balloons first.
    std::sort(balloons.begin(), balloons.end(), [](const Balloon& a, const Balloon& b) { return a.r < b.r; });
    // Counts in sorted order, so colours and patterns go by size. Balloons k and k + 3 share a
    // pattern with their two colours swapped.
    int k = 0;
    for (const Balloon& b : balloons) {
        float bx = b.x, by = b.y, r = b.r;
        Path envelope;
        envelope.MoveTo(bx, by + r * 1.3f)
            .CubicTo(bx - r * 1.4f, by + r * 0.3f, bx - r * 1.1f, by - r * 1.1f, bx, by - r * 1.1f)
            .CubicTo(bx + r * 1.1f, by - r * 1.1f, bx + r * 1.4f, by + r * 0.3f, bx, by + r * 1.3f)
            .Close();
        Color a = kBright[k % kBright.size()], bcol = kBright[(k + 3) % kBright.size()];
        int pattern = k % 3;
        c.Fill(Outline(envelope, 10), kInk);
        c.Fill(envelope, [=](float px, float py) {
            // Measured in radii from the balloon's centre, so the pattern grows with the balloon:
            // upright stripes, level bands, or checks where the product of both sines changes
            // sign. An upright stripe is about 0.52 r wide, or 68 for r = 130.
            float u = (px - bx) / r, v = (py - by) / r;
            bool first = pattern == 0   ? std::sin(u * 6) > 0
                         : pattern == 1 ? std::sin(v * 5) > 0
                                        : std::sin(u * 5) * std::sin(v * 5) > 0;
            Color col = first ? a : bcol;
            return col * (1.15f - 0.3f * std::fabs(u) - 0.08f * v);
        });
        Path ropes;
        ropes.AddStroke({{bx - r * 0.45f, by + r * 1.05f}, {bx - r * 0.22f, by + r * 1.6f}}, 3)
            .AddStroke({{bx + r * 0.45f, by + r * 1.05f}, {bx + r * 0.22f, by + r * 1.6f}}, 3);
        c.Fill(ropes, kInk);
        Path basket;
        // Its top is at 1.55 r and the ropes run down to 1.6 r, so painting the basket last hides
        // their ends.
        basket.AddRoundRect(bx - r * 0.25f, by + r * 1.55f, r * 0.5f, r * 0.36f, r * 0.06f);
        Toon(c, basket, Color::Hex(0xB0804A), bx, 0, bx, 0, 4);
        ++k;
    }
    Path birds;
    for (int i = 0; i < 4; ++i) {
        float gx = rng.Range(100, 900), gy = rng.Range(440, 700);
        birds.AddStroke({{gx - 16, gy - 6}, {gx - 6, gy}, {gx, gy - 3}, {gx + 6, gy}, {gx + 16, gy - 6}}, 4);
    }
    c.Fill(birds, kInk);
}

}  // namespace mediagen
