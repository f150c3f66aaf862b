// Cartoons in thick ink lines: friendly monsters, a robot on the moon, a rocket among planets, a
// candy house, a smiling sky over a rainbow, a young dinosaur in the jungle, an octopus under the
// sea and a fairy-tale castle with balloons (more in CartoonTales.cpp).
#include <algorithm>
#include <cmath>

#include "CartoonInk.h"
#include "CartoonTales.h"
#include "Composers.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// (x, y) is the centre of the body and s its scale; all sizes but the body's ink width are
// multiples of s. Feet, arms and horns are drawn first so that the body hides their inner ends.
// The feet reach lowest, to y + 1.08s, which the caller has to allow for when it stands the
// monster on the ground.
void Monster(Canvas& c, Rng& rng, float x, float y, float s, Color col) {
    // One draw decides two features: 0 gives a pair of horns, 1 and 2 an antenna with a ball, and
    // only 2 a boxy body instead of an oval one.
    int kind = rng.Int(0, 2);
    Path feet;
    feet.AddEllipse(x - s * 0.35f, y + s * 0.95f, s * 0.25f, s * 0.13f)
        .AddEllipse(x + s * 0.35f, y + s * 0.95f, s * 0.25f, s * 0.13f);
    Toon(c, feet, col * 0.8f, x - s, y, x + s, y + s);
    Path arms;
    arms.AddEllipse(x - s * 0.9f, y + s * 0.2f, s * 0.16f, s * 0.35f, 0.6f)
        .AddEllipse(x + s * 0.9f, y + s * 0.2f, s * 0.16f, s * 0.35f, -0.6f);
    Toon(c, arms, col * 0.9f, x - s, y, x + s, y + s);
    Path horns;
    if (kind == 0)
        horns
            .AddPolygon(
                {{x - s * 0.5f, y - s * 0.7f}, {x - s * 0.65f, y - s * 1.25f}, {x - s * 0.2f, y - s * 0.85f}})
            .AddPolygon({{x + s * 0.5f, y - s * 0.7f},
                         {x + s * 0.65f, y - s * 1.25f},
                         {x + s * 0.2f, y - s * 0.85f}});
    else
        horns.AddStroke({{x, y - s * 0.85f}, {x + s * 0.1f, y - s * 1.25f}}, s * 0.06f)
            .AddCircle(x + s * 0.1f, y - s * 1.3f, s * 0.12f);
    Toon(c, horns, kind == 0 ? Color::Hex(0xF8E8C8) : Color::Hex(0xF8D030), x - s, y - s * 1.3f, x + s, y);
    Path body;
    if (kind == 2)
        body.AddRoundRect(x - s * 0.85f, y - s * 0.9f, s * 1.7f, s * 1.8f, s * 0.6f);
    else
        body.AddEllipse(x, y, s * 0.85f, s * 0.95f);
    c.Shadow(body, s * 0.06f, s * 0.08f, s * 0.2f, 0.35f);
    c.Fill(body, Sphere(x - s * 0.3f, y - s * 0.4f, s * 1.5f, col, 0.35f));
    // Spots and belly go between the body's fill and its outline, so the ink drawn afterwards
    // stays unbroken where a spot touches the edge.
    Path spots;
    for (int k = 0; k < 6; ++k)
        spots.AddCircle(x + rng.Range(-0.6f, 0.6f) * s, y + rng.Range(0.1f, 0.7f) * s,
                        s * rng.Range(0.05f, 0.11f));
    c.Fill(spots, col * 0.75f);
    Path belly;
    belly.AddEllipse(x, y + s * 0.45f, s * 0.45f, s * 0.35f);
    c.Fill(belly, Mix(col, Color{1, 1, 1}, 0.55f));
    c.Fill(Outline(body, 8), kInk);
    int eyes = rng.Int(1, 3);
    // One value is shared by all eyes, so a monster with two or three of them looks in a single
    // direction.
    float look = rng.Range(-1, 1);
    // Several eyes are centred on x at steps of 0.45s: two sit at -0.225s and 0.225s, three at
    // -0.45s, 0 and 0.45s with the middle one raised by 0.15s.
    if (eyes == 1)
        ToonEye(c, x, y - s * 0.35f, s * 0.32f, look, 0.2f);
    else
        for (int k = 0; k < eyes; ++k)
            ToonEye(c, x + (k - (eyes - 1) / 2.0f) * s * 0.45f,
                    y - s * 0.35f - (k == 1 && eyes == 3 ? s * 0.15f : 0), s * 0.2f, look, 0.2f);
    Smile(c, x, y + s * 0.05f, s * 0.35f, rng.Range(0.4f, 0.9f));
    // The teeth hang from just below the height at which the smile was drawn, so they have to
    // follow it to lie over the mouth.
    Path teeth;
    teeth
        .AddPolygon(
            {{x - s * 0.2f, y + s * 0.06f}, {x - s * 0.1f, y + s * 0.06f}, {x - s * 0.15f, y + s * 0.16f}})
        .AddPolygon(
            {{x + s * 0.1f, y + s * 0.06f}, {x + s * 0.2f, y + s * 0.06f}, {x + s * 0.15f, y + s * 0.16f}});
    c.Fill(teeth, Color{1, 1, 1});
}

