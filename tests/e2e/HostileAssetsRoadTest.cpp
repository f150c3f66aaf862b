// An installation whose lists name hostile files: pictures whose headers claim billions of pixels,
// a link to /dev/zero, paths out of the asset folder, a skin list of thousands. The player still
// gets the home screen, the lists and the puzzle; what cannot be shown is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameHarness.h"
#include "dialogs/CategoryListDialog.h"
#include "dialogs/Dialog.h"
#include "engine/core/AssetPath.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game_ui/GameSkinController.h"
#include "puzzle/GameCamera.h"
#include "support/HostilePictures.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::HostilePictures;

// Builds a private asset folder for each test, holding a few shipped files next to the hostile
// ones, and points the engine at it. SetUp leaves out catalogue.json and skins.json: each test
// writes its own and only then starts a GameHarness, so the game comes up with those lists in
// place.
class HostileAssetsRoadTest : public ::testing::Test {
protected:
    // Naming the folder after the running test keeps the tests of this fixture out of each other's
    // files.
    void SetUp() override {
        // Inside the build tree, so that the shipped files can be copied rather than linked
        // (links out of the folder are refused, which is the point).
        assets = fs::path(JIGSAW_TEST_OUTPUT_DIR) / "hostile-assets" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that was cut short never reaches TearDown, and its leftovers would make copy_file
        // and create_symlink throw because the target exists.
        fs::remove_all(assets);
        fs::create_directories(assets);
        fs::copy(shipped / "icons", assets / "icons", fs::copy_options::recursive);
        for (const char* file : {"pictures/Nature/00.jpg", "thumbnails/Nature/00.jpg",
                                 "pictures/Mystery/00.jpg", "thumbnails/Mystery/00.jpg", "skins/wood.png",
                                 "skins/wood_icon.png", "skins/felt.png", "skins/felt_icon.png"}) {
            // copy_file does not create missing parent folders, so they are made first; for a
            // folder that already exists this does nothing.
            fs::create_directories((assets / file).parent_path());
            fs::copy_file(shipped / file, assets / file);
        }
        // The sizes call for 3.6 billion pixels here and 900 million in the next picture.
        Write("hostile/claims-60000.png", HostilePictures::PngClaiming(60000, 60000));
        Write("hostile/real-30000.png", HostilePictures::BlackPng(30000, 30000));
        Write("hostile/huge.svg", HostilePictures::Svg("width='100000' height='100000'"));
        const std::string photo = TempFolderRead(shipped / "pictures/Nature/00.jpg");
        // Only the first half of the bytes is kept, so the start of the JPEG is intact and the
        // data stops partway.
        Write("hostile/cut.jpg", photo.substr(0, photo.size() / 2));
        // The link sits inside the asset folder under an ordinary picture name, but reading
        // through it never reaches an end.
        fs::create_symlink("/dev/zero", assets / "hostile/zero.jpg");
        // Three ways out of the folder, one per sound: an absolute path, a climb through parent
        // folders, and a harmless-looking relative name that is the link made above.
        Write("sounds.json", R"({"sounds":[{"id":"btn_click","file":"/dev/zero"},
            {"id":"piece_down","file":"../../../../etc/passwd"},{"id":"bkg_music","file":"hostile/zero.jpg"}]})");
        engine::AssetPath::Set(assets);
    }
    void TearDown() override {
        engine::AssetPath::Set({});
        // remove_all deletes a symbolic link itself and does not follow it, so /dev/zero is not
        // touched.
        fs::remove_all(assets);
    }
    void Write(const std::string& name, const std::string& bytes) {
        fs::create_directories((assets / name).parent_path());
        testing_support::TempFolder::Write(assets / name, bytes);
    }
    static std::string TempFolderRead(const fs::path& file) {
        return testing_support::TempFolder::Read(file);
    }

    // The screen centre of a node, for tapping things found by reference rather than by path.
    static engine::Vector2 CentreOf(const engine::ui::RectTransform* rect) {
        // Brings the layout up to date first, since the rectangle read next may belong to
        // something that has only just appeared.
        engine::ui::Canvas::ForceUpdateCanvases();
        const engine::Rect r = rect->rect();
        // The corner plus half the size is the middle in the node's own space, wherever its origin
        // lies: a rect with x -20 and width 100 gives 30. TransformPoint and the canvas then carry
        // that point to the screen.
        return rect->GetComponentInParent<engine::ui::Canvas>(true)->WorldToScreen(
            rect->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
    }

    const fs::path shipped = JIGSAW_ASSET_DIR;
    fs::path assets;
};

