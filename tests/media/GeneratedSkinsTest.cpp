// Table skins as the build generated them: enough of them, each tiling without a seam, each with
// an icon whose corners are see-through.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include "content/media/MediaLists.h"

namespace {

const std::filesystem::path kAssets = JIGSAW_ASSET_DIR;

// Plain ints, so that differences between channels can go negative without wrapping.
struct Rgba {
    int r, g, b, a;
};

// Reads a pixel of whatever format the image loader produced: the pixel's bytes are copied into a
// zeroed 32-bit value and SDL_GetRGBA decodes it. Formats without alpha come back as 255. The
// coordinates are not checked.
Rgba PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 px = 0;
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    SDL_memcpy(&px, p, s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Sum of the three channel differences, 0..765; alpha is left out.
int Diff(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Mean colour difference between two columns (or rows when `rows`).
double LineDiff(SDL_Surface* s, int i, int j, bool rows) {
    double sum = 0;
    // Two rows are compared along the width, two columns along the height.
    int n = rows ? s->w : s->h;
    for (int k = 0; k < n; ++k)
        sum += rows ? Diff(PixelAt(s, k, i), PixelAt(s, k, j)) : Diff(PixelAt(s, i, k), PixelAt(s, j, k));
    return sum / n;
}

class GeneratedSkins : public ::testing::Test {
protected:
    void SetUp() override { IMG_Init(IMG_INIT_PNG); }
};

TEST_F(GeneratedSkins, AtLeastFourSkinsWithTextureAndIcon) {
    auto skins = jigsaw::MediaLists::LoadSkins(kAssets / "skins.json");
    ASSERT_GE(skins.size(), 4u);
    for (const auto& skin : skins) {
        SDL_Surface* texture = IMG_Load((kAssets / skin.texture).string().c_str());
        ASSERT_NE(texture, nullptr) << skin.texture;
        EXPECT_EQ(texture->w, texture->h) << skin.texture;
        EXPECT_GE(texture->w, 256) << skin.texture;
        SDL_FreeSurface(texture);
        SDL_Surface* icon = IMG_Load((kAssets / skin.icon).string().c_str());
        ASSERT_NE(icon, nullptr) << skin.icon;
        // Sampled one pixel in from the corner; an alpha below 16 still allows a trace of
        // smoothing.
        EXPECT_LT(PixelAt(icon, 1, 1).a, 16) << skin.icon << ": rounded, so the corner is clear";
        EXPECT_EQ(PixelAt(icon, icon->w / 2, icon->h / 2).a, 255) << skin.icon;
        SDL_FreeSurface(icon);
    }
}

TEST_F(GeneratedSkins, TexturesTileWithoutASeam) {
    for (const auto& skin : jigsaw::MediaLists::LoadSkins(kAssets / "skins.json")) {
        SDL_Surface* s = IMG_Load((kAssets / skin.texture).string().c_str());
        ASSERT_NE(s, nullptr) << skin.texture;
        // Each direction is judged by itself, first the left and right edges, then top and bottom.
        for (bool rows : {false, true}) {
            int last = (rows ? s->h : s->w) - 1;
            // The step across the wrap must look like any step between neighbours inside.
            double inside = 0;
            // Five neighbouring pairs spread across the texture. For a side of 256, last is 255
            // and k takes 1, 85, 127, 170 and 254, so k + 1 stays inside the surface.
            for (int k : {1, last / 3, last / 2, 2 * last / 3, last - 1})
                inside += LineDiff(s, k, k + 1, rows);
            inside /= 5;
            double seam = LineDiff(s, last, 0, rows);
            // The limit scales with the texture's own contrast: an inside mean of 10 allows a seam
            // of 17. The added 1.0 keeps a very smooth texture, whose inside mean is near 0, from
            // failing over a tiny step.
            EXPECT_LE(seam, inside * 1.6 + 1.0) << skin.texture << (rows ? " top/bottom" : " left/right");
        }
        SDL_FreeSurface(s);
    }
}

}  // namespace
