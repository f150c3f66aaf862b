/*
 * Produces repeatable value noise from two seeded tables: a shuffled permutation picks a random
 * value for each lattice point, and points between are blended smoothly. The fractal sums stack
 * octaves of it, doubling the coordinates each time.
 */
#include "Noise.h"

#include <cmath>

#include "Rng.h"

namespace mediagen {

Noise::Noise(uint64_t seed, int period) : period_(period > 256 ? 256 : period) {
    Rng rng(seed);
    for (int i = 0; i < 256; ++i) {
        perm_[i] = static_cast<uint8_t>(i);
        values_[i] = rng.Unit() * 2 - 1;
    }
    // Fisher-Yates shuffle: each entry from the top down swaps with one at or below it, so the
    // table stays a permutation of 0..255.
    for (int i = 255; i > 0; --i) std::swap(perm_[i], perm_[rng.Next() % (i + 1)]);
    for (int i = 0; i < 256; ++i) perm_[256 + i] = perm_[i];
}

float Noise::Octave(float x, float y, int octave) const {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep weights have zero slope at 0 and 1, which hides the lattice lines that plain
    // linear blending would show.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    int ix1 = ix + 1, iy1 = iy + 1;
    if (period_ > 0) {
        // Coordinates have doubled once per octave, so the period must too: 8 cells become 32 at
        // octave 2.
        int p = period_ << octave;
        // The remainder of a negative number is negative in C++, hence the second step: with p =
        // 8, -1 becomes 7.
        ix = ((ix % p) + p) % p;
        iy = ((iy % p) + p) % p;
        ix1 = (ix + 1) % p;
        iy1 = (iy + 1) % p;
    }
    int shift = octave * 71;  // decorrelates the octaves
    auto at = [&](int i, int j) { return values_[perm_[(perm_[(i + shift) & 255] + j) & 255]]; };
    float a = at(ix, iy), b = at(ix1, iy), c = at(ix, iy1), d = at(ix1, iy1);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fbm(float x, float y, int octaves, float gain) const {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Octave(x, y, o);
        norm += amp;
        amp *= gain;
        // Doubling exactly keeps the periodic lattice aligned from octave to octave.
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed amplitudes makes this a weighted average, so octaves must be at least
    // 1. The 1.4 widens the result, which can therefore pass the range of a single octave; clamp
    // where that matters.
    return sum / norm * 1.4f;
}

// Folding the noise with 1 - |v| puts crests where it crosses zero, and squaring narrows them.
float Noise::Ridged(float x, float y, int octaves) const {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        float v = 1 - std::fabs(Octave(x, y, o));
        sum += amp * v * v;
        norm += amp;
        amp *= 0.5f;
        x *= 2;
        y *= 2;
    }
    return sum / norm;
}

}  // namespace mediagen
