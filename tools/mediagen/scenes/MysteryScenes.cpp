/*
 * Paints twelve separate illustrated scenes, from an aquarium to a hammock at sunset, each onto a
 * canvas the caller passes in. A scene works from back to front: backdrop first, then middle
 * ground, then foreground, so the order of the fills decides what hides what. Shapes are gathered
 * into paths, which are then filled with a flat colour, a built-up paint or a lambda that computes
 * a colour for each point. Placement and tint come from the caller's random generator, so adding,
 * removing or reordering a draw shifts the results of those after it. The scenes keep no state
 * between them and share just a bright palette, a palm tree and a teddy bear.
 */
#include "MysteryScenes.h"

#include <algorithm>
#include <cmath>

#include "FlowerKit.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Shared by Marina and Oasis. The scenes pick from it at random or index it modulo its size, so
// colours can be added or removed as long as one remains.
const std::vector<Color> kJolly = {Color::Hex(0xE84A4A), Color::Hex(0xF6A623), Color::Hex(0xF8D74A),
                                   Color::Hex(0x5CB85C), Color::Hex(0x3A8FD8), Color::Hex(0x8A5AD0),
                                   Color::Hex(0xF06AA8), Color::Hex(0x2AB5B0)};

// A palm tree: a curved trunk in rings and a crown of drooping fronds.
void PalmTree(Canvas& c, Rng& rng, float x, float base, float h, float lean) {
    // Canvas y grows downward, so the trunk climbs by subtracting from base. The sideways shift
    // grows with t squared, so the trunk leaves the ground upright and bends mostly near the top:
    // with a lean of 80 it has moved 20 at half height and the full 80 at the crown.
    std::vector<Vec2> trunk;
    for (int k = 0; k <= 12; ++k) {
        float t = k / 12.0f;
        trunk.push_back({x + lean * t * t, base - h * t});
    }
    Path stem;
    stem.AddStroke(trunk, h * 0.05f);
    // The rings come from canvas y, not from distance along the trunk: in each 18 units the first
    // 4 are darkened to 0.7.
    c.Fill(stem,
           [=](float, float y) { return Color::Hex(0x8A6A4A) * (std::fmod(y, 18.0f) < 4 ? 0.7f : 1.0f); });
    Vec2 top = trunk.back();
    Path fronds;
    // Eight fronds at 45 degree steps, with a little jitter, end on a flattened ellipse that is
    // pushed down by 0.12 h. For h = 400 a frond pointing straight up ends just 12 above the
    // crown, while one pointing straight down ends 108 below it, which gives the droop.
    for (int f = 0; f < 8; ++f) {
        float a = f * 2 * kPi / 8 + rng.Range(-0.2f, 0.2f);
        float ex = top.x + std::cos(a) * h * 0.4f, ey = top.y + std::sin(a) * h * 0.15f + h * 0.12f;
        // The middle point is raised by 0.06 h and takes on just 0.3 of the drop to the tip. A
        // sideways frond therefore rises slightly before it falls.
        fronds.AddStroke({top, {(top.x + ex) / 2, top.y - h * 0.06f + (ey - top.y) * 0.3f}, {ex, ey}},
                         h * 0.05f);
        AddPetal(fronds, top.x, top.y, a, h * 0.42f, h * 0.09f);
    }
    c.Fill(fronds, Textured(Color::Hex(0x3A8A3A), rng.Fork(), 0.25f, 6));
}

// Draws a seated bear around (x, y), which lies in the upper belly. Every offset is multiplied by
// s, so the ears reach up to y - 154 s and the feet down to y + 126 s. Callers use those extents
// to keep bears apart.
void Teddy(Canvas& c, Rng& rng, float x, float y, float s, Color fur) {
    Paint coat = Fur(fur, fur * 0.88f, 0.25f, rng.Fork());
    Path ears, head, body, arms, legs, muzzle, tummy;
    ears.AddCircle(x - 50 * s, y - 130 * s, 24 * s).AddCircle(x + 50 * s, y - 130 * s, 24 * s);
    head.AddCircle(x, y - 90 * s, 62 * s);
    body.AddEllipse(x, y + 20 * s, 70 * s, 80 * s);
    arms.AddEllipse(x - 70 * s, y + 10 * s, 24 * s, 50 * s, 0.5f)
        .AddEllipse(x + 70 * s, y + 10 * s, 24 * s, 50 * s, -0.5f);
    legs.AddEllipse(x - 40 * s, y + 100 * s, 32 * s, 26 * s)
        .AddEllipse(x + 40 * s, y + 100 * s, 32 * s, 26 * s);
    Path all;
    // The parts are joined just for the shadow, so that the bear casts a single one. A shadow for
    // each part would fall on the parts painted before it.
    all.Add(ears).Add(head).Add(body).Add(arms).Add(legs);
    c.Shadow(all, 8 * s, 12 * s, 18 * s, 0.4f);
    // The order matters: the head comes last to cover the inner edges of the ears and the top of
    // the body. All five parts use the same coat and the same light span, so fur and shading run
    // on across the joins.
    for (const Path* p : {&ears, &body, &arms, &legs, &head})
        c.Fill(*p, Lit(coat, x - 60 * s, y - 150 * s, x + 60 * s, y + 120 * s, 1.15f, 0.8f));
    muzzle.AddEllipse(x, y - 70 * s, 28 * s, 20 * s);
    tummy.AddEllipse(x, y + 30 * s, 40 * s, 48 * s);
    c.Fill(muzzle, Mix(fur, Color{1, 1, 1}, 0.5f));
    c.Fill(tummy, Mix(fur, Color{1, 1, 1}, 0.35f));
    Path nose;
    nose.AddEllipse(x, y - 76 * s, 9 * s, 6 * s);
    c.Fill(nose, Color::Hex(0x2A1A14));
    Eye(c, x - 22 * s, y - 100 * s, 6 * s, 6 * s, Color::Hex(0x1A1414), false);
    Eye(c, x + 22 * s, y - 100 * s, 6 * s, 6 * s, Color::Hex(0x1A1414), false);
}

}  // namespace