void Monsters(Canvas& c, Rng& rng) {
    Color a = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xF8C8E0), Color::Hex(0xC8E8F8), Color::Hex(0xF8E8B0)}));
    // Twelve soft rays turn around (512, 600). The factor 12 has to stay a whole number, otherwise
    // a seam shows where atan2 jumps from pi to -pi. The first factor dims the colour outwards,
    // from 1.05 at the centre to 0.85 at 600 units.
    c.Fill([=](float x, float y) {
        float r = std::hypot(x - 512, y - 600);
        float rays = 0.5f + 0.5f * std::sin(std::atan2(y - 600, x - 512) * 12);
        return a * (1.05f - r / 3000) * (0.94f + 0.08f * rays);
    });
    Confetti(c, rng, 140,
             {Color::Hex(0xF85A7A), Color::Hex(0x5AC8F8), Color::Hex(0xF8D040), Color::Hex(0x8AE05A),
              Color::Hex(0xB07AF0)});
    Path floor = Below([](float x) { return 860 + 20 * std::sin(x / 160); });
    c.Fill(floor, Textured(Color::Hex(0x8AD05A), rng.Fork(), 0.15f, 16));
    // The curve repeats the one given to Below; the two have to stay equal or the ink line leaves
    // the edge of the floor. The other scenes pair their ground and ridge in the same way.
    c.Fill(RidgeLine([](float x) { return 860 + 20 * std::sin(x / 160); }, 8), kInk);
    const std::vector<Color> skins = {Color::Hex(0x6AC85A), Color::Hex(0xB06AE8), Color::Hex(0xF88A3A),
                                      Color::Hex(0x4AA8F0), Color::Hex(0xF0609A)};
    int n = rng.Int(3, 4);
    // A random start followed by consecutive entries gives each monster its own colour, because at
    // most four are drawn from five. A start of 3 with four monsters takes 3, 4, 0 and 1.
    int first = rng.Int(0, 4);
    for (int k = 0; k < n; ++k) {
        // Every second monster is 15% smaller and, below, stands 90 units higher, which sets it
        // back in the scene.
        float s = rng.Range(130, 175) * (k % 2 ? 0.85f : 1.0f);
        // The row is centred on 512 and the spacing shrinks as it fills: about 287 units for three
        // monsters and 215 for four, before the jitter of up to 20.
        float x = 512 + (k - (n - 1) / 2.0f) * (860.0f / n) + rng.Range(-20, 20);
        // The centre is lifted by 1.05s so that the feet end at about the floor line: with s = 150
        // it lies at 702.5 and the feet reach 864.5.
        Monster(c, rng, x, 860 - s * 1.05f - (k % 2) * 90, s, skins[(first + k) % skins.size()]);
    }
}

void Robot(Canvas& c, Rng& rng) {
    // Night sky over the moon's surface, with a ringed planet.
    c.Fill(Linear(0, 0, 0, kDesign, {{0, Color::Hex(0x1A1448)}, {1, Color::Hex(0x4A3A8A)}}));
    Sky(c, Color::Hex(0x1E1850), Color::Hex(0x5A4A9A), 760, rng.Fork());
    float px = rng.Range(160, 860), py = rng.Range(150, 260);
    Path ring;
    // The second ellipse, added with true, is cut out of the first and leaves a flat ring. Both
    // need the same tilt or the band would change width unevenly.
    ring.AddEllipse(px, py, 170, 40, -0.3f).AddEllipse(px, py, 130, 26, -0.3f, true);
    Path planet;
    planet.AddCircle(px, py, 95);
    Toon(c, planet, Color::Hex(0xF8A85A), px - 95, py - 95, px + 95, py + 95);
    Path bands;
    // The stripes shorten away from the middle, with half widths of 92, 80 and 68, so that they
    // stay inside the disc, whose half width 60 units from the centre is only about 74.
    for (int k = -2; k <= 2; ++k) bands.AddEllipse(px, py + k * 30, 92 - std::abs(k) * 12, 7, -0.05f);
    c.Fill(bands, Color::Hex(0xE07A3A), 0.7f);
    Toon(c, ring, Color::Hex(0xF8E0A0), px - 170, py, px + 170, py, 5);
    Path ground = Below([](float x) { return 760 + 30 * std::sin(x / 210 + 1); });
    c.Fill(ground, Textured(Color::Hex(0xB8B0C8), rng.Fork(), 0.15f, 20));
    Path craters;
    for (int k = 0; k < 10; ++k)
        craters.AddEllipse(rng.Range(0, kDesign), rng.Range(800, 1000), rng.Range(30, 80), rng.Range(10, 22));
    c.Fill(craters, Color::Hex(0x8A84A0));
    c.Fill(Outline(craters, 4), kInk, 0.6f);
    // Only x varies. With y at 540 the legs end at 810, below the moon's horizon of 730 to 790, so
    // the robot stands on the ground wherever it is placed.
    float x = rng.Range(420, 600), y = 540;
    Color metal = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0x8AC8E8), Color::Hex(0xF8C850), Color::Hex(0xE87A6A)}),
        0.05f);
    Path legs;
    legs.AddRoundRect(x - 90, y + 160, 50, 110, 16).AddRoundRect(x + 40, y + 160, 50, 110, 16);
    Toon(c, legs, Color::Hex(0x9A9AB0), x - 90, 0, x + 90, 0);
    Path arms;
    // One arm bends at the elbow and comes up again to wave, the other hangs down. The hands below
    // are placed by hand at the ends of these strokes, so both have to be moved together.
    arms.AddStroke({{x - 150, y + 40}, {x - 230, y + 120}, {x - 250, y - 20}}, 28)
        .AddStroke({{x + 150, y + 40}, {x + 230, y + 140}}, 28);
    Toon(c, arms, Color::Hex(0x9A9AB0), x - 250, 0, x + 250, 0);
    Path hands;
    hands.AddCircle(x - 250, y - 40, 34).AddCircle(x + 240, y + 160, 34);
    Toon(c, hands, metal, x - 280, y - 70, x + 270, y + 190);
    Path body;
    body.AddRoundRect(x - 150, y - 20, 300, 200, 40);
    c.Shadow(body, 14, 16, 30, 0.4f);
    Toon(c, body, metal, x - 150, y - 20, x + 150, y + 180, 9);
    Path panel;
    panel.AddRoundRect(x - 90, y + 20, 180, 120, 20);
    Toon(c, panel, Color::Hex(0xE8E8F0), x - 90, y + 20, x + 90, y + 140, 5);
    const Color buttons[3] = {Color::Hex(0xF84A4A), Color::Hex(0x4AD84A), Color::Hex(0xF8D040)};
    // Each button is its own path because each has its own colour; the light is centred 4 units
    // above the button's middle.
    for (int k = 0; k < 3; ++k) {
        Path b;
        b.AddCircle(x - 50 + k * 50, y + 60, 16);
        c.Fill(b, Sphere(x - 50 + k * 50, y + 56, 18, buttons[k], 0.6f));
    }
    Path dial;
    dial.AddRoundRect(x - 60, y + 95, 120, 24, 12);
    c.Fill(dial, Color::Hex(0x3A3A5A));
    Path head;
    head.AddRoundRect(x - 120, y - 230, 240, 190, 50);
    Toon(c, head, metal, x - 120, y - 230, x + 120, y - 40, 9);
    Path screen;
    screen.AddRoundRect(x - 90, y - 200, 180, 130, 34);
    c.Fill(screen, Color::Hex(0x1A2A3A));
    // Eyes and mouth share one path, so that a single glow lights them all. The glow goes on
    // before the bright fill, which keeps the features crisp on the dark screen.
    Path face;
    face.AddEllipse(x - 40, y - 150, 18, 24).AddEllipse(x + 40, y - 150, 18, 24);
    face.AddStroke({{x - 40, y - 105}, {x, y - 92}, {x + 40, y - 105}}, 9);
    c.Glow(face, 18, Color::Hex(0x5AF8F0) * 0.5f, 0.6f);
    c.Fill(face, Color::Hex(0x9AFFF8));
    Path antenna;
    antenna.AddStroke({{x, y - 230}, {x, y - 290}}, 8);
    c.Fill(antenna, kInk);
    // The bulb hides the tip of the antenna: the rod ends at y - 290 and the bulb covers y - 320
    // to y - 280.
    Path bulb;
    bulb.AddCircle(x, y - 300, 20);
    c.Glow(bulb, 40, Color::Hex(0xF84A4A) * 0.6f, 0.7f);
    Toon(c, bulb, Color::Hex(0xF85A5A), x - 20, y - 320, x + 20, y - 280, 5);
    Path stars;
    for (int k = 0; k < 40; ++k)
        stars.AddStar(rng.Range(0, kDesign), rng.Range(0, 700), rng.Range(5, 11), 3, 4, 0);
    c.Fill(stars, Color::Hex(0xFFF4C0));
}

