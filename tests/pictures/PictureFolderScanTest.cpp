/*
 * Checks how picture files are found, where the user's picture folder is taken from, and how
 * thumbnails are cached. The scan is used both directly through List and as an object that works
 * in the background and is polled with Done before Found is read. The files it returns are what
 * the thumbnail cache takes as input, so the last test follows one picture from scan to cache.
 * Tests that alter the environment or the data path put that shared state back at their end.
 */
#include "pictures/PictureFolderScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/backend/SdlMediaServices.h"
#include "engine/render/ImageDecoder.h"
#include "engine/storage/DataPath.h"
#include "pictures/PictureFolders.h"
#include "pictures/ThumbnailCache.h"
#include "support/HostilePictures.h"
#include "support/TempFolder.h"

namespace {

using jigsaw::PictureFile;
using jigsaw::PictureFolderScan;
using testing_support::HostilePictures;
using testing_support::TempFolder;

// Sorting makes the comparison independent of the order of the listing. The order is by character
// code, so "B.PNG" comes before "a.png".
std::vector<std::string> Names(const std::vector<PictureFile>& files) {
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.name);
    std::sort(names.begin(), names.end());
    return names;
}

class PictureFolderScanTest : public ::testing::Test {
protected:
    void Picture(const std::filesystem::path& file, int side = 8) {
        engine::Image image(side, side, {200, 40, 40, 255});
        // In a helper a failed ASSERT returns from the helper only; the calling test carries on
        // without the file.
        ASSERT_TRUE(engine::ImageDecoder::Current()->WritePng(image, file.string()));
    }
    engine::SdlMediaServices media;
    TempFolder folder;
};

TEST_F(PictureFolderScanTest, ListsOnlyThePlayablePicturesOfTheFolder) {
    Picture(folder / "a.png");
    Picture(folder / "B.PNG");
    // Only a JPEG header, with no image data, and yet it is expected in the list: listing goes by
    // what the header says and does not need a full decode.
    TempFolder::Write(folder / "c.jpg", HostilePictures::JpegHeader(64, 48));
    TempFolder::Write(folder / "notes.txt", "not a picture");
    TempFolder::Write(folder / "fake.jpg", "a text file with a picture's name");
    const std::string small = HostilePictures::BlackPng(16, 16);
    // Twenty bytes hold the PNG signature, the first chunk's length and type, and the width; the
    // height is missing, so no size can be read.
    TempFolder::Write(folder / "cut.png", small.substr(0, 20));
    TempFolder::Write(folder / "giant.png", HostilePictures::PngClaiming(60000, 60000));
    TempFolder::Write(folder / "drawing.svg", HostilePictures::Svg("width='8' height='8'"));
    // A folder with a picture's name must neither be listed itself nor be searched, so inside.png
    // stays out as well.
    std::filesystem::create_directories(folder / "album.png");
    Picture(folder / "album.png" / "inside.png");
    // The second folder does not exist and must add nothing, without spoiling the result of the
    // first.
    EXPECT_EQ(Names(PictureFolderScan::List({folder.path(), folder / "missing"})),
              (std::vector<std::string>{"B.PNG", "a.png", "c.jpg"}));
}

TEST_F(PictureFolderScanTest, AThousandsOfFilesFolderIsListedOnTheWorkerNewestFirst) {
    constexpr int kFiles = 3000;
    const std::string bytes = HostilePictures::BlackPng(4, 4);
    // All files have the same bytes, so the expected count of 3000 also shows that equal content
    // is not merged; only the repeated folder is.
    for (int i = 0; i < kFiles; ++i) TempFolder::Write(folder / ("p" + std::to_string(i) + ".png"), bytes);
    const auto newest = folder / "p17.png";
    // An hour ahead puts this file clearly in front of the others, however close together or
    // coarse their own write times are.
    std::filesystem::last_write_time(newest,
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    PictureFolderScan scan({folder.path(), folder.path()});
    while (!scan.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::vector<PictureFile> found = scan.Found();
    ASSERT_EQ(found.size(), static_cast<std::size_t>(kFiles))
        << "each once, though the folder is named twice";
    EXPECT_EQ(found.front().name, "p17.png");
}

TEST_F(PictureFolderScanTest, TheUserPicturesFolderComesFromTheUserDirsFile) {
    // The values are copied into strings before the environment is changed, because the pointers
    // getenv returns may not survive setenv or unsetenv. Later oldConfig only tells whether the
    // variable was set.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string keptConfig = oldConfig ? oldConfig : "";
    setenv("HOME", folder.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    // $HOME is expanded, an absolute path is taken as it is, and other variables and comment lines
    // are skipped. No file, a relative path, or an entry naming just the home folder falls back to
    // Pictures under home.
    const struct {
        const char* file;
        std::filesystem::path expected;
    } cases[] = {
        {nullptr, folder / "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Photos\"\n", folder / "Photos"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", folder / "Pictures"},
        {"XDG_PICTURES_DIR=relative\n", folder / "Pictures"},
    };
    for (const auto& c : cases) {
        // Clears the previous case's file, so that the case without a file really runs without
        // one.
        std::filesystem::remove_all(folder / ".config");
        if (c.file != nullptr) {
            std::filesystem::create_directories(folder / ".config");
            TempFolder::Write(folder / ".config" / "user-dirs.dirs", c.file);
        }
        EXPECT_EQ(jigsaw::PictureFolders::UserPictures(), c.expected) << (c.file ? c.file : "(no file)");
    }
    setenv("HOME", oldHome.c_str(), 1);
    if (oldConfig) setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
}

TEST_F(PictureFolderScanTest, AThumbnailIsMadeOnceAndReadBackFromTheCache) {
    TempFolder data;
    engine::DataPath::Set(data.path());
    Picture(folder / "photo.png", 600);
    PictureFile file = PictureFolderScan::List({folder.path()}).at(0);
    jigsaw::ThumbnailCache cache;
    const jigsaw::ThumbnailCache::Entry* made = nullptr;
    // Get gives null until the thumbnail is ready, so the loop polls and asks again. It gives up
    // after 2000 tries, at least four seconds of sleeping, instead of hanging.
    for (int i = 0; i < 2000 && made == nullptr; ++i) {
        cache.Poll();
        made = cache.Get(file);
        if (made == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->texture, nullptr);
    EXPECT_EQ(made->texture->width(), jigsaw::ThumbnailCache::kSide);
    EXPECT_EQ(made->fingerprint.size(), 64u);
    // Read back from the cache even when the picture is gone.
    std::string fingerprint;
    std::filesystem::remove(file.path);
    // The source is already deleted, so this result can only come from the cache folder. The
    // fingerprint is an output and must match the one from the first making.
    const auto again = jigsaw::ThumbnailCache::Make(file, jigsaw::ThumbnailCache::Folder(), fingerprint);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(fingerprint, made->fingerprint);
    // A changed file is a new thumbnail.
    file.modified += 1;
    // The modification time is part of what identifies a cached thumbnail: one step later the
    // stored one no longer matches, and with the source gone no new one can be made.
    EXPECT_FALSE(
        jigsaw::ThumbnailCache::Make(file, jigsaw::ThumbnailCache::Folder(), fingerprint).has_value());
    // The data path is static and pointed into this test's temporary folder, so it is reset before
    // that folder goes away.
    engine::DataPath::Set({});
}

}  // namespace