// Fills a tank from the back wall to the front glass: water, gravel, weeds, fish, bubbles, then
// glare and frame. The room and the cabinet go first because the tank stands on them.
void Aquarium(Canvas& c, Rng& rng) {
    Wallpaper(c, rng, Vary(rng, Color::Hex(0xD8C8A8)), kDesign);
    Path cabinet;
    cabinet.AddRect(40, 860, 944, 180);
    c.Fill(cabinet,
           Textured(Lit(Flat(Color::Hex(0x5A3A2A)), 0, 860, 0, 1040, 1.2f, 0.8f), rng.Fork(), 0.15f, 10));
    // These edges place everything inside the tank. The lower one, 860, is also the top of the
    // cabinet, so the two must be changed together.
    float x0 = 80, y0 = 140, x1 = 944, y1 = 860;
    Path tank;
    tank.AddRect(x0, y0, x1 - x0, y1 - y0);
    c.Shadow(tank, 10, 14, 24, 0.45f);
    Noise water(rng.Fork());
    // The mix runs on depth, with noise to break up the bands. Halfway down, at y = 500, the depth
    // part is 360 / 720 * 0.8 = 0.4 of the way to the dark blue.
    c.Fill(tank, [=](float x, float y) {
        float n = water.Fbm(x / 120, y / 120, 3);
        return Mix(Color::Hex(0x6AC8D8), Color::Hex(0x1A5A8A), (y - y0) / (y1 - y0) * 0.8f + 0.1f * n);
    });
    // Gravel, stones, plants and a sunken wreck along the bottom.
    Path gravel;
    for (int k = 0; k < 500; ++k)
        gravel.AddCircle(rng.Range(x0, x1), rng.Range(y1 - 90, y1), rng.Range(4, 9));
    c.Fill(gravel, Textured(Color::Hex(0xC8A878), rng.Fork(), 0.35f, 4));
    // Each weed is rooted 40 above the tank floor, within the gravel band, and sways on a sine
    // whose phase is k, so neighbours do not bend in step.
    for (int k = 0; k < 14; ++k) {
        float px = rng.Range(x0 + 20, x1 - 20), h = rng.Range(150, 420);
        std::vector<Vec2> line;
        for (int s = 0; s <= 10; ++s)
            line.push_back({px + 20 * std::sin(s * 0.7f + k), y1 - 40 - h * s / 10});
        Path weed;
        weed.AddStroke(line, rng.Range(10, 20));
        // Leaves sit on every second point of the stem and switch sides: points 2, 6 and 10 keep
        // the drawn angle, while 4 and 8 have half a turn added.
        for (size_t s = 2; s < line.size(); s += 2)
            AddPetal(weed, line[s].x, line[s].y, rng.Range(-0.6f, 0.6f) + (s % 4 ? 0 : kPi), 40, 18);
        c.Fill(weed, Textured(Color::Hex(0x3AA84A) * rng.Range(0.7f, 1.2f), rng.Fork(), 0.2f, 8));
    }
    const std::vector<Color> fishColours = {Color::Hex(0xF8882A), Color::Hex(0x3AC8F8), Color::Hex(0xF8E04A),
                                            Color::Hex(0xE84A8A), Color::Hex(0x8AF86A)};
    for (int k = 0; k < 14; ++k) {
        float fx = rng.Range(x0 + 60, x1 - 60), fy = rng.Range(y0 + 60, y1 - 160), s = rng.Range(0.5f, 1.1f),
              d = rng.Chance(0.5f) ? 1.0f : -1.0f;
        Color col = fishColours[k % fishColours.size()];
        // d is 1 for a fish facing right and -1 for one facing left, and it places the tail behind
        // and the eye ahead. The tail is filled first because its tip, 36 s from the centre, lies
        // inside the body, which reaches 44 s.
        Path body, tail;
        body.AddEllipse(fx, fy, 44 * s, 24 * s);
        tail.AddPolygon(
            {{fx - d * 36 * s, fy}, {fx - d * 70 * s, fy - 24 * s}, {fx - d * 70 * s, fy + 24 * s}});
        c.Fill(tail, col * 0.85f);
        // Dividing by 6 s scales the stripes with the fish, so small and large ones carry the same
        // number. The sine is above 0.5 for a third of its period, which gives white bands about
        // 12.6 s wide, repeating every 37.7 s.
        c.Fill(body, [=](float x, float) {
            return (std::sin((x - fx) / (6 * s)) > 0.5f ? Color{1, 1, 1} : col) * 1.0f;
        });
        Eye(c, fx + d * 24 * s, fy - 4 * s, 5 * s, 5 * s, Color::Hex(0x1A1A1A), false);
    }
    Path bubbles;
    // The bubbles form one rising column near the right side, 16 apart, from y = 800 up to 176,
    // which is still below the water's top edge at 140.
    for (int k = 0; k < 40; ++k)
        bubbles.AddCircle(x1 - 80 + rng.Range(-20, 20), y1 - 60 - k * 16, rng.Range(3, 8));
    c.Fill(Outline(bubbles, 2.5f), Color{1, 1, 1}, 0.7f);
    Path frame, glare;
    frame.AddRect(x0 - 16, y0 - 24, x1 - x0 + 32, 30).AddRect(x0 - 16, y1 - 10, x1 - x0 + 32, 24);
    glare.AddPolygon({{x0 + 60, y0}, {x0 + 160, y0}, {x0 + 40, y1}, {x0 - 0, y1}});
    // Painted over the fish and plants so that it reads as light on the front pane. The frame
    // follows and covers its lower end, as well as the gravel that spills under the tank edge.
    c.Fill(glare, Color{1, 1, 1}, 0.12f);
    c.Fill(frame, Lit(Flat(Color::Hex(0x2A2A30)), 0, y0 - 24, 0, y0 + 6, 1.3f, 0.8f));
}

// Layers a harbour from far to near: house fronts, masts and rigging, boats, water, pontoon,
// buoys. The houses stand on the waterline, while the boats lie lower on the canvas and so look
// closer.
void Marina(Canvas& c, Rng& rng) {
    float water = 560;
    Sky(c, Color::Hex(0x3A78C8), Color::Hex(0xE8F0F4), water, rng.Fork());
    Clouds(c, rng, 40, 280, 4, Color{1, 1, 1}, Color::Hex(0xB8C4D0));
    // The harbour front behind the boats, then boats moored at the pontoons.
    for (float x = -20; x < kDesign;) {
        float w = rng.Range(60, 120), h = rng.Range(100, 200);
        Path house;
        // The extra 2 units carry the wall past the waterline, so no strip of sky shows at its
        // foot.
        house.AddRect(x, water - h, w, h + 2);
        // Scaling by 0.4 and adding 0.5 turns the bright palette into pastels: a channel of 0
        // becomes 0.5 and a channel of 1 becomes 0.9, before the slight variation.
        c.Fill(house, Textured(Vary(rng, rng.Pick(kJolly) * 0.4f + Color{0.5f, 0.5f, 0.5f}, 0.05f),
                               rng.Fork(), 0.1f, 10));
        Path windows;
        // Rows start 16 below the roof and stop 20 short of the water. A house 100 high gets rows
        // at y = 476 and 510; the next, at 544, fails the test against 540.
        for (float wy = water - h + 16; wy < water - 20; wy += 34)
            for (float wx = x + 10; wx < x + w - 16; wx += 24) windows.AddRect(wx, wy, 12, 18);
        c.Fill(windows, Color::Hex(0x4A5A7A));
        // The loop advances by the width of the house just built, so the fronts touch without gaps
        // and the last one may run off the right edge. Widths start at 60, which guarantees that
        // the loop ends.
        x += w;
    }
    Path masts;
    std::vector<float> boatsX;
    // The positions are stored because masts, rigging and hulls are drawn in separate passes and
    // must line up. Jitter of 20 on a spacing of 125 keeps neighbouring masts at least 85 apart.
    for (int k = 0; k < 8; ++k) boatsX.push_back(70 + k * 125 + rng.Range(-20, 20));
    for (float bx : boatsX) masts.AddRect(bx - 3, 180 + rng.Range(0, 120), 6, 500);
    c.Fill(masts, Color::Hex(0xE8E8EC));
    Path rigging;
    for (float bx : boatsX)
        rigging.AddStroke({{bx, 200}, {bx + 70, 660}}, 1.5f).AddStroke({{bx, 200}, {bx - 60, 660}}, 1.5f);
    c.Fill(rigging, Color::Hex(0x5A5A60), 0.7f);
    for (size_t k = 0; k < boatsX.size(); ++k) {
        // Odd boats sit 20 lower, which staggers the row. Each hull is filled after the rigging
        // and covers the points at y = 660 where the lines end.
        float bx = boatsX[k], by = 680 + (k % 2) * 20;
        Path hull, cabin;
        hull.AddPolygon({{bx - 90, by - 40}, {bx + 100, by - 40}, {bx + 70, by + 10}, {bx - 70, by + 10}});
        cabin.AddRoundRect(bx - 40, by - 76, 90, 40, 10);
        c.Fill(hull, Lit(Flat(k % 3 == 0 ? Color::Hex(0x2A3A6A) : Color::Hex(0xF4F4F0)), 0, by - 40, 0,
                         by + 10, 1.1f, 0.75f));
        c.Fill(cabin, Color::Hex(0xE8E4DC));
        Path stripe;
        stripe.AddRect(bx - 88, by - 30, 186, 8);
        c.Fill(stripe, kJolly[k % kJolly.size()]);
    }
    // Has to stay between the boats and the pontoon: what follows is painted on top of its result.
    Reflection(c, rng, 700, 700, 1.0f, Color::Hex(0x2A5A8A), 0.45f);
    Path pontoon;
    pontoon.AddRect(-10, 730, kDesign + 20, 36);
    for (float x = 40; x < kDesign; x += 180) pontoon.AddRect(x, 766, 16, 60);
    c.Fill(pontoon, Textured(Color::Hex(0x9A7A5A), rng.Fork(), 0.2f, 6));
    Path planks;
    for (float x = 0; x < kDesign; x += 22) planks.AddRect(x, 730, 2, 36);
    c.Fill(planks, Color::Hex(0x5A4A3A), 0.6f);
    Path buoys;
    for (int k = 0; k < 6; ++k) buoys.AddCircle(rng.Range(40, 984), rng.Range(850, 990), rng.Range(12, 20));
    c.Fill(buoys, Color::Hex(0xF04A2A));
}

