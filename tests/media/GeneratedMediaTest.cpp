// Checks the media set the build generated into the asset folder, as the game will load it.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EdgeMap.h"
#include "FlatArea.h"
#include "content/media/PictureManifest.h"
#include "engine/core/AssetPath.h"

namespace {

const std::filesystem::path kAssets = JIGSAW_ASSET_DIR;

// The manifest is loaded once for the whole suite and handed to the tests as const, so no test can
// change what the next one sees.
class GeneratedMedia : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No SDL subsystem is needed: the tests only decode files into surfaces in memory, so they
        // run without a display.
        SDL_Init(0);
        IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
        manifest_ = new jigsaw::PictureManifest(jigsaw::PictureManifest::Load(kAssets / "catalogue.json"));
    }
    static void TearDownTestSuite() {
        delete manifest_;
        IMG_Quit();
        SDL_Quit();
    }
    static const jigsaw::PictureManifest& manifest() { return *manifest_; }

private:
    static inline jigsaw::PictureManifest* manifest_ = nullptr;
};

// The game's category values; titles are the names players see.
const std::map<std::string, int> kGameValues = {{"Mystery", -2}, {"Daily", -1},   {"Nature", 1},  {"Food", 2},
                                                {"Flower", 3},   {"Objects", 4},  {"Animal", 5},  {"City", 6},
                                                {"Abstract", 7}, {"Landmark", 9}, {"Cartoon", 10}};

TEST_F(GeneratedMedia, CategoriesCarryTheGameValuesAndEnoughPictures) {
    ASSERT_FALSE(manifest().empty());
    std::set<int> seen;
    for (const auto& cat : manifest().categories()) {
        auto known = kGameValues.find(cat.name);
        // Has to be an ASSERT, since the next line dereferences the iterator.
        ASSERT_NE(known, kGameValues.end()) << cat.name;
        EXPECT_EQ(cat.value, known->second) << cat.name;
        // insert reports false in its second member when the value was already there, which
        // catches two categories sharing one value.
        EXPECT_TRUE(seen.insert(cat.value).second) << "duplicate " << cat.name;
        if (cat.value == -1)
            EXPECT_EQ(cat.pictures.size(), 31u) << "one daily picture per day of the month";
        else
            EXPECT_GE(cat.pictures.size(), 12u) << cat.name;
        // An id must equal the picture's position in its category, so ids run from 0 without gaps
        // or repeats.
        for (size_t i = 0; i < cat.pictures.size(); ++i)
            EXPECT_EQ(cat.pictures[i].id, static_cast<int>(i)) << cat.name;
    }
    EXPECT_TRUE(seen.count(-2) && seen.count(-1)) << "the mystery and daily categories are always there";
    EXPECT_EQ(manifest().categories().front().value, -2) << "catalogue order starts with Mystery";
}

TEST_F(GeneratedMedia, EveryPictureAndThumbnailLoadsAtItsSize) {
    for (const auto& cat : manifest().categories())
        for (const auto& pic : cat.pictures) {
            // Pictures must be 1024 pixels square and thumbnails 256. A file that does not load
            // ends the test, because the size checks need a surface; a wrong size is only noted
            // and the loop goes on.
            for (auto [file, size] : {std::pair{pic.file, 1024}, std::pair{pic.thumbnail, 256}}) {
                SDL_Surface* s = IMG_Load((kAssets / file).string().c_str());
                ASSERT_NE(s, nullptr) << file << ": " << IMG_GetError();
                EXPECT_EQ(s->w, size) << file;
                EXPECT_EQ(s->h, size) << file;
                SDL_FreeSurface(s);
            }
        }
}

