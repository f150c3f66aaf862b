// Abstract patterns: mosaics, waves, truchet arcs, concentric rings, shards, swirls, honeycombs,
// marbled paper, kaleidoscopes, contour maps, op-art checkers and tartans.
#include <cmath>

#include "Composers.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

// Picks one whole set, so its colours stay together. Callers rely on five entries: Shards reads
// pal[0] to pal[4], and Truchet sets the first two aside for its ground.
std::vector<Color> Palette(Rng& rng) {
    static const std::vector<std::vector<uint32_t>> sets = {
        {0x264653, 0x2A9D8F, 0xE9C46A, 0xF4A261, 0xE76F51},
        {0x003049, 0xD62828, 0xF77F00, 0xFCBF49, 0xEAE2B7},
        {0x5F0F40, 0x9A031E, 0xFB8B24, 0xE36414, 0x0F4C5C},
        {0x22223B, 0x4A4E69, 0x9A8C98, 0xC9ADA7, 0xF2E9E4},
        {0x3D5A80, 0x98C1D9, 0xE0FBFC, 0xEE6C4D, 0x293241},
        {0x7400B8, 0x5E60CE, 0x48BFE3, 0x64DFDF, 0x80FFDB},
        {0xFF595E, 0xFFCA3A, 0x8AC926, 0x1982C4, 0x6A4C93},
        {0x0B132B, 0x1C2541, 0x3A506B, 0x5BC0BE, 0xF0A202},
    };
    std::vector<Color> out;
    for (uint32_t h : sets[rng.Next() % sets.size()]) out.push_back(Color::Hex(h));
    return out;
}

// One site is placed in each square of a grid, and every point takes the colour of its nearest
// site. All random numbers are drawn before the paint runs, so the order in which pixels are
// painted cannot change the picture.
void Mosaic(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    // Voronoi cells with grout lines and a gentle bevel.
    struct Site {
        float x, y;
        Color col;
    };
    std::vector<Site> sites;
    int grid = rng.Int(9, 13);
    float cell = kDesign / grid;
    for (int j = 0; j < grid; ++j)
        for (int i = 0; i < grid; ++i)
            sites.push_back({(i + rng.Range(0.15f, 0.85f)) * cell, (j + rng.Range(0.15f, 0.85f)) * cell,
                             Vary(rng, rng.Pick(pal), 0.12f)});
    Noise tex(rng.Fork());
    c.Fill([&](float x, float y) {
        int gi = static_cast<int>(x / cell), gj = static_cast<int>(y / cell);
        float best = 1e9f, second = 1e9f;
        const Site* near = &sites[0];
        // Sites sit 0.15 to 0.85 of the way into their square, so the second-nearest can lie two
        // squares away. Squares off the grid hold no site and are skipped.
        for (int dj = -2; dj <= 2; ++dj)
            for (int di = -2; di <= 2; ++di) {
                int i = gi + di, j = gj + dj;
                if (i < 0 || j < 0 || i >= grid || j >= grid) continue;
                const Site& s = sites[static_cast<size_t>(j) * grid + i];
                float d = std::hypot(x - s.x, y - s.y);
                if (d < best) {
                    second = best;
                    best = d;
                    near = &s;
                } else if (d < second)
                    second = d;
            }
        // With distances 40 and 43 edge is 3; on the border between two cells it is 0.
        float edge = second - best;
        float grout = Smooth(2, 6, edge);
        float bevel = 0.85f + 0.25f * Smooth(0, 40, edge);
        Color col = near->col * bevel * (1 + 0.08f * tex.Fbm(x / 30, y / 30, 4));
        return Mix(Color::Hex(0xEDE6DA) * (0.8f + 0.1f * tex.Value(x / 4, y / 4)), col, grout);
    });
}

