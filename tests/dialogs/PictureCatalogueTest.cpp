// The picture catalogue: the categories and their names, the loader's map (first entry of a
// category wins, failures for unknown pictures), the home tile list, and how the shipped manifest
// becomes the loader's entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/home/PictureCatalogue.h"
#include "content/media/PictureManifest.h"
#include "dialogs/CataloguePicture.h"
#include "dialogs/EPictureCategory.h"
#include "dialogs/PictureLoader.h"
#include "engine/backend/SdlImageDecoder.h"
#include "engine/core/Debug.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/HostilePictures.h"
#include "support/TempFolder.h"

namespace {

using jigsaw::CataloguePicture;
using jigsaw::EPictureCategory;
using jigsaw::PictureLoader;

// Checks the conversions both ways, from number to category and from category to name. A number
// without a category gives no category, and its name is the number itself.
TEST(PictureCategoryTest, ValuesAndNames) {
    struct Case {
        int value;
        const char* name;  // nullptr: no category has the value
    };
    // The values without a category cover both the holes inside the range (0 and 8) and the first
    // number beyond each end (-3 and 11).
    const Case cases[] = {
        {-2, "Mystery"}, {-1, "Daily"},   {0, nullptr},    {1, "Nature"}, {2, "Food"},
        {3, "Flower"},   {4, "Objects"},  {5, "Animal"},   {6, "City"},   {7, "Abstract"},
        {8, nullptr},    {9, "Landmark"}, {10, "Cartoon"}, {11, nullptr}, {-3, nullptr},
    };
    for (const Case& c : cases) {
        const auto category = jigsaw::PictureCategoryFromValue(c.value);
        if (c.name == nullptr) {
            EXPECT_FALSE(category.has_value()) << c.value;
            EXPECT_EQ(jigsaw::ToString(static_cast<EPictureCategory>(c.value)), std::to_string(c.value));
            // Must skip the rest: the checks below read the optional, which is empty here.
            continue;
        }
        ASSERT_TRUE(category.has_value()) << c.value;
        EXPECT_EQ(static_cast<int>(*category), c.value);
        EXPECT_EQ(jigsaw::ToString(*category), c.name);
    }
}

// The name is what tells these textures apart; their size and pixels play no part.
std::shared_ptr<engine::Texture2D> Tex(const char* name) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->SetName(name);
    return texture;
}

// The pictures wrap textures that are already in memory, so the loader tests need neither files
// nor a decoder.
std::vector<CataloguePicture> Pictures(std::initializer_list<const char*> names) {
    std::vector<CataloguePicture> pictures;
    for (const char* name : names) pictures.push_back(CataloguePicture::FromTexture(Tex(name)));
    return pictures;
}

class PictureLoaderTest : public ::testing::Test {
protected:
    void TearDown() override { engine::SceneManager::UnloadAll(); }

    // The object is switched off before the loader is added, so that the loader wakes only after
    // its pictures are in place. Added to an active object, it would wake with an empty list.
    PictureLoader* Make(std::vector<PictureLoader::PictureStruct> pics) {
        engine::GameObject* go = engine::GameObject::Create("PictureLoader");
        go->SetActive(false);
        auto* loader = go->AddComponent<PictureLoader>();
        loader->pics = std::move(pics);
        go->SetActive(true);
        return loader;
    }
    // Flattens each tile to "category:picture", for example "Food:f0", so that a whole list can be
    // compared at once, order included.
    static std::vector<std::string> HomeList(const PictureLoader& loader) {
        std::vector<std::string> list;
        for (const auto& [category, picture] : loader.GetHomeCategoryList()) {
            list.push_back(jigsaw::ToString(category) + ":" + picture.Texture()->name());
        }
        return list;
    }
};