TEST_F(HostileAssetsRoadTest, HostilePicturesAreLeftOutAndTheRestPlays) {
    // Flower differs from the other refused categories: its picture is a good file and only its
    // thumbnail is hostile, yet its tile is expected to be missing too. Nature mixes a good
    // picture with the cut one, which has no thumbnail entry.
    Write("catalogue.json", R"({"categories":[
        {"name":"Mystery","value":-2,"pictures":[{"id":0,"file":"pictures/Mystery/00.jpg",
                                                 "thumbnail":"thumbnails/Mystery/00.jpg"}]},
        {"name":"Nature","value":1,"pictures":[
            {"id":0,"file":"pictures/Nature/00.jpg","thumbnail":"thumbnails/Nature/00.jpg"},
            {"id":1,"file":"hostile/cut.jpg"}]},
        {"name":"Food","value":2,"pictures":[{"id":0,"file":"hostile/claims-60000.png"}]},
        {"name":"Flower","value":3,"pictures":[{"id":0,"file":"pictures/Nature/00.jpg",
                                                "thumbnail":"hostile/huge.svg"}]},
        {"name":"Objects","value":4,"pictures":[{"id":0,"file":"hostile/real-30000.png"}]},
        {"name":"Animal","value":5,"pictures":[{"id":0,"file":"hostile/zero.jpg"}]},
        {"name":"City","value":6,"pictures":[{"id":0,"file":"../../../../etc/passwd"}]},
        {"name":"Abstract","value":7,"pictures":[{"id":0,"file":"/dev/zero"}]}]})");
    Write("skins.json",
          R"({"skins":[{"name":"wood","texture":"skins/wood.png","icon":"skins/wood_icon.png"}]})");
    GameHarness game(540, 960);
    const std::string tiles = "Canvas/HomePanel/Tiles/Content/";
    EXPECT_TRUE(game.IsShown(tiles + "Tile_Mystery")) << game.DumpUiTree();
    EXPECT_TRUE(game.IsShown(tiles + "Tile_Nature")) << game.DumpUiTree();
    // Find must return null, so a tile that exists but is hidden would fail as well.
    for (const char* refused : {"Food", "Flower", "Objects", "Animal", "City", "Abstract"})
        EXPECT_EQ(game.Find(tiles + "Tile_" + refused), nullptr)
            << refused << ": its only picture was refused";
    game.Screenshot("hostile-assets-1-home");

    game.Tap(tiles + "Tile_Nature");
    game.Seconds(0.8f);
    // back() on an empty list is undefined, so that case becomes null, which dynamic_cast passes
    // on and the assertion below reports with the UI tree.
    auto* list = dynamic_cast<jigsaw::CategoryListDialog*>(
        jigsaw::Dialog::dialogs().empty() ? nullptr : jigsaw::Dialog::dialogs().back().get());
    ASSERT_NE(list, nullptr) << game.DumpUiTree();
    ASSERT_TRUE(list->listHandler);
    // Both Nature pictures are listed, the cut one included, so ItemAt(1) below is the cut
    // picture.
    ASSERT_EQ(list->listHandler->dataObjects.size(), 2u);
    game.Screenshot("hostile-assets-2-list");

    // A picture whose data stops short still reads as far as it goes, and plays.
    game.Tap(CentreOf(list->listHandler->ItemAt(1)->RectT()));
    game.Seconds(0.6f);
    game.Tap("SelectDifficultyDialog/Frame/StartButton");
    game.Seconds(1.4f);
    EXPECT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    game.Screenshot("hostile-assets-3-cut-picture");
    // The top of the picture survived: the preview shows it over the top of the board (the sky of
    // a landscape), not a blank.
    game.Tap("Canvas/GamePanel/PreviewButton");
    game.Seconds(0.6f);
    game.Screenshot("hostile-assets-3-cut-picture-preview");
    // Sampled along a row a quarter of the board's side below its top edge (clear of the drag
    // lesson's card), wherever the board
    // was framed on this screen.
    engine::Transform* board = game.Get("PuzzleScreen/Board").transform();
    // The board's scale serves as its side length in world units, so the sample points below are
    // fractions of it.
    const float side = board->localScale().x;
    engine::Camera* camera = jigsaw::GameCamera::Instance()->camera();
    int blueOverRed = 0;
    // The 23 samples span the middle nine tenths of the width. With a side of 10 they run from
    // -4.5 to 4.5 around the board's centre, and i = 11 falls exactly on it.
    for (int i = 0; i < 23; ++i) {
        const float wx = board->position().x - side * 0.45f + side * 0.9f * static_cast<float>(i) / 22.0f;
        const engine::Vector3 at = camera->WorldToScreenPoint({wx, board->position().y + side * 0.25f, 0});
        const engine::Color32 shown = game.PixelAt({at.x, at.y});
        blueOverRed += shown.b - shown.r;
    }
    // A grey or white pixel adds about nothing to the sum. The division is between integers, so
    // the sum must reach 943 (23 times 41) to pass.
    EXPECT_GT(blueOverRed / 23, 40) << "a blue sky across the top of the board, not a grey or white one";
}