// Ribbons are painted from the top down. Each fills everything under its ridge, and the next one
// then covers all but a strip of it, so the loop must not run the other way.
void Waves(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    int bands = rng.Int(12, 20);
    float freq = rng.Range(1.5f, 3.5f), amp = rng.Range(30, 70), phase = rng.Range(0, 6);
    c.Fill(Textured(pal[0], rng.Fork(), 0.1f, 80));
    for (int b = 0; b < bands; ++b) {
        float y0 = -60 + b * (kDesign + 120) / bands;
        float ph = phase + b * 0.45f;
        auto ridge = [=](float x) {
            return y0 + amp * std::sin(x / kDesign * freq * 2 * kPi + ph) + amp * 0.4f * std::sin(x / 90 + b);
        };
        Path band = Below(ridge);
        Color col = pal[b % pal.size()];
        // The negative offset throws the shadow up onto the ribbon painted before this one.
        c.Shadow(band, 0, -8, 24, 0.35f);
        Paint base = Textured(Linear(0, y0 - amp, 0, y0 + 200, {{0, col * 1.15f}, {1, col * 0.8f}}),
                              rng.Fork(), 0.1f, 50);
        // Fine ribs run along each ribbon, lighter and darker, so even a dark ribbon has grain.
        c.Fill(band, [=](float x, float y) {
            // The rib phase is the depth below the ridge, so the lines bend with it; they repeat
            // about every 7 units (2 * pi / 0.9).
            float rib = std::sin((y - ridge(x)) * 0.9f);
            return base(x, y) * (0.95f + 0.05f * rib) + Color{0.03f, 0.03f, 0.03f} * rib;
        });
    }
}

void Truchet(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    int n = rng.Int(6, 9);
    float cell = kDesign / n;
    c.Fill(Textured(Linear(0, 0, kDesign, kDesign, {{0, pal[0]}, {1, pal[1]}}), rng.Fork(), 0.1f, 60));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            float x = i * cell, y = j * cell;
            bool flip = rng.Chance(0.5f);
            // Entries 0 and 1 belong to the ground, so tiles cycle through the rest: with five
            // colours, i + j = 4 gives 2 + 4 % 3 = 3. At least three colours are needed.
            Color col = pal[2 + (i + j) % (pal.size() - 2)];
            for (int corner = 0; corner < 2; ++corner) {
                // Without flip the arcs centre on the top left and bottom right corners, with flip
                // on the top right and bottom left.
                float cx = x + ((corner == 0) != flip ? 0 : cell), cy = y + (corner == 0 ? 0 : cell);
                Path::Contour band;
                for (int k = 0; k <= 24; ++k) {
                    float a = k / 24.0f * kPi / 2;
                    float sx = (cx > x) ? -1.0f : 1.0f, sy = (cy > y) ? -1.0f : 1.0f;
                    // 0.66 and the 0.34 used below add up to 1, so a band crosses the tile's side
                    // symmetrically about its middle and meets the neighbour's band whichever way
                    // either is flipped.
                    band.push_back(
                        {cx + sx * std::cos(a) * cell * 0.66f, cy + sy * std::sin(a) * cell * 0.66f});
                }
                // The inner arc is walked backwards so that the outline closes as a ring section
                // instead of crossing itself.
                for (int k = 24; k >= 0; --k) {
                    float a = k / 24.0f * kPi / 2;
                    float sx = (cx > x) ? -1.0f : 1.0f, sy = (cy > y) ? -1.0f : 1.0f;
                    band.push_back(
                        {cx + sx * std::cos(a) * cell * 0.34f, cy + sy * std::sin(a) * cell * 0.34f});
                }
                Path piece;
                piece.AddPolygon(band);
                c.Shadow(piece, 4, 6, 10, 0.3f);
                c.Fill(piece, Textured(Radial(cx, cy, cell * 0.7f,
                                              {{0.4f, col * 0.8f}, {0.5f, col * 1.15f}, {1, col * 0.85f}}),
                                       rng.Fork(), 0.08f, 30));
            }
        }
}

