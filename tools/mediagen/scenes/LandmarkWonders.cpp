/*
 * Paints five landmark scenes onto a Canvas, each as one function that works from back to front:
 * sky first, then distant shapes, the monument and the foreground. Later fills cover earlier ones,
 * so the order of the fills is what sets depth. The scenes share no state beyond the caller's
 * canvas and random generator. Both are passed by reference, and adding, removing or reordering a
 * random draw can change everything drawn from the generator afterwards. Visitors and Stone,
 * private to the file, supply scale figures and a masonry paint.
 */
#include "LandmarkWonders.h"

#include <algorithm>
#include <cmath>

#include "SceneKit.h"

namespace mediagen {

namespace {

// Little people dotted over a square or lawn, for scale.
void Visitors(Canvas& c, Rng& rng, float top, float bottom, int count) {
    // Y is the figure's feet. Scale grows with it from 0.5 at top to just under 1.5 at bottom, so
    // lower figures look nearer; the +1 in the divisor prevents a division by zero when top equals
    // bottom. At scale 1 the body is 34 tall and the head, centred 40 above the feet with radius
    // 6, just touches it.
    const std::vector<Color> clothes = {Color::Hex(0xD83A3A), Color::Hex(0x3A6AD8), Color::Hex(0xF8C040),
                                        Color::Hex(0xF4F4F4), Color::Hex(0x3A8A5A), Color::Hex(0x8A4AB0)};
    for (int k = 0; k < count; ++k) {
        float y = rng.Range(top, bottom), s = 0.5f + (y - top) / (bottom - top + 1), x = rng.Range(20, 1004);
        Path body, head;
        body.AddRoundRect(x - 7 * s, y - 34 * s, 14 * s, 34 * s, 6 * s);
        head.AddCircle(x, y - 40 * s, 6 * s);
        c.Fill(body, rng.Pick(clothes));
        c.Fill(head, Color::Hex(0xE8B890));
    }
}

// Stone with cracks, weathering and lichen.
Paint Stone(Color base, uint64_t seed) {
    // The noise is a local object, so the returned paint must capture it by value to stay usable
    // after this function ends.
    Noise n(seed);
    return [=](float x, float y) {
        // Cracks appear where the noise passes close to zero: the reversed Smooth edges give full
        // strength at 0 and none from 0.03 up. Dividing y by 40 but x by 18 stretches them
        // vertically. The +7 and +3 offsets move the crack and lichen samples away from the ones
        // that shade the stone, so the patterns don't line up.
        float f = n.Fbm(x / 30, y / 30, 5),
              crack = Smooth(0.03f, 0.0f, std::fabs(n.Value(x / 18 + 7, y / 40)));
        float lichen = Smooth(0.35f, 0.6f, n.Fbm(x / 20 + 3, y / 20, 3));
        return Mix(base * (0.85f + 0.2f * f) * (1 - 0.35f * crack), Color::Hex(0x9AA05A), lichen * 0.35f);
    };
}

}  // namespace

void LeaningTower(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x4A88D8), Color::Hex(0xE0ECF4), 700, rng.Fork());
    Clouds(c, rng, 60, 360, rng.Int(4, 6), Color{1, 1, 1}, Color::Hex(0xC0CCD8));
    float ground = 760;
    Paint marble = Textured(Color::Hex(0xF0E8DA), rng.Fork(), 0.06f, 20);
    // The cathedral behind: a long arcaded nave with a dome.
    Path nave;
    // The nave is built first but filled after the dome, so its sloping roof hides the dome's
    // lower half.
    nave.AddRect(-20, 520, 520, ground - 520).AddPolygon({{-20, 520}, {240, 440}, {500, 520}});
    Path dome;
    dome.AddEllipse(330, 470, 80, 70);
    c.Fill(dome, Lit(marble, 260, 400, 410, 540, 1.1f, 0.75f));
    c.Fill(nave, Lit(marble, 0, 440, 500, ground, 1.05f, 0.8f));
    Path arcade;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 14; ++k) arcade.AddRoundRect(k * 36 - 4, 560 + row * 60, 20, 44, 10);
    c.Fill(arcade, Color::Hex(0x8A8070), 0.7f);
    Path lawn = Below([=](float x) { return ground + 4 * std::sin(x / 50); });
    c.Fill(lawn,
           Textured(Linear(0, ground, 0, kDesign, {{0, Color::Hex(0x6AA83A)}, {1, Color::Hex(0x4A8A2A)}}),
                    rng.Fork(), 0.15f, 20));
    Grass(c, rng, ground + 10, kDesign, Color::Hex(0x5A9A32), 900);
    // Filled after the grass so that no blades show on the paving.
    Path walk;
    walk.AddPolygon({{560, ground}, {820, ground}, {1040, kDesign + 10}, {380, kDesign + 10}});
    c.Fill(walk, Textured(Color::Hex(0xD8CCB8), rng.Fork(), 0.1f, 8));
    // The tower: eight arcaded storeys and a belfry, then the whole leant over.
    float tx = 690, tw = 220, tilt = 0.09f;
    Path tower, arches, cornices;
    // Storeys stack upwards at a pitch of 78, but each block is 80 tall, and the 2 units of
    // overlap keep seams from showing between them. Storey 0 stands on y 700 and storey 6 ends at
    // 154, where the belfry, spanning 84 to 156, overlaps in the same way.
    for (int s = 0; s < 7; ++s) {
        float y0 = ground - 60 - s * 78;
        tower.AddRect(tx - tw / 2, y0 - 78, tw, 80);
        cornices.AddRect(tx - tw / 2 - 8, y0 - 8, tw + 16, 10);
        // The lowest storey has fewer, wider arches. Each slot is (tw - 16) / n with 8 left for
        // the pier, so 6 arches come out 26 wide and 9 come out about 14.7.
        int n = s == 0 ? 6 : 9;
        for (int k = 0; k < n; ++k)
            arches.AddRoundRect(tx - tw / 2 + 8 + k * (tw - 16) / n, y0 - 66, (tw - 16) / n - 8, 54, 9);
    }
    tower.AddRect(tx - tw / 2, ground - 60, tw, 62);
    tower.AddRect(tx - tw * 0.36f, ground - 60 - 7 * 78 - 70, tw * 0.72f, 72);
    for (int k = 0; k < 6; ++k)
        arches.AddRoundRect(tx - tw * 0.33f + k * tw * 0.12f, ground - 60 - 7 * 78 - 60, tw * 0.08f, 48, 8);
    // All three paths turn by the same angle about the same point at the foot, which keeps arches
    // and cornices in place on the walls. This has to happen before the shadow and fills below,
    // and parts added to a path later would stand upright.
    for (Path* p : {&tower, &arches, &cornices}) p->Rotate(tilt, tx, ground);
    c.Shadow(tower, 24, 10, 30, 0.35f);
    c.Fill(tower, Lit(marble, tx - tw / 2 - 40, 0, tx + tw / 2 + 20, 0, 1.15f, 0.72f));
    c.Fill(arches, Lit(Flat(Color::Hex(0x6A6258)), tx - tw / 2, 0, tx + tw / 2, 0, 1.2f, 0.6f));
    c.Fill(cornices, Lit(Flat(Color::Hex(0xF8F4EC)), tx - tw / 2, 0, tx + tw / 2, 0, 1.1f, 0.7f));
    Visitors(c, rng, ground + 40, kDesign - 20, 40);
}

