// The "Your pictures" browser: the home entry lists the picture files of the Pictures folder and
// of --pictures folders (nothing else), makes thumbnails only for what is in view, brings a tapped
// picture in as a puzzle, and removes a kept picture and its puzzle after asking.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameHarness.h"
#include "dialogs/YourPicturesDialog.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "engine/ui/Text.h"
#include "pictures/PictureFolders.h"
#include "storage/GameProgressManager.h"
#include "support/HostilePictures.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using testing_support::HostilePictures;
using testing_support::TempFolder;

constexpr const char* kBrowser = "YourPicturesDialog/Frame";
constexpr const char* kFirst = "YourPicturesDialog/Frame/List/Content/list_item/ItemTemplate(Clone)";

// A folder that does not exist counts as 0, so callers need not know whether the game has made it
// yet. Entries are counted whatever their type, subfolders included.
std::size_t FilesIn(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder, ec), {}));
}

// The search moves on by one character after a hit, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The player's home, with a Pictures folder named by the user-dirs file, for the length of a test.
class YourPicturesRoadTest : public ::testing::Test {
protected:
    // HOME belongs to the whole process, so its old value is kept for TearDown. This runs before a
    // test body builds its GameHarness, so the game meets the temporary home from its start.
    void SetUp() override {
        const char* home = std::getenv("HOME");
        oldHome = home != nullptr ? home : "";
        setenv("HOME", homeFolder.path().c_str(), 1);
        std::filesystem::create_directories(homeFolder / ".config");
        // $HOME is written literally, so the reader of this file has to expand it. The folder is
        // called Photos so that a fixed "Pictures" name would not lead to the test's files.
        TempFolder::Write(homeFolder / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Photos\"\n");
        std::filesystem::create_directories(photos);
        jigsaw::PictureFolders::Chosen() = {chosen.path()};
    }
    // Chosen() is shared by the whole process and would carry this test's folder into the next one
    // if it were not cleared.
    void TearDown() override {
        jigsaw::PictureFolders::Chosen().clear();
        setenv("HOME", oldHome.c_str(), 1);
    }
    static void Photo(const std::filesystem::path& file, engine::Color32 colour) {
        engine::Image image(320, 240, colour);
        // ASSERT_TRUE returns from this helper only; the calling test goes on after the recorded
        // failure.
        ASSERT_TRUE(engine::ImageDecoder::Current()->WritePng(image, file.string()));
    }
    // Call it with the home panel on screen. It returns once the listing is finished, so a test
    // can read the items or the note straight away.
    void OpenBrowser(GameHarness& game) {
        // The last tile: the wheel brings it into view.
        for (int i = 0; i < 4; ++i) game.Wheel(game.ScreenPoint("Canvas/HomePanel/Tiles"), {0, -10});
        game.Seconds(0.6f);
        game.Tap("Canvas/HomePanel/Tiles/Content/Tile_YourPictures");
        game.Seconds(0.6f);
        ASSERT_TRUE(game.IsShown(kBrowser)) << game.DumpUiTree();
        // The folders are listed on a worker; the note says so until they are.
        const auto* note = game.Get(std::string(kBrowser) + "/Empty/Text").GetComponent<engine::ui::Text>();
        // Two outcomes end the wait: the note is hidden because pictures were found, or it stays
        // with a new text because there were none.
        ASSERT_TRUE(game.FramesUntil([&] {
            return !game.IsShown(std::string(kBrowser) + "/Empty") ||
                   note->text() != jigsaw::YourPicturesDialog::LOOKING_TEXT;
        })) << game.DumpUiTree();
    }

    // Members are initialised in the order they are declared, so homeFolder has to stay above
    // photos, whose path is built from it.
    TempFolder homeFolder;
    TempFolder chosen;
    std::filesystem::path photos = homeFolder / "Photos";
    std::string oldHome;
};