void Rocket(Canvas& c, Rng& rng) {
    c.Fill(Radial(512, 512, 900, {{0, Color::Hex(0x3A2A7A)}, {1, Color::Hex(0x10103A)}}));
    Noise nebula(rng.Fork());
    // This adds light to the gradient already on the canvas, so it has to come after the fill
    // above and before the stars, which would otherwise be tinted.
    c.Apply([&](float x, float y, Color& col) {
        // Squaring n keeps the pink in the thick of the cloud, while blue takes over where it
        // thins: n = 1 adds 0.35 pink and no blue, n = 0.5 about 0.09 pink and 0.075 blue, n = 0
        // only 0.15 blue.
        float n = Clamp01(nebula.Fbm(x / 220, y / 220, 5) * 0.8f + 0.2f);
        // The same noise is read at a finer scale and shifted by 40, so the dust does not simply
        // repeat the shape of the clouds.
        float dust = nebula.Fbm(x / 24 + 40, y / 24, 3);
        col = col + Color::Hex(0xB04AB0) * (0.35f * n * n) + Color::Hex(0x3A8AD0) * (0.15f * (1 - n)) +
              Color{0.05f, 0.04f, 0.08f} * dust;
    });
    Path stars, big;
    for (int k = 0; k < 700; ++k)
        stars.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(0.8f, 2.5f));
    for (int k = 0; k < 22; ++k)
        big.AddStar(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(8, 16), 3.5f, 4, 0);
    c.Fill(stars, Color{1, 1, 1}, 0.8f);
    c.Glow(big, 14, Color::Hex(0xFFF0C0) * 0.5f, 0.5f);
    c.Fill(big, Color::Hex(0xFFF6D0));
    const std::vector<Color> planets = {Color::Hex(0x5AD08A), Color::Hex(0xF8785A), Color::Hex(0x6AA8F8),
                                        Color::Hex(0xF8D05A)};
    for (int k = 0; k < 3; ++k) {
        float x = rng.Range(80, 944), y = rng.Range(80, 944), r = rng.Range(50, 120);
        Path p;
        p.AddCircle(x, y, r);
        // The random part is drawn anew for each planet, so two of them can share a colour.
        Color col = planets[(k + rng.Int(0, 3)) % planets.size()];
        c.Fill(p, Sphere(x - r * 0.3f, y - r * 0.3f, r * 1.4f, col, 0.2f));
        Path spots;
        for (int s = 0; s < 5; ++s)
            spots.AddCircle(x + rng.Range(-0.6f, 0.6f) * r, y + rng.Range(-0.6f, 0.6f) * r,
                            r * rng.Range(0.08f, 0.18f));
        c.Fill(spots, col * 0.75f);
        c.Fill(Outline(p, 6), kInk);
    }
    // The tilt a is at most 0.5 radians, about 29 degrees, either way. Flame, fins, hull and nose
    // are all built upright and then turned by a about the same point (x, y), which is what keeps
    // them fitted together; a new part needs the same Rotate call.
    float x = 512 + rng.Range(-60, 60), y = 520, a = rng.Range(-0.5f, 0.5f);
    Path flame;
    flame.MoveTo(x - 50, y + 190)
        .QuadTo(x - 40, y + 300, x, y + 380)
        .QuadTo(x + 40, y + 300, x + 50, y + 190)
        .Close();
    flame.Rotate(a, x, y);
    c.Glow(flame, 60, Color::Hex(0xF8A040) * 0.6f, 0.7f);
    // Only the path has been turned. The gradient still runs straight down the canvas from y + 190
    // to y + 380, so the colours do not tilt with the rocket.
    c.Fill(flame,
           Linear(0, y + 190, 0, y + 380,
                  {{0, Color::Hex(0xFFF4A0)}, {0.5f, Color::Hex(0xF8A030)}, {1, Color::Hex(0xE8402A)}}));
    Path fins;
    fins.AddPolygon({{x - 70, y + 60}, {x - 150, y + 200}, {x - 60, y + 180}})
        .AddPolygon({{x + 70, y + 60}, {x + 150, y + 200}, {x + 60, y + 180}});
    fins.Rotate(a, x, y);
    Toon(c, fins, Color::Hex(0xE8402A), x - 150, 0, x + 150, 0);
    // The hull is drawn after flame and fins and covers their inner edges, so that they seem to
    // come out from behind it.
    Path hull;
    hull.MoveTo(x, y - 300)
        .CubicTo(x + 110, y - 200, x + 100, y + 100, x + 70, y + 200)
        .LineTo(x - 70, y + 200)
        .CubicTo(x - 100, y + 100, x - 110, y - 200, x, y - 300)
        .Close();
    hull.Rotate(a, x, y);
    c.Shadow(hull, 10, 14, 30, 0.5f);
    Toon(c, hull, Color::Hex(0xF0F0F8), x - 110, y, x + 110, y, 9);
    Path nose;
    nose.MoveTo(x, y - 300)
        .CubicTo(x + 60, y - 250, x + 80, y - 200, x + 88, y - 170)
        .LineTo(x - 88, y - 170)
        .CubicTo(x - 80, y - 200, x - 60, y - 250, x, y - 300)
        .Close();
    nose.Rotate(a, x, y);
    Toon(c, nose, Color::Hex(0xE8402A), x - 90, 0, x + 90, 0, 7);
    Path window;
    // The window's centre is the point 60 units up the hull, turned by hand with sine and cosine:
    // a tilt of 0.5 puts it about 29 to the right and 53 up. The circles themselves need no
    // turning.
    float wx = x + std::sin(a) * 60, wy = y - std::cos(a) * 60;
    window.AddCircle(wx, wy, 52);
    Toon(c, window, Color::Hex(0x9A9AB0), wx - 52, wy - 52, wx + 52, wy + 52, 7);
    Path glass;
    glass.AddCircle(wx, wy, 38);
    c.Fill(glass, Radial(wx - 14, wy - 14, 50, {{0, Color::Hex(0xA8E8F8)}, {1, Color::Hex(0x3A7AB8)}}));
    // A little alien at the window.
    Path alien;
    // The alien needs no clipping: it reaches 8 + 22 = 30 units from the window's centre and the
    // glass has a radius of 38. It stays upright however the rocket leans.
    alien.AddCircle(wx, wy + 8, 22);
    c.Fill(alien, Color::Hex(0x7AE05A));
    ToonEye(c, wx - 8, wy + 2, 8, 0.3f, 0);
    ToonEye(c, wx + 10, wy + 2, 8, 0.3f, 0);
}