void Colosseum(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x5A8AD0), Color::Hex(0xF8DCB8), 640, rng.Fork());
    Clouds(c, rng, 50, 260, rng.Int(3, 5), Color{1, 1, 1}, Color::Hex(0xE0C8B8));
    float ground = 800;
    Paint travertine = Stone(Color::Hex(0xD8B890), rng.Fork());
    // The curved wall: three tiers of arches and an attic, its right end broken away.
    auto bow = [](float x) { return 40 * std::sin((x - 60) / 904 * kPi); };
    // Y grows downwards, so subtracting the bow lifts the middle of the wall by 40 while both ends
    // stay put. Past x 640 the broken term lowers the edge by up to 190, with a sine of 30 either
    // way to make it ragged: the top is at 300 on the far left and near 464 on the far right.
    auto top = [&](float x) {
        float broken = x > 640 ? Smooth(640, 900, x) * 190 + 30 * std::sin(x / 23) : 0;
        return 300 - bow(x) + broken;
    };
    std::vector<Vec2> outline;
    // The points run left to right along the top, then back along the ground, so the polygon
    // doesn't cross itself. The 904 span divides evenly by 8, so the last top point falls exactly
    // on 964.
    for (float x = 60; x <= 964; x += 8) outline.push_back({x, top(x)});
    outline.push_back({964, ground});
    outline.push_back({60, ground});
    Path wall;
    wall.AddPolygon(outline);
    c.Shadow(wall, 16, 10, 30, 0.4f);
    c.Fill(wall, Lit(travertine, 60, 0, 964, 0, 1.15f, 0.8f));
    Path openings, ledges;
    for (int tier = 0; tier < 3; ++tier) {
        float y0 = ground - 40 - tier * 140;
        for (int k = 0; k < 16; ++k) {
            float x = 80 + k * 55;
            float yy = y0 - bow(x + 20);
            // Keeps an arch only if at least 30 units of wall remain above it. The bow is in both
            // sides and cancels out, so only the damage counts: the top tier loses an arch once
            // the edge has dropped more than 40, the middle tier past 180. The bottom tier would
            // need 320, more than the drop can reach, and stays complete.
            if (yy - 120 < top(x + 20) + 20) continue;
            openings.AddRoundRect(x, yy - 110, 34, 110, 17);
        }
        std::vector<Vec2> ledge;
        // Ledge points are kept only where the wall still rises above them, so the moulding
        // doesn't hang in the air over the broken end. A stroke needs two points, hence the size
        // check.
        for (float x = 60; x <= 964; x += 16)
            if (y0 + 4 - bow(x) > top(x) + 6) ledge.push_back({x, y0 + 4 - bow(x)});
        if (ledge.size() > 1) ledges.AddStroke(ledge, 8);
    }
    c.Fill(openings, [&](float x, float y) {
        // The upper arches let the sky through; the lowest show the shaded inner ring.
        return y < ground - 200 ? Color::Hex(0xA8C0D8) * (0.8f + 0.2f * std::sin(x / 30))
                                : Color::Hex(0x4A3A2A);
    });
    c.Fill(ledges, Color::Hex(0xF0DCC0), 0.8f);
    Path road = Below([](float) { return 800.0f; });
    c.Fill(road, Textured(Color::Hex(0xB8A890), rng.Fork(), 0.12f, 10));
    // Umbrella pines and cypresses in front.
    for (int k = 0; k < 4; ++k) {
        // Two pines go to the left and two to the right, leaving the middle of the wall in view.
        // Trunk and crown both scale with h: seven overlapping ellipses span about 0.92 of it, or
        // 276 for a height of 300.
        float px = k < 2 ? rng.Range(0, 250) : rng.Range(780, 1024), base = 860 + rng.Range(0, 80),
              h = rng.Range(260, 360);
        Path trunk;
        trunk.AddStroke({{px, base}, {px + rng.Range(-30, 30), base - h * 0.75f}}, 14);
        c.Fill(trunk, Color::Hex(0x5A3A2A));
        Path crown;
        for (int b = 0; b < 7; ++b)
            crown.AddEllipse(px + (b - 3) * h * 0.1f, base - h * 0.8f - rng.Range(0, 30), h * 0.16f,
                             h * 0.09f);
        c.Fill(crown, Textured(Color::Hex(0x3A5A2A), rng.Fork(), 0.25f, 8));
    }
    for (float cx : {330.0f, 700.0f}) {
        Path cypress;
        cypress.AddEllipse(cx, 760, 30, 150);
        c.Fill(cypress, Textured(Lit(Flat(Color::Hex(0x2A4A2A)), cx - 30, 0, cx + 30, 0, 1.2f, 0.7f),
                                 rng.Fork(), 0.2f, 6));
    }
    Visitors(c, rng, 820, kDesign - 10, 50);
}

