/*
 * Paints five flower pictures: a wreath on a table, a window with a flower box, a daisy meadow, a
 * market stall and hibiscus blooms. Each scene fills the background first and then works forward,
 * usually building a path, casting its shadow and filling it, so the order of the calls decides
 * what covers what. Leaf and Bricks serve several scenes, and the wreath and the stall share one
 * list of petal colours. Random values come from the caller's generator, whose forks seed the
 * textures. The final pass over the picture is left to ComposeFlower.
 */
#include "FlowerGarden.h"

#include <algorithm>
#include <cmath>

#include "FlowerKit.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Wreath and FlowerStall step through this list by index and wrap by its size, so its order
// decides which colours end up side by side.
const std::vector<Color> kPetals = {Color::Hex(0xF05A7A), Color::Hex(0xF8C040), Color::Hex(0xF8F4F0),
                                    Color::Hex(0xB070E0), Color::Hex(0xF88A4A), Color::Hex(0x5A9AF0)};

// A leaf with its midrib, lit along one side.
void Leaf(Canvas& c, Rng& rng, float x, float y, float a, float length, float width, Color green) {
    // The shadow is cast before the fill and falls on whatever is already painted. Scenes that
    // call this in a loop therefore get leaves that visibly lie on one another.
    Path leaf;
    AddPetal(leaf, x, y, a, length, width);
    c.Shadow(leaf, 4, 6, 10, 0.3f);
    // A vector across the leaf, as long as its width; the light runs from one side of the base to
    // the other along it. For an upright leaf, a = -kPi / 2, it is (width, 0), so the shading
    // starts on the right.
    float nx = -std::sin(a) * width, ny = std::cos(a) * width;
    c.Fill(leaf, Textured(Lit(Flat(Vary(rng, green, 0.08f)), x + nx, y + ny, x - nx, y - ny, 1.2f, 0.75f),
                          rng.Fork(), 0.1f, 12));
    Path rib;
    rib.AddStroke({{x, y}, {x + std::cos(a) * length * 0.9f, y + std::sin(a) * length * 0.9f}}, 2.5f);
    c.Fill(rib, green * 1.4f, 0.6f);
}

// Bricks in running bond with mortar and a worn face, over the whole square.
Paint Bricks(Color brick, uint64_t seed) {
    // The returned paint copies the noise and the colour, so it stays usable after this function
    // has returned.
    Noise wear(seed);
    return [=](float x, float y) {
        // Bricks are 96 by 44 units, and every odd row is moved by half a brick. The point (60,
        // 50) lies in row 1 with shift 48, so bx is 108 - 96 = 12 and by is 6. std::fmod keeps the
        // sign of its input, so the pattern relies on coordinates that are not negative.
        float row = std::floor(y / 44), shift = std::fmod(row, 2.0f) * 48;
        float bx = std::fmod(x + shift, 96.0f), by = std::fmod(y, 44.0f);
        // Despite its name this is 1 on the face of the brick and falls to 0 at the joint, over 5
        // units on each of the four sides. The Mix below therefore takes the brick colour at 1.
        float mortar = Smooth(0, 5, bx) * Smooth(96, 91, bx) * Smooth(0, 5, by) * Smooth(44, 39, by);
        // Sampled by brick and row number instead of by position, so a brick has one tone over its
        // whole face.
        float tone = 0.85f + 0.2f * wear.Value(std::floor((x + shift) / 96) * 3.1f, row * 1.7f);
        Color face = brick * tone * (0.92f + 0.1f * wear.Fbm(x / 8, y / 8, 3));
        return Mix(Color::Hex(0xC8C0B0) * (0.9f + 0.1f * wear.Value(x / 3, y / 3)), face, mortar);
    };
}

}  // namespace

