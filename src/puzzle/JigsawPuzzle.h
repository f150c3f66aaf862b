#pragma once
// The puzzle component: owns one playable puzzle at a time. Builds the board for the current
// record (pick plane, preview picture, containers, piece set), rebuilds it when the record
// changes, watches for completion, and carries out the game screen's tools.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "puzzle/LevelData.h"

namespace engine {
class Texture2D;
}

namespace jigsaw {

class JigsawMain;
class PiecesContainer;

class JigsawPuzzle : public engine::MonoBehaviour {
public:
    JigsawMain* main = nullptr;
    PiecesContainer* piecesContainer = nullptr;
    /// Parent of the placed pieces; its child count is the number placed.
    engine::GameObject* puzzleContainer = nullptr;
    engine::GameObject* pieceCache = nullptr;
    std::shared_ptr<engine::Texture2D> image;
    std::shared_ptr<LevelData> levelData;
    std::string topLeftPiece = "11";
    /// Millisecond tick count when the current build finished.
    std::int64_t puzzleTicks = 0;
    bool checkedOnce = false;
    /// 1 while the built puzzle is played; one more once it is solved.
    int puzzleMode = 0;
    engine::GameObject* linesH = nullptr;
    engine::GameObject* linesV = nullptr;
    engine::GameObject* sampleImage = nullptr;
    engine::GameObject* puzzlePlane = nullptr;
    bool restarting = false;
    engine::Touch dragTouch;
    /// Grid size of the last build; (0, 0) while nothing has been built.
    engine::Vector2 checkSize;
    engine::Vector2 checkContainerSize;
    std::string checkTopLeftPiece;
    bool IsOnlyEdge = false;

    /// Millisecond tick source of the elapsed-time measure (tests substitute their own).
    std::function<std::int64_t()> ticks = &SystemTicks;

    engine::Vector2 size() const;
    bool rotate() const { return levelData != nullptr && levelData->rotate; }

    void Restart();
    void TryReCut();
    void RecordPlacedPiece(engine::GameObject* piece);
    std::vector<engine::GameObject*> GetPlacedNeighbor(engine::GameObject* piece) const;

    void OnHintClick();
    void OnPreviewClick();
    bool IsPreviewing() const;
    void OnClearClick();
    /// Toggles the edge-only filter; answers the new state.
    bool OnlyShowEdge();
    void OnOutsidePiece();
    void OnInsidePieceClick();

    virtual void Reset();
    virtual void PuzzleStart() {}
    virtual void ActivatePiece(engine::GameObject* piece) { (void)piece; }
    virtual void DeactivatePiece(engine::GameObject* piece) { (void)piece; }
    virtual void PiecePlaced(engine::GameObject* piece, bool isPreset) { (void)piece, (void)isPreset; }
    virtual void PuzzleSolved(int moves, float time) { (void)moves, (void)time; }
    virtual void SnappedOutside(engine::GameObject* piece, const std::vector<engine::GameObject*>& chain) {
        (void)piece, (void)chain;
    }
    virtual engine::GameObject* ScatterPiece(engine::GameObject* piece) {
        (void)piece;
        return nullptr;
    }

    static std::int64_t SystemTicks();

protected:
    void Start() override;
    void Update() override;

private:
    void SetJigsaw();
    void SetSample();
    void SetPieces(bool scatter);
    void CreateContainers();
    void SetPlane();
    void DoHint(engine::GameObject* piece);
    /// The first loose piece on the board that is shown (or hidden, for `shown` false).
    engine::GameObject* FirstLooseChild(bool shown) const;
    /// Lies in the first or last row or column.
    bool IsEdgePiece(engine::GameObject* piece) const;
    /// Is joined to a group that holds an edge piece.
    bool JoinedToEdge(engine::GameObject* piece) const;
    void ResetEdgeFilter();
    void ReportSolved();
    // Keeps the record's played time current while the built puzzle is played.
    void TrackPlayedTime();

    // The record's played time when this visit began; the clock runs from build to solve or reset.
    double playedBefore_ = 0;
    bool timing_ = false;
};

}  // namespace jigsaw