TEST_F(PictureLoaderTest, TheFirstEntryOfACategoryWinsAndHomeTilesFollowCatalogueOrder) {
    // Seven entries but six categories, because Food comes twice. Food also stands before Nature
    // although its value is higher, which tells catalogue order from order by value.
    PictureLoader* loader = Make({
        {EPictureCategory::Mystery, Pictures({"m0", "m1"})},
        {EPictureCategory::Food, Pictures({"f0", "f1", "f2"})},
        {EPictureCategory::Daily, Pictures({"d0"})},
        {EPictureCategory::Nature, Pictures({"n0"})},
        {EPictureCategory::Food, Pictures({"other food"})},  // a second Food entry is ignored
        {EPictureCategory::City, {}},                        // no pictures: no tile
        {EPictureCategory::Animal, Pictures({"a0"})},
    });
    EXPECT_EQ(PictureLoader::Instance(), loader);
    EXPECT_EQ(loader->_category2Pictures.size(), 6u);
    EXPECT_EQ(loader->GetPictureByCategory(EPictureCategory::Food).size(), 3u);
    // The numeric form takes the category first and the index second: category 2 is Food, and
    // index 2 is its third picture.
    EXPECT_EQ(loader->GetPictureByCategory(2, 2)->name(), "f2");
    EXPECT_EQ(loader->GetThumbnailByCategory(-2, 1)->name(), "m1");
    EXPECT_EQ(HomeList(*loader), (std::vector<std::string>{"Food:f0", "Nature:n0", "Animal:a0"}))
        << "only categories above 0 with pictures, in catalogue order";
    // A category that is listed without pictures answers with an empty list; one that is not
    // listed at all throws, as the next test shows.
    EXPECT_TRUE(loader->GetPictureByCategory(EPictureCategory::City).empty());
}

TEST_F(PictureLoaderTest, UnknownCategoriesAndIndicesFail) {
    PictureLoader* loader = Make({{EPictureCategory::Nature, Pictures({"n0", "n1"})}});
    struct Case {
        int category, index;
    };
    // Two categories the loader has no entry for, then one index past the end of two pictures and
    // one below zero.
    for (const Case c : {Case{3, 0}, Case{0, 0}, Case{1, 2}, Case{1, -1}}) {
        EXPECT_THROW(loader->GetPictureByCategory(c.category, c.index), std::out_of_range)
            << c.category << "/" << c.index;
    }
    EXPECT_THROW(loader->GetPictureByCategory(EPictureCategory::Cartoon), std::out_of_range);
    // The last valid index, next to the failing 2 above.
    EXPECT_NO_THROW(loader->GetPictureByCategory(1, 1));
}

// A failed read is remembered: the three rounds below ask six times, yet just two lines are
// logged, one for each size.
TEST(CataloguePictureTest, APictureThatCannotBeReadAnswersNoneAndIsReportedOnce) {
    std::vector<std::string> log;
    engine::Debug::SetListener([&](std::string_view line) { log.emplace_back(line); });
    const CataloguePicture picture = CataloguePicture::FromFiles("/no/such/picture.jpg", "");
    EXPECT_EQ(picture.thumbnailFile(), "/no/such/picture.jpg") << "without a small copy the picture serves";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(picture.Texture(), nullptr);
        EXPECT_EQ(picture.Thumbnail(), nullptr);
    }
    // There is no fixture to do this here. The listener refers to the local log, so it is removed
    // before the log goes away.
    engine::Debug::SetListener(nullptr);
    EXPECT_EQ(log.size(), 2u) << "once for the picture, once for its small copy";
    EXPECT_EQ(CataloguePicture().Texture(), nullptr);
}