// Builds the wreath in layers: a shadow, 150 leaves, 22 blossoms, the berries and last the bow.
// The ring path is never filled; it only casts the shadow, and its reversed inner circle leaves
// the table in the middle clear.
void Wreath(Canvas& c, Rng& rng) {
    WoodTable(c, rng, Vary(rng, Color::Hex(0x9A7050)));
    float cx = 512, cy = 490, r = 300;
    Path ring;
    ring.AddCircle(cx, cy, r + 70).AddCircle(cx, cy, r - 70, true);
    c.Shadow(ring, 12, 18, 30, 0.45f);
    for (int k = 0; k < 150; ++k) {
        float a = k * 2 * kPi / 150 + rng.Range(-0.05f, 0.05f), rr = r + rng.Range(-60, 60);
        float x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        // Adding a quarter turn lays the leaf along the ring instead of pointing it outwards, and
        // all of them lean the same way round. The scatter of 0.6 radians keeps the edge loose.
        Leaf(c, rng, x, y, a + kPi / 2 + rng.Range(-0.6f, 0.6f), rng.Range(80, 120), rng.Range(40, 56),
             rng.Chance(0.5f) ? Color::Hex(0x3A7A3A) : Color::Hex(0x5A8A4A));
    }
    for (int k = 0; k < 22; ++k) {
        float a = k * 2 * kPi / 22 + rng.Range(-0.1f, 0.1f), rr = r + rng.Range(-35, 35);
        // Colours follow each other in list order. With 22 blossoms and six colours the last one
        // gets index 3 and the first index 0, so the two also differ where the ring closes.
        Color petal = kPetals[k % kPetals.size()];
        Blossom(c, rng, cx + std::cos(a) * rr, cy + std::sin(a) * rr, rng.Range(45, 65), petal,
                Color::Hex(0xF2C230), rng.Int(5, 8), rng.Int(1, 2));
    }
    Path berries;
    for (int k = 0; k < 40; ++k) {
        float a = rng.Range(0, 2 * kPi), rr = r + rng.Range(-60, 60);
        berries.AddCircle(cx + std::cos(a) * rr, cy + std::sin(a) * rr, rng.Range(8, 12));
    }
    // One sphere of radius 420 around the middle of the wreath shades all berries together, so a
    // berry's tone depends on its place in the ring.
    c.Fill(berries, Sphere(cx, cy, r * 1.4f, Color::Hex(0xC82030), 0.3f));
    // The ribbon: two loops and two tails at the bottom of the ring.
    Color ribbon = Vary(rng, Color::Hex(0xD83A5A), 0.05f);
    float bx = cx, by = cy + r + 40;
    Path tails, loops, knot;
    tails.AddPolygon({{bx - 20, by}, {bx - 120, by + 300}, {bx - 60, by + 280}, {bx + 5, by + 10}})
        .AddPolygon({{bx + 20, by}, {bx + 130, by + 290}, {bx + 70, by + 300}, {bx - 5, by + 10}});
    loops.AddEllipse(bx - 90, by - 10, 95, 50, -0.3f).AddEllipse(bx + 90, by - 10, 95, 50, 0.3f);
    knot.AddRoundRect(bx - 32, by - 36, 64, 64, 18);
    // The three parts are joined just for the shadow. If each cast its own, the loops would darken
    // the tails and the knot would darken the loops.
    Path bow;
    bow.Add(tails).Add(loops).Add(knot);
    c.Shadow(bow, 8, 12, 20, 0.45f);
    Noise satin(rng.Fork());
    // Diagonal bands whose phase is bent by noise, with a brightness between 0.45 and 1.15. All
    // three parts use the same paint in picture coordinates, so the bands run on from one to the
    // next.
    Paint sheen = [=](float x, float y) {
        return ribbon * (0.8f + 0.35f * std::sin((x + y) / 14 + 2 * satin.Value(x / 40, y / 40)));
    };
    c.Fill(tails, sheen);
    c.Fill(loops, sheen);
    c.Fill(knot, Lit(sheen, bx - 30, by - 30, bx + 30, by + 30, 1.2f, 0.8f));
}

