/*
 * Plays the jigsaw through its real input for the tests: looks up a piece or tray slot, works out
 * where it is on screen, and sends taps and drags through the game harness. Start must come first,
 * since the rest read the level it sets up from the game's singletons. Two coordinate spaces meet
 * here, screen pixels and board points at z = 0; BoardScreen and BoardWorld convert between them
 * with the current camera, so a screen point goes stale once the view zooms or moves. Gestures let
 * some frames run before returning, so a test can read positions straight away.
 */
#include "PuzzlePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/EventDispatcherExtension.h"
#include "core/Reg.h"
#include "core/events/AppEventType.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/LevelData.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PieceTurns.h"
#include "puzzle/PiecesContainer.h"

namespace e2e {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kPictureSide = 240;
constexpr const char* kTray = "PuzzleScreen/GameCanvas/PieceTray";
constexpr const char* kViewport = "PuzzleScreen/GameCanvas/PieceTray/Viewport";

// The rect must sit under a Canvas, which is looked up among its parents and does the conversion
// to screen space.
engine::Rect OnScreen(const engine::ui::RectTransform& rect) {
    const auto* canvas = rect.gameObject()->GetComponentInParent<engine::ui::Canvas>(true);
    return canvas->ScreenRectOf(rect);
}

}  // namespace

// Red holds the column and green the row, so a pixel's colour tells which part of the picture it
// came from. The side of 240 keeps both within a byte.
std::shared_ptr<engine::Texture2D> PuzzlePlayer::GradientPicture() {
    engine::Image image(kPictureSide, kPictureSide);
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x)
            image.Set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 40, 255});
    return std::make_shared<engine::Texture2D>(std::move(image));
}

// Cells count from 1, and the half taken off leads to the middle of the cell. Cell 2 of 4 gives (2
// - 0.5) / 4 * 240 = 90. It matches only a level started with GradientPicture.
engine::Color32 PuzzlePlayer::GradientAt(float x, float y, int n) {
    const auto at = [n](float cell) {
        return static_cast<std::uint8_t>((cell - 0.5f) / static_cast<float>(n) * kPictureSide);
    };
    return {at(x), at(y), 40, 255};
}

// The tolerance holds for each channel on its own, not for their sum.
bool PuzzlePlayer::Near(engine::Color32 seen, engine::Color32 expected, int tolerance) {
    return std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
           std::abs(seen.b - expected.b) <= tolerance;
}

void PuzzlePlayer::Start(int n, bool rotate, std::shared_ptr<engine::Texture2D> picture,
                         std::vector<jigsaw::GridPosition> placed) {
    // The same turns, tray order and scatter on every run.
    engine::Random::InitState(20261225);
    // The record is shared with the game, so a test can look at its placed pieces through record()
    // after playing.
    record_ = std::make_shared<jigsaw::LevelData>(4, 1, n, rotate);
    record_->placedPieces = std::move(placed);
    Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                  Core::Events::AppEventType::SET_GAME_DIFFICULTY, record_,
                                                  std::move(picture));
    // A tap is told from a drag by the device clock; frame time keeps that the same on a slow,
    // shared machine as on a phone.
    jigsaw::GameOperatorByBoxCollider::Instance()->clock = [] {
        return static_cast<double>(engine::Time::unscaledTime()) * 1000.0;
    };
    // The curtain swaps the screens at 0.6 s; the tool bar then slides for 0.5 s.
    game_.Seconds(1.2f);
    ASSERT_TRUE(game_.IsShown("Canvas/GamePanel")) << game_.DumpUiTree();
}

jigsaw::PieceListView& PuzzlePlayer::Tray() const {
    return *jigsaw::PieceListView::Instance();
}

jigsaw::PiecesContainer& PuzzlePlayer::Pieces() const {
    return *jigsaw::PiecesContainer::Instance();
}

// Null stands for a slot number out of range as well as for a slot that holds no piece.
GameObject* PuzzlePlayer::TrayPiece(int slot) const {
    engine::Transform* row = Tray().content->transform();
    if (slot < 0 || slot >= row->childCount()) return nullptr;
    auto* piece = row->GetChild(slot)->GetComponentInChildren<jigsaw::Piece>(true);
    return piece != nullptr ? piece->gameObject() : nullptr;
}

