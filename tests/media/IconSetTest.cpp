// Every icon a screen names is in the asset folder and rasterises; nothing there is unnamed.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/media/IconFiles.h"

namespace {

const std::filesystem::path kAssets = JIGSAW_ASSET_DIR;

// Share of pixels with some ink: an icon that parsed to nothing is a broken file.
double InkedShare(SDL_Surface* s) {
    // RGBA32 means the bytes R, G, B, A in memory on any platform, so offset 3 below is the alpha
    // whatever format came in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    size_t inked = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        // The comparison adds 1 or 0. Faint pixels on smoothed edges, at half alpha or less, do
        // not count as ink.
        for (int x = 0; x < rgba->w; ++x) inked += row[x * 4 + 3] > 128;
    }
    double share = static_cast<double>(inked) / (rgba->w * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

TEST(IconSet, EveryNamedIconRasterisesAtScreenSizes) {
    for (const std::string& icon : jigsaw::IconFiles::All()) {
        for (int size : {48, 96, 192}) {
            SDL_RWops* rw = SDL_RWFromFile((kAssets / icon).string().c_str(), "rb");
            ASSERT_NE(rw, nullptr) << icon;
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
            // The SVG loader leaves the stream open, so it is closed here, before the assertion
            // that could leave the test early.
            SDL_RWclose(rw);
            ASSERT_NE(s, nullptr) << icon << ": " << IMG_GetError();
            EXPECT_EQ(s->w, size) << icon;
            double share = InkedShare(s);
            // At size 48 there are 2304 pixels, so at least 185 must be inked, and the upper limit
            // below allows at most 2280.
            EXPECT_GT(share, 0.08) << icon << " at " << size;
            EXPECT_LT(share, 0.99) << icon << " keeps a transparent margin";
            SDL_FreeSurface(s);
        }
    }
}

TEST(IconSet, NamedIconsAndShippedFilesAgree) {
    // The set drops repeats, which is why comparing its size with the list's reveals an icon
    // listed twice. Both iterators must belong to one container, so All() has to return the same
    // list each time.
    std::set<std::string> named(jigsaw::IconFiles::All().begin(), jigsaw::IconFiles::All().end());
    EXPECT_EQ(named.size(), jigsaw::IconFiles::All().size()) << "an icon is listed twice";
    // Goes from files to names; the test above covers names without a file. Names must carry the
    // icons/ prefix with a forward slash, and subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "icons"))
        EXPECT_TRUE(named.count("icons/" + entry.path().filename().string()))
            << entry.path() << " is shipped but named nowhere";
}

}  // namespace