void WindowBox(Canvas& c, Rng& rng) {
    c.Fill(Bricks(Vary(rng, Color::Hex(0xB0583A), 0.05f), rng.Fork()));
    // The other measures derive from these four. The opening spans x 252 to 772 and y 90 to 560.
    // The frame adds 10 on each side, and the shutters, at 102 to 242 and 782 to 922, meet it
    // exactly.
    float wx = 512, top = 90, w = 520, h = 470;
    Path shutters;
    shutters.AddRect(wx - w / 2 - 150, top, 140, h).AddRect(wx + w / 2 + 10, top, 140, h);
    c.Shadow(shutters, 8, 10, 16, 0.4f);
    Color paint =
        rng.Pick(std::vector<Color>{Color::Hex(0x3A6AB0), Color::Hex(0x3A8A6A), Color::Hex(0xE0B040)});
    c.Fill(shutters, Textured(paint, rng.Fork(), 0.08f, 20));
    Path slats;
    for (float y = top + 20; y < top + h - 10; y += 28)
        slats.AddRect(wx - w / 2 - 140, y, 120, 6).AddRect(wx + w / 2 + 20, y, 120, 6);
    c.Fill(slats, paint * 0.7f);
    Path frame;
    // Filled as a solid block. The panes painted over it are 20 units smaller than their spacing,
    // and what they leave uncovered forms the bars of the window.
    frame.AddRect(wx - w / 2 - 10, top - 10, w + 20, h + 20);
    c.Shadow(frame, 8, 12, 20, 0.45f);
    c.Fill(frame, Color::Hex(0xF4F0E8));
    // The panes show the sky and a lace curtain.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            float px = wx - w / 2 + 10 + col * (w / 2), py = top + 10 + row * (h / 2);
            Path pane;
            pane.AddRect(px, py, w / 2 - 20, h / 2 - 20);
            c.Fill(
                pane,
                Linear(px, py, px + w / 2, py + h / 2,
                       {{0, Color::Hex(0x9AC8E8)}, {0.5f, Color::Hex(0x5A8AB8)}, {1, Color::Hex(0x3A5A8A)}}));
        }
    Path lace;
    Noise holes(rng.Fork());
    lace.AddRect(wx - w / 2 + 10, top + 10, w - 20, 110);
    c.Fill(
        lace,
        [=](float x, float y) {
            // The product of the two sines gives a grid of soft spots, scaled to lie between 0 and
            // 1, which stands for the pattern of the lace.
            float dots = 0.5f + 0.5f * std::sin(x / 6) * std::sin(y / 6);
            return Color::Hex(0xF8F4F0) * (0.85f + 0.15f * dots + 0.04f * holes.Value(x / 5, y / 5));
        },
        0.85f);
    Path glare;
    // The slanted highlight lies at x 312 to 472 and y 230 to 290, within the upper left pane. Its
    // offsets are fixed, so they need a new look when w or h changes.
    glare.AddPolygon(
        {{wx - 200, top + 200}, {wx - 120, top + 140}, {wx - 40, top + 140}, {wx - 140, top + 200}});
    c.Fill(glare, Color{1, 1, 1}, 0.3f);
    // The box and its flowers.
    float boxTop = top + h + 30;
    Path box;
    // The path is made here but filled only after the leaves and geraniums. The leaves start 20
    // units below the upper edge, so the front of the box hides where they begin.
    box.AddRect(wx - w / 2 - 60, boxTop, w + 120, 130);
    for (int k = 0; k < 26; ++k) {
        float x = wx - w / 2 - 40 + k * (w + 80) / 25;
        Leaf(c, rng, x, boxTop + 20, -kPi / 2 + rng.Range(-1.2f, 1.2f), rng.Range(70, 120), rng.Range(40, 60),
             Color::Hex(0x4A8A3A));
    }
    Color geranium =
        rng.Pick(std::vector<Color>{Color::Hex(0xE82A3A), Color::Hex(0xF05A9A), Color::Hex(0xF8803A)});
    for (int k = 0; k < 9; ++k) {
        // Nine clusters are spread evenly over w + 40 units, the eight gaps being 70 each, and the
        // scatter of 15 is too small to swap neighbours. Each cluster holds six small blossoms
        // around its own centre.
        float x = wx - w / 2 - 20 + k * (w + 40) / 8 + rng.Range(-15, 15), y = boxTop - rng.Range(50, 130);
        for (int f = 0; f < 6; ++f)
            Blossom(c, rng, x + rng.Range(-38, 38), y + rng.Range(-30, 30), rng.Range(18, 26),
                    Vary(rng, geranium, 0.06f), Color::Hex(0xF8E060), 5);
    }
    c.Shadow(box, 10, 14, 20, 0.5f);
    c.Fill(box, Textured(Lit(Flat(Color::Hex(0x8A5A3A)), 0, boxTop, 0, boxTop + 130, 1.15f, 0.8f), rng.Fork(),
                         0.15f, 8));
    Path boards;
    for (int k = 1; k < 3; ++k) boards.AddRect(wx - w / 2 - 60, boxTop + k * 43, w + 120, 4);
    c.Fill(boards, Color::Hex(0x4A2A1A), 0.6f);
    // Ivy trails over the edge and down the wall.
    for (int k = 0; k < 7; ++k) {
        // Vines start 10 units above the lower edge of the box and are painted after it, so they
        // hang over its front. Adding k to the phase makes each one sway differently.
        float x = wx - w / 2 - 30 + k * (w + 60) / 6 + rng.Range(-20, 20), y = boxTop + 120;
        std::vector<Vec2> vine;
        float len = rng.Range(150, 320);
        for (int s = 0; s <= 10; ++s) vine.push_back({x + 20 * std::sin(s * 0.9f + k), y + len * s / 10});
        Path stem;
        stem.AddStroke(vine, 4);
        c.Fill(stem, Color::Hex(0x3A5A2A));
        for (size_t s = 1; s < vine.size(); ++s) {
            // Leaves alternate sides down the vine, each turned 1.1 radians away from straight
            // down. The loop starts at 1, which leaves the point on the box bare.
            float side = s % 2 ? 1.0f : -1.0f;
            Leaf(c, rng, vine[s].x, vine[s].y, kPi / 2 - side * 1.1f, 36, 26, Color::Hex(0x3A7A32));
        }
    }
}

