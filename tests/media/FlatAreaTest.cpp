// The flatness measure itself must tell a featureless region from a textured one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "FlatArea.h"

namespace {

// The seed is fixed, so every run draws the same picture. Textured pixels spread over 100..159, a
// standard deviation of about 17, far above the default flatness limit of 2.0. The caller frees
// the surface.
SDL_Surface* Make(int size, bool (*flatAt)(int x, int y, int size)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 24, SDL_PIXELFORMAT_RGB24);
    unsigned seed = 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            seed = seed * 1103515245u + 12345u;
            uint8_t v = flatAt(x, y, size) ? 128 : static_cast<uint8_t>(100 + (seed >> 16) % 60);
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 3;
            p[0] = p[1] = p[2] = v;
        }
    return s;
}

struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*flatAt)(int, int, int);
    double lo, hi;
};

TEST(FlatArea, MeasuresTheLargestConnectedFlatRegion) {
    const Case cases[] = {
        {"all textured", [](int, int, int) { return false; }, 0.0, 0.0},
        {"all flat", [](int, int, int) { return true; }, 1.0, 1.0},
        {"flat left half", [](int x, int, int s) { return x < s / 2; }, 0.5, 0.5},
        // Two separate flat quarters are two regions, not one of half the surface.
        {"two flat corners", [](int x, int y, int s) { return (x < s / 2) == (y < s / 2); }, 0.25, 0.25},
    };
    for (const auto& c : cases) {
        // At 128 pixels the default block of 16 gives 8 x 8 = 64 blocks, and the borders at 64
        // fall between blocks. The shares are therefore exact: the left half is 32 / 64 = 0.5 and
        // one corner 16 / 64 = 0.25, which lets lo and hi be equal.
        SDL_Surface* s = Make(128, c.flatAt);
        double share = mediatest::LargestFlatShare(s);
        SDL_FreeSurface(s);
        EXPECT_GE(share, c.lo) << c.name;
        EXPECT_LE(share, c.hi) << c.name;
    }
}

}  // namespace