void CandyHouse(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0xF8A8C8), Color::Hex(0xFFF0E0), 760, rng.Fork());
    Clouds(c, rng, 40, 400, 5, Color{1, 1, 1}, Color::Hex(0xF8D0E0));
    Path hills = Below([](float x) { return 740 + 40 * std::sin(x / 170); });
    c.Fill(hills, Textured(Color::Hex(0xA8E08A), rng.Fork(), 0.12f, 20));
    c.Fill(RidgeLine([](float x) { return 740 + 40 * std::sin(x / 170); }, 7), kInk);
    float x = 512 + rng.Range(-40, 40), base = 840;
    Path walls;
    walls.AddRect(x - 230, base - 300, 460, 300);
    Toon(c, walls, Color::Hex(0xC8844A), x - 230, 0, x + 230, 0, 9);
    Path bricks;
    // Integer remainders of negative numbers are 0 or -1 here, so every second row shifts 30 units
    // to the left, half the brick pitch of 60. The first row gives -290 / 40, cut to -7, and
    // shifts; the next gives -6 and does not.
    for (float y = base - 290; y < base; y += 40)
        for (float bx = x - 220 + (static_cast<int>((y - base) / 40) % 2) * 30; bx < x + 210; bx += 60)
            bricks.AddRoundRect(bx, y, 50, 30, 8);
    c.Fill(bricks, Color::Hex(0xB0703A), 0.6f);
    Path roof;
    roof.AddPolygon({{x - 290, base - 290}, {x, base - 540}, {x + 290, base - 290}});
    Toon(c, roof, Color::Hex(0x7A4A2A), x - 290, 0, x + 290, 0, 9);
    Path icing;
    std::vector<Vec2> drip;
    // The lower edge of the icing is a zigzag of 25 points along the eaves, alternately 6 and 26
    // units below them, about 24 units apart.
    for (int k = 0; k <= 24; ++k) {
        float t = k / 24.0f;
        float px = x - 290 + 580 * t;
        drip.push_back({px, base - 290 + (k % 2 ? 26 : 6)});
    }
    icing.AddStroke({{x - 290, base - 296}, {x, base - 540}, {x + 290, base - 296}}, 26).AddStroke(drip, 18);
    // The ink goes down before the white, which then covers its inner half and any lines where the
    // two strokes overlap; only the outer contour remains.
    c.Fill(Outline(icing, 8), kInk, 0.7f);
    c.Fill(icing, Color{1, 1, 1});
    Path door;
    door.AddRoundRect(x - 60, base - 170, 120, 172, 60);
    Toon(c, door, Color::Hex(0xF06A9A), x - 60, 0, x + 60, 0);
    Path windows;
    windows.AddRoundRect(x - 190, base - 230, 90, 90, 20).AddRoundRect(x + 100, base - 230, 90, 90, 20);
    Toon(c, windows, Color::Hex(0xFFE8A0), x - 190, 0, x + 190, 0);
    Path gums;
    const std::vector<Color> sweets = {Color::Hex(0xF84A6A), Color::Hex(0x5AC8F8), Color::Hex(0xF8D040),
                                       Color::Hex(0x8AE05A), Color::Hex(0xB07AF0)};
    for (int k = 0; k < 9; ++k) {
        // Adding a half puts the sweets in the middle of nine equal parts, so none sits on the
        // very corner of the roof.
        float t = (k + 0.5f) / 9;
        // The term with fabs is a tent, 0 at either end and 1 in the middle, which makes the row
        // climb and fall with the gable. The middle sweet lands at base - 490, 50 units under the
        // ridge, and the first at about base - 286.
        float gx = x - 250 + 500 * t, gy = base - 300 - (1 - std::fabs(2 * t - 1)) * 230 + 40;
        Path g;
        g.AddCircle(gx, gy, 16);
        c.Fill(g, Sphere(gx - 4, gy - 4, 18, sweets[k % sweets.size()], 0.6f));
    }
    for (int k = 0; k < 4; ++k) {
        // Two lollipops stand on the left at 80 and 210 and two on the right at 700 and 850, which
        // leaves the middle to the house.
        float lx = k < 2 ? 80 + k * 130 : 700 + (k - 2) * 150, ly = rng.Range(600, 700);
        Path stick;
        stick.AddRect(lx - 5, ly, 10, base + 60 - ly);
        c.Fill(stick, Color{1, 1, 1});
        Path pop;
        pop.AddCircle(lx, ly, 62);
        Color col = sweets[(k + 1) % sweets.size()];
        // Adding the distance to the angle bends the sectors into a spiral. Tripling gives three
        // coloured and three white arms; being a whole number, it also hides the jump of atan2 at
        // the left of the disc.
        c.Fill(pop, [=](float px, float py) {
            float a = std::atan2(py - ly, px - lx) + std::hypot(px - lx, py - ly) / 18;
            return std::sin(a * 3) > 0 ? col : Color{1, 1, 1};
        });
        c.Fill(Outline(pop, 6), kInk);
    }
    Path canes;
    for (int k = 0; k < 2; ++k) {
        // The two canes frame the house, and the sign chosen for k makes their hooks turn outwards
        // on both sides.
        float cx = k == 0 ? x - 290 : x + 290;
        canes.AddStroke({{cx, base + 60},
                         {cx, base - 140},
                         {cx + (k ? 24 : -24), base - 176},
                         {cx + (k ? 50 : -50), base - 150}},
                        22);
    }
    c.Fill(Outline(canes, 8), kInk);
    // Using px + py makes the stripes diagonal, changing colour about every 28 units of that sum.
    // They are fixed to the canvas and not to the cane, so they keep their slant round the hook.
    c.Fill(canes, [](float px, float py) {
        return std::sin((px + py) / 9) > 0 ? Color::Hex(0xE8242A) : Color{1, 1, 1};
    });
    Confetti(c, rng, 60, sweets);
}