void OnionDomes(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x3A6AC0), Color::Hex(0xF0E0D8), 760, rng.Fork());
    Clouds(c, rng, 40, 220, 3, Color{1, 1, 1}, Color::Hex(0xD0C8D8));
    float ground = 820;
    const std::vector<Color> domeColours = {Color::Hex(0x2A8A5A), Color::Hex(0xE83A3A), Color::Hex(0xF8C040),
                                            Color::Hex(0x3A6AD8), Color::Hex(0xF4F0E8)};
    struct Tower {
        float x, w, top;
    };
    std::vector<Tower> towers = {
        {160, 110, 420}, {330, 130, 330}, {512, 170, 160}, {700, 130, 310}, {870, 110, 430}};
    for (auto& t : towers) t.top += rng.Range(-25, 25);
    // The central one is drawn last, in front.
    std::stable_sort(towers.begin(), towers.end(), [](const Tower& a, const Tower& b) { return a.w < b.w; });
    Path hall;
    hall.AddRect(40, 600, 944, ground - 600);
    c.Fill(hall, Textured(Lit(Flat(Color::Hex(0xB8483A)), 40, 0, 984, 0, 1.1f, 0.85f), rng.Fork(), 0.1f, 10));
    Path trim;
    for (int k = 0; k < 20; ++k) trim.AddRoundRect(60 + k * 46, 640, 26, 70, 13);
    trim.AddRect(40, 600, 944, 14).AddRect(40, 740, 944, 10);
    c.Fill(trim, Color::Hex(0xF4E8D8));
    int colour = rng.Int(0, 4);
    for (const Tower& t : towers) {
        float drumTop = t.top + t.w * 1.3f;
        Path body;
        body.AddRect(t.x - t.w / 2, drumTop, t.w, ground - drumTop);
        c.Shadow(body, 10, 6, 20, 0.35f);
        c.Fill(body, Textured(Lit(Flat(Color::Hex(0xC8543A)), t.x - t.w / 2, 0, t.x + t.w / 2, 0, 1.2f, 0.7f),
                              rng.Fork(), 0.1f, 8));
        Path windows;
        // Windows and bands share a 90 pitch measured from the drum top. A window fills 30 to 76
        // of each bay and so misses the 8-deep bands, and the loop limit leaves at least 14
        // between the last window and the ground.
        for (float y = drumTop + 30; y < ground - 60; y += 90) windows.AddRoundRect(t.x - 10, y, 20, 46, 10);
        c.Fill(windows, Color::Hex(0x3A2A2A));
        Path bands;
        for (float y = drumTop; y < ground; y += 90) bands.AddRect(t.x - t.w / 2, y, t.w, 8);
        c.Fill(bands, Color::Hex(0xF4E8D8));
        // The onion: swelling from its neck to a point, striped in a twist.
        float dx = t.x, dy = t.top + t.w * 0.7f, r = t.w * 0.75f;
        Path dome;
        dome.MoveTo(dx - t.w * 0.4f, drumTop)
            .CubicTo(dx - r * 1.5f, dy, dx - r * 0.2f, dy - r * 0.7f, dx, t.top - r * 0.5f)
            .CubicTo(dx + r * 0.2f, dy - r * 0.7f, dx + r * 1.5f, dy, dx + t.w * 0.4f, drumTop)
            .Close();
        // The first declarator finishes before the second starts, so b already sees the
        // incremented counter and lies two places after a. With colour at 3, a is entry 3 and b is
        // entry 0. In a list of five the two can't be the same entry, and each tower gets a
        // different a.
        Color a = domeColours[colour++ % domeColours.size()],
              b = domeColours[(colour + 1) % domeColours.size()];
        c.Shadow(dome, 6, 8, 14, 0.3f);
        c.Fill(dome, [=](float x, float y) {
            // Both distances are divided by r, so small and large domes carry the same stripe
            // pattern at different sizes.
            float twist = std::sin((x - dx) / r * 5 + (y - dy) / r * 3);
            Color col = twist > 0 ? a : b;
            return col * (1.2f - 0.45f * std::fabs(x - dx) / r);
        });
        Path spire;
        spire.AddRect(dx - 4, t.top - r * 0.5f - 70, 8, 72).AddRect(dx - 20, t.top - r * 0.5f - 52, 40, 7);
        c.Fill(spire, Color::Hex(0xE8C050));
    }
    Path square = Below([=](float) { return ground; });
    Noise cobble(rng.Fork());
    c.Fill(square, [=](float x, float y) {
        // Rows deepen with distance below the ground line, which gives perspective. At 50 below it
        // a row is 20 deep, so the pixel is in row 2, halfway down, among stones 32 wide. Adding
        // half a stone per row staggers the joints, and the four Smooth factors fade to the joint
        // colour at each edge. Sampling the noise at whole stone and row numbers gives each stone
        // a single tone.
        float rowH = 14 + (y - ground) * 0.12f, row = std::floor((y - ground) / rowH);
        float u = x / (rowH * 1.6f) + row * 0.5f, fu = u - std::floor(u),
              fv = std::fmod(y - ground, rowH) / rowH;
        float stone = Smooth(0, 0.12f, fu) * Smooth(1, 0.88f, fu) * Smooth(0, 0.2f, fv) * Smooth(1, 0.8f, fv);
        return Mix(Color::Hex(0x5A5450),
                   Color::Hex(0xA8A098) * (0.9f + 0.15f * cobble.Value(std::floor(u), row)), stone);
    });
    Visitors(c, rng, ground + 40, kDesign - 10, 36);
}

