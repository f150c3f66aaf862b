/*
 * Paints four animal scenes onto a shared Canvas, back to front: backdrop, scenery, animal, then
 * small details. Each fill covers what lies under it, so the order of the calls is the depth
 * order. All chance comes from the one Rng passed by reference, and Fork seeds the textures, so
 * adding, dropping or moving a draw changes everything drawn after it for the same seed. Each
 * animal hangs from an anchor x and a sign d of 1 or -1; offsets along its length are multiplied
 * by d, which mirrors it to face right or left.
 */
#include "AnimalCountry.h"

#include <cmath>

#include "SceneKit.h"

namespace mediagen {

namespace {

// Tiny flowers dotted over a band of grass, so that a field is never one green.
void FlowerDots(Canvas& c, Rng& rng, float top, float bottom, int count) {
    // The order matches the buckets below: entry k paints by[k], so this list, the array size and
    // the random index range have to change together.
    const std::vector<Color> colours = {Color::Hex(0xF8F4E8), Color::Hex(0xF8D040), Color::Hex(0xE85A8A),
                                        Color::Hex(0xA070E0)};
    // Sorting the flowers into one path per colour keeps the work at four fills however large
    // count is. A later colour lies over an earlier one where flowers overlap.
    Path by[4];
    for (int i = 0; i < count; ++i) {
        // Flowers grow towards the viewer: radius 3 at top, nearly 9 at bottom. In a band 100 high
        // the lowest one gets 3 + 600 / 101, about 8.9. The 1 added to the divisor keeps it from
        // being zero when top equals bottom.
        float y = rng.Range(top, bottom), r = 3 + 6 * (y - top) / (bottom - top + 1);
        by[rng.Int(0, 3)].AddCircle(rng.Range(0, kDesign), y, r);
    }
    for (int k = 0; k < 4; ++k) c.Fill(by[k], colours[k], 0.9f);
}

// Plates of a shell or a lizard's skin: nearest of a few sites, grooved between them.
Paint Plates(std::vector<Vec2> sites, Color groove, Color plate, Color rim, uint64_t seed) {
    Noise grain(seed);
    // The paint is called after this function has returned, so sites, colours and noise are
    // captured by value. Each call walks through all sites, so the cost of a fill grows with their
    // number.
    return [=](float x, float y) {
        // The large start values also settle the short lists. With one site d2 stays at 1e9, so
        // the edge is huge and no groove appears; with none both stay equal, the edge is 0 and
        // everything takes the groove colour.
        float d1 = 1e9f, d2 = 1e9f;
        for (const Vec2& s : sites) {
            float d = std::hypot(x - s.x, y - s.y);
            if (d < d1) {
                // The old nearest has to move down to second place before it is overwritten.
                // Distances 50, 20, 30 give d1 = 20 and d2 = 30, not 50.
                d2 = d1;
                d1 = d;
            } else if (d < d2)
                d2 = d;
        }
        // The difference is zero halfway between two sites and grows towards either one. On the
        // straight line between them it rises by 2 for each unit moved, so the groove is solid for
        // 1.5 units on each side and gone after 4.5.
        float edge = d2 - d1;
        // Growth rings run round each plate's centre.
        float ring = 0.5f + 0.5f * std::sin(d1 / 7);
        // Brightness swings between 0.9 and 1.02 with the ring, which repeats about every 44 units
        // (2 pi times 7), while the colour drifts up to 60% towards the rim colour between 10 and
        // 60 units from the site.
        Color body = Mix(plate, rim, Smooth(10, 60, d1) * 0.6f) * (0.9f + 0.12f * ring);
        return Mix(groove, body, Smooth(3, 9, edge)) * (1 + 0.08f * grain.Fbm(x / 12, y / 12, 3));
    };
}

}  // namespace

void HorseField(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x4A7EC8), Color::Hex(0xD8E8F0), 480, rng.Fork());
    Clouds(c, rng, 60, 300, rng.Int(4, 6), Color{1, 1, 1}, Color::Hex(0xB8C8D8));
    // y grows downwards, so a smaller value means a higher hill. The two waves add up to at most
    // 42, which keeps this skyline between 388 and 472.
    c.Fill(Below([](float x) { return 430 + 30 * std::sin(x / 160 + 1) + 12 * std::sin(x / 41); }),
           Textured(Color::Hex(0x4A7A4A), rng.Fork(), 0.15f, 30));
    // A row of round trees on the far hill.
    for (int k = 0; k < 7; ++k) {
        float tx = rng.Range(0, kDesign), ty = 450 + rng.Range(-10, 20), r = rng.Range(30, 55);
        Path crown;
        // Puff centres lie r to 2r above ty and each puff reaches 0.7r, so a crown spans 0.3r to
        // 2.7r above ty: 12 to 108 units for r = 40.
        for (int b = 0; b < 5; ++b)
            crown.AddCircle(tx + rng.Range(-r, r) * 0.6f, ty - r - rng.Range(0, r), r * 0.7f);
        c.Fill(crown, Textured(Radial(tx - r * 0.4f, ty - r * 1.6f, r * 2,
                                      {{0, Color::Hex(0x6A9A4A)}, {1, Color::Hex(0x2A5A2A)}}),
                               rng.Fork(), 0.2f, 10));
    }
    // The ground fill and the fence both read this curve, so posts and rails follow the slope if
    // it is changed. It runs between 516 and 564.
    auto field = [](float x) { return 540 + 24 * std::sin(x / 210 + 2); };
    c.Fill(Below(field),
           Textured(Linear(0, 540, 0, kDesign, {{0, Color::Hex(0x7AAA3A)}, {1, Color::Hex(0x4A8A2A)}}),
                    rng.Fork(), 0.18f, 24));
    Grass(c, rng, 560, kDesign, Color::Hex(0x6A9A32), 1400);
    FlowerDots(c, rng, 560, kDesign, 260);
    // A wooden fence runs across the field behind the horse.
    Path posts, rails;
    // Starting left of the canvas and ending beyond its right edge lets the fence run out of the
    // picture instead of stopping inside it.
    for (float x = -20; x < kDesign + 40; x += 118) {
        float top = field(x) + 30;
        posts.AddRoundRect(x - 9, top, 18, 120, 4);
    }
    // Posts begin 30 below the field line and are 120 tall. The rails' centre lines fall 40 and 88
    // below the post tops, and are sampled every 32 units so that they bend with the ground.
    for (float h : {48.0f, 96.0f}) {
        std::vector<Vec2> line;
        for (float x = -20; x < kDesign + 40; x += 32) line.push_back({x, field(x) + 30 + h - 8});
        rails.AddStroke(line, 12);
    }
    // Rails and posts share one paint and thus one grain. The posts are filled second and stand in
    // front of the rails.
    Paint wood = Textured(Color::Hex(0x8A6A4A), rng.Fork(), 0.2f, 6);
    c.Shadow(rails, 4, 6, 8, 0.3f);
    c.Fill(rails, wood);
    c.Fill(posts, wood);

    // The anchor is moved away from the head to balance the long neck. Facing right, x is 442, the
    // head centre is at 757 and the tail reaches back to about 174.
    float d = rng.Chance(0.5f) ? 1.0f : -1.0f, x = 512 - d * 70;
    Color coat =
        rng.Pick(std::vector<Color>{Color::Hex(0x8A4A22), Color::Hex(0x5A3A2A), Color::Hex(0xC8A878)});
    Color dark = coat * 0.35f;
    Path body;
    body.AddEllipse(x, 640, 200, 96).AddCircle(x + d * 150, 632, 92).AddCircle(x - d * 150, 628, 98);
    Path neck;
    neck.AddPolygon({{x + d * 120, 600}, {x + d * 215, 680}, {x + d * 320, 440}, {x + d * 230, 380}});
    Path head;
    head.AddEllipse(x + d * 315, 445, 100, 44, d * 0.95f);
    Path ears;
    ears.AddPolygon({{x + d * 238, 372}, {x + d * 250, 318}, {x + d * 268, 376}})
        .AddPolygon({{x + d * 258, 380}, {x + d * 276, 328}, {x + d * 288, 388}});
    Path legs;
    // The same four offsets place the hooves below, and the socks use two of them, so a leg that
    // is moved has to be moved in all three lists.
    for (float lx : {-170.0f, -118.0f, 118.0f, 168.0f}) legs.AddRoundRect(x + d * lx - 17, 660, 34, 250, 14);
    Path tail;
    tail.AddStroke({{x - d * 225, 590}, {x - d * 262, 650}, {x - d * 268, 740}, {x - d * 250, 820}}, 40);
    Path horse;
    // The joined path serves only to cast one shadow for the whole animal; shadows cast part by
    // part would darken the neighbouring parts.
    horse.Add(body).Add(neck).Add(head).Add(legs).Add(tail).Add(ears);
    c.Shadow(horse, 20, 16, 30, 0.35f);
    Path ground;
    ground.AddEllipse(x, 912, 300, 26);
    c.Fill(ground, Color{0, 0, 0}, 0.18f);
    // Legs, body, neck, ears and head reuse this one paint, so the hair runs on across their
    // joins; Lit only changes the shading of each part. They are filled from back to front, tail
    // first and head last.
    Paint hide = Fur(coat, coat * 0.9f, 0.2f, rng.Fork());
    c.Fill(tail, Textured(dark, rng.Fork(), 0.3f, 5));
    c.Fill(legs, Lit(hide, x, 660, x, 910, 1.0f, 0.7f));
    c.Fill(body, Lit(hide, x - 80, 540, x + 40, 740, 1.2f, 0.75f));
    c.Fill(neck, Lit(hide, x + d * 300, 400, x + d * 150, 660, 1.15f, 0.8f));
    c.Fill(ears, hide);
    c.Fill(head, Lit(hide, x + d * 260, 400, x + d * 380, 490, 1.15f, 0.85f));
    Path hooves;
    for (float lx : {-170.0f, -118.0f, 118.0f, 168.0f}) hooves.AddRoundRect(x + d * lx - 19, 888, 38, 24, 6);
    c.Fill(hooves, Color::Hex(0x2A2220));
    Path socks;
    for (float lx : {-118.0f, 168.0f}) socks.AddRoundRect(x + d * lx - 17, 830, 34, 60, 10);
    c.Fill(socks, Textured(Color::Hex(0xF4F0E8), rng.Fork(), 0.05f, 6));
    Path mane;
    std::vector<Vec2> crest;
    // Nine points run down the back edge of the neck, from the poll at (238, 372) to the withers
    // at (128, 592), with the horizontal part mirrored by d.
    for (int k = 0; k <= 8; ++k) {
        float t = k / 8.0f;
        crest.push_back({x + d * (238 - 110 * t), 372 + 220 * t});
    }
    mane.AddStroke(crest, 34);
    for (int k = 0; k < 14; ++k) {
        // Integer division spreads 14 locks over the points 0 to 7: k = 0 and 1 give 0, k = 2
        // gives 1, k = 13 gives 7. Each lock falls backwards and down from its point.
        Vec2 p = crest[static_cast<size_t>(k * 8 / 14)];
        mane.AddStroke({p, {p.x - d * rng.Range(20, 45), p.y + rng.Range(20, 60)}}, 12);
    }
    c.Fill(mane, Textured(dark, rng.Fork(), 0.35f, 4));
    Path blaze;
    blaze.AddStroke({{x + d * 290, 405}, {x + d * 335, 450}, {x + d * 372, 490}}, 14);
    c.Fill(blaze, Color::Hex(0xF4F0E8), 0.9f);
    Path nostril;
    nostril.AddEllipse(x + d * 388, 492, 8, 6);
    c.Fill(nostril, Color::Hex(0x2A1A14));
    Eye(c, x + d * 286, 420, 12, 10, Color::Hex(0x3A2014), false);
    // This strip has to stay last: it starts at 880, just above the hooves at 888 to 912, so that
    // blades grow in front of the feet.
    Grass(c, rng, 880, kDesign, Color::Hex(0x5A8A2A), 500);
}