void HappySky(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x4AA8F0), Color::Hex(0xD0F0FF), 800, rng.Fork());
    // Rainbow bands.
    const std::vector<Color> bands = {Color::Hex(0xF84A4A), Color::Hex(0xF8A03A), Color::Hex(0xF8E040),
                                      Color::Hex(0x6AD05A), Color::Hex(0x4AA0F0), Color::Hex(0x8A6AE0)};
    float rx = 512 + rng.Range(-80, 80), ry = 820;
    // Each arc is a ring 40 wide whose outer radius equals the inner radius of the one before, so
    // the bands meet without gaps: 560 to 520, then 520 to 480, down to 360 to 320. They are full
    // rings; the hills painted later hide the lower half.
    for (size_t k = 0; k < bands.size(); ++k) {
        Path arc;
        arc.AddCircle(rx, ry, 560 - k * 40).AddCircle(rx, ry, 520 - k * 40, true);
        c.Fill(arc, bands[k], 0.9f);
    }
    // A sun with a face.
    float sx = rng.Chance(0.5f) ? 170 : 854, sy = 170;
    Path rays;
    for (int k = 0; k < 12; ++k) {
        // Twelve rays stand 30 degrees apart. Their bases lie on radius 100, the sun's own radius,
        // so the disc drawn over them closes the joint.
        float a = k * kPi / 6;
        rays.AddPolygon({{sx + std::cos(a - 0.12f) * 100, sy + std::sin(a - 0.12f) * 100},
                         {sx + std::cos(a) * 150, sy + std::sin(a) * 150},
                         {sx + std::cos(a + 0.12f) * 100, sy + std::sin(a + 0.12f) * 100}});
    }
    Toon(c, rays, Color::Hex(0xF8C030), sx - 150, sy - 150, sx + 150, sy + 150, 5);
    Path sun;
    sun.AddCircle(sx, sy, 100);
    c.Glow(sun, 80, Color::Hex(0xFFE890) * 0.5f, 0.6f);
    Toon(c, sun, Color::Hex(0xF8D848), sx - 100, sy - 100, sx + 100, sy + 100);
    ToonEye(c, sx - 34, sy - 20, 16, 0, 0);
    ToonEye(c, sx + 34, sy - 20, 16, 0, 0);
    Smile(c, sx, sy + 24, 36, 0.6f);
    Path cheeks;
    cheeks.AddCircle(sx - 60, sy + 20, 14).AddCircle(sx + 60, sy + 20, 14);
    c.Fill(cheeks, Color::Hex(0xF8906A), 0.7f);
    for (int k = 0; k < 3; ++k) {
        float cx = rng.Range(150, 874), cy = rng.Range(300, 560);
        Path cloud;
        // Five puffs shrink from the middle outwards, with radii 39, 47, 55, 47 and 39, and every
        // second one is raised by 30. The rounded bar added afterwards evens out the underside.
        for (int p = 0; p < 5; ++p)
            cloud.AddCircle(cx + (p - 2) * 46, cy - (p % 2) * 30, 55 - std::abs(p - 2) * 8);
        cloud.AddRoundRect(cx - 130, cy - 10, 260, 60, 30);
        Toon(c, cloud, Color{1, 1, 1}, cx, cy - 60, cx, cy + 50, 6);
        ToonEye(c, cx - 30, cy, 10, 0, 0.3f);
        ToonEye(c, cx + 30, cy, 10, 0, 0.3f);
        Path grin;
        grin.AddStroke({{cx - 16, cy + 24}, {cx, cy + 32}, {cx + 16, cy + 24}}, 5);
        c.Fill(grin, kInk);
    }
    // Rolling hills with smiling flowers.
    for (int h = 0; h < 2; ++h) {
        float y0 = 760 + h * 110;
        // The phase of h * 2 keeps the two ridges from running parallel. The nearer hill is drawn
        // second, 110 units lower, and covers the foot of the farther one.
        Path hill = Below([=](float x) { return y0 + 40 * std::sin(x / 150 + h * 2); });
        Color g = h == 0 ? Color::Hex(0x7AD05A) : Color::Hex(0x5AB84A);
        c.Fill(hill, Textured(g, rng.Fork(), 0.1f, 20));
        c.Fill(RidgeLine([=](float x) { return y0 + 40 * std::sin(x / 150 + h * 2); }, 7), kInk);
    }
    for (int k = 0; k < 7; ++k) {
        // Seven flowers stand at even steps of 145 from 70 to 940; a jitter of 20 at most never
        // lets them change places.
        float fx = 70 + k * 145 + rng.Range(-20, 20), fy = rng.Range(880, 960);
        Path stem;
        stem.AddStroke({{fx, fy}, {fx, fy + 90}}, 8);
        c.Fill(stem, Color::Hex(0x3A8A3A));
        Path petals;
        // 1.047 is about a sixth of a turn in radians. Petal centres end up 30 units apart with a
        // radius of 22, so the petals overlap into a closed ring that the face then covers in the
        // middle.
        for (int p = 0; p < 6; ++p)
            petals.AddCircle(fx + std::cos(p * 1.047f) * 30, fy + std::sin(p * 1.047f) * 30, 22);
        Toon(c, petals, rng.Pick(bands), fx - 50, fy - 50, fx + 50, fy + 50, 5);
        Path face;
        face.AddCircle(fx, fy, 24);
        Toon(c, face, Color::Hex(0xF8E070), fx - 24, fy - 24, fx + 24, fy + 24, 4);
        Path eyes;
        eyes.AddCircle(fx - 8, fy - 4, 3.5f)
            .AddCircle(fx + 8, fy - 4, 3.5f)
            .AddStroke({{fx - 8, fy + 8}, {fx, fy + 12}, {fx + 8, fy + 8}}, 3);
        c.Fill(eyes, kInk);
    }
}