// Follows the two lifetimes through weak pointers, which watch a texture without keeping it. The
// full picture lives as long as somebody holds it, while the small copy is held by the picture
// itself.
TEST(CataloguePictureTest, TheFullPictureStaysDecodedWhileHeldAndTheSmallCopyForGood) {
    testing_support::TempFolder folder;
    engine::SdlImageDecoder decoder;
    // The current decoder is a global pointer to this local object, so it is set back to null
    // before the test ends.
    engine::ImageDecoder::SetCurrent(&decoder);
    const std::string full = (folder.path() / "full.png").string();
    const std::string small = (folder.path() / "small.png").string();
    // The two files differ in width, 8 against 2, so the width alone tells which one was read.
    ASSERT_TRUE(decoder.WritePng(engine::Image(8, 4, {200, 10, 10, 255}), full));
    ASSERT_TRUE(decoder.WritePng(engine::Image(2, 1, {10, 200, 10, 255}), small));
    const CataloguePicture picture = CataloguePicture::FromFiles(full, small);
    // Copied before anything is decoded, so the sharing checked below can't come from a texture
    // that was already there to be copied.
    const CataloguePicture copy = picture;

    std::weak_ptr<engine::Texture2D> watched;
    {
        // The only lasting owner of the texture; the end of the block lets go of it.
        const auto held = picture.Texture();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->width(), 8);
        EXPECT_EQ(copy.Texture(), held) << "copies share the decoded picture while it is held";
        watched = held;
    }
    EXPECT_TRUE(watched.expired()) << "nobody holds it: its memory is given back";
    EXPECT_EQ(picture.Texture()->width(), 8) << "and it is read again when asked for";

    // The pointer returned is gone at the end of this statement, so whatever keeps the texture
    // alive afterwards is the picture.
    std::weak_ptr<engine::Texture2D> thumbnail = picture.Thumbnail();
    ASSERT_FALSE(thumbnail.expired()) << "the small copy is kept";
    EXPECT_EQ(thumbnail.lock()->width(), 2);
    EXPECT_EQ(copy.Thumbnail(), thumbnail.lock());
    engine::ImageDecoder::SetCurrent(nullptr);
}

// Lets a test write a manifest as text and load it from a folder of its own, which also serves as
// the root for the picture files.
class PictureCatalogueTest : public ::testing::Test {
protected:
    jigsaw::PictureManifest Manifest(const std::string& json) {
        const auto file = folder.path() / "catalogue.json";
        // The stream is a temporary, so the file is written out and closed at the end of this
        // line, before Load reads it.
        std::ofstream(file) << json;
        return jigsaw::PictureManifest::Load(file);
    }
    testing_support::TempFolder folder;
};