void Rings(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    // The ground between the discs ripples out from a few centres, so no stretch of it is bare.
    Color ground = pal[4 % pal.size()] * 0.5f;
    std::vector<Vec2> centres;
    for (int i = 0; i < 3; ++i) centres.push_back({rng.Range(0, kDesign), rng.Range(0, kDesign)});
    c.Fill(Textured(
        [=](float x, float y) {
            // Three sines keep wave within -3..3, so the brightness factor below stays between
            // 0.66 and 1.14.
            float wave = 0;
            for (const Vec2& p : centres) wave += std::sin(std::hypot(x - p.x, y - p.y) / 11);
            return ground * (0.9f + 0.08f * wave) + Color{0.02f, 0.02f, 0.02f} * wave;
        },
        rng.Fork(), 0.1f, 80));
    // Discs stand on a jittered grid so that they spread over the whole square.
    std::vector<Vec2> spots;
    // Centres start from 170, 512 and 854 on each axis and move by up to 90; on average a fifth of
    // the places stay empty.
    for (int gy = 0; gy < 3; ++gy)
        for (int gx = 0; gx < 3; ++gx)
            if (rng.Chance(0.8f))
                spots.push_back({170 + gx * 342 + rng.Range(-90, 90), 170 + gy * 342 + rng.Range(-90, 90)});
    for (size_t g = 0; g < spots.size(); ++g) {
        float x = spots[g].x, y = spots[g].y, r = rng.Range(130, 250);
        int rings = rng.Int(4, 7);
        Path outer;
        outer.AddCircle(x, y, r);
        c.Shadow(outer, 10, 14, 40, 0.5f);
        for (int k = 0; k < rings; ++k) {
            // With r = 200 and four rings the radii are 200, 150, 100 and 50. They must go from
            // large to small, since each disc is filled whole and covers the middle of the one
            // before.
            float rr = r * (1 - static_cast<float>(k) / rings);
            Path disc;
            disc.AddCircle(x, y, rr);
            Color col = pal[(g + k) % pal.size()];
            Paint lit = Textured(
                Lit([col](float, float) { return col; }, x - rr, y - rr, x + rr, y + rr, 1.15f, 0.8f),
                rng.Fork(), 0.07f, 25);
            // Grooves like a record's, so a dark ring still shows its grain.
            c.Fill(disc, [=](float px, float py) {
                float groove = std::sin(std::hypot(px - x, py - y) * 0.8f);
                return lit(px, py) * (0.96f + 0.04f * groove) + Color{0.025f, 0.025f, 0.025f} * groove;
            });
        }
    }
    Path dots;
    for (int i = 0; i < 160; ++i)
        dots.AddCircle(rng.Range(0, kDesign), rng.Range(0, kDesign), rng.Range(3, 8));
    c.Fill(dots, Color{1, 1, 1}, 0.6f);
}

// Facets share their corner points, so moving a point leaves no gap. Points are stored row by row,
// n + 1 to a row, which is where the index sums below come from.
void Shards(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    // A triangulated grid with jittered points, each facet shaded on its own.
    int n = rng.Int(7, 10);
    float cell = kDesign / n;
    std::vector<Vec2> pts;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            // Border points stay put, so the mesh keeps reaching the square's sides. Inner ones
            // move by at most 0.35 of a cell, which leaves neighbours in a row at least 0.3 of a
            // cell apart and in order.
            bool border = i == 0 || j == 0 || i == n || j == n;
            pts.push_back({i * cell + (border ? 0 : rng.Range(-0.35f, 0.35f) * cell),
                           j * cell + (border ? 0 : rng.Range(-0.35f, 0.35f) * cell)});
        }
    Noise field(rng.Fork());
    float angle = rng.Range(0, 2 * kPi);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            Vec2 a = pts[j * (n + 1) + i], b = pts[j * (n + 1) + i + 1], d = pts[(j + 1) * (n + 1) + i],
                 e = pts[(j + 1) * (n + 1) + i + 1];
            for (int t = 0; t < 2; ++t) {
                Path tri;
                if (t == 0)
                    tri.AddPolygon({a, b, e});
                else
                    tri.AddPolygon({a, e, d});
                // Both triangles take their colour from the middle of the shared diagonal, so v is
                // the same for the pair, and the 1.08 and 0.9 factors set them apart.
                float cx = (a.x + e.x) / 2, cy = (a.y + e.y) / 2;
                float v = 0.5f + 0.5f * std::sin((cx * std::cos(angle) + cy * std::sin(angle)) / 260 +
                                                 field.Value(cx / 200, cy / 200) * 2);
                Color col =
                    Sample({{0, pal[0]}, {0.25f, pal[1]}, {0.5f, pal[2]}, {0.75f, pal[3]}, {1, pal[4]}}, v);
                col = col * (t == 0 ? 1.08f : 0.9f);
                c.Fill(tri, Textured(col, rng.Fork(), 0.07f, 30));
            }
        }
    // Only the diagonals are traced, and only after all facets, since later fills would cover the
    // lines.
    Path lines;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            Vec2 a = pts[j * (n + 1) + i], e = pts[(j + 1) * (n + 1) + i + 1];
            lines.AddStroke({a, e}, 2.5f);
        }
    c.Fill(lines, Color{1, 1, 1}, 0.35f);
}

