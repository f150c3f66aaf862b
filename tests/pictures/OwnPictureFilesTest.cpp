/*
 * Checks the life of a player's own picture on disk and in the progress store, from import to
 * removal. Pictures are written to a temporary folder and imported, which yields a record and a
 * square texture; a record enters the store only when a test adds it. Removal is then checked
 * against the files, the stored records and the removal event together. The last two tests feed in
 * records that were not made by an import, to pin down which file names and cut sizes are
 * accepted.
 */
#include "pictures/OwnPictureFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backend/SdlMediaServices.h"
#include "engine/render/ImageDecoder.h"
#include "pictures/PictureImport.h"
#include "storage/GameProgressData.h"
#include "storage/GameProgressManager.h"
#include "storage/ProgressJson.h"
#include "support/DataFolderFixture.h"

namespace {

using jigsaw::LevelData;
using jigsaw::OwnPictureFiles;
using jigsaw::PictureImport;

class OwnPictureFilesTest : public testing_support::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        // The store is a singleton that outlives a single test, so its data is dropped first and
        // then loaded again; otherwise records from an earlier test would still be listed.
        store().allData.reset();
        store().LoadSavedData();
    }
    static jigsaw::GameProgressManager& store() { return jigsaw::GameProgressManager::Instance(); }

    // Writes a PNG whose left half is opaque and whose right half is fully clear. The red value is
    // what makes two pictures of equal size differ in their bytes.
    std::string Picture(const std::string& name, int w, int h, std::uint8_t red) {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.Set(x, y, {red, 90, 30, static_cast<std::uint8_t>(x < w / 2 ? 255 : 0)});
        const std::string path = (originals / name).string();
        EXPECT_TRUE(engine::ImageDecoder::Current()->WritePng(image, path));
        return path;
    }
    jigsaw::ImportedPicture Import(const std::string& path) {
        std::string error;
        auto imported = PictureImport::Import(path, error);
        EXPECT_TRUE(imported.has_value()) << error;
        // A failed import has already been reported above; the empty result avoids dereferencing
        // an empty optional, and callers that need the record or texture assert on it.
        return imported ? *imported : jigsaw::ImportedPicture{};
    }

    engine::SdlMediaServices media;
    testing_support::TempFolder originals;
};

TEST_F(OwnPictureFilesTest, TheSameBytesAreTheSamePictureAndOthersAreNot) {
    const std::string first = Picture("a.png", 300, 200, 200);
    std::filesystem::copy_file(first, originals / "b.png");
    const auto one = Import(first);
    ASSERT_TRUE(one.record);
    EXPECT_EQ(one.record->cateId, LevelData::kOwnCategory);
    EXPECT_TRUE(store().GetPlayedList().empty()) << "stored only once a puzzle of it starts";
    // The copy: the middle square, opaque.
    ASSERT_TRUE(one.texture);
    // The middle square of 300 x 200 is 200 wide and spans columns 50 to 249. Its column 199 is
    // therefore source column 249, in the clear half, so alpha 255 there shows that the import
    // filled in the transparency.
    EXPECT_EQ(one.texture->width(), 200);
    EXPECT_EQ(one.texture->image().At(199, 100).a, 255);

    one.record->size = 5;
    store().AddNewPlayedData(one.record);
    const auto again = Import((originals / "b.png").string());
    // Compares pointers: importing the copy under another file name must return the very record
    // that was stored, with its size of 5, not a fresh one with equal fields.
    EXPECT_EQ(again.record, one.record) << "found its stored record";
    const auto other = Import(Picture("c.png", 300, 200, 20));
    EXPECT_NE(other.record->id, one.record->id);
    EXPECT_NE(other.record->bigUrl, one.record->bigUrl);
}

