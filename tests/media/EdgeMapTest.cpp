// The near-twin measure must see through colour and grain to the composition, and no further.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EdgeMap.h"

namespace {

struct Scene {
    float discX, discY, discR;  ///< a disc, in fractions of the side
    float horizon;              ///< a horizon line, fraction of the side from the top
    uint8_t sky, ground, disc;  ///< grey levels
    unsigned grain;             ///< seed of a fine noise laid over everything (0: none)
    bool mirrored = false;
};

SDL_Surface* Draw(const Scene& scene, int size = 128) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 24, SDL_PIXELFORMAT_RGB24);
    unsigned seed = scene.grain;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float fx = (scene.mirrored ? size - 1 - x : x) / static_cast<float>(size),
                  fy = y / static_cast<float>(size);
            int v = fy < scene.horizon ? scene.sky : scene.ground;
            if (std::hypot(fx - scene.discX, fy - scene.discY) < scene.discR) v = scene.disc;
            seed = seed * 1103515245u + 12345u;
            if (scene.grain) v = std::clamp(v + static_cast<int>((seed >> 16) % 13) - 6, 0, 255);
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 3;
            p[0] = p[1] = p[2] = static_cast<uint8_t>(v);
        }
    return s;
}

double LikenessOf(const Scene& a, const Scene& b) {
    SDL_Surface* sa = Draw(a);
    SDL_Surface* sb = Draw(b);
    double likeness = mediatest::Likeness(mediatest::EdgeMapOf(sa), mediatest::EdgeMapOf(sb));
    SDL_FreeSurface(sa);
    SDL_FreeSurface(sb);
    return likeness;
}

TEST(EdgeMap, TellsRecolouredTwinsFromDifferentCompositions) {
    const Scene base{0.3f, 0.3f, 0.15f, 0.6f, 200, 60, 240, 1};
    struct Case {
        const char* name;
        Scene other;
        bool twin;
    };
    const Case cases[] = {
        {"other colours and grain", {0.3f, 0.3f, 0.15f, 0.6f, 70, 210, 20, 7}, true},
        {"mirrored left to right", {0.3f, 0.3f, 0.15f, 0.6f, 200, 60, 240, 3, true}, true},
        {"disc moved across", {0.75f, 0.75f, 0.15f, 0.6f, 200, 60, 240, 1}, false},
        {"horizon and disc elsewhere", {0.5f, 0.8f, 0.1f, 0.25f, 200, 60, 240, 1}, false},
    };
    for (const auto& c : cases) {
        double likeness = LikenessOf(base, c.other);
        if (c.twin)
            EXPECT_GT(likeness, mediatest::kTwinLikeness) << c.name;
        else
            EXPECT_LT(likeness, mediatest::kTwinLikeness - 0.15) << c.name;
    }
}

TEST(EdgeMap, PicturesWithoutOutlinesAreNotTwins) {
    // Nothing to compare is no likeness, not a perfect one.
    const Scene blank{0, 0, 0, 2.0f, 128, 128, 128, 0};
    EXPECT_EQ(LikenessOf(blank, blank), 0.0);
}

}  // namespace
