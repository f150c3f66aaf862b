// The player's own pictures: a photo dropped on the window (or named on the command line) becomes a
// puzzle with the full puzzle screen, is kept in the data folder with its progress, shows under My
// Puzzles, is continued after a restart even when the original file is gone, and can be removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "engine/ui/Text.h"
#include "puzzle/PieceListView.h"
#include "support/GameProcess.h"
#include "support/HostilePictures.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using testing_support::TempFolder;

// Drives the real screens by touch and judges an own picture's life by what can be seen: labels,
// sampled pixels and the files left on disk. Most tests drop a two-coloured photo, start it from
// the difficulty dialog, place some tray pieces and go home. The fixture's helpers each expect the
// screen the step before left behind, so their order matters. A restart is a second harness, or
// the game's own executable, opened on the same data folder once the first harness has gone out of
// scope.
constexpr const char* kDifficulty = "SelectDifficultyDialog/Frame";
constexpr const char* kMyPuzzles = "MyJigsawDialog/Frame";
constexpr const char* kFirstEntry = "MyJigsawDialog/Frame/List/Content/list_item/ItemTemplate(Clone)";
// The two colours differ by 120, 80 and 140 in red, green and blue, far beyond the tolerance of
// Near, so a sampled point can match only one of them.
constexpr engine::Color32 kLeft{230, 120, 20, 255};
constexpr engine::Color32 kRight{110, 40, 160, 255};

// Compares channel by channel and leaves alpha out. The limit is inclusive: with the default 24,
// an expected red of 230 accepts 206 to 254.
bool Near(engine::Color32 seen, engine::Color32 expected, int tolerance = 24) {
    return std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
           std::abs(seen.b - expected.b) <= tolerance;
}

std::string TextAt(const GameHarness& game, const std::string& path) {
    const auto* text = game.Get(path).GetComponent<engine::ui::Text>();
    return text != nullptr ? text->text() : std::string();
}

// Counts the direct entries without descending into subfolders. A missing folder counts as 0, so
// expecting 0 holds whether the folder was emptied, deleted or never made.
std::size_t FilesIn(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder, ec), {}));
}

// GoogleTest builds a new fixture for every test, so each has its own pair of folders. The harness
// lives in the test body instead, which lets a test end one game and open another on the same
// data.
class OwnPictureRoadTest : public ::testing::Test {
protected:
    /// A wide photo, orange on the left and purple on the right of its middle.
    std::filesystem::path Photo(const std::string& name) {
        // Cut to its middle square, the photo keeps x from 100 to 499, with the colour change at
        // 300 in the centre. A point 0.3 across then lands at 100 + 0.3 * 400 = 220, orange, and
        // one 0.7 across at 380, purple.
        engine::Image image(600, 400);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) image.Set(x, y, x < 300 ? kLeft : kRight);
        const std::filesystem::path file = pictures / name;
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(engine::ImageDecoder::Current()->WritePng(image, file.string()));
        return file;
    }

    // The difficulty dialog at 4 x 4 (the slider's left end), then the puzzle screen.
    void StartAtFourByFour(GameHarness& game) {
        const std::string handle = std::string(kDifficulty) + "/Slider/Track/HandleSlideArea/Handle";
        // The drag runs 600 pixels left, more than the 540 of the window, so it passes the
        // slider's end from any handle position. The label check then proves it stopped at 4 x 4.
        game.Drag(game.ScreenPoint(handle), game.ScreenPoint(handle) - engine::Vector2(600, 0), 12);
        EXPECT_EQ(TextAt(game, std::string(kDifficulty) + "/PiecesText"), "Pieces: 16");
        StartAsShown(game);
    }

    // Leaves the slider alone, so a saved puzzle is continued at the size the dialog offers for
    // it. A failed ASSERT ends only this helper, not the calling test.
    void StartAsShown(GameHarness& game) {
        game.Tap(std::string(kDifficulty) + "/StartButton");
        game.Seconds(1.5f);
        ASSERT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    }

    // The panel's back button, and the rating question a first return may bring declined.
    void BackHome(GameHarness& game) {
        game.Tap("Canvas/GamePanel/BackButton");
        game.Seconds(1.0f);
        // Both outcomes are accepted here, but an open question has to be closed before the next
        // tap is meant for the home screen.
        if (game.IsShown("RateUsDialog/Frame")) {
            game.Tap("RateUsDialog/Frame/CloseButton");
            game.Seconds(0.6f);
        }
        ASSERT_TRUE(game.IsShown("Canvas/HomePanel")) << game.DumpUiTree();
    }

    void OpenMyPuzzles(GameHarness& game) {
        game.Tap("Canvas/HomePanel/Buttons/MyPuzzlesButton");
        game.Seconds(0.8f);
        ASSERT_TRUE(game.IsShown(kMyPuzzles)) << game.DumpUiTree();
    }

    std::filesystem::path Kept() const { return data.path() / "MyPictures"; }

    TempFolder pictures;
    TempFolder data;
};