void Tortoise(Canvas& c, Rng& rng) {
    c.Fill(Textured(Linear(0, 0, 0, kDesign, {{0, Color::Hex(0x5A8A3A)}, {1, Color::Hex(0x3A6A2A)}}),
                    rng.Fork(), 0.2f, 40));
    // Clover leaves, three hearts each, in shades of green all over the lawn.
    for (int shade = 0; shade < 3; ++shade) {
        // One path per shade means three textured fills instead of 420. The factors are 0.8, 1.0
        // and 1.2, with the brightest clover on top.
        Path clover;
        for (int i = 0; i < 140; ++i) {
            float x = rng.Range(-20, kDesign + 20), y = rng.Range(-20, kDesign + 20), r = rng.Range(9, 17);
            float turn = rng.Range(0, 2 * kPi);
            for (int l = 0; l < 3; ++l) {
                // The leaves stand 120 degrees apart at distance r, which puts their centres 1.73r
                // from each other. Two radii of 0.85r make 1.7r, so the leaves just fail to touch
                // and stay readable as three.
                float a = turn + l * 2 * kPi / 3;
                clover.AddCircle(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.85f);
            }
        }
        c.Fill(clover, Textured(Color::Hex(0x4A8A32) * (0.8f + 0.2f * shade), rng.Fork(), 0.15f, 10));
    }
    Grass(c, rng, -20, kDesign + 20, Color::Hex(0x5A9A3A), 1300);
    for (int i = 0; i < 14; ++i) {
        float px = rng.Range(0, kDesign), py = rng.Range(0, kDesign), r = rng.Range(14, 30);
        Path pebble;
        // Half a turn covers every direction, since an ellipse looks the same after 180 degrees.
        pebble.AddEllipse(px, py, r * 1.3f, r, rng.Range(0, kPi));
        c.Shadow(pebble, 4, 5, 8, 0.35f);
        c.Fill(pebble, Textured(Sphere(px, py, r * 1.3f, Color::Hex(0xB8B0A4), 0.2f), rng.Fork(), 0.15f, 6));
    }
    // Petals and centres are gathered in step from the same x and y, then filled petals first, so
    // each yellow centre sits on its own flower.
    Path daisies, hearts;
    for (int i = 0; i < 40; ++i) {
        float x = rng.Range(0, kDesign), y = rng.Range(0, kDesign);
        daisies.AddStar(x, y, 13, 6, 10, rng.Range(0, kPi));
        hearts.AddCircle(x, y, 4.5f);
    }
    c.Fill(daisies, Color::Hex(0xF8F6F0), 0.95f);
    c.Fill(hearts, Color::Hex(0xF8C830));

    // The line at base is where the shell closes; legs, neck, head, rim and strawberry are all
    // measured from it, so changing it moves the whole group.
    float d = rng.Chance(0.5f) ? 1.0f : -1.0f, x = 512 - d * 60, base = 660;
    Color skin = Color::Hex(0x8A8A5A);
    Paint scaly = Plates({{0, 0}}, skin * 0.6f, skin, skin * 0.85f, rng.Fork());
    Noise scales(rng.Fork());
    Paint skinPaint = [=](float px, float py) {
        // The product of two sines makes a grid of soft bumps, and the noise shifts its phase so
        // that the rows wander. The cell value runs from 0 to 1, which gives a brightness of 0.8
        // to 1.1.
        float cell = 0.5f + 0.5f * std::sin(px / 5 + 3 * scales.Value(px / 14, py / 14)) * std::sin(py / 5);
        return skin * (0.8f + 0.3f * cell);
    };
    Path legs;
    for (float lx : {-190.0f, -80.0f, 90.0f, 200.0f})
        legs.AddEllipse(x + d * lx, base + 40, 44, 70, d * 0.2f);
    Path neck;
    neck.AddStroke({{x + d * 230, base - 20}, {x + d * 300, base - 70}, {x + d * 350, base - 100}}, 70);
    Path head;
    head.AddEllipse(x + d * 385, base - 110, 70, 48, d * 0.15f);
    Path shell;
    // A cubic does not reach its control points: with both at base - 330 the dome peaks at three
    // quarters of that, about base - 247. The top row of plate sites at base - 220 still fits
    // beneath it.
    shell.MoveTo(x - 290, base).CubicTo(x - 270, base - 330, x + 270, base - 330, x + 290, base).Close();
    Path rim;
    rim.AddRoundRect(x - 300, base - 30, 600, 60, 30);
    Path all;
    all.Add(legs).Add(neck).Add(head).Add(shell).Add(rim);
    c.Shadow(all, 24, 30, 40, 0.45f);
    c.Fill(legs, Lit(skinPaint, x, base, x, base + 110, 1.1f, 0.7f));
    c.Fill(neck, Lit(skinPaint, x, base - 120, x, base, 1.15f, 0.8f));
    c.Fill(head, Lit(skinPaint, x + d * 360, base - 160, x + d * 420, base - 60, 1.2f, 0.85f));
    Path claws;
    for (float lx : {-190.0f, -80.0f, 90.0f, 200.0f})
        for (int k = -1; k <= 1; ++k) claws.AddCircle(x + d * lx + k * 16, base + 106, 6);
    c.Fill(claws, Color::Hex(0xE8E0C8));
    std::vector<Vec2> sites;
    for (int row = 0; row < 3; ++row) {
        // The rows get 3, 4 and 3 plates from bottom to top: 3 + 1 - 1, then 3 + 1 - 0, then 3 + 0
        // - 0.
        int n = 3 + (row == 2 ? 0 : 1) - (row == 0 ? 1 : 0);
        // Subtracting (n - 1) / 2 centres each row on x. Row 1 gives -240, -80, 80 and 240, row 0
        // gives -170, 0 and 170, so neighbouring rows are staggered and the plates meet at angles
        // like a real shell. The small jitter breaks the symmetry.
        for (int k = 0; k < n; ++k)
            sites.push_back({x + (k - (n - 1) / 2.0f) * (170 - row * 10) + rng.Range(-12, 12),
                             base - 60 - row * 80 + rng.Range(-8, 8)});
    }
    Color plate = Vary(rng, Color::Hex(0x9A7A3A), 0.06f);
    Paint shellPaint = Plates(sites, Color::Hex(0x3A2A14), plate * 1.15f, Color::Hex(0x5A4020), rng.Fork());
    // Evenly spaced sites on one line turn into upright grooves midway between them, every 100
    // units. The rim is filled before the shell, which then covers its upper half.
    c.Fill(rim, Plates({{x - 250, base},
                        {x - 150, base},
                        {x - 50, base},
                        {x + 50, base},
                        {x + 150, base},
                        {x + 250, base}},
                       Color::Hex(0x3A2A14), plate * 0.9f, plate * 0.7f, rng.Fork()));
    c.Fill(shell, Lit(shellPaint, x - 150, base - 260, x + 200, base, 1.2f, 0.8f));
    (void)scaly;
    Eye(c, x + d * 405, base - 125, 11, 11, Color::Hex(0x2A1A10), false);
    Path mouth;
    mouth.AddStroke({{x + d * 400, base - 90}, {x + d * 445, base - 100}}, 4);
    c.Fill(mouth, Color::Hex(0x3A3020));
    // A strawberry just ahead of it: where it is going.
    float sx = x + d * 500, sy = base + 10;
    // The berry mirrors with the animal and stays on the canvas either way: its centre is at 952
    // when facing right and at 72 when facing left.
    Path berry;
    berry.MoveTo(sx - 40, sy - 30)
        .CubicTo(sx - 50, sy + 20, sx - 10, sy + 50, sx, sy + 56)
        .CubicTo(sx + 10, sy + 50, sx + 50, sy + 20, sx + 40, sy - 30)
        .CubicTo(sx + 20, sy - 46, sx - 20, sy - 46, sx - 40, sy - 30)
        .Close();
    c.Shadow(berry, 6, 8, 12, 0.4f);
    c.Fill(berry, Sphere(sx, sy, 56, Color::Hex(0xD82A2A), 0.5f));
    Path seeds;
    for (int k = 0; k < 14; ++k) seeds.AddEllipse(sx + rng.Range(-30, 30), sy + rng.Range(-24, 40), 2.5f, 4);
    c.Fill(seeds, Color::Hex(0xF8E070));
    Path calyx;
    calyx.AddStar(sx, sy - 36, 30, 8, 5, 0.3f);
    c.Fill(calyx, Color::Hex(0x3A8A2A));
}