// Builds the night eruption around vx, the one random position that plume, cone, lava, crater and
// sparks all share. The foreground palms and beach have fixed places.
void VolcanoIsland(Canvas& c, Rng& rng) {
    float sea = 640;
    Sky(c, Color::Hex(0x1A1030), Color::Hex(0x8A3A3A), sea, rng.Fork());
    float vx = rng.Range(420, 600);
    Path plume;
    // Each puff is higher, larger and further right than the one before, so the smoke leans as it
    // spreads: the radius goes from 50 for the first to 138 for the last.
    for (int k = 0; k < 12; ++k) plume.AddCircle(vx + rng.Range(-60, 60) + k * 14, 240 - k * 18, 50 + k * 8);
    c.Fill(plume, Textured(Color::Hex(0x4A3A40), rng.Fork(), 0.25f, 20), 0.9f);
    Path cone;
    cone.AddPolygon({{vx - 480, sea + 10}, {vx - 70, 320}, {vx + 70, 320}, {vx + 480, sea + 10}});
    c.Fill(cone, Textured(Lit(Flat(Color::Hex(0x3A2A2A)), vx - 300, 0, vx + 300, 0, 1.2f, 0.7f), rng.Fork(),
                          0.3f, 10));
    // Rivers of lava wandering down the slopes.
    Path lava;
    for (int k = 0; k < 4; ++k) {
        // Even rivers run left and odd ones right. The sideways step is 12 + 8 k per point, so
        // later rivers spread wider, and they are also thinner. Each drops 22 per point, from 320
        // at the crater to 628, just above the sea at 640.
        std::vector<Vec2> line;
        float side = k % 2 ? 1.0f : -1.0f, x = vx + side * 30;
        for (int s = 0; s <= 14; ++s)
            line.push_back({x + side * s * (12 + k * 8) + 20 * std::sin(s * 0.9f + k), 320.0f + s * 22});
        lava.AddStroke(line, 14 - k * 2);
    }
    Path crater;
    crater.AddEllipse(vx, 322, 74, 14);
    // The glow goes down before the solid fill so that the halo surrounds the bright core instead
    // of washing over it. The crater is painted after the lava and hides the blunt heads of the
    // rivers.
    c.Glow(lava, 30, Color::Hex(0xF86A1A) * 0.6f, 0.8f);
    c.Fill(lava, Color::Hex(0xF8A03A));
    c.Glow(crater, 80, Color::Hex(0xF86A1A) * 0.6f, 0.9f);
    c.Fill(crater, Color::Hex(0xF8D060));
    Path sparks;
    for (int k = 0; k < 60; ++k)
        sparks.AddCircle(vx + rng.Range(-160, 160), rng.Range(80, 320), rng.Range(2, 5));
    c.Glow(sparks, 12, Color::Hex(0xF8802A), 0.8f);
    c.Fill(sparks, Color::Hex(0xFFD080));
    Reflection(c, rng, sea + 10, sea + 10, 1.0f, Color::Hex(0x1A1028), 0.4f);
    PalmTree(c, rng, 120, 980, 420, 80);
    PalmTree(c, rng, 900, 1000, 380, -70);
    // The beach is filled after the palms to bury their feet. At x = 120 the sand starts near y =
    // 977 and the left trunk ends at 980, so raising a palm or lowering the sand would leave the
    // trunk hanging.
    Path beach = Below([](float x) { return 960 + 30 * std::sin(x / 200); });
    c.Fill(beach, Textured(Color::Hex(0x3A3030), rng.Fork(), 0.3f, 6));
    Grain(c, rng, 0.03f, 5);
}

