#pragma once
// The board's drag controller: picks up the loose piece under the finger, drags it with every
// piece joined to it, turns it on a short tap, hands it to the tray, and on release snaps it into
// place or joins it to a matching neighbour.
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/input/RaycastHit.h"
#include "engine/input/Touch.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "puzzle/GridPosition.h"

namespace engine::ui {
class PointerEventData;
}

namespace jigsaw {

class JigsawMain;
class JigsawPuzzle;
class PieceListView;
class PiecesContainer;

class GameOperatorByBoxCollider : public Core::MonoSingleton<GameOperatorByBoxCollider> {
public:
    using PieceList = std::vector<engine::GameObject*>;

    JigsawPuzzle* jigsawPuzzle = nullptr;
    JigsawMain* main = nullptr;
    PiecesContainer* piecesContainer = nullptr;
    /// Placed pieces are moved under this node.
    engine::GameObject* puzzleContainer = nullptr;
    PieceListView* listView = nullptr;
    /// The board plane with its collider; set by the puzzle at each build.
    engine::GameObject* puzzlePlane = nullptr;
    bool outsideSnapping = true;
    /// Snap tolerance, percent of a cell's diagonal.
    int placePrecision = 12;
    bool dragging = false;
    engine::GameObject* activePiece = nullptr;
    /// Board point under the finger at the last processed frame.
    engine::Vector3 activePoint;
    /// For a group G every member m maps to G without m.
    std::unordered_map<engine::GameObject*, PieceList> connectedPieces;
    /// Releases of a held piece, taps included.
    int puzzleMoves = 0;
    engine::Touch dragTouch;
    /// Device time (Unix ms) of the press's pick-up; 0 once a tap has been used.
    double clickTime = 0;
    /// Device clock in Unix milliseconds (tests substitute their own).
    std::function<double()> clock;

    GameOperatorByBoxCollider();

    engine::Vector2 size() const;
    int pieceCount() const;
    int piecesPlaced() const;
    /// 0 until every piece lies under puzzleContainer, then 100.
    float puzzleProgress() const;

    /// One frame of input; true exactly when this frame's release completed the puzzle.
    bool UpdateEvent();
    /// Places activePiece and its group at their targets; true when the puzzle is then complete.
    bool PutToCorrectPos(bool isHint, bool isPreset);
    /// Turns a piece and its group a quarter turn; false when the puzzle has rotation off.
    bool TriggerPieceRotate(engine::GameObject* piece);
    bool TriggerPieceRotate() { return TriggerPieceRotate(activePiece); }
    void Reset();
    engine::Vector3 PiecePosition(engine::Vector3 pos) const;
    /// The held piece lies within tolerance of its target.
    bool PieceInPlace() const;
    /// The neighbour (and its group) the held piece would join, an empty list when that
    /// neighbour is turned, or none.
    std::optional<PieceList> CheckNeighbors() const;
    void OnEnterListView(const engine::ui::PointerEventData& eventData);
    /// Takes a piece out of its group (it went into the tray); the rest stays joined.
    void Disconnect(engine::GameObject* piece);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool OnRelease();
    bool OnPressed();
    bool RightClickTurn();
    /// Casts against the pick layer: sets activePoint from the board plane and answers the
    /// topmost loose piece hit, or null.
    engine::GameObject* TopPieceAt(const engine::Ray& ray, float maxDistance);
    void Connect(PieceList list);
    engine::Vector3 TargetOf(engine::GameObject* piece) const;
    engine::Vector3 CellVector() const;
    static bool IsUpright(const engine::GameObject* piece);
    /// x and y of `v`, depth dropped.
    static engine::Vector3 Flat(engine::Vector3 v);
    const PieceList* GroupOf(engine::GameObject* piece) const;

    bool subscribed_ = false;
    // Kept between frames so the pick-up ray cast allocates nothing.
    std::vector<engine::RaycastHit> hits_;
};

}  // namespace jigsaw