// The sky reaches down to 560, while the far meadow starts between 490 and 550, so no gap can open
// between them. The nearer meadow and the grass follow, then the daisies and last the insects.
void DaisyMeadow(Canvas& c, Rng& rng) {
    Sky(c, Color::Hex(0x4A8AD8), Color::Hex(0xE8F0F0), 560, rng.Fork());
    Clouds(c, rng, 60, 280, rng.Int(3, 5), Color{1, 1, 1}, Color::Hex(0xC0D0E0));
    c.Fill(Below([](float x) { return 520 + 30 * std::sin(x / 200); }),
           Textured(Color::Hex(0x6A9A4A), rng.Fork(), 0.12f, 30));
    c.Fill(Below([](float x) { return 600 + 20 * std::sin(x / 150 + 2); }),
           Textured(Linear(0, 600, 0, kDesign, {{0, Color::Hex(0x5A9A3A)}, {1, Color::Hex(0x3A7A2A)}}),
                    rng.Fork(), 0.15f, 20));
    Grass(c, rng, 600, kDesign, Color::Hex(0x5A9A3A), 1200);
    // Daisies, far and small first, near and large last.
    struct Daisy {
        float x, y, r;
    };
    std::vector<Daisy> daisies;
    for (int k = 0; k < 26; ++k) {
        float depth = rng.Unit();
        // Depth 0 is nearest: before the scatter it gives y = 760 and r = 120. Depth 0.5 gives 510
        // and 52.5, and depth 1 gives 260 and 30. Far flowers are thus smaller and higher in the
        // picture.
        daisies.push_back({rng.Range(-20, kDesign + 20),
                           560 - 300 * depth + rng.Range(-40, 40) + 200 * (1 - depth),
                           20 + 90 * (1 - depth) * (1 - depth) + 10});
    }
    // The radius shrinks steadily as depth grows, so sorting by it is the same as sorting from far
    // to near, and depth need not be stored.
    std::sort(daisies.begin(), daisies.end(), [](const Daisy& a, const Daisy& b) { return a.r < b.r; });
    for (const Daisy& d : daisies) {
        Path stem;
        // Stems end below the picture whatever the depth, so no cut end shows. The added 2 keeps
        // the thin stems of small flowers visible.
        stem.AddStroke({{d.x, d.y}, {d.x + rng.Range(-30, 30), kDesign + 20}}, d.r * 0.12f + 2);
        c.Fill(stem, Textured(Color::Hex(0x4A8A2A), rng.Fork(), 0.15f, 10));
        // Only flowers with a depth below two thirds get a leaf, since 30 + 90 * (1 - depth)^2
        // passes 40 there.
        if (d.r > 40)
            Leaf(c, rng, d.x, d.y + d.r * 4, -kPi / 2 + rng.Range(-1, 1), d.r * 1.4f, d.r * 0.5f,
                 Color::Hex(0x4A8A32));
        Blossom(c, rng, d.x, d.y, d.r, Color::Hex(0xF8F6F0), Color::Hex(0xF8C020), rng.Int(14, 20), 2);
    }
    for (int k = 0; k < 4; ++k) {
        float bx = rng.Range(100, 924), by = rng.Range(160, 600), s = rng.Range(0.8f, 1.2f);
        Path wings;
        wings.AddEllipse(bx - 10 * s, by - 26 * s, 20 * s, 14 * s, -0.5f)
            .AddEllipse(bx + 12 * s, by - 26 * s, 20 * s, 14 * s, 0.5f);
        c.Fill(wings, Color{1, 1, 1}, 0.7f);
        Path body;
        body.AddEllipse(bx, by, 30 * s, 20 * s);
        // The sign of the sine cuts the body into stripes. Dividing by 6 * s scales them with the
        // insect, so the number of stripes is the same at every size.
        c.Fill(body, [=](float x, float) {
            return std::sin((x - bx) / (6 * s)) > 0 ? Color::Hex(0xF8C020) : Color::Hex(0x2A2018);
        });
        Path trail;
        for (int t = 1; t < 8; ++t) trail.AddCircle(bx - 30 * s - t * 22, by + 12 * std::sin(t * 1.1f), 2.5f);
        c.Fill(trail, Color{1, 1, 1}, 0.7f);
    }
}