// Stacks four dunes from the horizon forward, then sets a caravan on top. The pool and palms are
// drawn in the middle of the dune loop, not after it, so the nearer dunes can overlap them.
void Oasis(Canvas& c, Rng& rng) {
    float horizon = 500;
    Sky(c, Color::Hex(0x3A8AD8), Color::Hex(0xF8E8C8), horizon, rng.Fork());
    Path sun;
    sun.AddCircle(rng.Range(150, 870), 150, 60);
    c.Glow(sun, 200, Color::Hex(0xFFE8A0) * 0.5f, 0.7f);
    c.Fill(sun, Color::Hex(0xFFF8E0));
    // Each dune starts 120 lower than the last, at 500, 620, 740 and 860 plus its noise, and is
    // filled over the lower part of the one behind. The order must stay far to near.
    for (int k = 0; k < 4; ++k) {
        float y0 = horizon + k * 120;
        Noise dune(rng.Fork()), ripple(rng.Fork());
        Color sand = Mix(Color::Hex(0xF0C880), Color::Hex(0xD8985A), k / 3.0f);
        c.Fill(Below([=](float x) { return y0 + 60 * dune.Fbm(x / 300, k * 1.7f, 3); }),
               [=](float x, float y) {
                   // Wind ripples are a sine of height, about 38 units from crest to crest, and
                   // the noise bends them so that they do not run dead level.
                   float r = std::sin((y + 10 * ripple.Fbm(x / 60, y / 30, 2)) / 6);
                   return sand * (0.9f + 0.07f * r + 0.1f * (y - y0) / 300);
               });
        // For this dune y0 is 620, so the pool is centred at 730 and spans 670 to 790. The next
        // dune begins at 740 plus its noise and may hide the near shore.
        if (k == 1) {
            // The pool and its palms sit in the hollow of the second dune.
            float px = rng.Range(380, 640), py = y0 + 110;
            Path pool;
            pool.AddEllipse(px, py, 260, 60);
            c.Fill(pool,
                   Linear(0, py - 60, 0, py + 60, {{0, Color::Hex(0x3A9AC8)}, {1, Color::Hex(0x8AD8E8)}}));
            Path reeds;
            // A coin toss puts each reed on the far or the near bank, 50 above or below the pool's
            // centre line. The palms come later and stand in front.
            for (int r = 0; r < 40; ++r) {
                float rx = px + rng.Range(-280, 280),
                      ry = py + (rng.Chance(0.5f) ? -50 : 50) + rng.Range(-10, 10);
                reeds.AddStroke({{rx, ry}, {rx + rng.Range(-10, 10), ry - rng.Range(20, 50)}}, 4);
            }
            c.Fill(reeds, Color::Hex(0x4A8A3A));
            for (int t = 0; t < 4; ++t)
                PalmTree(c, rng, px - 240 + t * 160 + rng.Range(-30, 30), py - 30 + rng.Range(-10, 20),
                         rng.Range(220, 320), rng.Range(-60, 60));
        }
    }
    // A caravan crossing the near dune.
    float cy = 920, cx0 = rng.Range(150, 450);
    for (int k = 0; k < 4; ++k) {
        float x = cx0 + k * 130;
        // Body, hump, neck and legs share one path, so they get a single shadow and one light
        // gradient. The hooves end at cy, and the camels are 130 apart.
        Path camel;
        camel.AddEllipse(x, cy - 70, 60, 30).AddCircle(x - 10, cy - 100, 26);
        camel.AddStroke({{x + 50, cy - 76}, {x + 72, cy - 120}, {x + 92, cy - 126}}, 14);
        for (float lx : {-40.0f, -20.0f, 22.0f, 42.0f}) camel.AddStroke({{x + lx, cy - 50}, {x + lx, cy}}, 9);
        c.Shadow(camel, 20, 6, 10, 0.3f);
        c.Fill(camel, Lit(Flat(Color::Hex(0xB8824A)), x - 60, cy - 130, x + 60, cy, 1.1f, 0.8f));
        Path blanket;
        blanket.AddRoundRect(x - 30, cy - 100, 50, 30, 8);
        c.Fill(blanket, kJolly[k % kJolly.size()]);
    }
}

// Paints a castle on a headland that may stand on either side of the picture. The coin toss is
// made once, and the rock, its lighting and the castle's centre all go through side, so they move
// together.
void CliffCastle(Canvas& c, Rng& rng) {
    float sea = 700;
    Sky(c, Color::Hex(0x4A6AA8), Color::Hex(0xF0D8C0), sea, rng.Fork());
    Clouds(c, rng, 60, 340, 5, Color::Hex(0xF8F0E8), Color::Hex(0xA8A0B8));
    Noise swell(rng.Fork());
    c.Fill(Below([=](float) { return sea; }), [=](float x, float y) {
        float w = swell.Fbm(x / 70, y / 12, 4);
        return Mix(Color::Hex(0x2A4A7A), Color::Hex(0xA8C8D8), Smooth(0.3f, 0.8f, w) * 0.5f) *
               (0.93f + 0.08f * swell.Value(x / 8, y / 3));
    });
    bool left = rng.Chance(0.5f);
    // Coordinates are written for land on the left; when it is on the right, side reflects them
    // across the canvas. It maps points and not widths, so a rectangle's left corner cannot simply
    // be passed through it.
    auto side = [=](float x) { return left ? x : kDesign - x; };
    Noise rough(rng.Fork());
    std::vector<Vec2> rock;
    rock.push_back({side(-10), kDesign + 10});
    // Walks up the sea face in steps of 12. The edge draws back 0.2 for each unit of height, so
    // 100 units up it stands 20 nearer the land, and noise roughens it. The points before and
    // after the loop close the outline beyond the side of the frame.
    for (float y = kDesign; y >= 470; y -= 12)
        rock.push_back({side(620 - (kDesign - y) * 0.2f + 40 * rough.Fbm(y / 40, 0, 3)), y});
    rock.push_back({side(-10), 470});
    Path cliff;
    cliff.AddPolygon(rock);
    c.Fill(cliff, Textured(Lit(Flat(Color::Hex(0x6A6058)), side(0), 0, side(600), 0, 1.1f, 0.7f), rng.Fork(),
                           0.3f, 12));
    Path grassTop;
    grassTop.AddRect(side(left ? -10 : 534), 440, 500, 44);
    c.Fill(grassTop, Textured(Color::Hex(0x5A8A3A), rng.Fork(), 0.25f, 8));
    // The castle: a curtain wall, a keep and round towers with pointed roofs.
    float cx = side(300);
    Paint stone = Textured(Lit(Flat(Color::Hex(0xB8B0A0)), cx - 250, 0, cx + 250, 0, 1.15f, 0.75f),
                           rng.Fork(), 0.15f, 8);
    Path wall, keep, towers, roofs, windows;
    // The battlements start at 280 and are 24 tall, so they overlap the wall top at 300 by 4 and
    // leave no seam. Ten of them at a spacing of 50 end at cx + 238, just inside the wall's end at
    // cx + 240.
    wall.AddRect(cx - 240, 300, 480, 160);
    for (int k = 0; k < 10; ++k) wall.AddRect(cx - 240 + k * 50, 280, 28, 24);
    keep.AddRect(cx - 80, 140, 160, 320);
    for (int k = 0; k < 4; ++k) keep.AddRect(cx - 80 + k * 44, 120, 26, 24);
    for (float tx : {-250.0f, 250.0f}) {
        towers.AddRect(cx + tx - 44, 220, 88, 240);
        roofs.AddPolygon({{cx + tx - 56, 224}, {cx + tx, 100}, {cx + tx + 56, 224}});
    }
    for (int k = 0; k < 6; ++k) windows.AddRoundRect(cx - 200 + k * 80, 350, 18, 34, 9);
    windows.AddRoundRect(cx - 14, 200, 28, 50, 14);
    c.Shadow(wall, 10, 10, 20, 0.4f);
    // The towers are filled after the wall to cover its ends, and the roofs after the towers,
    // whose tops they overlap by 4.
    c.Fill(wall, stone);
    c.Fill(keep, stone);
    c.Fill(towers, stone);
    c.Fill(roofs, Textured(Color::Hex(0x3A4A6A), rng.Fork(), 0.15f, 6));
    c.Fill(windows, Color::Hex(0x2A2A30));
    Path flag;
    flag.AddRect(cx - 3, 60, 6, 64).AddPolygon({{cx + 3, 60}, {cx + 70, 76}, {cx + 3, 92}});
    c.Fill(flag, Color::Hex(0xD83A3A));
    Path surf;
    // Foam goes on every third point of the rock edge that lies below sea level, pushed 20 towards
    // the water. The bounds skip the first and last points, which are outline corners and not
    // shore.
    for (size_t k = 1; k + 1 < rock.size(); k += 3)
        if (rock[k].y > sea) surf.AddEllipse(rock[k].x + (left ? 20 : -20), rock[k].y, 30, 10);
    c.Fill(surf, Color{1, 1, 1}, 0.75f);
    Path gulls;
    for (int k = 0; k < 6; ++k) {
        float gx = rng.Range(100, 900), gy = rng.Range(100, 400);
        gulls.AddStroke({{gx - 16, gy - 5}, {gx - 5, gy}, {gx, gy - 3}, {gx + 5, gy}, {gx + 16, gy - 5}},
                        3.5f);
    }
    c.Fill(gulls, Color::Hex(0x2A2A34));
}

