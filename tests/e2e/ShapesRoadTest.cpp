// The main road at every window shape a player meets: a phone upright, a tablet upright and turned,
// a phone turned, and desktop windows from the smallest (480 x 640) to the largest (2560 x 1440).
// On every screen and dialog each button a finger can use lies on screen, is large enough to hit
// and is not covered by anything that takes the touch; a dialog fits inside the window; the board
// shows whole at the resting zoom, clear of the panel's buttons and of the tray. A screenshot of
// every screen at every shape is written for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "TouchTargets.h"
#include "dialogs/CategoryListDialog.h"
#include "dialogs/Dialog.h"
#include "dialogs/JigsawClearDialog.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/LevelData.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"
#include "storage/GameProgressManager.h"

namespace e2e {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// The smallest side of a touch target, screen pixels.
constexpr float kMinTarget = 44;

struct Shape {
    int width, height;
};

std::string Name(const Shape& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

bool Contains(const Rect& outer, const Rect& inner, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

bool IsWithin(const GameObject* node, const GameObject* ancestor) {
    for (const engine::Transform* t = node != nullptr ? node->transform() : nullptr; t != nullptr;
         t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

std::string Describe(const Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + "]";
}

/// The roots a player is using now: the dialog on top, or the screens when no dialog is open.
std::vector<GameObject*> ActiveRoots() {
    const auto& stack = jigsaw::Dialog::dialogs();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (it->get() != nullptr) return {(*it)->gameObject()};
    std::vector<GameObject*> roots;
    for (GameObject* root : engine::ui::UiTree::Roots())
        if (root->name() == "Canvas" || root->name() == "PuzzleScreen") roots.push_back(root);
    return roots;
}

/// Looks at the screen as it is now: everything a finger can use is on screen, large enough and
/// uncovered; an open dialog's frame fits the window. Writes the screenshot.
void Look(GameHarness& game, const std::string& screen) {
    game.Frames(1);
    const std::string shape = std::to_string(game.width()) + "x" + std::to_string(game.height());
    const std::string where = shape + " " + screen;
    game.Screenshot("shapes-" + shape + "-" + screen);
    engine::ui::Canvas::ForceUpdateCanvases();
    const Rect window{0, 0, static_cast<float>(game.width()), static_cast<float>(game.height())};
    std::vector<TouchTarget> targets;
    for (GameObject* root : ActiveRoots()) {
        const auto found = TouchTargetsIn(*root, engine::ui::UiTree::PathName(*root), window);
        targets.insert(targets.end(), found.begin(), found.end());
    }
    ASSERT_FALSE(targets.empty()) << where << "\n" << game.DumpUiTree();
    const auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    for (const TouchTarget& b : targets) {
        // Scrolled out of its list: the list brings it back.
        if (b.visible.width < 1 || b.visible.height < 1) continue;
        const std::string what = where + ": " + b.path + " " + Describe(b.rect);
        EXPECT_TRUE(Contains(window, b.visible)) << what << " is not wholly on screen";
        EXPECT_GE(b.rect.width, kMinTarget) << what << " is too narrow to hit";
        EXPECT_GE(b.rect.height, kMinTarget) << what << " is too low to hit";
        const Vector2 centre{b.visible.x + b.visible.width / 2, b.visible.y + b.visible.height / 2};
        const GameObject* top = events->RaycastTop(centre).gameObject;
        EXPECT_TRUE(IsWithin(top, b.node))
            << what << " is covered at its centre by " << (top != nullptr ? top->name() : "nothing");
    }
    const auto& stack = jigsaw::Dialog::dialogs();
    if (!stack.empty() && stack.back().get() != nullptr) {
        for (const char* name : {"Frame/Title", "Frame/Header/Title"}) {
            const engine::Transform* node = stack.back()->transform()->Find(name);
            const auto* title =
                node != nullptr ? node->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
            if (title == nullptr || !title->isActiveAndEnabled()) continue;
            EXPECT_LE(title->LayoutSizesAlong(0).preferred, title->rectTransform()->rect().width + 0.5f)
                << where << ": the title \"" << title->text() << "\" wraps onto a second line";
        }
        if (const engine::Transform* frame = stack.back()->transform()->Find("Frame")) {
            const auto rect = engine::ui::UiTree::ScreenRect(*frame->gameObject());
            ASSERT_TRUE(rect.has_value());
            EXPECT_TRUE(Contains(window, *rect))
                << where << ": the dialog " << Describe(*rect) << " does not fit the window";
        }
    }
}

/// The board, seen at the resting zoom, lies whole on screen, below every button of the panel
/// (or beside them) and clear of the tray.
void LookAtBoard(GameHarness& game, const std::string& screen) {
    const std::string where =
        std::to_string(game.width()) + "x" + std::to_string(game.height()) + " " + screen;
    const GameObject& inset = game.Get("PuzzleScreen/BoardInset");
    const engine::Camera* camera = jigsaw::GameCamera::Instance()->camera();
    const engine::Vector3 c = inset.transform()->position();
    const float half = inset.transform()->lossyScale().x / 2;
    const engine::Vector3 lo = camera->WorldToScreenPoint(c - engine::Vector3(half, half, 0));
    const engine::Vector3 hi = camera->WorldToScreenPoint(c + engine::Vector3(half, half, 0));
    const Rect board{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                     std::abs(hi.y - lo.y)};
    const Rect window{0, 0, static_cast<float>(game.width()), static_cast<float>(game.height())};
    EXPECT_TRUE(Contains(window, board)) << where << ": the board " << Describe(board) << " is cut off";
    const Rect tray = *engine::ui::UiTree::ScreenRect(game.Get("PuzzleScreen/GameCanvas/PieceTray"));
    EXPECT_LT(Intersect(board, tray).width * Intersect(board, tray).height, 1.0f)
        << where << ": the tray " << Describe(tray) << " covers the board " << Describe(board);
    for (const TouchTarget& b : TouchTargetsIn(game.Get("Canvas/GamePanel"), "Canvas/GamePanel", window)) {
        // The skin bar opens over the board on purpose, while the player picks a skin.
        if (b.path.find("SkinBar") != std::string::npos) continue;
        const Rect overlap = Intersect(board, b.visible);
        EXPECT_LT(overlap.width * overlap.height, 1.0f)
            << where << ": " << b.path << " " << Describe(b.rect) << " covers the board " << Describe(board);
    }
    // The board uses the room it has: at least a third of the window's shorter side.
    EXPECT_GE(board.width, std::min(window.width, window.height) / 3) << where << Describe(board);
}

class ShapesRoadTest : public ::testing::TestWithParam<Shape> {};

template <typename D>
D* Top() {
    auto& stack = jigsaw::Dialog::dialogs();
    return stack.empty() ? nullptr : dynamic_cast<D*>(stack.back().get());
}

/// From the home screen through the Nature list's first picture and its difficulty dialog, at the
/// fewest pieces, into the puzzle; with `look`, each screen on the way is looked at.
void StartFromHome(GameHarness& game, bool look) {
    if (look) Look(game, "1-home");
    game.Tap("Canvas/HomePanel/Tiles/Content/Tile_Nature");
    game.Seconds(0.8f);
    auto* list = Top<jigsaw::CategoryListDialog>();
    ASSERT_NE(list, nullptr) << game.DumpUiTree();
    if (look) Look(game, "2-category-list");

    ASSERT_TRUE(list->listHandler);
    const engine::ui::RectTransform* card = list->listHandler->ItemAt(0)->RectT();
    game.Tap(*engine::ui::UiTree::ScreenPoint(*card->gameObject()));
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown("SelectDifficultyDialog/Frame")) << game.DumpUiTree();
    if (look) Look(game, "3-difficulty");

    // The fewest pieces, so that the puzzle is soon done.
    const std::string difficulty = "SelectDifficultyDialog/Frame";
    game.Drag(game.ScreenPoint(difficulty + "/Slider/Track/HandleSlideArea/Handle"),
              game.ScreenPoint(difficulty + "/Slider/Track/HandleSlideArea", {0, 0.5f}), 12);
    game.Tap(difficulty + "/StartButton");
    game.Seconds(1.2f);
    ASSERT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
}

TEST_P(ShapesRoadTest, EveryScreenAndDialogFitsAndEveryButtonCanBeHit) {
    GameHarness game(GetParam().width, GetParam().height);
    StartFromHome(game, true);
    if (HasFatalFailure()) return;
    LookAtBoard(game, "puzzle");
    game.Tap("Canvas/GamePanel/SkinButton");
    game.Seconds(0.6f);
    Look(game, "4-puzzle-bars-open");

    game.Tap("Canvas/GamePanel/ToolsRow/ToolsBar/ClearButton");
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown("ClearConfirmDialog/Frame")) << game.DumpUiTree();
    Look(game, "5-clear-confirm");
    game.Tap("ClearConfirmDialog/Frame/CancelButton");
    game.Seconds(0.6f);
    game.Tap("Canvas/GamePanel/SkinButton");
    game.Seconds(0.6f);

    PuzzlePlayer hands(game);
    hands.EmptyTheTray();
    game.Seconds(3.0f);  // the solved zoom, the card landing, the ribbon and the firework
    game.Screenshot("shapes-" + Name(GetParam()) + "-5b-solved");
    ASSERT_NE(Top<jigsaw::JigsawClearDialog>(), nullptr)
        << jigsaw::GameProgressManager::Instance().GetPlayedList().at(0)->placedPieces.size() << " placed, "
        << hands.Tray().slotCount() << " in the tray\n"
        << game.DumpUiTree();
    Look(game, "6-completion");
    // The ribbon hanging over the card's top edge stays on screen with it.
    const auto ribbon = engine::ui::UiTree::ScreenRect(game.Get("JigsawClearDialog/Frame/Awesome"));
    ASSERT_TRUE(ribbon.has_value());
    EXPECT_TRUE(
        Contains({0, 0, static_cast<float>(game.width()), static_cast<float>(game.height())}, *ribbon))
        << Name(GetParam()) << ": the ribbon " << Describe(*ribbon) << " is cut off";

    game.Tap("JigsawClearDialog/Frame/HomeButton");
    game.Seconds(1.0f);
    ASSERT_TRUE(game.IsShown("RateUsDialog/Frame")) << game.DumpUiTree();
    Look(game, "7-rating");
    game.Tap("RateUsDialog/Frame/CloseButton");
    game.Seconds(0.6f);

    game.Tap("Canvas/HomePanel/Buttons/MyPuzzlesButton");
    game.Seconds(0.8f);
    ASSERT_TRUE(game.IsShown("MyJigsawDialog/Frame")) << game.DumpUiTree();
    Look(game, "8-my-puzzles");
    game.Tap("MyJigsawDialog/Frame/Header/CloseButton");
    game.Seconds(0.6f);

    game.Tap("Canvas/HomePanel/Buttons/DailyButton");
    game.Seconds(0.8f);
    ASSERT_TRUE(game.IsShown("DailyListDialog/Frame")) << game.DumpUiTree();
    Look(game, "9-daily");
    game.Tap("DailyListDialog/Frame/Header/CloseButton");
    game.Seconds(0.6f);

    game.Tap("Canvas/HomePanel/Buttons/SettingsButton");
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown("SettingDialog/Frame")) << game.DumpUiTree();
    Look(game, "10-settings");
    game.Tap("SettingDialog/Frame/CloseButton");
    game.Seconds(0.6f);
    EXPECT_FALSE(jigsaw::Dialog::HasDialogShowing()) << game.DumpUiTree();
}

/// Where every piece is: loose and placed ones by their world place, tray ones by their slot.
struct PiecePlaces {
    std::vector<std::pair<std::string, engine::Vector3>> board;
    std::vector<std::string> tray;
};

PiecePlaces Places(PuzzlePlayer& player) {
    PiecePlaces places;
    for (engine::Transform* parent :
         {player.Pieces().transform(),
          jigsaw::GameOperatorByBoxCollider::Instance()->puzzleContainer->transform()})
        for (int i = 0; i < parent->childCount(); ++i) {
            const GameObject* piece = parent->GetChild(i)->gameObject();
            places.board.emplace_back(piece->name(), piece->transform()->position());
        }
    for (int i = 0; i < player.Tray().slotCount(); ++i) places.tray.push_back(player.TrayPiece(i)->name());
    return places;
}

void ExpectSamePlaces(const PiecePlaces& before, const PiecePlaces& after, const std::string& where) {
    EXPECT_EQ(after.tray, before.tray) << where << ": the tray's pieces in their order";
    ASSERT_EQ(after.board.size(), before.board.size()) << where;
    for (std::size_t i = 0; i < before.board.size(); ++i) {
        EXPECT_EQ(after.board[i].first, before.board[i].first) << where;
        EXPECT_LT((after.board[i].second - before.board[i].second).magnitude(), 1e-4f)
            << where << ": " << before.board[i].first << " moved";
    }
}

TEST(ShapesResizeRoadTest, AWindowResizedMidPuzzleAndUnderADialogKeepsEveryPieceAndRefits) {
    GameHarness game(540, 960);
    StartFromHome(game, false);
    if (HasFatalFailure()) return;
    PuzzlePlayer player(game);
    player.PlaceFirstTrayPiece();
    player.PlaceFirstTrayPiece();
    // One piece left loose beside the board.
    GameObject* loose = player.TrayPiece(0);
    player.PullOut(0, player.Target(player.PieceAt(1, 1)) + engine::Vector3(-0.3f, 0.2f, 0));
    ASSERT_EQ(loose->transform()->parent(), player.Pieces().transform()) << "the piece lies loose";
    const auto record = jigsaw::GameProgressManager::Instance().GetPlayedList().at(0);
    const std::size_t placed = record->placedPieces.size();
    ASSERT_EQ(placed, 2u);
    const PiecePlaces before = Places(player);

    // Turned wide, then straight to the smallest upright window (the board, kept as wide as it was
    // in the world, would shrink to a stamp), then larger and back.
    for (const Shape shape : {Shape{960, 540}, Shape{480, 640}, Shape{768, 1024}, Shape{1920, 1080},
                              Shape{2560, 1440}, Shape{540, 960}}) {
        game.Resize(shape.width, shape.height);
        game.Frames(2);
        const std::string where = "resized to " + Name(shape);
        ExpectSamePlaces(before, Places(player), where);
        LookAtBoard(game, "resized-puzzle");
        Look(game, "resized-puzzle");
    }

    // A dialog open while the window turns fits the new window at once.
    game.Tap("Canvas/GamePanel/ToolsRow/ToolsBar/ClearButton");
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown("ClearConfirmDialog/Frame")) << game.DumpUiTree();
    game.Resize(960, 540);
    game.Frames(2);
    Look(game, "resized-clear-confirm");
    game.Tap("ClearConfirmDialog/Frame/CancelButton");
    game.Seconds(0.6f);
    ExpectSamePlaces(before, Places(player), "after the dialog");

    // Play goes on in the new shape: the next piece lands on its cell.
    player.PlaceFirstTrayPiece();
    EXPECT_EQ(record->placedPieces.size(), placed + 1) << game.DumpUiTree();
    game.Screenshot("shapes-resized-played-on");
}

TEST(ShapesResizeRoadTest, APuzzleStartedWideStillFillsTheRoomOfASmallUprightWindow) {
    GameHarness game(960, 540);
    StartFromHome(game, false);
    if (HasFatalFailure()) return;
    // Kept as wide in the world as the wide window showed it, the board would be a stamp here.
    game.Resize(480, 640);
    game.Frames(2);
    LookAtBoard(game, "started wide, resized small");
    game.Screenshot("shapes-started-wide-resized-480x640");
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ShapesRoadTest,
                         ::testing::Values(Shape{540, 960}, Shape{768, 1024}, Shape{1024, 768},
                                           Shape{960, 540}, Shape{1920, 1080}, Shape{480, 640},
                                           Shape{2560, 1440}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return Name(info.param); });

}  // namespace
}  // namespace e2e