TEST_F(OwnPictureRoadTest, ADroppedPhotoIsPlayedKeptAndContinuedAfterARestart) {
    {
        // The inner block is the first run: its end destroys the harness, so the game opened after
        // it has only the data folder to go by.
        GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
        const std::filesystem::path photo = Photo("holiday.png");
        game.DropFile(photo);
        game.Seconds(0.6f);
        ASSERT_TRUE(game.IsShown(kDifficulty)) << game.DumpUiTree();
        const std::string picture = std::string(kDifficulty) + "/PictureCard/Picture";
        EXPECT_TRUE(Near(game.PixelAt(game.ScreenPoint(picture, {0.3f, 0.45f})), kLeft))
            << "its middle square";
        EXPECT_TRUE(Near(game.PixelAt(game.ScreenPoint(picture, {0.7f, 0.45f})), kRight));
        EXPECT_EQ(TextAt(game, std::string(kDifficulty) + "/StartButton/Label"), "New Game");
        game.Screenshot("own-picture-1-difficulty");
        StartAtFourByFour(game);
        EXPECT_TRUE(game.IsShown("Canvas/GamePanel/HintButton")) << "the full game panel";

        PuzzlePlayer hands(game);
        // Eight of the 16 pieces leave the tray, so 8 slots remain and the badge in My Puzzles has
        // to read 8 / 16 = 50%.
        for (int i = 0; i < 8; ++i) hands.PlaceFirstTrayPiece();
        EXPECT_EQ(hands.Tray().slotCount(), 8);
        game.Screenshot("own-picture-2-half");
        BackHome(game);

        OpenMyPuzzles(game);
        ASSERT_TRUE(game.IsShown(kFirstEntry)) << game.DumpUiTree();
        EXPECT_EQ(TextAt(game, std::string(kFirstEntry) + "/Picture/ProgressBadge/Progress"), "50%");
        EXPECT_EQ(TextAt(game, std::string(kFirstEntry) + "/Pieces"), "16 Pieces");
        EXPECT_TRUE(
            Near(game.PixelAt(game.ScreenPoint(std::string(kFirstEntry) + "/Picture", {0.2f, 0.6f})), kLeft));
        game.Screenshot("own-picture-3-my-puzzles");
        game.Tap(kFirstEntry);
        game.Seconds(0.6f);
        EXPECT_EQ(TextAt(game, std::string(kDifficulty) + "/StartButton/Label"), "Continue");
        StartAsShown(game);
        EXPECT_EQ(PuzzlePlayer(game).Tray().slotCount(), 8) << "the placed half stays placed";
        BackHome(game);
        // The original goes; the game's own copy stays.
        std::filesystem::remove(photo);
    }
    EXPECT_EQ(FilesIn(Kept()), 2u) << "the square copy and the small one";

    GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
    OpenMyPuzzles(game);
    ASSERT_TRUE(game.IsShown(kFirstEntry)) << game.DumpUiTree();
    EXPECT_EQ(TextAt(game, std::string(kFirstEntry) + "/Picture/ProgressBadge/Progress"), "50%");
    game.Tap(kFirstEntry);
    game.Seconds(0.6f);
    EXPECT_EQ(TextAt(game, std::string(kDifficulty) + "/StartButton/Label"), "Continue");
    // With the original deleted, orange here has to come from the kept copy.
    EXPECT_TRUE(
        Near(game.PixelAt(game.ScreenPoint(std::string(kDifficulty) + "/PictureCard/Picture", {0.3f, 0.45f})),
             kLeft));
    StartAsShown(game);
    EXPECT_EQ(PuzzlePlayer(game).Tray().slotCount(), 8) << "continued after the restart";
    game.Screenshot("own-picture-4-continued");
}

TEST_F(OwnPictureRoadTest, DroppingTheSamePhotoAgainFindsItsPuzzle) {
    GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
    const std::filesystem::path photo = Photo("first.png");
    game.DropFile(photo);
    game.Seconds(0.6f);
    StartAtFourByFour(game);
    PuzzlePlayer(game).PlaceFirstTrayPiece();
    BackHome(game);
    // The same bytes under another name are the same picture.
    const std::filesystem::path copy = pictures / "renamed.png";
    std::filesystem::copy_file(photo, copy);
    game.DropFile(copy);
    game.Seconds(0.6f);
    // The match has to rest on the contents, since the file name differs. Continue shows that the
    // saved record was found, and 16 is the size it was started with.
    EXPECT_EQ(TextAt(game, std::string(kDifficulty) + "/StartButton/Label"), "Continue");
    EXPECT_EQ(TextAt(game, std::string(kDifficulty) + "/PiecesText"), "Pieces: 16");
    // One picture is kept as two files, so keeping the renamed copy as well would raise the count.
    EXPECT_EQ(FilesIn(Kept()), 2u) << "kept once";
}