void Swirl(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    Noise warp(rng.Fork());
    float cx = rng.Range(300, 700), cy = rng.Range(300, 700), twist = rng.Range(3, 6);
    std::vector<Stop> stops;
    // The first colour is repeated at position 1, so a band position wrapping from 1 to 0 shows no
    // jump. Five colours land at 0, 0.2, 0.4, 0.6 and 0.8, with the first again at 1.
    for (size_t i = 0; i <= pal.size(); ++i)
        stops.push_back({static_cast<float>(i) / pal.size(), pal[i % pal.size()]});
    c.Fill([=](float x, float y) {
        float dx = x - cx, dy = y - cy, r = std::hypot(dx, dy);
        float a = std::atan2(dy, dx) + twist * std::log(1 + r / 120) + warp.Fbm(x / 200, y / 200, 4) * 1.2f;
        // atan2 jumps by a full turn on one side of the centre. Four bands per turn, and the whole
        // factor 3 in stripe, make that jump invisible; a fraction would show a seam. Adding 40
        // keeps the argument positive, because fmod keeps the sign.
        float bandPos = std::fmod(a / (2 * kPi) * 4 + 40, 1.0f);
        Color col = Sample(stops, bandPos);
        float stripe = 0.9f + 0.12f * std::sin(r / 7 + a * 3);
        return col * stripe;
    });
}

void Honeycomb(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    // Bevelled hexagonal tiles whose colour drifts across the square in broad waves.
    float size = rng.Range(44, 64), angle = rng.Range(0, kPi);
    Noise drift(rng.Fork()), tex(rng.Fork());
    std::vector<Stop> stops;
    // t does not wrap here, so the stops run from the first colour at 0 to the last at 1 with no
    // repeat. Dividing by size - 1 needs at least two colours.
    for (size_t i = 0; i < pal.size(); ++i)
        stops.push_back({static_cast<float>(i) / (pal.size() - 1), pal[i]});
    c.Fill([=](float x, float y) {
        // Axial hex coordinates, rounded to the nearest cell centre.
        float q = (x * std::sqrt(3.0f) / 3 - y / 3) / size, r = y * 2 / 3 / size;
        float cx = q, cz = r, cy = -q - r;
        // The three coordinates must add up to 0, but rounding each alone can break that: 0.45,
        // -0.85, 0.4 becomes 0, -1, 0. The one with the largest error is rebuilt from the others,
        // giving 1, -1, 0. When that one is ry nothing is done, as ry is not read again.
        float rx = std::round(cx), ry = std::round(cy), rz = std::round(cz);
        float dx = std::fabs(rx - cx), dy = std::fabs(ry - cy), dz = std::fabs(rz - cz);
        if (dx > dy && dx > dz)
            rx = -ry - rz;
        else if (dy <= dz)
            rz = -rx - ry;
        float px = size * std::sqrt(3.0f) * (rx + rz / 2), py = size * 1.5f * rz;
        float ex = x - px, ey = y - py;
        // Distance to the hexagon's edge, for the grout and the bevel.
        float ax = std::fabs(ex), ay = std::fabs(ey);
        // size * 0.866 is the distance from the centre to a side, and the max picks the side
        // nearest to the point. With size 50, inner is 43.3 at the centre and 0 on the rim.
        float inner = size * 0.866f - std::max(ax, ax * 0.5f + ay * 0.866f);
        // The tile's centre, not x and y, drives this value, so a tile keeps one base colour
        // throughout.
        float t = 0.5f + 0.5f * std::sin((px * std::cos(angle) + py * std::sin(angle)) / 170 +
                                         2 * drift.Fbm(px / 300, py / 300, 3));
        Color col = Sample(stops, t) * (0.85f + 0.3f * Smooth(0, 14, inner) * (0.5f - ey / size * 0.5f));
        col = col * (1 + 0.06f * tex.Fbm(x / 12, y / 12, 3));
        return Mix(Color::Hex(0x2A2A30), col, Smooth(1, 4, inner));
    });
}