TEST_F(GeneratedMedia, NoPictureHasALargeFlatArea) {
    // Pieces cut from a featureless area cannot be told apart.
    for (const auto& cat : manifest().categories())
        for (const auto& pic : cat.pictures) {
            SDL_Surface* s = IMG_Load((kAssets / pic.file).string().c_str());
            ASSERT_NE(s, nullptr) << pic.file;
            double share = mediatest::LargestFlatShare(s);
            SDL_FreeSurface(s);
            // A 1024 pixel picture has 64 x 64 = 4096 blocks, so the largest flat region may hold
            // at most 122 of them: 122 / 4096 is 0.0298, while 123 / 4096 is just over 0.03.
            EXPECT_LT(share, 0.03) << pic.file;
        }
}

// Returns one map per picture in the same order, since the callers use an index into the maps to
// name the picture in a failure message.
std::vector<mediatest::EdgeMap> ThumbnailEdgeMaps(const jigsaw::PictureCategoryEntry& cat) {
    std::vector<mediatest::EdgeMap> maps;
    for (const auto& pic : cat.pictures) {
        SDL_Surface* s = IMG_Load((kAssets / pic.thumbnail).string().c_str());
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_NE(s, nullptr) << pic.thumbnail;
        // An empty map holds the place of a thumbnail that did not load. It scores 0 against
        // everything, so the failure is reported once above and not again for each pair.
        maps.push_back(s ? mediatest::EdgeMapOf(s) : mediatest::EdgeMap{});
        SDL_FreeSurface(s);
    }
    return maps;
}

TEST_F(GeneratedMedia, NoTwoPicturesOfACategoryAreNearTwins) {
    for (const auto& cat : manifest().categories()) {
        auto maps = ThumbnailEdgeMaps(cat);
        // Starting j at i + 1 takes each pair once and never compares a picture with itself; 31
        // daily pictures make 31 * 30 / 2 = 465 comparisons.
        for (size_t i = 0; i < maps.size(); ++i)
            for (size_t j = i + 1; j < maps.size(); ++j)
                EXPECT_LT(mediatest::Likeness(maps[i], maps[j]), mediatest::kTwinLikeness)
                    << cat.pictures[i].thumbnail << " and " << cat.pictures[j].thumbnail;
    }
}

TEST_F(GeneratedMedia, DailyAndMysteryPicturesAreTwinsOfNoOtherPicture) {
    // They are pictures of their own, not a category's scenes met again. Across categories there
    // are thousands of pairs, and two different scenes that both hold a centred group can come
    // close, so only a likeness well above the twin line counts here.
    const double crossTwinLikeness = mediatest::kTwinLikeness + 0.05;
    // The maps are built up front so that each thumbnail is decoded once and not again for every
    // pair of categories. The stored pointers need the manifest's categories to stay in place
    // until the loops end.
    std::vector<std::pair<const jigsaw::PictureCategoryEntry*, std::vector<mediatest::EdgeMap>>> all;
    for (const auto& cat : manifest().categories()) all.emplace_back(&cat, ThumbnailEdgeMaps(cat));
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b) {
            // Only Mystery (-2) and Daily (-1) have negative values. Daily against Nature is
            // compared, and so is Mystery against Daily, but Nature against Food is skipped.
            if (all[a].first->value >= 0 && all[b].first->value >= 0) continue;
            for (size_t i = 0; i < all[a].second.size(); ++i)
                for (size_t j = 0; j < all[b].second.size(); ++j)
                    EXPECT_LT(mediatest::Likeness(all[a].second[i], all[b].second[j]), crossTwinLikeness)
                        << all[a].first->pictures[i].thumbnail << " and "
                        << all[b].first->pictures[j].thumbnail;
        }
}

TEST_F(GeneratedMedia, TheGameFindsItsAssetsBesideTheExecutable) {
    // With an empty path set, Get() has to come up with the folder by itself.
    engine::AssetPath::Set({});
    // equivalent compares the directories on disk and not their spelling, so a relative path or
    // one through a link still matches.
    EXPECT_TRUE(std::filesystem::equivalent(engine::AssetPath::Get(), kAssets));
}

}  // namespace