void FlowerStall(Canvas& c, Rng& rng) {
    c.Fill(Bricks(Color::Hex(0xC8B8A0), rng.Fork()));
    // The awning: stripes ending in scallops.
    Color stripe =
        rng.Pick(std::vector<Color>{Color::Hex(0x3A8A5A), Color::Hex(0xD83A3A), Color::Hex(0x3A6AB8)});
    Path awning;
    awning.AddRect(-10, -10, kDesign + 20, 170);
    // Scallops are half circles of radius 51 set 102 apart, so they touch. Their centres lie on
    // the lower edge of the rectangle at y = 160, which takes the awning down to 211.
    for (int k = 0; k < 11; ++k) awning.AddCircle(k * 102 + 51, 160, 51);
    c.Shadow(awning, 0, 16, 30, 0.5f);
    c.Fill(awning, [=](float x, float y) {
        // One coloured and one cream stripe fill the 102 units of a scallop. The added 1024 keeps
        // the argument positive where the awning hangs over the left edge; as 1024 leaves 4 when
        // divided by 102, it also moves the stripes 4 units to the left.
        Color col = std::fmod(x + 1024, 102.0f) < 51 ? stripe : Color::Hex(0xF8F4EC);
        return col * (1.05f - y / 800);
    });
    // Two shelves of zinc buckets, each holding a bunch of one kind.
    for (int shelf = 0; shelf < 2; ++shelf) {
        float base = 560 + shelf * 380;
        Path plank;
        plank.AddRect(-10, base, kDesign + 20, 40);
        c.Shadow(plank, 0, 10, 16, 0.45f);
        c.Fill(plank, Textured(Color::Hex(0x8A6040), rng.Fork(), 0.15f, 10));
        for (int k = 0; k < 4; ++k) {
            // The lower shelf is moved 60 units to the right. Its last bucket would then stand at
            // 955, so it is taken back by 1100 to -145 and the next line adds the width of the
            // picture. No other bucket becomes negative.
            float bx = 130 + k * 255 + (shelf ? 60 : 0) - (shelf && k == 3 ? 1100 : 0);
            if (bx < 0) bx += kDesign;
            int kind = (k + shelf * 2 + rng.Int(0, 1)) % 3;
            // The upper shelf takes the even entries of kPetals (0, 2, 4, 0) and the lower one the
            // odd entries (1, 3, 5, 1), so the shelves never show the same base colour.
            Color petal = Vary(rng, kPetals[(k * 2 + shelf) % kPetals.size()], 0.05f);
            for (int f = 0; f < 9; ++f) {
                // Flower centres lie 20 to 140 units above the rim at base - 190, and the bucket
                // is painted after them. A tulip given 190 units ends between 140 and 20 above the
                // shelf, so its foot is hidden behind the zinc.
                float fx = bx + rng.Range(-85, 85), fy = base - 210 - rng.Range(0, 120);
                if (kind == 0)
                    Tulip(c, rng, fx, fy, 190, petal);
                else if (kind == 1)
                    Rose(c, rng, fx, fy, rng.Range(34, 44), petal);
                else
                    Blossom(c, rng, fx, fy, rng.Range(30, 42), petal, Color::Hex(0x5A3418), 8, 2);
            }
            Path bucket;
            bucket.AddPolygon(
                {{bx - 100, base - 190}, {bx + 100, base - 190}, {bx + 80, base}, {bx - 80, base}});
            c.Shadow(bucket, 6, 8, 14, 0.45f);
            Noise zinc(rng.Fork());
            c.Fill(bucket, [=](float x, float y) {
                // Darker rings, 6 units high, appear every 60 units, at 160, 100 and 40 above the
                // shelf. Adding 400 keeps the argument positive over the whole bucket. The next
                // factor falls from 1.2 in the middle to 0.7 at 100 units to the side, which makes
                // the flat shape look round.
                float band = std::fmod(y - base + 400, 60.0f) < 6 ? 0.75f : 1.0f;
                return Color::Hex(0xB8C0C8) * band * (1.2f - 0.5f * std::fabs(x - bx) / 100) *
                       (0.95f + 0.06f * zinc.Fbm(x / 10, y / 30, 3));
            });
            Path tag;
            tag.AddRoundRect(bx - 40, base - 120, 80, 46, 8);
            c.Fill(tag, Color::Hex(0xF8F0D8));
            Path price;
            for (int d = 0; d < 3; ++d) price.AddRoundRect(bx - 28 + d * 20, base - 108, 12, 22, 5);
            c.Fill(price, Color::Hex(0x3A3A4A), 0.8f);
        }
    }
}