// Grows a tree recursively, strokes all its wood as one path, then scatters blossom on the thin
// branches. The segments are kept in a list because wood and blossom need separate passes, and
// flowers must lie over every branch.
void BlossomTree(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x7AAEE0), Color::Hex(0xF4EEF0), 700, rng.Fork());
    // A bell-shaped hill: its crest is at y = 700 under the tree and falls to about 738 at 400
    // units to either side. The trunk starts at 740, inside the hill, so its foot is planted.
    c.Fill(Below([](float x) { return 760 - 60 * std::exp(-std::pow((x - 512) / 400, 2.0f)); }),
           Textured(Linear(0, 700, 0, kDesign, {{0, Color::Hex(0x8AC060)}, {1, Color::Hex(0x5A9A3A)}}),
                    rng.Fork(), 0.15f, 20));
    Grass(c, rng, 720, kDesign, Color::Hex(0x6AA83A), 1000);
    // The trunk forks into branches; every branch end carries a cloud of blossom.
    Path wood;
    // One straight piece of branch from a to b, with stroke width w. The width later also decides
    // whether the piece carries blossom.
    struct Twig {
        Vec2 a, b;
        float w;
    };
    std::vector<Twig> twigs;
    // Held in a std::function because the lambda has to call itself by name. Starting at depth 4
    // it yields 1 + 2 + 4 + 8 + 16 = 31 pieces, and each extra level roughly doubles that along
    // with the blossom.
    std::function<void(Vec2, float, float, float, int)> grow = [&](Vec2 p, float a, float len, float w,
                                                                   int depth) {
        Vec2 q{p.x + std::cos(a) * len, p.y + std::sin(a) * len};
        twigs.push_back({p, q, w});
        // The piece is recorded before this test, so the outermost twigs are included.
        if (depth == 0) return;
        grow(q, a - rng.Range(0.3f, 0.6f), len * 0.72f, w * 0.65f, depth - 1);
        grow(q, a + rng.Range(0.3f, 0.6f), len * 0.72f, w * 0.65f, depth - 1);
    };
    grow({512, 740}, -kPi / 2, 220, 60, 4);
    for (const Twig& t : twigs) wood.AddStroke({t.a, t.b}, t.w);
    c.Fill(wood, Textured(Color::Hex(0x4A3028), rng.Fork(), 0.3f, 8));
    const std::vector<Color> pinks = {Color::Hex(0xF8C8D8), Color::Hex(0xF0A0C0), Color::Hex(0xF8E0E8)};
    for (const Twig& t : twigs) {
        // Widths by level are 60, 39, 25.4, 16.5 and 10.7, so the trunk and the next two levels
        // stay bare. The other 24 pieces get nine blossoms each, 216 in all. Changing the start
        // width or the 0.65 factor moves this cut.
        if (t.w > 18) continue;
        for (int k = 0; k < 9; ++k)
            Blossom(c, rng, t.b.x + rng.Range(-60, 60), t.b.y + rng.Range(-50, 50), rng.Range(14, 24),
                    rng.Pick(pinks), Color::Hex(0xE86A8A), 5);
    }
    Path petals;
    for (int k = 0; k < 200; ++k)
        petals.AddEllipse(rng.Range(0, kDesign), rng.Range(720, kDesign), 6, 4, rng.Range(0, kPi));
    c.Fill(petals, Color::Hex(0xF8D0E0), 0.9f);
    Path bench;
    bench.AddRect(700, 820, 220, 20)
        .AddRect(700, 780, 220, 14)
        .AddRect(712, 840, 12, 50)
        .AddRect(896, 840, 12, 50);
    c.Fill(bench, Textured(Color::Hex(0x8A5A3A), rng.Fork(), 0.2f, 6));
}

// Covers a green ground with nine large leaves, then dew, then seven ladybirds at random angles.
// Overlaps are allowed, and later items lie on top.
void Ladybirds(Canvas& c, Rng& rng) {
    c.Fill(Textured(Radial(512, 512, 800, {{0, Color::Hex(0x8AC860)}, {1, Color::Hex(0x2A5A2A)}}), rng.Fork(),
                    0.15f, 40));
    // Big leaves filling the frame, veined, with dew drops and ladybirds walking on them.
    for (int k = 0; k < 9; ++k) {
        // Leaf origins may fall outside the canvas so that some leaves are cut by the frame and
        // the cover does not stop short of the edges.
        float x = rng.Range(-100, 1100), y = rng.Range(-100, 1100), a = rng.Range(0, 2 * kPi),
              len = rng.Range(380, 560);
        Path leaf;
        AddPetal(leaf, x, y, a, len, len * 0.5f);
        c.Shadow(leaf, 10, 14, 24, 0.4f);
        Color g = Vary(rng, Color::Hex(0x5AA83A), 0.1f);
        float ca = std::cos(a), sa = std::sin(a);
        c.Fill(leaf, [=](float px, float py) {
            // Turns the point into the leaf's own axes: u runs along the leaf from its origin and
            // v across it. Using the absolute value of v makes the veins mirror each other about
            // the midrib and slant forward as they leave it.
            float u = (px - x) * ca + (py - y) * sa, v = -(px - x) * sa + (py - y) * ca;
            float vein = std::fabs(std::sin((u - std::fabs(v) * 0.8f) / 22));
            // The edges are given in falling order, so this is highest on the midrib and fades out
            // 6 units to either side.
            float mid = Smooth(6, 0, std::fabs(v));
            return g * (0.85f + 0.2f * vein + 0.3f * mid);
        });
    }
    Path dew;
    for (int k = 0; k < 30; ++k)
        dew.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(5, 12));
    c.Fill(dew, Radial(512, 400, 900, {{0, Color::Hex(0xE8F8F0)}, {1, Color::Hex(0xB8E0C8)}}), 0.6f);
    for (int k = 0; k < 7; ++k) {
        float x = rng.Range(100, 924), y = rng.Range(100, 924), s = rng.Range(0.6f, 1.2f),
              a = rng.Range(0, 2 * kPi);
        Path shell, head, spots, line;
        shell.AddEllipse(x, y, 60 * s, 52 * s, a);
        head.AddEllipse(x + std::cos(a) * 56 * s, y + std::sin(a) * 56 * s, 26 * s, 22 * s, a);
        // Three spots go on each side of the heading a, at 0.6, 1.5 and 2.4 radians from it, so
        // the pattern turns with the beetle.
        for (int p = 0; p < 6; ++p) {
            float pa = a + (p < 3 ? 1 : -1) * (0.6f + (p % 3) * 0.9f), pr = 32 * s;
            spots.AddCircle(x + std::cos(pa) * pr, y + std::sin(pa) * pr, 9 * s);
        }
        line.AddStroke({{x - std::cos(a) * 58 * s, y - std::sin(a) * 58 * s},
                        {x + std::cos(a) * 50 * s, y + std::sin(a) * 50 * s}},
                       3 * s);
        c.Shadow(shell, 4, 6, 8, 0.45f);
        // The head is filled before the shell, which then covers its rear part. The wing line
        // comes last and stops at 50 s, within the shell's 60 s.
        c.Fill(head, Color::Hex(0x1A1A1A));
        c.Fill(shell, Sphere(x - 10 * s, y - 14 * s, 64 * s, Color::Hex(0xE02A1A), 0.7f));
        c.Fill(spots, Color::Hex(0x1A1412));
        c.Fill(line, Color::Hex(0x1A1412));
    }
}

