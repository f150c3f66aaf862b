#pragma once
// The piece set: turns a picture and a level record into N x N pieces on the board, keeps the
// tables through which the puzzle finds pieces by name, grid cell and object, and lays the
// pieces out (scatter, turns, transfer to and from the tray).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "puzzle/GridPosition.h"
#include "puzzle/LevelData.h"

namespace engine {
class Texture2D;
}

namespace jigsaw {

class JigsawMain;
class JigsawPuzzle;
class Piece;
class PieceListView;

class PiecesContainer : public Core::MonoSingleton<PiecesContainer> {
public:
    JigsawMain* main = nullptr;
    JigsawPuzzle* jigsawPuzzle = nullptr;
    /// Parent of the hidden pieces that are not in the current build.
    engine::GameObject* pieceCache = nullptr;
    PieceListView* listView = nullptr;
    std::shared_ptr<engine::Texture2D> image;
    /// Template key; must be exactly two characters.
    std::string topLeftPiece = "11";
    /// Fraction of a cell left free between neighbouring pieces.
    float spacing = 0.01f;
    /// The current build, row 1 left to right, then row 2, ...
    std::vector<engine::GameObject*> pieces;
    std::unordered_map<std::string, GridPosition> piecePositions;
    /// Every piece ever made, current or cached; entries are never removed.
    std::unordered_map<std::string, engine::GameObject*> piecesLookup;
    std::unordered_map<std::string, engine::Vector3> originScatterPosition;
    /// neighborGrid[x][y] for 1-based x, y; row and column 0 stay empty.
    std::vector<std::vector<engine::GameObject*>> neighborGrid;
    std::unordered_map<engine::GameObject*, GridPosition> neighborGridLookup;
    std::shared_ptr<LevelData> levelData;

    /// (N, N) of the puzzle component.
    engine::Vector2 size() const;

    void Init(std::shared_ptr<engine::Texture2D> img, std::shared_ptr<LevelData> data);
    /// Hides and caches every piece of the current build.
    void Clear();
    /// World position of grid cell `pos` (z ignored): the top-left corner of its body.
    engine::Vector3 PiecePosition(engine::Vector3 pos) const;
    /// "TL", "T", "TR", "L", "C", "R", "BL", "B" or "BR".
    std::string GetType(GridPosition pos) const;

    void ScatterPieces(bool all = true);
    void RotatePieces();
    void RotateSinglePiece(engine::GameObject* piece, bool isInit = false, bool isHint = false);
    void PushPieceToUI(bool useAnim, float time = 0.3f);
    void PopPieceByUI();
    void PresetPlacedPieces(engine::GameObject* piece);

    /// Pieces made since the process started (tests and benchmarks watch reuse through it).
    int createdPieceCount() const { return createdPieceCount_; }

private:
    void CreatePieces();
    engine::GameObject* CreateNewPiece(const std::string& key, GridPosition pos, const std::string& pType);
    void InitPiece(engine::GameObject* puzzlePiece, GridPosition pos);
    /// Bakes the pieces' bodies before any is drawn, so that none is ever shown blank.
    void BakePieces();
    void ResetGrid();
    bool IsPlaced(engine::GameObject* piece) const;
    float CellHeight() const;

    int createdPieceCount_ = 0;
};

}  // namespace jigsaw