void Stonehenge(Canvas& c, Rng& rng) {
    float horizon = 640;
    Sky(c, Color::Hex(0x3A3A7A), Color::Hex(0xF8A050), horizon, rng.Fork());
    // The sun's position also steers the stones' shadows and highlights further down. Its disc
    // reaches y 690, and the hills filled later cover the lower part so that it sits on the
    // horizon.
    float sx = rng.Range(420, 600);
    Path sun;
    sun.AddCircle(sx, horizon - 40, 90);
    c.Glow(sun, 260, Color::Hex(0xF8A040) * 0.6f, 0.8f);
    c.Fill(sun, Radial(sx, horizon - 40, 90, {{0, Color::Hex(0xFFF4C0)}, {1, Color::Hex(0xF8B050)}}));
    Clouds(c, rng, 120, 420, 4, Color::Hex(0xF8C8A0), Color::Hex(0x8A5A7A));
    c.Fill(Below([=](float x) { return horizon - 10 + 14 * std::sin(x / 140); }),
           Textured(Color::Hex(0x4A5A3A), rng.Fork(), 0.15f, 30));
    c.Fill(Below([=](float x) { return horizon + 30 + 10 * std::sin(x / 90); }),
           Textured(Linear(0, horizon, 0, kDesign, {{0, Color::Hex(0x6A7A3A)}, {1, Color::Hex(0x5A8A32)}}),
                    rng.Fork(), 0.18f, 20));
    // The ring: uprights paired under lintels, far ones smaller; a few stones have fallen.
    Paint stone = Stone(Color::Hex(0x8A8A88), rng.Fork());
    // The first pass draws the four groups on the far side of the ring and the second the five on
    // the near side, so near stones cover far ones. Skipped groups leave the loop before any
    // random draw, so each group is rolled for once.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 9; ++k) {
            float a = k * 2 * kPi / 9 + 0.2f;
            bool front = std::sin(a) > 0;
            if (front != (pass == 1)) continue;
            // Depth runs from 0 at the back to 1 at the front and drives position, size and
            // brightness together: the base moves from y 730 to 930, the height from 200 to 370
            // and the width from 56 to 96.
            float x = 512 + std::cos(a) * 420, depth = 0.5f + 0.5f * std::sin(a);
            float base = horizon + 90 + depth * 200, h = 200 + depth * 170, w = 56 + depth * 40;
            bool fallen = rng.Chance(0.2f);
            Path stones;
            if (fallen) {
                stones.AddPolygon({{x - h * 0.5f, base},
                                   {x + h * 0.5f, base - 10},
                                   {x + h * 0.48f, base - w},
                                   {x - h * 0.48f, base - w + 8}});
            } else {
                stones.AddPolygon({{x - w * 1.3f, base},
                                   {x - w * 1.25f, base - h},
                                   {x - w * 0.35f, base - h - 6},
                                   {x - w * 0.3f, base}});
                stones.AddPolygon({{x + w * 0.3f, base},
                                   {x + w * 0.35f, base - h - 4},
                                   {x + w * 1.25f, base - h},
                                   {x + w * 1.3f, base}});
                // The lintel's underside is level with the outer corners of the uprights, while
                // their inner corners rise 4 to 6 higher and tuck into it.
                if (rng.Chance(0.75f))
                    stones.AddRect(x - w * 1.4f, base - h - w * 0.55f, w * 2.8f, w * 0.55f);
            }
            // The sideways offset is signed, so shadows fall away from the sun on both sides: a
            // group 300 to its right is shifted 12 to the right.
            c.Shadow(stones, 20 * (x - sx) / 500, 14, 20, 0.45f);
            float shade = 0.55f + 0.35f * depth;
            c.Fill(stones,
                   [=](float px, float py) { return stone(px, py) * shade * (px < sx ? 1.05f : 0.9f); });
            Path rim;
            rim.AddStroke({{x - w * 1.3f, base - h}, {x + w * 1.3f, base - h}}, 3);
            // A fallen stone has nothing at the height of the standing tops, so the light line is
            // left out.
            if (!fallen) c.Fill(rim, Color::Hex(0xF8C080), 0.5f);
        }
    Grass(c, rng, horizon + 120, kDesign, Color::Hex(0x5A8A32), 900);
    Path birds;
    for (int k = 0; k < 7; ++k) {
        float gx = rng.Range(100, 900), gy = rng.Range(150, 450);
        birds.AddStroke({{gx - 14, gy - 5}, {gx - 5, gy}, {gx, gy - 3}, {gx + 5, gy}, {gx + 14, gy - 5}}, 3);
    }
    c.Fill(birds, Color::Hex(0x2A1A2A));
}

