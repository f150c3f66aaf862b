// The home screen as a player meets it: the category tiles with their pictures (the mystery one
// under its cover), scrolling the tiles, the buttons, and the screen in tall, square-ish and wide
// windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "dialogs/Dialog.h"
#include "dialogs/HomeController.h"
#include "dialogs/HomeListItem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace e2e {
namespace {

// Starts the game at its home screen and checks it from outside, through screen points, pixels,
// scroll positions and host calls. Tiles collects the tile components from the scroll content, and
// BoxOf and TilesIn turn nodes into screen rectangles for the layout tests. Screen points are in
// pixels with y growing upwards from the bottom edge, and fractions such as {0, 0} and {1, 1} name
// a node's lower left and upper right corners. Scrolling is read from the content's anchored y,
// which is 0 at the top of the list and grows as the tiles move up.
constexpr const char* kContent = "Canvas/HomePanel/Tiles/Content";

// Keeps the order of the content's children and passes over a child without a HomeListItem, so an
// index here is a place among the tiles. The pointers belong to the scene and are valid only while
// the game lives.
std::vector<jigsaw::HomeListItem*> Tiles(const GameHarness& game) {
    std::vector<jigsaw::HomeListItem*> tiles;
    engine::Transform* content = game.Get(kContent).transform();
    for (int i = 0; i < content->childCount(); ++i) {
        if (auto* tile = content->GetChild(i)->gameObject()->GetComponent<jigsaw::HomeListItem>())
            tiles.push_back(tile);
    }
    return tiles;
}

// Distance between two colours, channel by channel.
int Difference(engine::Color32 a, engine::Color32 b) {
    // The sum runs from 0 to 765 and leaves alpha out. Two colours 10 apart in each channel differ
    // by 30, which just fails the "> 30" test used for the Nature picture.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Checks the tile data first and the drawn pixels second, so a wrong title or a lacking texture
// shows up apart from a drawing fault.
TEST(HomeScreenTest, ShowsTheMysteryTileFirstAndOneTilePerCategory) {
    GameHarness game(540, 960);
    const auto tiles = Tiles(game);
    const std::vector<std::string> titles = {"Mystery", "Nature", "Food",     "Flower",   "Objects",
                                             "Animal",  "City",   "Abstract", "Landmark", "Cartoon"};
    ASSERT_EQ(tiles.size(), titles.size()) << game.DumpUiTree();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->nameText->text(), titles[i]);
        // The cover must be active on the tile at index 0 and inactive on all the others.
        EXPECT_EQ(tiles[i]->glass->activeSelf(), i == 0) << titles[i];
        ASSERT_NE(tiles[i]->rawImage->texture(), nullptr) << titles[i] << ": its first picture";
    }
    game.Frames(1);
    game.Screenshot("home-tiles");

    // The mystery tile shows its cover; the Nature tile shows a picture, not the paper behind it.
    const engine::Color32 paper(engine::Color{0.965f, 0.945f, 0.906f, 1});
    const std::string mystery = std::string(kContent) + "/" + tiles[0]->name() + "/Picture";
    const engine::Color32 cover = game.PixelAt(game.ScreenPoint(mystery, {0.2f, 0.5f}));
    EXPECT_LT(Difference(cover, engine::Color32(0xB7, 0x9C, 0xF2, 255)), 40) << "the lavender cover";
    const std::string nature = std::string(kContent) + "/" + tiles[1]->name() + "/Picture";
    // Samples a grid of 3 x 3 points and counts those that stand out from the paper. Six of nine
    // are enough, since a picture may have pale spots of its own.
    int differing = 0;
    for (float fx : {0.25f, 0.5f, 0.75f}) {
        for (float fy : {0.25f, 0.5f, 0.75f}) {
            differing += Difference(game.PixelAt(game.ScreenPoint(nature, {fx, fy})), paper) > 30;
        }
    }
    EXPECT_GE(differing, 6) << "the Nature picture is drawn in its tile";
    EXPECT_LT(Difference(game.PixelAt({10, 400}), paper), 12) << "the screen's margin is the paper";
}