void Marbling(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    // Marbled paper: stripes of ink combed and dragged by a twice-warped flow.
    Noise warp(rng.Fork()), warp2(rng.Fork());
    float comb = rng.Range(30, 50), turn = rng.Range(0, kPi);
    std::vector<Stop> stops;
    for (size_t i = 0; i <= pal.size(); ++i)
        stops.push_back({static_cast<float>(i) / pal.size(), pal[i % pal.size()]});
    c.Fill([=](float x, float y) {
        // u and v are the axes rotated by turn: the ink stripes are stacked along v, and the
        // comb's sideways push repeats along u.
        float u = x * std::cos(turn) + y * std::sin(turn), v = -x * std::sin(turn) + y * std::cos(turn);
        float w1 = warp.Fbm(u / 260, v / 260, 4) * 120;
        // The second noise is read at a point already moved by the first, which folds the stripes
        // instead of merely bending them.
        float w2 = warp2.Fbm((u + w1) / 140, (v - w1) / 140, 4) * 70;
        float combed = std::sin((u + w2) / comb) * 30;
        // Adding 50 leaves 6500 units of room before the argument of fmod would turn negative and
        // upset the colour order.
        float band = std::fmod((v + w1 + w2 + combed) / 130 + 50, 1.0f);
        Color col = Sample(stops, band);
        float vein =
            Smooth(0.02f, 0.0f, std::fabs(std::fmod((v + w1 + w2 + combed) / 26 + 50, 1.0f) - 0.5f) - 0.47f);
        return Mix(col, Color::Hex(0xF8F4EC), vein * 0.7f);
    });
}

void Kaleidoscope(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    // One wedge of noise-born shapes, mirrored round the centre twelve times.
    Noise shapes(rng.Fork()), hue(rng.Fork());
    int folds = rng.Chance(0.5f) ? 6 : 8;
    float cx = 512, cy = 512;
    std::vector<Stop> stops;
    for (size_t i = 0; i <= pal.size(); ++i)
        stops.push_back({static_cast<float>(i) / pal.size(), pal[(i + 1) % pal.size()]});
    c.Fill([=](float x, float y) {
        float dx = x - cx, dy = y - cy, r = std::hypot(dx, dy), a = std::atan2(dy, dx) + kPi;
        float sector = 2 * kPi / (2 * folds);
        // With six folds a sector is 30 degrees: an angle of 50 is over 30 and folds back to 10.
        // Eight folds give 16 wedges of 22.5 degrees. The pi added to a keeps it from going
        // negative.
        float fa = std::fmod(a, 2 * sector);
        if (fa > sector) fa = 2 * sector - fa;
        // Noise is read at the folded point, so all wedges show the same shapes and mirrored
        // neighbours agree along their shared edge.
        float u = std::cos(fa) * r, v = std::sin(fa) * r;
        float n = shapes.Fbm(u / 90, v / 90, 4);
        float cell = std::fmod(n * 4 + r / 160 + 10, 1.0f);
        Color col = Sample(stops, std::fmod(cell + hue.Value(u / 200, v / 200) * 0.2f + 1, 1.0f));
        float lead = Smooth(0.05f, 0.0f, std::min(cell, 1 - cell));
        return Mix(col * (0.9f + 0.15f * std::sin(r / 9)), Color::Hex(0x1A1A22), lead);
    });
}

void Contours(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    // A height field read as a coloured map: bands by height, a fine line at every step.
    Noise height(rng.Fork());
    float steps = rng.Range(12, 18);
    std::vector<Stop> stops;
    for (size_t i = 0; i < pal.size(); ++i)
        stops.push_back({static_cast<float>(i) / (pal.size() - 1), pal[i]});
    c.Fill([=](float x, float y) {
        float h = 0.5f + 0.5f * height.Fbm(x / 300, y / 300, 5);
        // With steps = 12 and h = 0.55, h * steps is 6.6: level is 0.5 and frac 0.6. frac is near
        // 0 or 1 only beside a step, which is where the line is drawn.
        float level = std::floor(h * steps) / steps, frac = h * steps - std::floor(h * steps);
        Color col = Sample(stops, Clamp01(level));
        float line = Smooth(0.08f, 0.0f, std::min(frac, 1 - frac));
        float shade = 0.9f + 0.2f * frac;
        return Mix(col * shade, Color::Hex(0x1A1A1A), line * 0.75f);
    });
}