void GreatWall(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x7AA0C8), Color::Hex(0xF0E8D8), 420, rng.Fork());
    // Ridges fade into the mist with distance.
    std::vector<std::function<float(float)>> ridges;
    for (int layer = 0; layer < 5; ++layer) {
        float base = 300 + layer * 130, amp = 60 + layer * 25, ph = rng.Range(0, 6);
        Noise n(rng.Fork());
        // The function outlives this loop pass inside the vector, so base, amp, phase and noise
        // are captured by value. The trees and the wall call the same function again to find the
        // ground, which keeps them attached to the ridge as it was painted.
        ridges.push_back([=](float x) {
            return base - amp * (0.5f + 0.5f * std::sin(x / (160 + layer * 30) + ph)) +
                   30 * n.Fbm(x / 120, layer, 3);
        });
        // The divisor is a float on purpose: integer division would give 0 for every layer but the
        // last and lose the gradual shift from mist to green.
        Color col = Mix(Color::Hex(0xB8C8D0), Color::Hex(0x3A6A3A), layer / 4.0f);
        c.Fill(Below(ridges.back()), Textured(col, rng.Fork(), 0.14f + 0.04f * layer, 14));
        // Trees dot the nearer slopes.
        if (layer >= 2) {
            Path trees;
            // Both the number of trees and their size rise with nearness: 50, 100 and 150 trees,
            // with radii of 5 to 9 multiplied by 1, 2 and 3.
            for (int k = 0; k < 50 * (layer - 1); ++k) {
                float x = rng.Range(0, kDesign), y = ridges.back()(x) + rng.Range(20, 140);
                trees.AddCircle(x, y, rng.Range(5, 9) * (layer - 1));
            }
            c.Fill(trees, Textured(col * 0.7f, rng.Fork(), 0.2f, 6), 0.9f);
        }
        // The wall follows the crest of every other ridge, wider as it comes nearer.
        if (layer % 2 == 1 || layer == 4) {
            float w = 8 + layer * 7;
            std::vector<Vec2> crest;
            for (float x = layer == 4 ? -20 : rng.Range(0, 300); x <= kDesign + 20; x += 10)
                crest.push_back({x, ridges.back()(x) + w * 0.3f});
            Path wall, parapet;
            wall.AddStroke(crest, w);
            // Every second point carries a block, 20 apart. Each reaches 0.1 w down into the wall,
            // so it joins the top edge without a gap.
            for (size_t k = 0; k < crest.size(); k += 2)
                parapet.AddRect(crest[k].x - w * 0.2f, crest[k].y - w * 0.9f, w * 0.4f, w * 0.5f);
            c.Fill(wall, Textured(Lit(Flat(Color::Hex(0xB8A890)), 0, 0, 0, kDesign, 1.1f, 0.7f), rng.Fork(),
                                  0.15f, 6));
            c.Fill(parapet, Color::Hex(0x8A7A68));
            for (int t = 0; t < 3; ++t) {
                // Towers stand a quarter, half and three quarters of the way along the wall. With
                // 100 points the integer division picks 25, 50 and 75, and the index stays below
                // the size for any crest that isn't empty.
                Vec2 p = crest[crest.size() * (t + 1) / 4];
                Path tower;
                tower.AddRect(p.x - w * 1.4f, p.y - w * 2.6f, w * 2.8f, w * 2.6f);
                for (int m = 0; m < 4; ++m)
                    tower.AddRect(p.x - w * 1.4f + m * w * 0.8f, p.y - w * 3.0f, w * 0.5f, w * 0.45f);
                // Each tower is filled separately because its light ramp is centred on its own x.
                c.Fill(tower, Lit(Textured(Color::Hex(0xA89880), rng.Fork(), 0.12f, 5), p.x - w, 0, p.x + w,
                                  0, 1.15f, 0.75f));
                Path door;
                door.AddRoundRect(p.x - w * 0.3f, p.y - w * 1.2f, w * 0.6f, w * 0.9f, w * 0.3f);
                c.Fill(door, Color::Hex(0x3A2A24));
            }
        }
    }
}

}  // namespace mediagen