void Hedgehog(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x3A2A5A), Color::Hex(0xF0A060), 520, rng.Fork());
    // Tree trunks of the wood behind, darker the farther they stand.
    for (int layer = 0; layer < 2; ++layer)
        for (int k = 0; k < 6; ++k) {
            // Far trunks are 40 to 90 wide, near ones 1.6 times that. They end at y 550, below the
            // ground line of 480 to 520, so the ground filled afterwards hides their cut ends.
            float tx = rng.Range(-20, kDesign), w = rng.Range(40, 90) * (1 + layer * 0.6f);
            Path trunk;
            trunk.AddRect(tx, -10, w, 560);
            Color bark = Color::Hex(0x4A3A3A) * (0.6f + 0.4f * layer);
            c.Fill(trunk, Textured(Lit(Flat(bark), tx, 0, tx + w, 0, 1.2f, 0.6f), rng.Fork(), 0.25f, 8));
        }
    c.Fill(Below([](float x) { return 500 + 20 * std::sin(x / 130); }),
           Textured(Linear(0, 500, 0, kDesign, {{0, Color::Hex(0x3A5A2A)}, {1, Color::Hex(0x5A7A32)}}),
                    rng.Fork(), 0.25f, 14));
    Path leaves;
    for (int i = 0; i < 220; ++i)
        leaves.AddEllipse(rng.Range(0, kDesign), rng.Range(520, kDesign), rng.Range(10, 20), rng.Range(5, 9),
                          rng.Range(0, kPi));
    c.Fill(leaves, Textured(Color::Hex(0xB8602A), rng.Fork(), 0.35f, 6));
    Grass(c, rng, 520, kDesign, Color::Hex(0x4A7A2A), 700);
    // Toadstools on both sides.
    for (int k = 0; k < 5; ++k) {
        // Toadstools 0 and 1 stand on the left, 2 and 3 on the right, and 4 is a small one near
        // the middle, set at y 560 so that it looks farther away.
        float mx = k < 2 ? rng.Range(40, 260) : (k < 4 ? rng.Range(780, 990) : rng.Range(300, 700));
        float s = k == 4 ? 0.6f : rng.Range(0.8f, 1.4f), my = k == 4 ? 560 : rng.Range(820, 960);
        Path stem, cap, spots;
        stem.AddRoundRect(mx - 18 * s, my - 110 * s, 36 * s, 110 * s, 14 * s);
        cap.MoveTo(mx - 80 * s, my - 95 * s)
            .CubicTo(mx - 70 * s, my - 190 * s, mx + 70 * s, my - 190 * s, mx + 80 * s, my - 95 * s)
            .Close();
        for (int j = 0; j < 6; ++j)
            spots.AddCircle(mx + rng.Range(-55, 55) * s, my - rng.Range(105, 150) * s, rng.Range(6, 11) * s);
        Path both;
        both.Add(stem).Add(cap);
        c.Shadow(both, 8 * s, 8 * s, 14 * s, 0.4f);
        c.Fill(stem, Lit(Flat(Color::Hex(0xF0E4C8)), mx - 18 * s, 0, mx + 18 * s, 0, 1.1f, 0.75f));
        c.Fill(cap, Sphere(mx - 20 * s, my - 150 * s, 110 * s, Color::Hex(0xD8302A), 0.4f));
        c.Fill(spots, Color::Hex(0xF8F4E8), 0.95f);
    }
    float d = rng.Chance(0.5f) ? 1.0f : -1.0f, x = 512 - d * 40, y = 760;
    Path body;
    body.AddEllipse(x, y, 240, 150);
    Path face, snout;
    face.AddEllipse(x + d * 180, y + 30, 130, 100, d * 0.35f);
    snout.MoveTo(x + d * 200, y - 50)
        .CubicTo(x + d * 260, y - 30, x + d * 310, y + 20, x + d * 332, y + 58)
        .CubicTo(x + d * 290, y + 100, x + d * 240, y + 120, x + d * 190, y + 110)
        .Close();
    Path feet;
    feet.AddEllipse(x - 120, y + 140, 40, 22).AddEllipse(x + 120, y + 140, 40, 22);
    Path all;
    all.Add(body).Add(face).Add(feet);
    c.Shadow(all, 14, 22, 30, 0.5f);
    c.Fill(feet, Color::Hex(0x3A2A20));
    // The dark base shows between the spines, so gaps in their random cover read as depth and not
    // as background.
    c.Fill(body, Color::Hex(0x3A2A1E));
    Paint fur = Lit(Fur(Color::Hex(0xC8A478), Color::Hex(0xB89468), 0.3f, rng.Fork()), x + d * 150, y - 70,
                    x + d * 250, y + 120, 1.15f, 0.8f);
    c.Fill(face, fur);
    c.Fill(snout, fur);
    // Spines cover the whole back and lean away from the face, cream at the root, dark at the tip;
    // those nearest the face overlap its edge like a fringe.
    Path roots, tips;
    for (int k = 0; k < 900; ++k) {
        // Points are drawn in a box and those outside the unit circle are dropped, which spreads
        // the spines evenly over the ellipse; fewer than 900 remain. Capping v at 0.55 keeps them
        // off the belly.
        float u = rng.Range(-1, 1), v = rng.Range(-1, 0.55f);
        if (u * u + v * v > 1) continue;
        float bx = x + u * 225, by = y + v * 140;
        // The front limit slants with height: 60 units ahead of the centre at the top (v = -1) and
        // 153 at the lowest spines (v = 0.55). Multiplying by d makes the test hold for both
        // directions.
        if ((bx - x) * d > 120 + 60 * v) continue;
        // The angle points up and away from the face. The rise goes from 0.95 at the top to 0.33
        // low on the flank against a constant 0.9 backwards, so upper spines stand steeper than
        // lower ones.
        float a = std::atan2(-0.55f + 0.4f * v, -d * 0.9f) + rng.Range(-0.25f, 0.25f);
        float l = rng.Range(60, 90), nx = std::cos(a), ny = std::sin(a);
        // Each spine is split at 45% of its length, so that two fills can colour all roots and
        // then all tips.
        Vec2 mid{bx + nx * l * 0.45f, by + ny * l * 0.45f};
        roots.AddStroke({{bx, by}, mid}, 7);
        tips.AddStroke({mid, {bx + nx * l, by + ny * l}}, 5);
    }
    c.Fill(roots, Textured(Color::Hex(0xD8C8A8), rng.Fork(), 0.15f, 6));
    c.Fill(tips, Textured(Color::Hex(0x4A3424), rng.Fork(), 0.2f, 6));
    Path nose;
    nose.AddCircle(x + d * 326, y + 58, 16);
    c.Fill(nose, Sphere(x + d * 322, y + 52, 18, Color::Hex(0x1A1412), 0.6f));
    Path ear;
    ear.AddCircle(x + d * 150, y - 56, 20);
    c.Fill(ear, Color::Hex(0x8A6A4A));
    Eye(c, x + d * 222, y - 6, 14, 15, Color::Hex(0x1A1412), false);
    Path flies;
    for (int i = 0; i < 16; ++i) flies.AddCircle(rng.Range(0, kDesign), rng.Range(80, 620), rng.Range(3, 5));
    c.Glow(flies, 24, Color::Hex(0xF8F080), 0.8f);
    c.Fill(flies, Color::Hex(0xFFFFC0));
}