// Lays stones, then ferns, then snails, with rain over everything. Stones and ferns are filled one
// by one, so each overlaps those before it with its own edge.
void SnailGarden(Canvas& c, Rng& rng) {
    c.Fill(Textured(Linear(0, 0, 0, kDesign, {{0, Color::Hex(0x9AB8A0)}, {1, Color::Hex(0x4A6A4A)}}),
                    rng.Fork(), 0.15f, 40));
    // Mossy stones, ferns and rain, with snails crossing.
    for (int k = 0; k < 8; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(300, kDesign), r = rng.Range(90, 180);
        Path stone;
        stone.AddEllipse(x, y, r * 1.3f, r * 0.8f);
        c.Shadow(stone, 10, 14, 20, 0.45f);
        Noise moss(rng.Fork());
        Paint rock = Sphere(x - r * 0.3f, y - r * 0.3f, r * 1.4f, Color::Hex(0x8A8A84), 0.15f);
        c.Fill(stone, [=](float px, float py) {
            // The height term makes moss gather on top: it adds 0.4 at the stone's upper edge and
            // takes away 0.4 at the lower one, while noise makes the border ragged.
            float m = Smooth(0.0f, 0.5f, moss.Fbm(px / 30, py / 30, 4) + (y - py) / r * 0.5f);
            return Mix(rock(px, py), Color::Hex(0x5A8A3A) * (0.8f + 0.3f * moss.Value(px / 4, py / 4)), m);
        });
    }
    for (int k = 0; k < 6; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(0, 400);
        for (int f = 0; f < 14; ++f) {
            Path frond;
            // Frond 7 points straight up and the others fan out by 0.18 radians each. They shorten
            // by 20 per step, so frond 0 is 160 long against 300 in the middle.
            float a = -kPi / 2 + (f - 7) * 0.18f;
            AddPetal(frond, x, y + 300, a, 300 - std::abs(f - 7) * 20, 30);
            c.Fill(frond, Textured(Color::Hex(0x3A7A3A), rng.Fork(), 0.2f, 6), 0.9f);
        }
    }
    for (int k = 0; k < 4; ++k) {
        float x = rng.Range(120, 904), y = rng.Range(500, 950), s = rng.Range(0.7f, 1.2f),
              d = rng.Chance(0.5f) ? 1.0f : -1.0f;
        Path foot, shell, stalks;
        foot.AddRoundRect(x - 90 * s, y - 20 * s, 200 * s, 36 * s, 18 * s);
        // The foot reaches 90 s one way and 110 s the other, with the long end at the head, so it
        // has to be mirrored about x for a snail facing left. The shell and stalks already use d
        // in their offsets and need no flip.
        foot.Scale(d, 1, x, y);
        shell.AddCircle(x - d * 10 * s, y - 70 * s, 62 * s);
        stalks.AddStroke({{x + d * 90 * s, y - 10 * s}, {x + d * 110 * s, y - 70 * s}}, 6 * s)
            .AddStroke({{x + d * 80 * s, y - 10 * s}, {x + d * 90 * s, y - 64 * s}}, 6 * s);
        c.Shadow(foot, 4, 6, 10, 0.4f);
        c.Fill(foot, Lit(Flat(Color::Hex(0xC8B090)), 0, y - 20 * s, 0, y + 16 * s, 1.15f, 0.8f));
        c.Fill(stalks, Color::Hex(0xC8B090));
        float sx = x - d * 10 * s, sy = y - 70 * s;
        c.Fill(shell, [=](float px, float py) {
            float a = std::atan2(py - sy, px - sx), r = std::hypot(px - sx, py - sy) / (62 * s);
            // Adding radius to angle bends the bands into a spiral of a little over two turns,
            // since r runs from 0 to 1 at the rim. The angle's factor must stay a whole number, or
            // a seam would show where atan2 jumps by a full turn; d reverses the winding.
            float spiral = 0.5f + 0.5f * std::sin(a * d + r * 14);
            return Mix(Color::Hex(0x8A4A2A), Color::Hex(0xE8B870), spiral) * (1.1f - 0.3f * r);
        });
    }
    Path rain;
    for (int k = 0; k < 300; ++k) {
        float x = rng.Range(0, kDesign), y = rng.Range(0, kDesign);
        rain.AddStroke({{x, y}, {x - 6, y + 26}}, 1.8f);
    }
    c.Fill(rain, Color::Hex(0xE0F0F0), 0.5f);
}

// Sets a tilted blanket on the lawn, with tea things in the middle and four bears at the corners.
// The bears come after the blanket and food, the far pair before the near pair.
void TeddyPicnic(Canvas& c, Rng& rng) {
    Noise lawn(rng.Fork());
    c.Fill([=](float x, float y) {
        return Mix(Color::Hex(0x4A8A2A), Color::Hex(0x8AC050), 0.5f + 0.4f * lawn.Fbm(x / 30, y / 30, 4));
    });
    Grass(c, rng, -20, kDesign + 20, Color::Hex(0x6AA83A), 1400);
    Path blanket;
    blanket.AddRect(150, 260, 724, 600);
    blanket.Rotate(-0.08f, 512, 560);
    c.Shadow(blanket, 8, 12, 20, 0.4f);
    c.Fill(blanket, [=](float x, float y) {
        // Gingham from two sets of bands 40 wide. The sum a + b is 0, 1 or 2, giving 0, 0.45 or
        // 0.9 of blue: (60, 60) is plain cream, (60, 20) is mid blue and (20, 20), where two bands
        // cross, is darkest.
        bool a = std::sin(x / 40 * kPi) > 0, b = std::sin(y / 40 * kPi) > 0;
        return Mix(Color{0.97f, 0.96f, 0.93f}, Color::Hex(0x3A6AC8), 0.45f * (a + b)) *
               (0.95f + 0.04f * std::sin(x * 1.5f) * std::sin(y * 1.5f));
    });
    // Tea things in the middle.
    Path teapot;
    teapot.AddCircle(512, 540, 70).AddRoundRect(570, 520, 60, 18, 8);
    c.Shadow(teapot, 6, 8, 12, 0.4f);
    c.Fill(teapot, Sphere(500, 520, 80, Color::Hex(0xF4F0E8), 0.6f));
    for (int k = 0; k < 4; ++k) {
        float a = k * kPi / 2 + 0.4f, x = 512 + std::cos(a) * 170, y = 560 + std::sin(a) * 120;
        Path saucer, cup;
        saucer.AddCircle(x, y, 40);
        cup.AddCircle(x, y, 26);
        c.Fill(saucer, Color::Hex(0xF8F4EC));
        // One gradient draws both tea and china: brown tones up to 0.8 of the radius, about 21
        // units, then a quick change to the pale rim.
        c.Fill(cup,
               Radial(x, y, 26,
                      {{0, Color::Hex(0x8A5A2A)}, {0.8f, Color::Hex(0xA86A3A)}, {1, Color::Hex(0xF8F4EC)}}));
    }
    Path cakes;
    for (int k = 0; k < 6; ++k) cakes.AddCircle(420 + k * 36, 680, 16);
    c.Fill(cakes, Sphere(500, 670, 120, Color::Hex(0xF0A0B0), 0.4f));
    // The bears round the blanket.
    const std::vector<Color> furs = {Color::Hex(0xB8824A), Color::Hex(0xE8C890), Color::Hex(0x8A5A3A),
                                     Color::Hex(0xD8A060)};
    Teddy(c, rng, 250, 360, 1.0f, furs[0]);
    Teddy(c, rng, 790, 340, 0.95f, furs[1]);
    Teddy(c, rng, 240, 780, 1.1f, furs[2]);
    Teddy(c, rng, 800, 790, 1.05f, furs[3]);
    Path bows;
    // The bows sit at the necks of the first and fourth bears, about 50 s above their origins. The
    // positions are written out by hand, so they must be changed whenever those bears are moved.
    bows.AddStar(250, 310, 26, 10, 2, 0).AddStar(800, 735, 26, 10, 2, 0);
    c.Fill(bows, Color::Hex(0xE83A5A));
}