TEST(HomeScreenTest, DraggingTheTilesScrollsToTheLastRow) {
    GameHarness game(540, 960);
    const auto tiles = Tiles(game);
    ASSERT_FALSE(tiles.empty());
    const std::string last = std::string(kContent) + "/" + tiles.back()->name();
    // The last tile's top edge is compared with y 0, so the whole tile has to lie below the window
    // at the start.
    const float screenBottom = 0;
    EXPECT_LT(game.ScreenPoint(last, {0.5f, 1}).y, screenBottom) << "the last row starts below the screen";

    // Both drags begin at this same point, 30% up the tile view, and move 420 pixels up in 8
    // steps, so the finger travels 840 pixels in all.
    const engine::Vector2 from = game.ScreenPoint("Canvas/HomePanel/Tiles", {0.5f, 0.3f});
    for (int i = 0; i < 2; ++i) {
        game.Drag(from, from + engine::Vector2{0, 420}, 8);
        game.Frames(2);
    }
    game.Seconds(0.6f);  // the flick settles, and springs back inside the edges
    auto* content = game.Get(kContent).GetComponent<engine::ui::RectTransform>();
    // A positive value alone would not prove the end was reached, so the last tile's bottom edge
    // is checked as well.
    EXPECT_GT(content->anchoredPosition().y, 0) << "the tiles moved up";
    const engine::Vector2 lastBottom = game.ScreenPoint(last, {0.5f, 0});
    EXPECT_GT(lastBottom.y, 0) << "the last row is on screen";
    EXPECT_LT(game.ScreenPoint(last, {0.5f, 1}).y, game.ScreenPoint("Canvas/HomePanel/Tiles", {0.5f, 1}).y)
        << "and below the top of the tile view";
    game.Screenshot("home-scrolled");

    // The same two drags run backwards. The content has to settle within half a unit of its
    // starting place.
    for (int i = 0; i < 2; ++i) {
        game.Drag(from + engine::Vector2{0, 420}, from, 8);
        game.Frames(2);
    }
    game.Seconds(0.6f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f) << "back at the top";
}