void BulgeChecker(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    // A checkerboard swelling over a few lenses, in the manner of op art.
    struct Lens {
        float x, y, r;
    };
    std::vector<Lens> lenses;
    for (int k = 0; k < 3; ++k)
        lenses.push_back({rng.Range(200, 824), rng.Range(200, 824), rng.Range(180, 300)});
    float cell = rng.Range(36, 52);
    Color a = pal[0], b = pal[pal.size() - 1];
    Noise tex(rng.Fork());
    c.Fill([=](float x, float y) {
        float u = x, v = y, light = 0;
        for (const Lens& l : lenses) {
            float dx = x - l.x, dy = y - l.y, d = std::hypot(dx, dy) / l.r;
            if (d < 1) {
                // At a lens centre k is 0.45, which enlarges the squares a little over twice; at
                // the rim k is 1, so the pattern joins the flat board without a break.
                float k = 1 - 0.55f * (1 - d * d);
                // Where lenses overlap, the last one sets u and v, while light adds up over all of
                // them.
                u = l.x + dx * k;
                v = l.y + dy * k;
                light += (1 - d) * 0.25f - dx / l.r * 0.12f;
            }
        }
        bool dark =
            (static_cast<int>(std::floor(u / cell)) + static_cast<int>(std::floor(v / cell))) % 2 == 0;
        Color col = dark ? a : b;
        return col * (0.92f + light + 0.06f * tex.Fbm(x / 10, y / 10, 2));
    });
}

void Tartan(Canvas& c, Rng& rng, const std::vector<Color>& pal) {
    // Woven tartan: a sett of stripes crossing itself, with a twill weave showing the threads.
    std::vector<std::pair<float, Color>> sett;
    float total = 0;
    for (int k = 0; k < 6; ++k) {
        float w = rng.Range(8, 60);
        sett.push_back({w, pal[rng.Int(0, static_cast<int>(pal.size()) - 1)]});
        total += w;
    }
    auto stripe = [=](float t) {
        float m = std::fmod(t, 2 * total);
        // Past its end the sett is read backwards, so it mirrors instead of restarting: with total
        // = 100, t = 130 reads position 70. Six stripes of at least 8 keep total well above zero.
        if (m > total) m = 2 * total - m;
        for (const auto& [w, col] : sett) {
            if (m < w) return col;
            m -= w;
        }
        // Reached when rounding leaves m at or just past the last stripe's end.
        return sett.back().second;
    };
    Noise fuzz(rng.Fork());
    c.Fill([=](float x, float y) {
        Color warp = stripe(x), weft = stripe(y);
        // Threads are 3 units wide. Two lie over and two under, and each row shifts the pattern by
        // one thread, which makes the diagonal of a twill. The Mix weight then becomes 0.9 or 0.1.
        float twill = std::fmod(std::floor(x / 3) + std::floor(y / 3), 4.0f) < 2 ? 1.0f : 0.0f;
        Color col = Mix(warp, weft, twill * 0.8f + 0.1f);
        return col * (0.88f + 0.1f * twill + 0.06f * fuzz.Fbm(x / 5, y / 5, 2));
    });
}

}  // namespace

// The palette is the first draw, so a given rng state yields the same colours for every variant.
// Adding, removing or reordering draws in a pattern changes its pictures for existing seeds.
// Remainder 11 falls to default.
void ComposeAbstract(Canvas& c, Rng& rng, int variant) {
    std::vector<Color> pal = Palette(rng);
    switch (variant % 12) {
        case 0:
            Mosaic(c, rng, pal);
            break;
        case 1:
            Waves(c, rng, pal);
            break;
        case 2:
            Truchet(c, rng, pal);
            break;
        case 3:
            Rings(c, rng, pal);
            break;
        case 4:
            Shards(c, rng, pal);
            break;
        case 5:
            Swirl(c, rng, pal);
            break;
        case 6:
            Honeycomb(c, rng, pal);
            break;
        case 7:
            Marbling(c, rng, pal);
            break;
        case 8:
            Kaleidoscope(c, rng, pal);
            break;
        case 9:
            Contours(c, rng, pal);
            break;
        case 10:
            BulgeChecker(c, rng, pal);
            break;
        default:
            Tartan(c, rng, pal);
            break;
    }
    Finish(c, rng, 0.15f);
}

}  // namespace mediagen