TEST_F(PictureCatalogueTest, ManifestCategoriesBecomeLoaderEntriesWithIdsAsIndices) {
    std::vector<std::string> log;
    engine::Debug::SetListener([&](std::string_view line) { log.emplace_back(line); });
    // Each entry carries one peculiarity: Odd has a value without a category, Food has its ids out
    // of order and id 1 twice, Nature skips 2, Flower starts at 1, and the last entry repeats
    // Food.
    const auto manifest = Manifest(R"({"categories": [
        {"name": "Mystery", "value": -2, "pictures": [{"id": 0, "file": "p/m0.jpg", "thumbnail": "t/m0.jpg"}]},
        {"name": "Odd", "value": 8, "pictures": [{"id": 0, "file": "p/x.jpg"}]},
        {"name": "Food", "value": 2, "pictures": [
            {"id": 2, "file": "p/f2.jpg"}, {"id": 0, "file": "p/f0.jpg"}, {"id": 1, "file": "p/f1.jpg"},
            {"id": 1, "file": "p/f1-again.jpg"}]},
        {"name": "Nature", "value": 1, "pictures": [
            {"id": 0, "file": "p/n0.jpg"}, {"id": 1, "file": "p/n1.jpg"}, {"id": 3, "file": "p/n3.jpg"}]},
        {"name": "Flower", "value": 3, "pictures": [{"id": 1, "file": "p/l1.jpg"}]},
        {"name": "Food", "value": 2, "pictures": [{"id": 0, "file": "p/second.jpg"}]}
    ]})");
    // The files exist for the rejected pictures too, so a picture left out below was dropped
    // because of its id or category and not because its file is missing.
    for (const char* name : {"m0.jpg", "x.jpg", "f0.jpg", "f1.jpg", "f1-again.jpg", "f2.jpg", "n0.jpg",
                             "n1.jpg", "n3.jpg", "l1.jpg", "second.jpg"}) {
        std::filesystem::create_directories(folder.path() / "p");
        testing_support::TempFolder::Write(folder.path() / "p" / name,
                                           testing_support::HostilePictures::BlackPng(2, 2));
    }
    std::filesystem::create_directories(folder.path() / "t");
    testing_support::TempFolder::Write(folder.path() / "t" / "m0.jpg",
                                       testing_support::HostilePictures::BlackPng(1, 1));
    const auto pics = jigsaw::content::PictureCatalogue::FromManifest(manifest, folder.path());
    // Removed before the checks, since a failing ASSERT leaves the test at once and takes the log
    // with it.
    engine::Debug::SetListener(nullptr);
    const std::string assets = folder.path().string();

    struct Expected {
        EPictureCategory category;
        std::vector<std::string> files;
    };
    // Five entries from six: only Odd disappears. Flower stays with an empty list, and both Food
    // entries remain separate.
    const std::vector<Expected> expected = {
        {EPictureCategory::Mystery, {assets + "/p/m0.jpg"}},
        {EPictureCategory::Food,
         {assets + "/p/f0.jpg", assets + "/p/f1.jpg", assets + "/p/f2.jpg"}},  // sorted, first f1 kept
        {EPictureCategory::Nature,
         {assets + "/p/n0.jpg", assets + "/p/n1.jpg"}},        // stops at the gap before 3
        {EPictureCategory::Flower, {}},                        // no picture 0
        {EPictureCategory::Food, {assets + "/p/second.jpg"}},  // kept; the loader ignores it
    };
    // Has to hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(pics.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pics[i].category, expected[i].category) << "entry " << i;
        std::vector<std::string> files;
        for (const auto& picture : pics[i].textures) files.push_back(picture.file());
        EXPECT_EQ(files, expected[i].files) << "entry " << i;
    }
    EXPECT_EQ(pics[0].textures[0].thumbnailFile(), assets + "/t/m0.jpg");
    EXPECT_EQ(pics[1].textures[0].thumbnailFile(), assets + "/p/f0.jpg")
        << "no thumbnail: the picture itself";
    // The repeated id and the second Food entry are passed over without a line in the log.
    EXPECT_EQ(log.size(), 3u) << "the unknown value, the gap in Nature, the missing first Flower";
}

// Runs the same conversion on the manifest that ships with the game, so a mistake in the data
// fails here.
TEST(ShippedCatalogueTest, EveryCategoryHasItsPicturesAndTheDailyListOnePerDay) {
    const auto manifest =
        jigsaw::PictureManifest::Load(std::filesystem::path(JIGSAW_ASSET_DIR) / "catalogue.json");
    const auto pics = jigsaw::content::PictureCatalogue::FromManifest(manifest, JIGSAW_ASSET_DIR);
    ASSERT_FALSE(pics.empty());
    std::map<EPictureCategory, std::size_t> sizes;
    // The first entry of a category is kept and later ones are ignored, the same rule the loader
    // follows.
    for (const auto& entry : pics) sizes.emplace(entry.category, entry.textures.size());
    for (int value : {-2, 1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        // Looking up a category that is absent adds it with size 0, so it fails this check like an
        // empty one.
        EXPECT_GT(sizes[static_cast<EPictureCategory>(value)], 0u) << value;
    }
    // The longest month has 31 days, so each day of a month finds its own picture.
    EXPECT_EQ(sizes[EPictureCategory::Daily], 31u);
    const auto& first = pics.front().textures.front();
    EXPECT_TRUE(std::filesystem::exists(first.file())) << first.file();
    EXPECT_TRUE(std::filesystem::exists(first.thumbnailFile())) << first.thumbnailFile();
}

}  // namespace