TEST_F(OwnPictureRoadTest, AFileThatIsNoPlayablePictureIsRefusedOnScreen) {
    GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
    using testing_support::HostilePictures;
    // cut.png loses its last 20 bytes: the closing IEND chunk takes 12 and the other 8 come off
    // the chunk before it, so the file still starts as a PNG but ends too early. giant.png claims
    // 60000 x 60000, which is 3.6 billion pixels.
    const std::string small = HostilePictures::BlackPng(32, 32);
    const struct {
        const char* name;
        std::string bytes, says;
    } cases[] = {
        {"notes.txt", "shopping: milk, eggs", "not a PNG, JPEG or SVG"},
        {"cut.png", small.substr(0, small.size() - 20), "cannot be decoded"},
        {"giant.png", HostilePictures::PngClaiming(60000, 60000), "too large"},
        {"drawing.svg", HostilePictures::Svg("width='64' height='64'"), "not a PNG or JPEG"},
    };
    for (const auto& c : cases) {
        TempFolder::Write(pictures / c.name, c.bytes);
        game.DropFile(pictures / c.name);
        game.Seconds(0.5f);
        EXPECT_FALSE(game.IsShown(kDifficulty)) << c.name;
        ASSERT_TRUE(game.IsShown("ToastCanvas/Toast")) << c.name << "\n" << game.DumpUiTree();
        const std::string said = TextAt(game, "ToastCanvas/Toast/Label");
        EXPECT_NE(said.find(c.name), std::string::npos) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // A message with the full path would also contain the file name and pass the first check,
        // so the folder part is searched for separately.
        EXPECT_EQ(said.find(pictures.path().string()), std::string::npos) << "the name, not the whole path";
        // Each message has its turn.
        game.Seconds(5.0f);
    }
    // A folder dropped is no picture either.
    game.DropFile(pictures.path());
    game.Seconds(0.5f);
    EXPECT_FALSE(game.IsShown(kDifficulty));
    EXPECT_TRUE(game.IsShown("Canvas/HomePanel"));
    // Covers all five drops at once: a refused file must leave nothing behind.
    EXPECT_EQ(FilesIn(Kept()), 0u);
}

TEST_F(OwnPictureRoadTest, RemovingAPictureFromMyPuzzlesTakesItsRecordAndCopy) {
    GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
    game.DropFile(Photo("gone-soon.png"));
    game.Seconds(0.6f);
    StartAtFourByFour(game);
    PuzzlePlayer(game).PlaceFirstTrayPiece();
    BackHome(game);
    OpenMyPuzzles(game);
    const std::string remove = std::string(kFirstEntry) + "/Picture/RemoveButton";
    ASSERT_TRUE(game.IsShown(remove)) << game.DumpUiTree();
    game.Tap(remove);
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown("RemovePictureDialog/Frame")) << game.DumpUiTree();
    game.Screenshot("own-picture-remove");
    // Cancel keeps everything.
    game.Tap("RemovePictureDialog/Frame/CancelButton");
    game.Seconds(0.6f);
    EXPECT_TRUE(game.IsShown(kFirstEntry));
    EXPECT_EQ(FilesIn(Kept()), 2u);
    game.Tap(remove);
    game.Seconds(0.6f);
    game.Tap("RemovePictureDialog/Frame/RemoveButton");
    game.Seconds(0.6f);
    EXPECT_FALSE(game.IsShown(kFirstEntry)) << game.DumpUiTree();
    EXPECT_TRUE(game.IsShown(std::string(kMyPuzzles) + "/Empty"));
    EXPECT_EQ(FilesIn(Kept()), 0u);
    // The game is still running here, so the save file has to be up to date once the removal is
    // done, not only at exit.
    const auto saved = nlohmann::json::parse(TempFolder::Read(data.path() / "GameDataSaved.json"));
    EXPECT_TRUE(saved["levelList"].empty()) << saved.dump();
}