// Layout is brought up to date first, because slots shift when a piece leaves or the strip
// scrolls. The slot must exist.
engine::Rect PuzzlePlayer::SlotOnScreen(int slot) const {
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto* rect =
        dynamic_cast<const engine::ui::RectTransform*>(Tray().content->transform()->GetChild(slot));
    return OnScreen(*rect);
}

engine::Rect PuzzlePlayer::TrayOnScreen() const {
    engine::ui::Canvas::ForceUpdateCanvases();
    return OnScreen(*game_.Get(kViewport).GetComponent<engine::ui::RectTransform>());
}

// Only the sides count: a slot cut off at the left or right edge is not in view.
bool PuzzlePlayer::SlotInView(int slot) const {
    const engine::Rect s = SlotOnScreen(slot), view = TrayOnScreen();
    return s.xMin() >= view.xMin() && s.xMax() <= view.xMax();
}

int PuzzlePlayer::SlotOf(const GameObject* piece) const {
    for (int i = 0; i < Tray().slotCount(); ++i)
        if (TrayPiece(i) == piece) return i;
    return -1;
}

// Compares the pixel at the middle of a slot with the middle of its piece's cell in the gradient.
// On a 4 x 4 puzzle adjacent cells differ by 60 in one channel, more than the 45 allowed, so a
// neighbour's picture would be noticed.
void PuzzlePlayer::ExpectEverySlotShowsItsPiece(int n, const std::string& road) const {
    for (int i = 0; i < Tray().slotCount(); ++i) {
        if (!SlotInView(i)) continue;
        GameObject* piece = TrayPiece(i);
        ASSERT_NE(piece, nullptr);
        const Vector2 cell = Cell(piece);
        const engine::Color32 seen = game_.PixelAt(SlotOnScreen(i).center());
        const engine::Color32 expected = GradientAt(cell.x, cell.y, n);
        EXPECT_TRUE(Near(seen, expected, 45))
            << road << ": slot " << i << " (" << piece->name() << ") shows " << int(seen.r) << ","
            << int(seen.g) << "," << int(seen.b) << " instead of its piece " << int(expected.r) << ","
            << int(expected.g) << "," << int(expected.b);
    }
}