// Paints a brick front, then the awning and a window whose shelves are filled jar by jar. In each
// jar the order is glass, sweets, glare, lid, so the sweets appear inside.
void SweetShop(Canvas& c, Rng& rng) {
    Noise brick(rng.Fork());
    c.Fill([=](float x, float y) {
        // Each row moves the bricks by 40, half their length of 80, which gives the staggered
        // bond. At (30, 50) the row is 1, bx is 70 and by is 10. The product below drops to 0 near
        // any brick edge, which leaves the mortar showing.
        float row = std::floor(y / 40), bx = std::fmod(x + row * 40, 80.0f), by = std::fmod(y, 40.0f);
        float m = Smooth(0, 4, bx) * Smooth(80, 76, bx) * Smooth(0, 4, by) * Smooth(40, 36, by);
        return Mix(Color::Hex(0xD8D0C0),
                   Color::Hex(0x8A4A3A) * (0.85f + 0.2f * brick.Value(std::floor((x + row * 40) / 80), row)),
                   m);
    });
    Color stripe =
        rng.Pick(std::vector<Color>{Color::Hex(0xE85A8A), Color::Hex(0x3AA88A), Color::Hex(0x6A5AD0)});
    Path awning;
    awning.AddPolygon({{40, 60}, {984, 60}, {1010, 200}, {14, 200}});
    // Twelve scallops 83 wide span 14 to 1010, exactly the awning's lower edge. The stripes repeat
    // every 83 as well, so stripe and scallop widths have to change together.
    for (int k = 0; k < 12; ++k) awning.AddCircle(14 + k * 83 + 41, 200, 41);
    c.Shadow(awning, 0, 14, 20, 0.45f);
    c.Fill(awning, [=](float x, float y) {
        return (std::fmod(x + 1000, 83.0f) < 41 ? stripe : Color::Hex(0xF8F4EC)) * (1.05f - y / 900);
    });
    Path frame;
    frame.AddRect(70, 260, 884, 640);
    c.Fill(frame, Textured(Color::Hex(0x2A5A4A), rng.Fork(), 0.1f, 10));
    Path glass;
    glass.AddRect(100, 290, 824, 580);
    c.Fill(glass, Linear(0, 290, 0, 870, {{0, Color::Hex(0xF8ECD8)}, {1, Color::Hex(0xE8D0B0)}}));
    // Shelves of jars, each full of one kind of sweet.
    const std::vector<Color> sweets = {Color::Hex(0xF84A6A), Color::Hex(0xF8D040), Color::Hex(0x6AD0F0),
                                       Color::Hex(0x8AE05A), Color::Hex(0xC88AF0), Color::Hex(0xF8904A),
                                       Color::Hex(0xF4F0F0)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Shelves stand at 460, 650 and 840. A jar with its lid rises 160, so on the second shelf
        // it tops out at 490, 14 below the underside of the board above.
        float base = 460 + shelf * 190;
        Path board;
        board.AddRect(100, base, 824, 16);
        c.Fill(board, Textured(Color::Hex(0x8A5A3A), rng.Fork(), 0.2f, 6));
        for (int k = 0; k < 6; ++k) {
            float x = 170 + k * 137, w = 100, h = 140;
            Path jar, lid;
            jar.AddRoundRect(x - w / 2, base - h, w, h, 18);
            lid.AddRoundRect(x - w / 2 + 8, base - h - 20, w - 16, 24, 8);
            // Seven colours for six jars mean none repeats on a shelf, and the shift of 2 per
            // shelf varies the columns. The lid's shift of 3 never equals 0, 2 or 4, so a lid
            // differs from the sweets beneath it.
            Color col = sweets[(k + shelf * 2) % sweets.size()];
            c.Fill(jar, Color::Hex(0xE8F0F4), 0.5f);
            // Round sweets packed in layers from the bottom of the jar, each a glossy ball.
            for (int row = 0; row < 5; ++row)
                for (int s = 0; s < 4; ++s) {
                    // Odd rows move right by 11, half the spacing of 22, so the balls nest in the
                    // gaps of the row below.
                    float r = rng.Range(10, 13), sx = x - 33 + s * 22 + (row % 2) * 11 + rng.Range(-2, 2);
                    float sy = base - 16 - row * 21 + rng.Range(-2, 2);
                    // Drops the fourth sweet of an odd row, whose centre would lie at least 42
                    // right of the middle when the limit is 38. Rows therefore hold 4, 3, 4, 3 and
                    // 4 sweets.
                    if (sx > x + w / 2 - 12) continue;
                    Path sweet;
                    sweet.AddCircle(sx, sy, r);
                    c.Fill(sweet, Sphere(sx, sy, r, Vary(rng, col, 0.08f), 0.7f));
                }
            Path glare;
            glare.AddRoundRect(x - w / 2 + 10, base - h + 14, 12, h - 40, 6);
            c.Fill(glare, Color{1, 1, 1}, 0.45f);
            c.Fill(lid,
                   Lit(Flat(sweets[(k + 3) % sweets.size()]), 0, base - h - 20, 0, base - h + 4, 1.2f, 0.8f));
        }
    }
    Path bars;
    bars.AddRect(508, 290, 8, 580);
    c.Fill(bars, Color::Hex(0x2A5A4A));
    Path sill;
    sill.AddRect(50, 900, 924, 40);
    c.Fill(sill, Textured(Color::Hex(0xE8E0D0), rng.Fork(), 0.1f, 8));
    c.Fill(Below([](float) { return 940.0f; }), Textured(Color::Hex(0x8A8478), rng.Fork(), 0.2f, 8));
}