void Parrot(Canvas& c, Rng& rng) {
    c.Fill(Textured(Radial(512, 380, 800, {{0, Color::Hex(0x5A8A4A)}, {1, Color::Hex(0x1A3A2A)}}), rng.Fork(),
                    0.15f, 50));
    // Broad jungle leaves, each with its midrib, layered dark to light.
    for (int layer = 0; layer < 3; ++layer) {
        for (int k = 0; k < 16; ++k) {
            float x = rng.Range(-60, kDesign + 60), y = rng.Range(-60, kDesign + 60);
            float a = rng.Range(0, 2 * kPi), len = rng.Range(160, 300), w = len * rng.Range(0.3f, 0.45f);
            // (nx, ny) is half the leaf's width, taken at right angles to its direction. Adding it
            // gives one side of the outline and subtracting it the other, which keeps the leaf
            // symmetric about its rib.
            float ca = std::cos(a), sa = std::sin(a), nx = -sa * w / 2, ny = ca * w / 2;
            float tx = x + ca * len, ty = y + sa * len;
            Path leaf;
            leaf.MoveTo(x, y)
                .CubicTo(x + ca * len * 0.3f + nx * 1.4f, y + sa * len * 0.3f + ny * 1.4f,
                         tx - ca * len * 0.2f + nx, ty - sa * len * 0.2f + ny, tx, ty)
                .CubicTo(tx - ca * len * 0.2f - nx, ty - sa * len * 0.2f - ny,
                         x + ca * len * 0.3f - nx * 1.4f, y + sa * len * 0.3f - ny * 1.4f, x, y)
                .Close();
            Color green = Vary(rng, Color::Hex(0x3A7A3A) * (0.6f + 0.25f * layer), 0.1f);
            c.Shadow(leaf, 8, 12, 20, 0.35f);
            c.Fill(leaf, Textured(Lit(Flat(green), x + nx, y + ny, x - nx, y - ny, 1.2f, 0.8f), rng.Fork(),
                                  0.12f, 20));
            Path rib;
            rib.AddStroke({{x, y}, {tx, ty}}, 4);
            // Five pairs of side veins leave the rib at sixths of its length, each leaning 30
            // units towards the tip and 0.7 of the half width outwards.
            for (int v = 1; v < 6; ++v) {
                float t = v / 6.0f;
                Vec2 p{x + ca * len * t, y + sa * len * t};
                rib.AddStroke({p, {p.x + ca * 30 + nx * 0.7f, p.y + sa * 30 + ny * 0.7f}}, 2.5f)
                    .AddStroke({p, {p.x + ca * 30 - nx * 0.7f, p.y + sa * 30 - ny * 0.7f}}, 2.5f);
            }
            c.Fill(rib, green * 1.4f, 0.7f);
        }
    }
    Path branch;
    branch.AddStroke({{-20, 800}, {300, 760}, {620, 700}, {1044, 640}}, 64);
    c.Shadow(branch, 10, 16, 24, 0.45f);
    Noise bark(rng.Fork());
    // The noise bends the sine so that the bark ridges waver. The last factor darkens the wood
    // with depth, from 1.1 at y 640 to about 0.83 at y 800.
    c.Fill(branch, [=](float x, float y) {
        float ridge = 0.5f + 0.5f * std::sin(x / 9 + 4 * bark.Value(x / 40, y / 10));
        return Color::Hex(0x6A4A30) * (0.7f + 0.4f * ridge) * (1.1f - (y - 640) / 600);
    });
    float d = rng.Chance(0.5f) ? 1.0f : -1.0f, x = 512;
    Color red = Vary(rng, Color::Hex(0xE02A22), 0.04f), yellow = Color::Hex(0xF8C830),
          blue = Color::Hex(0x2A6AD0);
    Path tail;
    tail.AddPolygon({{x - d * 40, 640}, {x + d * 30, 660}, {x - d * 90, 1040}, {x - d * 170, 1040}});
    c.Fill(tail, Textured(Linear(0, 640, 0, 1040, {{0, red}, {0.5f, red * 0.9f}, {1, blue}}), rng.Fork(),
                          0.1f, 10));
    Path tailLines;
    for (int k = 0; k < 5; ++k)
        tailLines.AddStroke({{x - d * (10 - k * 2), 660}, {x - d * (90 + k * 16), 1040}}, 3);
    c.Fill(tailLines, Color{0, 0, 0}, 0.25f);
    Path body;
    body.AddEllipse(x, 500, 120, 200, d * -0.15f);
    Path head;
    head.AddCircle(x + d * 40, 300, 92);
    Path all;
    all.Add(body).Add(head);
    c.Shadow(all, 16, 20, 30, 0.45f);
    // The noise is built once in the capture and kept by the paint; body and head share it, so the
    // plumage matches where they meet.
    Paint feathers = [=, n = Noise(rng.Fork())](float px, float py) {
        float scale = 0.5f + 0.5f * std::sin(px / 7 + std::sin(py / 11) * 2) * std::sin(py / 6);
        return red * (0.85f + 0.2f * scale + 0.06f * n.Value(px / 20, py / 20));
    };
    c.Fill(body, Lit(feathers, x - 100, 320, x + 120, 700, 1.15f, 0.75f));
    c.Fill(head, Lit(feathers, x - 50, 220, x + 130, 390, 1.15f, 0.8f));
    // The wing: a yellow shoulder over green-tipped blue flight feathers.
    Path wing;
    wing.AddEllipse(x - d * 30, 520, 90, 180, d * 0.18f);
    c.Fill(wing,
           Textured(Linear(0, 360, 0, 700,
                           {{0, yellow}, {0.35f, Color::Hex(0x4AA84A)}, {0.6f, blue}, {1, blue * 0.7f}}),
                    rng.Fork(), 0.08f, 12));
    Path quills;
    for (int k = 0; k < 7; ++k) {
        float t = k / 6.0f;
        quills.AddStroke({{x - d * (80 - t * 100), 460 + t * 40}, {x - d * (60 - t * 90), 690 + t * 10}}, 3);
    }
    c.Fill(quills, Color{0, 0, 0}, 0.3f);
    Path cheek;
    cheek.AddEllipse(x + d * 70, 300, 46, 38);
    c.Fill(cheek, Textured(Color::Hex(0xF8F4EC), rng.Fork(), 0.05f, 5));
    Path lines;
    for (int k = 0; k < 4; ++k)
        lines.AddStroke({{x + d * 40, 286.0f + k * 10}, {x + d * 100, 282.0f + k * 12}}, 2);
    c.Fill(lines, Color::Hex(0x8A2A2A), 0.6f);
    Eye(c, x + d * 72, 292, 12, 12, Color::Hex(0xF8E0A0), false);
    // Both halves of the beak start from this point on the face. The lower one is filled first, so
    // the hook of the upper one closes over it.
    float bx = x + d * 110, by = 300;
    Path upper, lower;
    upper.MoveTo(bx, by - 40)
        .CubicTo(bx + d * 70, by - 50, bx + d * 100, by + 10, bx + d * 70, by + 80)
        .CubicTo(bx + d * 60, by + 40, bx + d * 30, by + 20, bx, by + 20)
        .Close();
    lower.MoveTo(bx, by + 20)
        .CubicTo(bx + d * 30, by + 30, bx + d * 50, by + 60, bx + d * 20, by + 70)
        .CubicTo(bx + d * 5, by + 60, bx, by + 50, bx, by + 40)
        .Close();
    c.Fill(lower, Color::Hex(0x2A2A2A));
    c.Fill(upper, Lit(Flat(Color::Hex(0xF0E8D8)), bx, by - 40, bx + d * 60, by + 80, 1.1f, 0.7f));
    Path feet;
    // The feet come last so that they lie over both belly and branch. Their ends near y 710 fall
    // on the branch, whose centre line passes the bird at about y 720.
    feet.AddStroke({{x - 30, 680}, {x - 40, 716}}, 18).AddStroke({{x + 30, 672}, {x + 26, 708}}, 18);
    c.Fill(feet, Color::Hex(0x5A5A5A));
}

}  // namespace mediagen