TEST(HomeScreenTest, TheWheelScrollsTheTilesAndLeavesTheBoardAlone) {
    GameHarness game(540, 960);
    auto* content = game.Get(kContent).GetComponent<engine::ui::RectTransform>();
    auto* board = game.Get("PuzzleScreen/Main Camera").GetComponent<engine::Camera>();
    // Read before the first notch, to show at the end that the wheel did not reach the board's
    // camera as well.
    const float boardSize = board->orthographicSize();
    const engine::Vector2 over = game.ScreenPoint("Canvas/HomePanel/Tiles", {0.5f, 0.5f});
    // A notch scrolls a third of the view, so two notches stay short of the last row.
    game.Wheel(over, {0, -1});  // towards the player: further down the list
    game.Frames(2);
    // Kept so that the second notch must move the list beyond the first, not merely leave it
    // scrolled.
    const float scrolled = content->anchoredPosition().y;
    EXPECT_GT(scrolled, 0);
    game.Wheel(over, {0, -1});
    game.Frames(2);
    EXPECT_GT(content->anchoredPosition().y, scrolled);
    // Ten notches up against two down overshoot the top by far, so this also tests that the list
    // comes to rest at 0.
    game.Wheel(over, {0, 10});  // far back up: it stops at the top
    game.Seconds(0.6f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_FLOAT_EQ(board->orthographicSize(), boardSize) << "the board under the home screen does not zoom";
}

TEST(HomeScreenTest, ATileTapIsReportedAndOpensItsCategoryList) {
    GameHarness game(540, 960);
    const auto tiles = Tiles(game);
    ASSERT_GE(tiles.size(), 2u);
    // Drops the calls made during start-up, so that the tap alone accounts for the single report
    // expected below.
    game.host().ClearCalls();
    game.Tap(std::string(kContent) + "/" + tiles[1]->name());
    game.Frames(1);
    EXPECT_TRUE(jigsaw::Dialog::CheckDialogShowing("CategoryListDialog"));
    EXPECT_EQ(jigsaw::Dialog::dialogs().size(), 1u);
    const auto reports = game.host().CallsOf("sendRealTimeEvents");
    ASSERT_EQ(reports.size(), 1u);
    // The last argument, "1", matches the index of the tapped tile; the mystery tile stands at 0.
    EXPECT_EQ(reports[0].args,
              (jigsaw::HostArgs{std::string("home"), std::string("category"), std::string("1")}));
}

// A node's rectangle on screen, from its corners.
struct ScreenBox {
    // The lower left and upper right corners, in screen pixels.
    engine::Vector2 low, high;
    // Boxes must overlap on both axes by more than half a pixel, so neighbours that touch or round
    // into each other do not count. With one box ending at x 100, another starting at 99.5 is
    // clear of it, while one starting at 99 overlaps if their heights meet too.
    bool Overlaps(const ScreenBox& o) const {
        return low.x < o.high.x - 0.5f && o.low.x < high.x - 0.5f && low.y < o.high.y - 0.5f &&
               o.low.y < high.y - 0.5f;
    }
};

ScreenBox BoxOf(const GameHarness& game, const std::string& path) {
    return {game.ScreenPoint(path, {0, 0}), game.ScreenPoint(path, {1, 1})};
}

// The layout tests need each of these to stay clear of the others and of the tiles.
constexpr const char* kControls[] = {"Canvas/HomePanel/Buttons/DailyButton",
                                     "Canvas/HomePanel/Buttons/MyPuzzlesButton",
                                     "Canvas/HomePanel/Buttons/SettingsButton", "Canvas/HomePanel/TitleCard"};

/// The tiles wholly inside the window, and the paths of every tile partly in it.
struct TilesOnScreen {
    // A tile counted here is also listed in shown, so whole is never larger than the size of that
    // list.
    int whole = 0;
    std::vector<std::string> shown;
};

TilesOnScreen TilesIn(const GameHarness& game, int width, int height) {
    TilesOnScreen seen;
    for (auto* tile : Tiles(game)) {
        const std::string path = std::string(kContent) + "/" + tile->name();
        const ScreenBox box = BoxOf(game, path);
        // A tile that only touches the window's edge from outside is left out, while one that ends
        // exactly on the edge from inside counts as whole. In a 960 x 540 window, a tile from y
        // -50 to 200 is listed as shown but not counted as whole.
        if (box.high.x <= 0 || box.low.x >= width || box.high.y <= 0 || box.low.y >= height) continue;
        seen.shown.push_back(path);
        if (box.low.x >= 0 && box.high.x <= width && box.low.y >= 0 && box.high.y <= height) ++seen.whole;
    }
    return seen;
}

TEST(HomeScreenTest, FitsTallSquareishAndWideWindowsWithLargeTouchTargets) {
    struct Shape {
        int width, height;
        const char* name;
    };
    for (const Shape shape : {Shape{540, 960, "9x16"}, Shape{768, 1024, "3x4"}, Shape{960, 540, "16x9"},
                              Shape{1920, 1080, "16x9-large"}, Shape{480, 640, "3x4-small"}}) {
        GameHarness game(shape.width, shape.height);
        game.Frames(1);
        game.Screenshot(std::string("home-") + shape.name);
        // Canvas units per screen pixel: the canvas is 1080 wide on a phone, 1920 high on a tablet.
        const auto* panel = game.Get("Canvas/HomePanel").GetComponent<engine::ui::RectTransform>();
        // This is screen pixels per canvas unit. For a 540-pixel window on a canvas 1080 units
        // wide it is 0.5, so the 96 units asked for below are 48 pixels on screen.
        const float pixelsPerUnit = shape.width / panel->rect().width;
        const ScreenBox title = BoxOf(game, "Canvas/HomePanel/TitleCard");
        for (const char* path : kControls) {
            const ScreenBox box = BoxOf(game, path);
            const std::string what = std::string(shape.name) + " " + path;
            EXPECT_GE(box.low.x, 0) << what;
            EXPECT_GE(box.low.y, 0) << what;
            EXPECT_LE(box.high.x, shape.width) << what;
            EXPECT_LE(box.high.y, shape.height) << what;
            EXPECT_GE((box.high.y - box.low.y) / pixelsPerUnit, 96) << what << ": a large touch target";
            EXPECT_GE((box.high.x - box.low.x) / pixelsPerUnit, 96) << what;
            // The title card's path has no "Button" in it, which keeps the card from being
            // compared with itself.
            if (std::string(path).find("Button") != std::string::npos) {
                EXPECT_LT(box.high.y, title.low.y) << what << ": below the title";
            }
            for (const char* other : kControls) {
                // Comparing addresses is enough to skip the control itself, as both loops walk the
                // same array.
                if (other != path) EXPECT_FALSE(box.Overlaps(BoxOf(game, other))) << what << " and " << other;
            }
        }
        // Every tile of the first row is inside the window, side by side, clear of the buttons.
        const auto tiles = Tiles(game);
        ASSERT_FALSE(tiles.empty());
        const float firstRowTop =
            game.ScreenPoint(std::string(kContent) + "/" + tiles[0]->name(), {0.5f, 1}).y;
        int inFirstRow = 0;
        for (auto* tile : tiles) {
            const std::string path = std::string(kContent) + "/" + tile->name();
            // The first row is found by position, not by a fixed number of columns: a tile belongs
            // to it if its top edge is within one pixel of the first tile's.
            if (std::abs(game.ScreenPoint(path, {0.5f, 1}).y - firstRowTop) > 1) continue;
            ++inFirstRow;
            EXPECT_GE(game.ScreenPoint(path, {0, 0}).x, 0) << shape.name << " " << tile->nameText->text();
            EXPECT_LE(game.ScreenPoint(path, {1, 1}).x, shape.width)
                << shape.name << " " << tile->nameText->text();
        }
        EXPECT_GE(inFirstRow, 2) << shape.name;
        // Tiles cut off by the window's edge are included, since even a partly visible tile must
        // not lie under a control.
        for (const std::string& tile : TilesIn(game, shape.width, shape.height).shown) {
            for (const char* path : kControls)
                EXPECT_FALSE(BoxOf(game, tile).Overlaps(BoxOf(game, path)))
                    << shape.name << " " << tile << " under " << path;
        }
        if (shape.width > shape.height) {
            EXPECT_GE(inFirstRow, 3) << shape.name << ": a wide window shows more tiles a row";
            // Two whole rows at the least: the catalogue, not a phone's column under its header.
            EXPECT_GE(TilesIn(game, shape.width, shape.height).whole,
                      std::min(2 * inFirstRow, static_cast<int>(tiles.size())))
                << shape.name;
        }
    }
}

// Unlike the test above, this keeps one game running through all the shapes and ends at the size
// it began with, so a layout that fails to follow a change or to return is caught.
TEST(HomeScreenTest, AWindowReshapedAfterStartShowsTheTilesInEveryShape) {
    GameHarness game(540, 960);
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{960, 540}, Shape{768, 1024}, Shape{2560, 1440}, Shape{540, 960}}) {
        game.Resize(shape.width, shape.height);
        game.Frames(2);
        const std::string what = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        // Collected again after each resize, so no tile pointer is carried over from the previous
        // shape.
        const auto tiles = Tiles(game);
        ASSERT_FALSE(tiles.empty());
        const std::string first = std::string(kContent) + "/" + tiles[0]->name();
        // The whole first tile is on screen, clear of the buttons and the title.
        const ScreenBox box = BoxOf(game, first);
        // Only the vertical bounds are checked here; the loop below adds that no control covers
        // the tile.
        EXPECT_GE(box.low.y, 0) << what;
        EXPECT_LE(box.high.y, shape.height) << what;
        for (const char* path : kControls)
            EXPECT_FALSE(box.Overlaps(BoxOf(game, path))) << what << " " << path;
        if (shape.width == 960) game.Screenshot("home-turned-wide");
    }
}

}  // namespace
}  // namespace e2e
