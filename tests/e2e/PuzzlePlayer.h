#pragma once
// A player's hands and eyes on the puzzle screen: starts a puzzle as the difficulty dialog does,
// finds the tray's slots and the pieces on screen, pulls pieces out of the tray and drags them
// over the board with the finger, and reads back where pieces are seen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "puzzle/GridPosition.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

namespace jigsaw {
class LevelData;
class PieceListView;
class PiecesContainer;
}  // namespace jigsaw

namespace e2e {

class PuzzlePlayer {
public:
    explicit PuzzlePlayer(GameHarness& game) : game_(game) {}

    /// A picture whose colour tells where in it a point lies: red grows to the right, green
    /// downwards, blue stays low (far from the tray's and the table's colours).
    static std::shared_ptr<engine::Texture2D> GradientPicture();
    /// The colour GradientPicture shows at the centre of cell (x, y) of an n x n cut.
    static engine::Color32 GradientAt(float x, float y, int n);

    /// Colours within `tolerance` in each of red, green and blue.
    static bool Near(engine::Color32 seen, engine::Color32 expected, int tolerance);

    /// Starts an n x n puzzle as the difficulty dialog does and waits until the screen is up;
    /// with `placed` cells it is a saved puzzle continued, those pieces already in their cells.
    void Start(int n, bool rotate = false, std::shared_ptr<engine::Texture2D> picture = GradientPicture(),
               std::vector<jigsaw::GridPosition> placed = {});
    std::shared_ptr<jigsaw::LevelData> record() const { return record_; }

    jigsaw::PieceListView& Tray() const;
    jigsaw::PiecesContainer& Pieces() const;
    /// The piece in the tray's slot i (display order).
    engine::GameObject* TrayPiece(int slot) const;
    /// The slot that holds `piece`, or -1.
    int SlotOf(const engine::GameObject* piece) const;
    /// The slot's rectangle on screen, in pixels.
    engine::Rect SlotOnScreen(int slot) const;
    /// The tray's visible strip on screen, in pixels.
    engine::Rect TrayOnScreen() const;
    /// Whether the slot lies wholly inside the tray's visible strip.
    bool SlotInView(int slot) const;
    /// Every slot in view shows, at its middle, the part of the GradientPicture its piece
    /// carries (of an n x n cut).
    void ExpectEverySlotShowsItsPiece(int n, const std::string& road) const;

    /// Screen pixels of a world point seen by the board camera.
    engine::Vector2 BoardScreen(engine::Vector3 world) const;
    /// The world point under a screen point on the board's plane (board camera).
    engine::Vector3 BoardWorld(engine::Vector2 screen) const;
    /// Where the piece's body centre is seen on screen.
    engine::Vector2 PieceOnScreen(engine::GameObject* piece) const;
    /// The world position a piece has when it lies exactly in its cell.
    engine::Vector3 Target(engine::GameObject* piece) const;
    /// The grid cell (x, y) of a piece.
    engine::Vector2 Cell(engine::GameObject* piece) const;
    /// The piece of cell (x, y).
    engine::GameObject* PieceAt(int x, int y) const;

    /// Swipes the strip sideways until the slot is wholly in view.
    void ScrollTo(int slot);
    /// Pulls the piece of `slot` up out of the tray and, in the same drag, carries it so that it
    /// is released with its origin at the world point `dropAt`.
    void PullOut(int slot, engine::Vector3 dropAt);
    /// Pulls the first piece of the tray out and drops it on its cell.
    void PlaceFirstTrayPiece();
    /// Places every piece left in the tray, one drag each.
    void EmptyTheTray();
    /// Grabs a loose piece by its body centre and drags it by `by` world units.
    void DragPiece(engine::GameObject* piece, engine::Vector3 by);
    /// Grabs a loose piece by its body centre and drags it down into the middle of the tray.
    void DragIntoTray(engine::GameObject* piece);
    /// A short tap on a loose piece's body (a quarter turn when the puzzle has rotation).
    void TapPiece(engine::GameObject* piece);
    /// Taps a loose piece until it stands upright.
    void TurnUpright(engine::GameObject* piece);
    /// The world offset that `pixels` on screen make on the board at the current zoom.
    engine::Vector3 PixelsOnBoard(engine::Vector2 pixels) const;

private:
    GameHarness& game_;
    std::shared_ptr<jigsaw::LevelData> record_;
};

}  // namespace e2e