void Dino(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x5AB8E8), Color::Hex(0xF8F0C0), 700, rng.Fork());
    // A volcano puffing smoke.
    float vx = rng.Range(650, 850);
    Path volcano;
    volcano.AddPolygon({{vx - 300, 720}, {vx - 70, 330}, {vx + 70, 330}, {vx + 300, 720}});
    Toon(c, volcano, Color::Hex(0x8A6A5A), vx - 300, 0, vx + 300, 0);
    Path lava;
    // The first two points repeat the crater's rim from the volcano above, so the lava starts
    // flush with it; the remaining points make the ragged lower edge.
    lava.AddPolygon({{vx - 70, 330}, {vx + 70, 330}, {vx + 40, 400}, {vx + 10, 370}, {vx - 30, 420}});
    c.Fill(lava, Color::Hex(0xF8702A));
    Path smoke;
    // Each puff moves 18 to the right and 45 up and gains 8 in radius, from 34 to 74, so the smoke
    // spreads and drifts as it rises.
    for (int k = 0; k < 6; ++k) smoke.AddCircle(vx + k * 18 - 20, 290 - k * 45, 34 + k * 8);
    Toon(c, smoke, Color::Hex(0xE8E0E8), vx, 0, vx + 100, 300, 5);
    Path ground = Below([](float x) { return 700 + 30 * std::sin(x / 190); });
    c.Fill(ground, Textured(Color::Hex(0x8AC85A), rng.Fork(), 0.12f, 20));
    c.Fill(RidgeLine([](float x) { return 700 + 30 * std::sin(x / 190); }, 7), kInk);
    // Palm trees.
    for (int k = 0; k < 3; ++k) {
        // The first palm keeps to the left edge, the second to the right, and the third stands
        // between them, where the dinosaur painted later can cover part of it. Each one is rooted
        // 40 units lower than the one before.
        float px = k == 0   ? rng.Range(40, 140)
                   : k == 1 ? rng.Range(880, 990)
                            : rng.Range(560, 640),
              pb = 760 + k * 40;
        Path trunk;
        trunk.AddStroke({{px, pb}, {px + 20, pb - 200}, {px + 50, pb - 380}}, 30);
        Toon(c, trunk, Color::Hex(0xB08A5A), px, 0, px + 50, 0, 6);
        Path fronds;
        for (int f = 0; f < 6; ++f) {
            // Six fronds fan out evenly on both sides of straight up, 1.375 radians at most,
            // around the top of the trunk. Their centres follow a flattened circle, 90 wide but 50
            // high, which makes the crown droop.
            float a = -kPi / 2 + (f - 2.5f) * 0.55f;
            fronds.AddEllipse(px + 50 + std::cos(a) * 90, pb - 380 + std::sin(a) * 50 + 30, 100, 26,
                              a * 0.6f);
        }
        Toon(c, fronds, Color::Hex(0x4AA83A), px - 50, pb - 450, px + 150, pb - 330, 5);
    }
    float x = rng.Range(330, 450), y = 680;
    Color skin = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0x7AD05A), Color::Hex(0x5AB8E0), Color::Hex(0xF8A05A)}),
        0.04f);
    Path tail;
    tail.MoveTo(x + 120, y + 40)
        .QuadTo(x + 300, y + 60, x + 400, y - 60)
        .QuadTo(x + 300, y + 140, x + 100, y + 150)
        .Close();
    Path spikes;
    for (int k = 0; k < 7; ++k) {
        float t = k / 6.0f;
        float sx = x - 90 + t * 330, sy = y - 170 + t * t * 150 - std::sin(t * kPi) * 40;
        spikes.AddPolygon({{sx - 24, sy + 14}, {sx, sy - 36}, {sx + 24, sy + 14}});
    }
    Toon(c, spikes, Color::Hex(0xF8D040), x - 100, 0, x + 260, 0, 5);
    Toon(c, tail, skin, x + 100, y - 60, x + 400, y + 150);
    Path body;
    body.AddEllipse(x + 30, y + 40, 190, 150);
    Path legs;
    // The legs come before the body so that its belly line covers their tops; they use a darker
    // skin to stay apart from it.
    legs.AddRoundRect(x - 100, y + 120, 80, 120, 30).AddRoundRect(x + 90, y + 120, 80, 120, 30);
    Toon(c, legs, skin * 0.9f, x - 100, 0, x + 170, 0);
    Toon(c, body, skin, x - 160, y - 110, x + 220, y + 190, 9);
    Path belly;
    belly.AddEllipse(x - 10, y + 80, 110, 90);
    c.Fill(belly, Mix(skin, Color::Hex(0xFFF4C0), 0.6f));
    // Neck and head are laid over the body in that order. Each covers the ink of the part beneath
    // it at the join, so the animal reads as one piece.
    Path neck;
    neck.AddStroke({{x - 60, y - 20}, {x - 110, y - 140}}, 110);
    Toon(c, neck, skin, x - 160, 0, x, 0);
    Path head;
    head.AddEllipse(x - 140, y - 200, 130, 100);
    Toon(c, head, skin, x - 270, y - 300, x - 10, y - 100, 9);
    ToonEye(c, x - 150, y - 230, 34, 0.5f, 0);
    Smile(c, x - 150, y - 170, 60, 0.5f);
    Path cheek;
    cheek.AddCircle(x - 230, y - 180, 18);
    c.Fill(cheek, Color::Hex(0xF8907A), 0.6f);
    Path spots;
    for (int k = 0; k < 7; ++k)
        spots.AddCircle(x + rng.Range(-100, 180), y + rng.Range(-60, 40), rng.Range(10, 20));
    c.Fill(spots, skin * 0.75f);
    Path eggs;
    for (int k = 0; k < 3; ++k) eggs.AddEllipse(x + 500 + k * 70, 940 - (k % 2) * 20, 40, 52);
    Toon(c, eggs, Color::Hex(0xF8F0E0), x + 450, 880, x + 700, 990);
    Path eggSpots;
    // k % 3 picks the egg, which gives each of the three eggs three spots. The last term lifts the
    // spots of the middle egg by 20, just as the egg itself is lifted above.
    for (int k = 0; k < 9; ++k)
        eggSpots.AddCircle(x + 490 + (k % 3) * 70 + rng.Range(-14, 14),
                           930 + rng.Range(-25, 25) - ((k % 3) % 2) * 20, 6);
    c.Fill(eggSpots, Color::Hex(0x8AC8E8));
}