// Builds a valley in depth: peaks, green slopes, pines, and then the bridge with its train in
// front. The value deck ties the arches, carriages and steam to the same level.
void Viaduct(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x5A8AC8), Color::Hex(0xE8EEF0), 400, rng.Fork());
    Clouds(c, rng, 40, 240, 4, Color{1, 1, 1}, Color::Hex(0xB8C4D0));
    Noise peaks(rng.Fork());
    auto far = [&](float x) { return 380 - 180 * (0.5f + 0.5f * peaks.Ridged(x / 260, 0.3f, 4)); };
    c.Fill(Below(far), [&](float x, float y) {
        // Snow is measured from the skyline at the same x, not from a fixed height, so it follows
        // the peaks: full down to 20 below the ridge and gone at 60. This is why far is shared by
        // the outline and the fill.
        float snow = Smooth(far(x) + 60, far(x) + 20, y);
        return Mix(Color::Hex(0x6A7A8A) * (0.9f + 0.2f * peaks.Fbm(x / 30, y / 30, 3)), Color::Hex(0xF0F4F8),
                   snow);
    });
    // A parabola that is lowest on screen in the middle, at y = 560, and climbs to about 403 at x
    // = 0, which forms the valley the bridge crosses.
    auto slopes = [](float x) { return 560 - 0.0006f * (x - 512) * (x - 512); };
    c.Fill(Below(slopes), Textured(Color::Hex(0x4A7A3A), rng.Fork(), 0.2f, 14));
    Path forest;
    for (int k = 0; k < 80; ++k) {
        float x = rng.Range(0, kDesign), h = rng.Range(60, 120);
        forest.Add(Pine(x, rng.Range(480, kDesign), h, h * 0.4f));
    }
    c.Fill(forest, Textured(Color::Hex(0x2A5A3A), rng.Fork(), 0.2f, 8));
    // The viaduct: tall arches across the valley, a red train on top.
    float deck = 480;
    Path bridge;
    bridge.AddRect(-10, deck, kDesign + 20, 50);
    // Piers are 44 wide at a spacing of 150, leaving openings of 106, twice the arch radius of 53.
    // The first opening runs from 64 to 170, and its circle, centred at 117, touches both sides.
    // Changing any of these numbers means changing the others.
    for (int k = 0; k < 7; ++k) {
        float x = 20 + k * 150;
        bridge.AddRect(x, deck, 44, kDesign - deck + 10);
        // The spandrel over each arch: the wall between two piers with the arch cut out of it.
        bridge.AddRect(x + 40, deck + 46, 114, 60).AddCircle(x + 97, deck + 106, 53, true);
    }
    Paint stone =
        Textured(Lit(Flat(Color::Hex(0xB89A7A)), 0, 0, kDesign, 0, 1.1f, 0.8f), rng.Fork(), 0.2f, 6);
    c.Fill(bridge, stone);
    Path courses;
    for (float y = deck + 20; y < kDesign; y += 24) courses.AddRect(-10, y, kDesign + 20, 2);
    c.Fill(courses, Color::Hex(0x6A5A4A), 0.35f);
    float tx = rng.Range(80, 420);
    // Carriages are 112 long on a spacing of 120, which leaves gaps of 8. Number 0, at the left
    // end, gets the dark colour of the engine.
    for (int k = 0; k < 5; ++k) {
        Path car;
        car.AddRoundRect(tx + k * 120, deck - 70, 112, 66, 10);
        c.Fill(car, Lit(Flat(k == 0 ? Color::Hex(0x3A3A44) : Color::Hex(0xC83A2A)), 0, deck - 70, 0, deck,
                        1.2f, 0.8f));
        Path windows;
        for (int w = 0; w < 3; ++w) windows.AddRect(tx + k * 120 + 14 + w * 32, deck - 56, 22, 20);
        c.Fill(windows, Color::Hex(0xF8F0D8));
    }
    Path steam;
    for (int k = 0; k < 6; ++k) steam.AddCircle(tx + 40 - k * 60, deck - 120 - k * 20, 30 + k * 6);
    c.Fill(steam, Color{1, 1, 1}, 0.8f);
}

// Paints sunset, sea and sand, then two palms, and slings the hammock between them. The cords are
// tied at x = 130 and 880, the same values the palms are planted at, so they must move together.
void Hammock(Canvas& c, Rng& rng) {
    float sea = 620;
    Sky(c, Color::Hex(0x5A4A9A), Color::Hex(0xF8A868), sea, rng.Fork());
    Path sun;
    float sx = rng.Range(380, 640);
    sun.AddCircle(sx, sea - 40, 80);
    c.Glow(sun, 220, Color::Hex(0xF8B060) * 0.6f, 0.8f);
    c.Fill(sun, Color::Hex(0xFFE8B0));
    Noise swell(rng.Fork());
    c.Fill(Below([=](float) { return sea; }), [=](float x, float y) {
        // t is 0 at the horizon and grows towards the viewer. It stretches the ripples sideways,
        // so waves look short far off and long close by.
        float t = (y - sea) / 200, w = swell.Fbm(x / (40 + 100 * t), y / 8, 4);
        // Sparkle appears just on the higher swell and fades with distance from the sun's x. The
        // fade width grows from 100 at the horizon to 300 at t = 1, which widens the path of light
        // towards the shore.
        float glitter = Smooth(0.5f, 0.9f, w) * std::exp(-std::fabs(x - sx) / (100 + 200 * t));
        return Mix(Color::Hex(0x6A4A7A), Color::Hex(0x3A3A6A), Clamp01(t)) * (0.9f + 0.15f * w) +
               Color::Hex(0xF8C080) * glitter;
    });
    c.Fill(Below([](float x) { return 760 + 30 * std::sin(x / 160); }),
           Textured(Color::Hex(0xE8C898), rng.Fork(), 0.18f, 8));
    PalmTree(c, rng, 130, 900, 700, 60);
    PalmTree(c, rng, 880, 920, 680, -50);
    // The hammock slung between the trunks: a net of cords in a gentle sag.
    auto sag = [](float t) { return 560 + 170 * std::sin(t * kPi); };
    Path cords, bed;
    std::vector<Vec2> top, bottom;
    for (int k = 0; k <= 20; ++k) {
        float t = k / 20.0f, x = 170 + t * 680;
        // The upper edge is lifted and the lower one dropped by the same sine, so the net is
        // widest in the middle, from 690 to 760, and closes to a point at y = 560 at each end,
        // where the cords meet it.
        top.push_back({x, sag(t) - 40 * std::sin(t * kPi)});
        bottom.push_back({x, sag(t) + 30 * std::sin(t * kPi)});
    }
    std::vector<Vec2> outline = top;
    // The lower edge is appended backwards so that the outline runs once around the net. In
    // forward order its sides would cross.
    outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
    bed.AddPolygon(outline);
    c.Shadow(bed, 10, 40, 30, 0.3f);
    c.Fill(bed, [=](float x, float y) {
        // Two sets of diagonal stripes make the net: a point is red if it lies on either, and the
        // cream left between them forms the diamonds.
        bool a = std::sin((x + y) / 9) > 0.3f, b = std::sin((x - y) / 9) > 0.3f;
        return (a || b ? Color::Hex(0xE84A3A) : Color::Hex(0xF8E8C8)) * (0.9f + 0.1f * std::sin(x / 50));
    });
    cords.AddStroke({{130, 500}, top.front()}, 5).AddStroke({{130, 500}, bottom.front()}, 5);
    cords.AddStroke({{880, 500}, top.back()}, 5).AddStroke({{880, 500}, bottom.back()}, 5);
    c.Fill(cords, Color::Hex(0xE8D8B8));
    Path shells;
    for (int k = 0; k < 40; ++k)
        shells.AddEllipse(rng.Range(0, kDesign), rng.Range(800, kDesign), rng.Range(4, 9), rng.Range(3, 6));
    c.Fill(shells, Color::Hex(0xF8F0E8), 0.9f);
}

}  // namespace mediagen