Vector2 PuzzlePlayer::BoardScreen(Vector3 world) const {
    const Vector3 s = jigsaw::GameCamera::Instance()->camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector3 PuzzlePlayer::BoardWorld(Vector2 screen) const {
    engine::Camera* camera = jigsaw::GameCamera::Instance()->camera();
    // The distance from the camera to the board's plane: a camera at z = -10 gives 10.
    const float depth = -camera->transform()->position().z;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    world.z = 0;
    return world;
}

// The place for the piece's origin, not its centre, when it lies in its own cell.
Vector3 PuzzlePlayer::Target(GameObject* piece) const {
    const Vector2 cell = Cell(piece);
    return Pieces().PiecePosition({cell.x, cell.y, 0});
}

Vector2 PuzzlePlayer::Cell(GameObject* piece) const {
    const auto cell = Pieces().piecePositions.at(piece->name());
    return {cell.x, cell.y};
}

GameObject* PuzzlePlayer::PieceAt(int x, int y) const {
    return Pieces().neighborGrid[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// The finger has to land on the body, while the transform marks the piece's origin, so the offset
// to the centre is added for the current turn. h is half the distance between two rows.
Vector2 PuzzlePlayer::PieceOnScreen(GameObject* piece) const {
    const float h = (Pieces().PiecePosition({1, 1, 0}).y - Pieces().PiecePosition({1, 2, 0}).y) * 0.5f;
    const int angle = static_cast<int>(piece->transform()->localEulerAngles().z);
    const auto offset = jigsaw::PieceTurns::CentreOffset(angle, h);
    const Vector3 at = piece->transform()->position();
    return BoardScreen(offset ? at + Vector3(offset->x, offset->y, 0) : at);
}

void PuzzlePlayer::ScrollTo(int slot) {
    for (int tries = 0; tries < 12 && !SlotInView(slot); ++tries) {
        // A sideways swipe along the strip, most of its width at a time.
        const engine::Rect view = TrayOnScreen();
        const float wanted = view.center().x - SlotOnScreen(slot).center().x;
        // With a view 400 wide and the slot 500 to the right of its middle, wanted is -500 and the
        // swipe is cut to -280, running from 140 right of the middle to 140 left. The next try
        // measures again.
        const float swipe = std::clamp(wanted, -view.width * 0.7f, view.width * 0.7f);
        const Vector2 from{view.center().x - swipe * 0.5f, view.center().y};
        // Held still before letting go, so the strip does not fly on.
        game_.DragThrough({from, from + Vector2(swipe, 0), from + Vector2(swipe, 0)}, 10);
        game_.Seconds(0.5f);
    }
    ASSERT_TRUE(SlotInView(slot)) << "slot " << slot << " cannot be scrolled into view";
}

void PuzzlePlayer::PullOut(int slot, Vector3 dropAt) {
    GameObject* piece = TrayPiece(slot);
    ASSERT_NE(piece, nullptr) << "no slot " << slot;
    ScrollTo(slot);
    // Measured after scrolling, which may have moved the slot.
    const engine::Rect s = SlotOnScreen(slot);
    const engine::Rect tray = OnScreen(*game_.Get(kTray).GetComponent<engine::ui::RectTransform>());
    const Vector2 from = s.center();
    // Straight up first, so the slot is lifted instead of the strip scrolled, and out over the
    // tray's top edge, where the piece leaves it for the board and follows the finger.
    const Vector2 out{from.x, tray.yMax() + 24};
    // A piece comes out held a little right of and below the finger, more for a turned one.
    auto* component = piece->GetComponent<jigsaw::Piece>();
    const float l = component->scale.x * Pieces().transform()->lossyScale().x;
    const engine::Vector2 r = jigsaw::Piece::OffsetByRotate(piece->transform(), 1.0f);
    // Takes the grip offset off the drop point, so that the piece, not the finger, ends at dropAt.
    // Both parts grow with the piece's size l.
    const Vector3 finger = dropAt + Vector3(0.015f, -0.015f, 0) * l - Vector3(r.x, r.y, 0) * (0.03f * l);
    game_.DragThrough({from, out, BoardScreen(finger)}, 12);
    game_.Frames(2);
}

void PuzzlePlayer::PlaceFirstTrayPiece() {
    GameObject* piece = TrayPiece(0);
    ASSERT_NE(piece, nullptr) << "the tray is empty";
    PullOut(0, Target(piece));
}

void PuzzlePlayer::EmptyTheTray() {
    // The guard ends the loop if pieces stop leaving the tray. A failed ASSERT returns only from
    // its own helper, hence the check for a fatal failure after each piece.
    for (int guard = 0; guard < 400 && Tray().slotCount() > 0; ++guard) {
        PlaceFirstTrayPiece();
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// The move is given in board units and turned into pixels from the grip point, so it stays the
// same at any zoom.
void PuzzlePlayer::DragPiece(GameObject* piece, Vector3 by) {
    const Vector2 from = PieceOnScreen(piece);
    const Vector3 grip = BoardWorld(from);
    game_.Drag(from, BoardScreen(grip + by), 12);
    game_.Frames(2);
}

void PuzzlePlayer::DragIntoTray(GameObject* piece) {
    const Vector2 from = PieceOnScreen(piece);
    game_.Drag(from, TrayOnScreen().center(), 12);
    game_.Frames(2);
}

void PuzzlePlayer::TapPiece(GameObject* piece) {
    game_.Tap(PieceOnScreen(piece));
    // The turn happens on the release; the release steps follow a frame later.
    game_.Frames(2);
}

// Taps turn by quarters, so a piece at 90 needs three: 180, 270, 0. One already upright is not
// touched.
void PuzzlePlayer::TurnUpright(GameObject* piece) {
    for (int i = 0; i < 4 && static_cast<int>(piece->transform()->localEulerAngles().z) != 0; ++i)
        TapPiece(piece);
    EXPECT_EQ(static_cast<int>(piece->transform()->localEulerAngles().z), 0) << piece->name();
}

// An offset, not a point: the difference of two board points, taken at the middle of the screen
// and valid for the current zoom.
Vector3 PuzzlePlayer::PixelsOnBoard(Vector2 pixels) const {
    const Vector2 origin{game_.width() * 0.5f, game_.height() * 0.5f};
    return BoardWorld(origin + pixels) - BoardWorld(origin);
}

}  // namespace e2e