void Hibiscus(Canvas& c, Rng& rng) {
    // A soft green depth with out-of-focus light, then sharp leaves and flowers in front.
    c.Fill(Textured(Radial(400, 400, 900, {{0, Color::Hex(0x3A7A5A)}, {1, Color::Hex(0x12302A)}}), rng.Fork(),
                    0.2f, 25));
    for (int k = 0; k < 40; ++k) {
        Path bokeh;
        float x = rng.Range(0, kDesign), y = rng.Range(0, kDesign), r = rng.Range(20, 70);
        bokeh.AddCircle(x, y, r);
        // The low opacity, 8 to 22 percent, lets overlapping discs build up brightness and read as
        // blurred light behind the sharp leaves.
        c.Fill(bokeh, Mix(Color::Hex(0x8AD08A), Color::Hex(0xF8F0B0), rng.Unit()), rng.Range(0.08f, 0.22f));
    }
    for (int k = 0; k < 26; ++k)
        Leaf(c, rng, rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(0, 2 * kPi), rng.Range(200, 300),
             rng.Range(110, 150), Color::Hex(0x2A6A32));
    Color red =
        rng.Pick(std::vector<Color>{Color::Hex(0xE8283A), Color::Hex(0xF0709A), Color::Hex(0xF89A2A)});
    // Paints a whole bloom at x, y; r sets the scale and turn rotates it. The petals sit at 0.55 r
    // and reach out to 1.15 r. Their outlines are first gathered in one path for a single shadow,
    // so that the petals cast none on each other.
    auto flower = [&](float x, float y, float r, float turn) {
        Path all;
        for (int k = 0; k < 5; ++k) {
            float a = turn + k * 2 * kPi / 5;
            all.AddEllipse(x + std::cos(a) * r * 0.55f, y + std::sin(a) * r * 0.55f, r * 0.6f, r * 0.5f, a);
        }
        c.Shadow(all, r * 0.05f, r * 0.08f, r * 0.2f, 0.5f);
        for (int k = 0; k < 5; ++k) {
            float a = turn + k * 2 * kPi / 5;
            float px = x + std::cos(a) * r * 0.55f, py = y + std::sin(a) * r * 0.55f;
            Path petal;
            petal.AddEllipse(px, py, r * 0.6f, r * 0.5f, a);
            Color pc = Vary(rng, red, 0.06f);
            Noise ruffle(rng.Fork());
            float nx = -std::sin(a), ny = std::cos(a);
            // Veins run out from the throat and wander; the petal's ruffled edge is lighter and
            // each petal is lit across, so that neighbours read apart.
            c.Fill(petal, [=](float qx, float qy) {
                // d is the distance from the middle of the bloom as a share of r, not from the
                // middle of the petal. Throat, veins and rim therefore line up across all five
                // petals.
                float dx = qx - x, dy = qy - y, d = std::hypot(dx, dy) / r;
                float wander = ruffle.Fbm(qx / 60, qy / 60, 3);
                // The factor 46 has to be a whole number: the angle jumps by 2 pi on the left side
                // of the bloom, and only whole cycles join there without a seam. Each petal gets
                // about nine veins.
                float vein = 0.5f + 0.5f * std::sin(std::atan2(dy, dx) * 46 + 3 * wander);
                // Runs from -1 to 1 between the long sides of the petal, since r * 0.5f is half
                // its width.
                float across = ((qx - px) * nx + (qy - py) * ny) / (r * 0.5f);
                Color col = Mix(Color::Hex(0x6A0A1A), pc, Smooth(0.08f, 0.4f, d));
                return col * (0.8f + 0.2f * vein + 0.25f * Smooth(0.7f, 1.1f, d) + 0.12f * across) *
                       (1 + 0.08f * ruffle.Fbm(qx / 9, qy / 9, 3));
            });
        }
        // Petals are about 1.26 radians apart, so an offset of 0.9 puts the stamen between the
        // first two. The pollen covers 0.7 r to 0.92 r, a little beyond its tip at 0.85 r.
        float sa = turn + 0.9f;
        Path stamen;
        stamen.AddStroke({{x, y}, {x + std::cos(sa) * r * 0.85f, y + std::sin(sa) * r * 0.85f}}, r * 0.05f);
        c.Fill(stamen, Color::Hex(0xF8D8A0));
        Path pollen;
        for (int k = 0; k < 12; ++k) {
            float t = 0.7f + 0.02f * k;
            pollen.AddCircle(x + std::cos(sa) * r * t + rng.Range(-r, r) * 0.06f,
                             y + std::sin(sa) * r * t + rng.Range(-r, r) * 0.06f, r * 0.025f);
        }
        c.Fill(pollen, Color::Hex(0xF8C020));
    };
    flower(rng.Range(440, 560), rng.Range(440, 560), 330, rng.Range(0, 1));
    // The small bloom goes to the upper left or right. It can overlap the large one and, being
    // painted later, lies in front of it.
    flower(rng.Chance(0.5f) ? 170 : 850, 180, 130, rng.Range(0, 1));
    // A closed bud on its stalk.
    float bx = rng.Chance(0.5f) ? 190 : 830, by = 860;
    Path stalk;
    stalk.AddStroke({{bx, by}, {bx + 30, kDesign + 20}}, 12);
    c.Fill(stalk, Color::Hex(0x3A6A2A));
    Path bud;
    // The bud reaches 40 units below by and so covers the top of the stalk. The sepals come last
    // and wrap its lower part.
    bud.AddEllipse(bx, by - 50, 44, 90);
    c.Fill(bud, Lit(Flat(red), bx - 40, by - 120, bx + 40, by, 1.2f, 0.7f));
    Path sepals;
    sepals.AddPolygon({{bx - 44, by}, {bx, by - 60}, {bx + 44, by}, {bx, by + 20}});
    c.Fill(sepals, Color::Hex(0x3A7A32));
}

}  // namespace mediagen