void Octopus(Canvas& c, Rng& rng) {
    c.Fill(Linear(0, 0, 0, kDesign, {{0, Color::Hex(0x4AC8E8)}, {1, Color::Hex(0x1A5AA8)}}));
    Noise rays(rng.Fork());
    c.Apply([&](float x, float y, Color& col) {
        // The second noise coordinate is fixed, so the value is constant along lines where x - y /
        // 4 is constant: these become slanting shafts of light. The cube narrows them, turning 0.5
        // into 0.125, and the next statement fades them out towards the sea bed.
        float r = std::pow(Clamp01(0.5f + 0.5f * rays.Fbm((x - y * 0.25f) / 70, 0.3f, 3)), 3.0f);
        col =
            col * (1 + 0.3f * r * (1 - y / kDesign)) + Color{0.02f, 0.03f, 0.04f} * rays.Value(x / 5, y / 5);
    });
    Path sand = Below([](float x) { return 880 + 25 * std::sin(x / 130); });
    c.Fill(sand, Textured(Color::Hex(0xF0D898), rng.Fork(), 0.15f, 6));
    c.Fill(RidgeLine([](float x) { return 880 + 25 * std::sin(x / 130); }, 7), kInk);
    const std::vector<Color> weedColours = {Color::Hex(0x4AC85A), Color::Hex(0x8AE05A), Color::Hex(0xF87AA8)};
    for (int k = 0; k < 8; ++k) {
        float x = rng.Range(0, kDesign);
        std::vector<Vec2> w;
        // Each weed grows from y 960 up to 600 in ten points. Adding k to the phase makes
        // neighbours sway differently, and their roots lie below the top of the sand.
        for (int s = 0; s < 10; ++s) w.push_back({x + 24 * std::sin(s * 0.8f + k), 960 - s * 40.0f});
        Path weed;
        weed.AddStroke(w, 22);
        Toon(c, weed, weedColours[k % weedColours.size()], x - 40, 560, x + 40, 960, 5);
    }
    float x = 512 + rng.Range(-60, 60), y = 430;
    Color skin = Vary(
        rng, rng.Pick(std::vector<Color>{Color::Hex(0xF87A6A), Color::Hex(0xB07AE8), Color::Hex(0xF8A03A)}),
        0.04f);
    // Eight curling arms, drawn before the head so it sits over their roots.
    Path arms;
    for (int k = 0; k < 8; ++k) {
        // The arms fan out under the head between 18 and 162 degrees, a little over 20 degrees
        // apart; y grows downwards, so these angles point down.
        float a = kPi * (0.1f + 0.8f * k / 7.0f);
        // Neighbouring arms curl in opposite directions, each by its own random amount.
        float curl = (k % 2 ? 1.0f : -1.0f) * rng.Range(0.45f, 0.8f);
        std::vector<Vec2> arm;
        for (int s = 0; s <= 14; ++s) {
            float t = s / 14.0f, len = 360 * t;
            // The bend grows with the square of t, so an arm leaves the head nearly straight and
            // curls at its tip: with a curl of 0.8 it has turned 0.44 radians halfway along and
            // 1.76 at the end.
            float ang = a + curl * t * t * 2.2f;
            arm.push_back({x + std::cos(ang) * len * 1.15f, y + 120 + std::sin(ang) * len * 0.9f});
        }
        // A stroke has one width, so the taper is built from 14 short strokes that narrow from 84
        // at the root to about 25 at the tip.
        for (size_t s = 0; s + 1 < arm.size(); ++s)
            arms.AddStroke({arm[s], arm[s + 1]}, 84 * (1 - 0.75f * s / 14.0f));
    }
    Toon(c, arms, skin * 0.92f, x - 300, y, x + 300, y + 400, 7);
    Path suckers;
    for (int k = 0; k < 40; ++k) {
        float a = kPi * rng.Range(0.1f, 0.9f), d = rng.Range(140, 330);
        suckers.AddCircle(x + std::cos(a) * d * 1.1f, y + 120 + std::sin(a) * d * 0.85f, rng.Range(6, 10));
    }
    c.Fill(suckers, Mix(skin, Color{1, 1, 1}, 0.5f), 0.8f);
    Path head;
    head.MoveTo(x - 200, y + 140)
        .CubicTo(x - 240, y - 120, x - 110, y - 260, x, y - 260)
        .CubicTo(x + 110, y - 260, x + 240, y - 120, x + 200, y + 140)
        .CubicTo(x + 120, y + 190, x - 120, y + 190, x - 200, y + 140)
        .Close();
    Toon(c, head, skin, x - 200, y - 260, x + 200, y + 140, 9);
    Path spots;
    for (int k = 0; k < 7; ++k)
        spots.AddCircle(x + rng.Range(-150, 150), y - rng.Range(60, 220), rng.Range(12, 26));
    c.Fill(spots, skin * 0.78f);
    ToonEye(c, x - 70, y + 10, 48, 0.2f, 0.2f);
    ToonEye(c, x + 70, y + 10, 48, 0.2f, 0.2f);
    Smile(c, x, y + 90, 50, 0.6f);
    Path cheeks;
    cheeks.AddCircle(x - 130, y + 80, 22).AddCircle(x + 130, y + 80, 22);
    c.Fill(cheeks, Color::Hex(0xF84A6A), 0.45f);
    Path bubbles;
    for (int k = 0; k < 30; ++k)
        bubbles.AddCircle(rng.Range(0, kDesign), rng.Range(0, 820), rng.Range(6, 20));
    // The ink is laid under a half transparent fill, so the scene shows through the bubbles. Being
    // last, they float in front of the octopus.
    c.Fill(Outline(bubbles, 5), kInk, 0.6f);
    c.Fill(bubbles, Color{0.9f, 0.98f, 1}, 0.5f);
}