TEST_F(YourPicturesRoadTest, ListsThePicturesOfBothFoldersPlaysOneAndRemovesIt) {
    GameHarness game(540, 960);
    // The pictures are written after the game has started, so the browser can list them only by
    // reading the folders later than that.
    Photo(photos / "beach.png", {40, 150, 220, 255});
    Photo(chosen / "forest.png", {30, 160, 60, 255});
    TempFolder::Write(chosen / "notes.txt", "shopping list");
    TempFolder::Write(chosen / "fake.jpg", "not really a picture");
    // Twenty bytes of a PNG cover the 8-byte signature, the 4-byte length and 4-byte name of the
    // first chunk, and the 4-byte width. The height is missing, so the start looks right but no
    // size can be read.
    const std::string small = HostilePictures::BlackPng(16, 16);
    TempFolder::Write(chosen / "cut.png", small.substr(0, 20));
    // A folder with a picture's extension: the name alone must not get an entry listed.
    std::filesystem::create_directories(chosen / "holiday.png");
    // The newest first.
    std::filesystem::last_write_time(chosen / "forest.png",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));

    OpenBrowser(game);
    const std::string tree = game.DumpUiTree();
    EXPECT_EQ(Count(tree, "ItemTemplate(Clone)"), 2u) << tree;
    for (const char* listed : {"\"forest.png\"", "\"beach.png\""})
        EXPECT_NE(tree.find(listed), std::string::npos) << listed;
    for (const char* left : {"notes.txt", "fake.jpg", "cut.png", "holiday.png"})
        EXPECT_EQ(tree.find(left), std::string::npos) << left;
    const std::string picture = std::string(kFirst) + "/Picture";
    // The thumbnail may come some frames after the item, so the pixel is polled instead of read
    // once.
    ASSERT_TRUE(game.FramesUntil([&] {
        const engine::Color32 c = game.PixelAt(game.ScreenPoint(picture));
        return c.g > 140 && c.r < 60;
    })) << "the forest's thumbnail arrives";
    game.Screenshot("your-pictures-1-browser");
    EXPECT_FALSE(game.IsShown(picture + "/RemoveButton")) << "not kept yet: nothing to remove";

    game.Tap(kFirst);
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown("SelectDifficultyDialog/Frame")) << game.DumpUiTree();
    game.Tap("SelectDifficultyDialog/Frame/StartButton");
    game.Seconds(1.5f);
    ASSERT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    game.Tap("Canvas/GamePanel/BackButton");
    game.Seconds(1.0f);
    // The rating dialog may or may not come up on leaving a game. It is closed if present, so that
    // the home panel can take the wheel and the tap of the second OpenBrowser.
    if (game.IsShown("RateUsDialog/Frame")) game.Tap("RateUsDialog/Frame/CloseButton");
    game.Seconds(0.6f);
    ASSERT_EQ(jigsaw::GameProgressManager::Instance().GetPlayedList().size(), 1u);
    // Playing one picture leaves two files here. Removing it has to take both, which the count of
    // 0 further down checks.
    EXPECT_EQ(FilesIn(game.dataFolder() / "MyPictures"), 2u);

    OpenBrowser(game);
    // The same item now stands for a kept picture, so the button that was absent on the first
    // visit has to appear.
    ASSERT_TRUE(game.FramesUntil([&] { return game.IsShown(picture + "/RemoveButton"); }))
        << game.DumpUiTree();
    game.Tap(picture + "/RemoveButton");
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown("RemovePictureDialog/Frame")) << game.DumpUiTree();
    game.Tap("RemovePictureDialog/Frame/RemoveButton");
    game.Seconds(0.6f);
    EXPECT_FALSE(game.IsShown(picture + "/RemoveButton"));
    EXPECT_EQ(FilesIn(game.dataFolder() / "MyPictures"), 0u);
    EXPECT_TRUE(jigsaw::GameProgressManager::Instance().GetPlayedList().empty());
    EXPECT_TRUE(std::filesystem::exists(chosen / "forest.png")) << "the player's own file stays";
}

TEST_F(YourPicturesRoadTest, AFolderOfThousandsOfPicturesMakesThumbnailsOnlyForWhatIsInView) {
    GameHarness game(540, 960);
    constexpr int kFiles = 1500;
    engine::Image tiny(48, 32, {200, 120, 40, 255});
    ASSERT_TRUE(engine::ImageDecoder::Current()->WritePng(tiny, (chosen / "first.png").string()));
    // The picture is encoded once and its bytes are copied 1500 times, which spares the test 1500
    // encodings. With first.png the folder holds 1501 files.
    const std::string bytes = TempFolder::Read(chosen / "first.png");
    for (int i = 0; i < kFiles; ++i) TempFolder::Write(chosen / ("shot" + std::to_string(i) + ".png"), bytes);
    OpenBrowser(game);
    const std::string picture = std::string(kFirst) + "/Picture";
    // The pictures have a red of 200; a reading above 150 is taken as the thumbnail having
    // arrived, with room for small changes from scaling.
    ASSERT_TRUE(game.FramesUntil([&] { return game.PixelAt(game.ScreenPoint(picture)).r > 150; }));
    game.Seconds(1.0f);
    const std::string tree = game.DumpUiTree();
    EXPECT_LT(Count(tree, "ItemTemplate(Clone)"), 20u) << "items only for the rows in view";
    // Each thumbnail is a picture and its fingerprint.
    EXPECT_LT(FilesIn(game.dataFolder() / "Thumbnails"), 2u * 20u);
    // Without this lower bound the check above would also pass if no thumbnail were written, since
    // FilesIn gives 0 for an empty or missing folder.
    EXPECT_GT(FilesIn(game.dataFolder() / "Thumbnails"), 0u);
    // The far end of the list is reached, and shows its thumbnails too.
    const engine::Vector2 from = game.ScreenPoint(std::string(kBrowser) + "/List", {0.5f, 0.3f});
    // Six drags make 6 x 700 = 4200 pixels of finger travel. The item count must still be under 20
    // afterwards, so rows that leave the view may not pile up.
    for (int i = 0; i < 6; ++i) game.Drag(from, from + engine::Vector2(0, 700), 4);
    game.Seconds(1.5f);
    EXPECT_LT(Count(game.DumpUiTree(), "ItemTemplate(Clone)"), 20u);
}

TEST_F(YourPicturesRoadTest, NoPicturesSaysWhereItLooked) {
    GameHarness game(540, 960);
    // Nothing is written to either folder, so the wait in OpenBrowser ends through the changed
    // note, and the text read below is the final one.
    OpenBrowser(game);
    const auto* text = game.Get(std::string(kBrowser) + "/Empty/Text").GetComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find(photos.string()), std::string::npos) << text->text();
    EXPECT_NE(text->text().find(chosen.path().string()), std::string::npos) << text->text();
    game.Screenshot("your-pictures-empty");
}

}  // namespace
}  // namespace e2e