TEST_F(HostileAssetsRoadTest, ARefusedSkinKeepsTheTableAndOnlySkinsInViewAreRead) {
    // Tile numbers further down depend on this order. Once the skin named zero is dropped, wood is
    // 0, huge is 1 and felt moves up to 2.
    std::string skins = R"({"skins":[{"name":"wood","texture":"skins/wood.png","icon":"skins/wood_icon.png"},
        {"name":"huge","texture":"hostile/claims-60000.png","icon":"hostile/huge.svg"},
        {"name":"zero","texture":"skins/felt.png","icon":"/dev/zero"},
        {"name":"felt","texture":"skins/felt.png","icon":"skins/felt_icon.png"})";
    // Each added entry brings its own leading comma, because the list is left open after felt and
    // closed only when it is written.
    for (int i = 0; i < 100; ++i)
        skins += R"(,{"name":"many)" + std::to_string(i) +
                 R"(","texture":"skins/felt.png","icon":"skins/felt_icon.png"})";
    Write("skins.json", skins + "]}");
    Write("catalogue.json", R"({"categories":[{"name":"Nature","value":1,"pictures":[
        {"id":0,"file":"pictures/Nature/00.jpg","thumbnail":"thumbnails/Nature/00.jpg"}]}]})");
    GameHarness game(540, 960);
    game.Frames(1);  // the puzzle screen, skins and all, is built behind the home screen's first frame
    auto* controller = jigsaw::GameSkinController::Instance();
    ASSERT_NE(controller, nullptr);
    // Four named skins and a hundred more make 104, less the one left out. The skin named huge
    // still counts, although its texture and icon are both hostile.
    ASSERT_EQ(controller->SkinCount(), 103) << "the /dev/zero icon's skin is left out";
    // Counts textures and icons together, so 103 skins could give at most 206.
    auto decodedCount = [&] {
        int decoded = 0;
        for (int i = 0; i < controller->SkinCount(); ++i)
            decoded += controller->textures[i]->decoded() + controller->icos[i]->decoded();
        return decoded;
    };
    EXPECT_EQ(decodedCount(), 0) << "nothing is decoded on the home screen";

    game.Tap("Canvas/HomePanel/Tiles/Content/Tile_Nature");
    game.Seconds(0.8f);
    auto* list = dynamic_cast<jigsaw::CategoryListDialog*>(jigsaw::Dialog::dialogs().back().get());
    ASSERT_NE(list, nullptr);
    game.Tap(CentreOf(list->listHandler->ItemAt(0)->RectT()));
    game.Seconds(0.6f);
    game.Tap("SelectDifficultyDialog/Frame/StartButton");
    game.Seconds(1.4f);
    ASSERT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    const std::string bar = "Canvas/GamePanel/SkinBarArea/SkinBar/SkinChoices/";
    game.Tap("Canvas/GamePanel/SkinButton");
    game.Seconds(0.6f);
    game.Screenshot("hostile-assets-4-skins");
    EXPECT_LE(decodedCount(), 20) << "only the chosen table and the icons in view are read";

    auto* table = controller->table;
    ASSERT_NE(table, nullptr);
    // Kept from before the taps, so that the refused skin can be checked against what the table
    // really showed.
    const auto before = table->material()->mainTexture();
    EXPECT_EQ(before, controller->textures[0]);
    game.Tap(bar + "Skin1");
    EXPECT_EQ(table->material()->mainTexture(), before) << "the refused skin leaves the table as it was";
    game.Tap(bar + "Skin2");
    EXPECT_EQ(table->material()->mainTexture(), controller->textures[2]);
    // The pointer comparison alone would also hold for a texture with no picture behind it; a
    // width above zero shows that felt was really read.
    EXPECT_GT(controller->textures[2]->width(), 0);
    // Two more than the limit before the two taps, so choosing a skin must not set off reading the
    // rest of the list.
    EXPECT_LE(decodedCount(), 22);
}

}  // namespace
}  // namespace e2e