TEST_F(OwnPictureFilesTest, RemovingAPictureTakesItsCopiesAndEveryRecordOfItOnly) {
    const auto kept = Import(Picture("kept.png", 64, 64, 200));
    const auto gone = Import(Picture("gone.png", 64, 64, 10));
    store().AddNewPlayedData(kept.record);
    store().AddNewPlayedData(gone.record);
    // A second cut of the same picture: id and category are equal and only the size differs, so it
    // is stored as a record of its own and has to go as well.
    auto otherCut = std::make_shared<LevelData>(*gone.record);
    otherCut->size = 7;
    store().AddNewPlayedData(otherCut);
    // Shares the id but has category 5, so a removal that matched on the id alone would wrongly
    // take it too.
    store().AddNewPlayedData(
        std::make_shared<LevelData>(gone.record->id, 5, 4, false));  // a catalogue picture
    int told = 0;
    const auto token = OwnPictureFiles::EvtRemoved().Add([&](std::int32_t) { ++told; });

    OwnPictureFiles::Remove(*gone.record);
    // The handler refers to the local counter, so it is taken off the event before that counter
    // goes out of scope.
    OwnPictureFiles::EvtRemoved().Remove(token);
    // Two records went, but the event is raised once for the picture.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(OwnPictureFiles::HasPicture(*gone.record));
    EXPECT_FALSE(std::filesystem::exists(OwnPictureFiles::Folder() / gone.record->thumbnailUrl));
    EXPECT_TRUE(OwnPictureFiles::HasPicture(*kept.record));
    ASSERT_EQ(store().GetPlayedList().size(), 2u);
    // Dropping the data in memory and loading it again shows what is in the file, so the removal
    // must have been saved without a separate call.
    store().allData.reset();
    store().LoadSavedData();
    ASSERT_EQ(store().GetPlayedList().size(), 2u) << "saved at once";
    for (const auto& record : store().GetPlayedList())
        EXPECT_TRUE(record->id != gone.record->id || record->cateId == 5);
}

// A hand-edited progress file must not steer the game to open or delete files of its choosing.
TEST_F(OwnPictureFilesTest, ARecordNamingAnotherFileIsNeitherReadNorDeleted) {
    testing_support::TempFolder::Write(folder / "keep.png", "precious");
    std::filesystem::create_directories(OwnPictureFiles::Folder());
    // The names cover a parent folder, an absolute path, a subfolder, an empty name, a missing
    // stem, upper case and a second extension. Each must resolve to an empty path, and Remove is
    // called on each as well, before the check that the outside file still exists.
    for (const std::string name : {"../keep.png", "../GameDataSaved.json", "/etc/hostname", "sub/ab12.png",
                                   "", ".png", "AB12.png", "ab12.png.sh"}) {
        LevelData record(1, LevelData::kOwnCategory, 4, false);
        record.bigUrl = record.thumbnailUrl = name;
        EXPECT_TRUE(OwnPictureFiles::PictureFile(record).empty()) << name;
        EXPECT_EQ(OwnPictureFiles::Picture(record), nullptr) << name;
        OwnPictureFiles::Remove(record);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "keep.png"));
}

TEST(OwnPictureRecordsTest, OwnPicturesKeepTheCutsTheCommandLineAllows) {
    const struct {
        int category, size;
        bool read;
    } cases[] = {
        {LevelData::kOwnCategory, 2, true},
        {LevelData::kOwnCategory, 100, true},
        {LevelData::kOwnCategory, 1, false},
        {LevelData::kOwnCategory, 101, false},
        {5, 2, false},
        {5, 16, true},
        {5, 17, false},
        {-1, 8, true},
    };
    // Own pictures are read from size 2 to 100, while category 5 takes 16 but neither 2 nor 17. A
    // record out of range is dropped by itself: the text still parses and just yields an empty
    // list.
    for (const auto& c : cases) {
        const std::string text = R"({"levelList":[{"id":7,"cateId":)" + std::to_string(c.category) +
                                 R"(,"placedPieces":[],"size":)" + std::to_string(c.size) +
                                 R"(,"rotate":false,"bigUrl":"","thumbnailUrl":""}]})";
        const auto read = jigsaw::ReadProgress(text);
        ASSERT_TRUE(read.data.has_value()) << text;
        EXPECT_EQ(read.data->levelList.size(), c.read ? 1u : 0u) << c.category << " at " << c.size;
    }
}

}  // namespace