void Castle(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x6AB8F8), Color::Hex(0xF8E8F8), 760, rng.Fork());
    for (int k = 0; k < 4; ++k) {
        float cx = rng.Range(80, 944), cy = rng.Range(80, 360);
        Path cloud;
        for (int p = 0; p < 5; ++p)
            cloud.AddCircle(cx + (p - 2) * 40, cy - (p % 2) * 24, 46 - std::abs(p - 2) * 8);
        Toon(c, cloud, Color{1, 1, 1}, cx, cy - 50, cx, cy + 40, 5);
    }
    // Hot air balloons drift past.
    const std::vector<Color> bright = {Color::Hex(0xF84A6A), Color::Hex(0xF8C040), Color::Hex(0x5AB8F0),
                                       Color::Hex(0x8AE05A), Color::Hex(0xB07AF0)};
    for (int k = 0; k < 3; ++k) {
        float bx = rng.Range(90, 934), by = rng.Range(120, 420), r = rng.Range(40, 70);
        Path balloon;
        // The envelope runs from by - 1.1r to a point at by + 1.3r, 2.4r in all, which is the
        // height by which the paint below divides.
        balloon.MoveTo(bx, by + r * 1.3f)
            .CubicTo(bx - r * 1.4f, by + r * 0.3f, bx - r * 1.1f, by - r * 1.1f, bx, by - r * 1.1f)
            .CubicTo(bx + r * 1.1f, by - r * 1.1f, bx + r * 1.4f, by + r * 0.3f, bx, by + r * 1.3f)
            .Close();
        // Shifting by 2 in a list of five always gives two different colours for the stripes.
        Color a = bright[k % bright.size()], b = bright[(k + 2) % bright.size()];
        c.Fill(Outline(balloon, 10), kInk);
        // Stripes change every 0.63r across the balloon. The second factor shades it from about
        // 1.1 near the top to 0.91 at the bottom point.
        c.Fill(balloon, [=](float px, float py) {
            return (std::sin((px - bx) / r * 5) > 0 ? a : b) * (1.1f - 0.2f * (py - by + r) / (2.4f * r));
        });
        Path basket;
        basket.AddRect(bx - r * 0.25f, by + r * 1.5f, r * 0.5f, r * 0.35f);
        Toon(c, basket, Color::Hex(0xB0804A), bx, 0, bx, 0, 4);
    }
    Path hill = Below([](float x) { return 760 + 60 * std::sin(x / 200 + 0.5f); });
    c.Fill(hill, Textured(Color::Hex(0x7AD05A), rng.Fork(), 0.12f, 20));
    c.Fill(RidgeLine([](float x) { return 760 + 60 * std::sin(x / 200 + 0.5f); }, 7), kInk);
    float x = 512 + rng.Range(-40, 40), base = 800;
    Color stone = Color::Hex(0xE8DCD0),
          roof = Vary(
              rng,
              rng.Pick(std::vector<Color>{Color::Hex(0x5A7AF0), Color::Hex(0xF05A8A), Color::Hex(0x8A5AE0)}),
              0.04f);
    Path wall;
    wall.AddRect(x - 260, base - 260, 520, 262);
    // Nine battlements, 34 wide with gaps of 26, overlap the top of the wall by 2 units so that no
    // seam shows between them.
    for (int k = 0; k < 9; ++k) wall.AddRect(x - 260 + k * 60, base - 290, 34, 32);
    Toon(c, wall, stone, x - 260, 0, x + 260, 0, 8);
    Path bricks;
    for (float y = base - 240; y < base; y += 40)
        for (float bx = x - 250 + (static_cast<int>((y - base) / 40) % 2) * 30; bx < x + 240; bx += 60)
            bricks.AddRoundRect(bx, y, 46, 26, 6);
    c.Fill(bricks, stone * 0.9f);
    for (float tx : {-300.0f, -130.0f, 130.0f, 300.0f}) {
        // The two inner towers are the tall ones, 520 by 110, and the outer ones measure 400 by
        // 90. The outer pair spans 255 to 345 units from the middle and so hides the ends of the
        // wall at 260.
        bool tall = std::fabs(tx) < 200;
        float top = base - (tall ? 520 : 400), w = tall ? 110 : 90;
        Path tower;
        tower.AddRect(x + tx - w / 2, top, w, base - top + 2);
        Toon(c, tower, stone, x + tx - w / 2, 0, x + tx + w / 2, 0, 8);
        Path cone;
        // The roof's height follows the tower's width, 1.4w, with eaves 18 wider on each side.
        // Pole and flag repeat top - w * 1.4f to find its tip and have to change with it.
        cone.AddPolygon(
            {{x + tx - w / 2 - 18, top + 4}, {x + tx, top - w * 1.4f}, {x + tx + w / 2 + 18, top + 4}});
        Toon(c, cone, roof, x + tx - w, 0, x + tx + w, 0, 8);
        Path pole;
        pole.AddRect(x + tx - 3, top - w * 1.4f - 60, 6, 62);
        c.Fill(pole, kInk);
        Path flag;
        flag.AddPolygon({{x + tx + 3, top - w * 1.4f - 60},
                         {x + tx + 60, top - w * 1.4f - 44},
                         {x + tx + 3, top - w * 1.4f - 28}});
        Toon(c, flag, bright[static_cast<size_t>(tx + 400) % bright.size()], x + tx, 0, x + tx + 60, 0, 4);
        Path window;
        window.AddRoundRect(x + tx - 18, top + 60, 36, 60, 18);
        Toon(c, window, Color::Hex(0xFFE080), x + tx, 0, x + tx, 0, 5);
    }
    Path gate;
    // The gate is 70 units wide on each side of the middle, just inside the inner towers, whose
    // near edges stand at 75.
    gate.AddRoundRect(x - 70, base - 170, 140, 172, 70);
    Toon(c, gate, Color::Hex(0x8A5A3A), x - 70, 0, x + 70, 0, 8);
    Path bars;
    for (int k = 0; k < 4; ++k) bars.AddRect(x - 50 + k * 30, base - 150, 6, 150);
    c.Fill(bars, kInk, 0.7f);
    for (int k = 0; k < 8; ++k) {
        float fx = rng.Range(30, 994), fy = rng.Range(860, 1000);
        Path flower;
        // 1.257 is about a fifth of a turn in radians, so five petals close the circle.
        for (int p = 0; p < 5; ++p)
            flower.AddCircle(fx + std::cos(p * 1.257f) * 16, fy + std::sin(p * 1.257f) * 16, 12);
        Toon(c, flower, bright[k % bright.size()], fx, fy, fx, fy, 4);
        Path heart;
        heart.AddCircle(fx, fy, 8);
        c.Fill(heart, Color::Hex(0xF8E060));
    }
}

}  // namespace

// Every variant maps to a scene through its remainder by 12, so 14 draws the rocket. The default
// takes 11 and also the negative remainders of negative variants, so something is always drawn.
void ComposeCartoon(Canvas& c, Rng& rng, int variant) {
    switch (variant % 12) {
        case 0:
            Monsters(c, rng);
            break;
        case 1:
            Robot(c, rng);
            break;
        case 2:
            Rocket(c, rng);
            break;
        case 3:
            CandyHouse(c, rng);
            break;
        case 4:
            HappySky(c, rng);
            break;
        case 5:
            Dino(c, rng);
            break;
        case 6:
            Octopus(c, rng);
            break;
        case 7:
            Castle(c, rng);
            break;
        case 8:
            PirateShip(c, rng);
            break;
        case 9:
            Snowman(c, rng);
            break;
        case 10:
            ToyTrain(c, rng);
            break;
        default:
            BalloonFestival(c, rng);
            break;
    }
    // The finishing pass is shared by all scenes and has to run after the switch, once the picture
    // is complete; anything painted later would miss it.
    Finish(c, rng, 0.15f);
}

}  // namespace mediagen