TEST_F(OwnPictureRoadTest, APuzzleWhoseCopyIsGoneShowsAPlaceholderAndCanBeRemoved) {
    {
        GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
        game.DropFile(Photo("lost.png"));
        game.Seconds(0.6f);
        StartAtFourByFour(game);
        PuzzlePlayer(game).PlaceFirstTrayPiece();
        BackHome(game);
    }
    // Done between the two runs, so the saved record survives while its picture files do not, and
    // the second game has to cope with the gap.
    std::filesystem::remove_all(Kept());
    GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
    OpenMyPuzzles(game);
    ASSERT_TRUE(game.IsShown(kFirstEntry)) << game.DumpUiTree();
    // Sampled close to the left edge, where the photo would be orange. Red alone could not tell
    // the two apart, 230 against 228, but green differs by 100 and blue by 216.
    const engine::Color32 shown =
        game.PixelAt(game.ScreenPoint(std::string(kFirstEntry) + "/Picture", {0.12f, 0.5f}));
    EXPECT_FALSE(Near(shown, kLeft)) << "no picture left to show";
    EXPECT_TRUE(Near(shown, {228, 220, 236, 255})) << "the placeholder's lavender";
    game.Screenshot("own-picture-missing");
    game.Tap(kFirstEntry);
    game.Seconds(0.6f);
    EXPECT_FALSE(game.IsShown(kDifficulty)) << "nothing to cut";
    ASSERT_TRUE(game.IsShown("RemovePictureDialog/Frame")) << game.DumpUiTree();
    game.Tap("RemovePictureDialog/Frame/RemoveButton");
    game.Seconds(0.6f);
    EXPECT_FALSE(game.IsShown(kFirstEntry));
}

TEST_F(OwnPictureRoadTest, PlayingTheSameFileFromTheCommandLineContinuesItsPuzzle) {
    std::filesystem::path photo;
    {
        GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
        photo = Photo("command-line.png");
        game.DropFile(photo);
        game.Seconds(0.6f);
        StartAtFourByFour(game);
        PuzzlePlayer hands(game);
        for (int i = 0; i < 3; ++i) hands.PlaceFirstTrayPiece();
        BackHome(game);
    }
    TempFolder run;
    // Runs the real executable as a separate process. With --script - its commands come in through
    // Send, and --data-dir points it at the record the harness left.
    testing_support::GameProcess process(JIGSAW_GAME_EXECUTABLE,
                                         {"--headless", "--no-host", "--window", "480x640", "--data-dir",
                                          data.path().string(), "--play", photo.string(), "--script", "-"},
                                         run / "stderr.txt");
    process.Send("waitfor SelectDifficultyDialog/Frame/StartButton\nwait 1s");
    const std::optional<std::string> asked = process.State(run / "asked.json");
    ASSERT_TRUE(asked) << process.ErrorOutput();
    bool continues = false;
    const auto askedState = nlohmann::json::parse(*asked);
    // The text is looked up only on the node whose path matches, since && stops at the first false
    // side.
    for (const auto& node : askedState["nodes"])
        continues |=
            node["path"] == "SelectDifficultyDialog/Frame/StartButton/Label" && node["text"] == "Continue";
    EXPECT_TRUE(continues) << *asked;
    process.Send("tap SelectDifficultyDialog/Frame/StartButton\nwaitfor Canvas/GamePanel\nwait 1.5s");
    const std::optional<std::string> played = process.State(run / "played.json");
    ASSERT_TRUE(played) << process.ErrorOutput();
    // auto copies the puzzle part out of the parsed document, so it stays valid after that
    // temporary is gone.
    const auto puzzle = nlohmann::json::parse(*played)["puzzle"];
    // size is the side length, 4 for 16 pieces, and placed must equal the three pieces set in the
    // first run.
    EXPECT_EQ(puzzle["record"]["size"], 4);
    EXPECT_EQ(puzzle["placed"], 3) << "the same record, continued";
    process.Send("quit");
    EXPECT_EQ(process.Wait(), 0) << process.ErrorOutput();
}

TEST_F(OwnPictureRoadTest, APhotoDroppedDuringAPuzzleIsOfferedOverItAndStarts) {
    GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
    PuzzlePlayer(game).Start(4);
    game.DropFile(Photo("mid-game.png"));
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown(kDifficulty)) << game.DumpUiTree();
    EXPECT_TRUE(game.IsShown("Canvas/GamePanel")) << "offered over the puzzle";
    StartAtFourByFour(game);
    PuzzlePlayer(game).PlaceFirstTrayPiece();
    BackHome(game);
    OpenMyPuzzles(game);
    ASSERT_TRUE(game.IsShown(kFirstEntry)) << game.DumpUiTree();
    // Orange shows that the first entry is the dropped photo and not the puzzle it interrupted.
    EXPECT_TRUE(
        Near(game.PixelAt(game.ScreenPoint(std::string(kFirstEntry) + "/Picture", {0.2f, 0.6f})), kLeft));
    // One piece of 16 is 6.25%, shown without its fraction as 6%.
    EXPECT_EQ(TextAt(game, std::string(kFirstEntry) + "/Picture/ProgressBadge/Progress"), "6%");
}

}  // namespace
}  // namespace e2e
