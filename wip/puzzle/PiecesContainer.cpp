/*
 * Builds the pieces of an n by n puzzle, lays them out and moves them between the board, the space
 * around it and the list view. Init stores the image and level data, then CreatePieces names,
 * places and textures one piece per cell. Clear hides pieces instead of destroying them, and
 * piecesLookup keeps them by name so that a later build can reuse them. Piece names also key
 * piecePositions, through which IsPlaced compares a piece with the saved level; scattering and
 * turning depend on that answer.
 */
#include "puzzle/PiecesContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/input/BoxCollider.h"
#include "engine/math/Random.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/JigsawMain.h"
#include "puzzle/JigsawPuzzle.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PuzzleGrid.h"

namespace jigsaw {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Without a puzzle the size is 0 by 0, which makes CreatePieces return early.
Vector2 PiecesContainer::size() const { return jigsawPuzzle != nullptr ? jigsawPuzzle->size() : Vector2(0, 0); }

std::string PiecesContainer::GetType(GridPosition pos) const { return PuzzleGrid::GetType(pos, size().x); }

// Cells are numbered from 1, so the grid has one extra row and column, and index 0 stays null.
void PiecesContainer::ResetGrid() {
    const int n = std::max(0, static_cast<int>(size().x));
    neighborGrid.assign(static_cast<size_t>(n) + 1, std::vector<GameObject*>(static_cast<size_t>(n) + 1, nullptr));
}

// The image must be stored before CreatePieces runs, because InitPiece puts it into each piece's
// material.
void PiecesContainer::Init(std::shared_ptr<engine::Texture2D> img, std::shared_ptr<LevelData> data) {
    image = std::move(img);
    levelData = std::move(data);
    ResetGrid();
    CreatePieces();
}

void PiecesContainer::CreatePieces() {
    const Vector2 gridSize = size();
    const bool digits = topLeftPiece.size() == 2 && std::isdigit(static_cast<unsigned char>(topLeftPiece[0])) &&
                        std::isdigit(static_cast<unsigned char>(topLeftPiece[1]));
    // Returns before Clear, so an unusable template key or a board of one cell leaves the existing
    // pieces alone.
    if (!digits || gridSize.x <= 1 || gridSize.y <= 1) return;
    // Must come before the naming loop: hiding the old pieces is what marks their names as free
    // there.
    Clear();

    const int templateRow = topLeftPiece[0] - '0';
    const int templateColumn = topLeftPiece[1] - '0';
    ResetGrid();
    neighborGridLookup.clear();
    const int n = static_cast<int>(gridSize.x);
    pieces.reserve(static_cast<size_t>(n) * n);

    // Row and column pick the template. An index of 1 stays at 1 and any other counts up: from
    // "11" every cell uses key 11, while from "22" with n = 3 the keys run from 22 to 44.
    int row = templateRow;
    for (int y = 1; y <= n; ++y) {
        int column = templateColumn;
        int s = 1;
        for (int x = 1; x <= n; ++x) {
            const GridPosition pos(static_cast<float>(x), static_cast<float>(y));
            const std::string type = GetType(pos);
            const std::string key = std::to_string(row) + std::to_string(column);
            std::string name = PuzzleGrid::PieceName(key, type, s);
            auto found = piecesLookup.find(name);
            // Names already taken higher up in this build are skipped; a hidden cached object
            // under the name is reused.
            while (found != piecesLookup.end() && found->second->activeSelf()) {
                ++s;
                name = PuzzleGrid::PieceName(key, type, s);
                found = piecesLookup.find(name);
            }
            GameObject* piece = nullptr;
            if (found != piecesLookup.end()) {
                piece = found->second;
                // The name is set before InitPiece, which files the grid position under it.
                piece->SetName(name);
                InitPiece(piece, pos);
                pieces.push_back(piece);
                piece->SetActive(true);
            } else {
                piece = CreateNewPiece(key, pos, type);
                piece->SetName(name);
                InitPiece(piece, pos);
                piecesLookup[name] = piece;
                pieces.push_back(piece);
            }
            neighborGrid[x][y] = piece;
            neighborGridLookup[piece] = pos;

            // The key stays the same along this row, so the serial number s has to tell the pieces
            // apart.
            if (column == 1) {
                ++s;
            } else if (++column > templateColumn + n - 1) {
                column = templateColumn;
            }
        }
        if (row != 1) ++row;
    }
}

GameObject* PiecesContainer::CreateNewPiece(const std::string& key, GridPosition pos, const std::string& pType) {
    Transform* shape = main != nullptr ? main->GetPiece(key, pType) : nullptr;
    GameObject* piece = nullptr;
    if (shape != nullptr) {
        piece = engine::Object::Instantiate(shape->gameObject());
    } else {
        // A missing template leaves an invisible but complete piece, so every table stays whole
        // and the puzzle can still be finished by hints.
        engine::Debug::LogError("missing piece template " + key + pType);
        piece = GameObject::Create();
    }
    (void)pos;
    piece->AddComponent<engine::BoxCollider>();
    piece->AddComponent<Piece>();
    piece->SetLayer(main != nullptr ? main->layerMask : 31);
    ++createdPieceCount_;
    return piece;
}

// Used for new and reused pieces alike, so it sets scale, rotation, parent, position and material
// afresh, whatever state the piece was left in.
void PiecesContainer::InitPiece(GameObject* puzzlePiece, GridPosition pos) {
    Transform* t = puzzlePiece->transform();
    Transform* node = transform();
    const float n = size().x;
    const Vector3 s = node->localScale();
    const float k = 5.01f * (1.0f - spacing);
    // With no parent, the local scale is the world scale. Attaching to the node afterwards keeps
    // the world values, so the node's own scale is not applied a second time.
    t->SetParent(nullptr, true);
    t->SetLocalScale({k * s.x / (0.2f * n), k * s.y / (0.2f * n), k * s.z * 25.0f / (n * n)});
    t->SetRotation(node->rotation());
    t->SetParent(node, true);
    t->SetPosition(PiecePosition({pos.x, pos.y, 0.0f}));
    piecePositions[puzzlePiece->name()] = pos;

    auto* renderer = puzzlePiece->GetComponent<engine::MeshRenderer>();
    if (renderer != nullptr && main != nullptr && main->scatteredPieces != nullptr) {
        // Each piece gets its own copy of the material, since the texture offset differs from cell
        // to cell.
        auto material = std::make_shared<engine::Material>(*main->scatteredPieces);
        material->SetMainTexture(image);
        material->SetMainTextureScale({1.0f / (0.2f * n), 1.0f / (0.2f * n)});
        // For n = 10 and cell (3, 2) the offset is 2/10 = 0.2 across and -(1 + 5 - 10)/10 = 0.4
        // up, with a texture scale of 0.5.
        material->SetMainTextureOffset({(pos.x - 1.0f) / n, -(pos.y - 1.0f + 5.0f - n) / n});
        renderer->SetMaterial(material);
    }
}

// Gives the world position of a cell's corner, not its centre. With scale 10, n = 5 and no
// spacing, column 1 lies 5 along right() from the middle and column 5 lies at -3, so columns run
// against right(). Rows run down from +5 to -3 along up().
Vector3 PiecesContainer::PiecePosition(Vector3 pos) const {
    const Transform* p = transform()->parent() != nullptr ? transform()->parent() : transform();
    const Vector3 scale = p->localScale();
    const float n = size().x;
    const float cx = scale.x / n;
    const float cy = scale.y / n;
    const float s = spacing;
    return p->position() + (-1.0f) * ((pos.x - 1.0f) * cx - 0.5f * scale.x + cx * s * 0.5f) * p->right() +
           (0.5f * scale.y - (pos.y - 1.0f) * cy - cy * s * 0.5f) * p->up();
}

void PiecesContainer::Clear() {
    const int dragLayer = engine::LayerMask::NameToLayer("DragPiece");
    for (GameObject* piece : pieces) {
        piecePositions.erase(piece->name());
        originScatterPosition.erase(piece->name());
        piece->SetActive(false);
        piece->SetLayer(dragLayer);
        // The parent is read before the piece moves to the cache. If it was a RectTransform
        // holder, it is destroyed only once the piece has left it.
        Transform* former = piece->transform()->parent();
        piece->transform()->SetParent(pieceCache != nullptr ? pieceCache->transform() : nullptr, true);
        if (dynamic_cast<engine::RectTransform*>(former) != nullptr) engine::Object::Destroy(former->gameObject());
    }
    pieces.clear();
}

// The lookup goes by name, so renaming a piece without updating piecePositions makes it count as
// not placed.
bool PiecesContainer::IsPlaced(GameObject* piece) const {
    if (levelData == nullptr) return false;
    const auto found = piecePositions.find(piece->name());
    if (found == piecePositions.end()) return false;
    const auto& placed = levelData->placedPieces;
    return std::find(placed.begin(), placed.end(), found->second) != placed.end();
}

float PiecesContainer::CellHeight() const { return PiecePosition({1, 1, 0}).y - PiecePosition({1, 2, 0}).y; }

void PiecesContainer::PresetPlacedPieces(GameObject* piece) {
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    op->activePiece = piece;
    op->PutToCorrectPos(false, true);
}

// Placed pieces go to their cells and loose ones glide to random spots around the board. With
// `all` false, only loose pieces directly under this node move, so those held elsewhere stay
// there.
void PiecesContainer::ScatterPieces(bool all) {
    std::vector<GameObject*> placed;
    std::vector<GameObject*> loose;
    for (GameObject* piece : pieces) (IsPlaced(piece) ? placed : loose).push_back(piece);
    for (GameObject* piece : placed) PresetPlacedPieces(piece);

    const float duration = all ? 0.1f : 0.5f;
    Transform* node = transform();
    const Vector3 p = node->position();
    const Vector3 boardScale = node->localScale();
    const float w = boardScale.x, h = boardScale.y;
    const float n = size().x;
    const float cw = w / n, ch = h / n;
    // The margin is a quarter of the shorter board side. On an 8 by 8 board with n = 8 it is 2 and
    // a cell is 1, so the right band runs from 0.5 to 1.5 past the edge.
    const float m = std::min(w * 0.25f, h * 0.25f);
    const float left = p.x - w * 0.5f, right = p.x + w * 0.5f, top = p.y + h * 0.5f, bottom = p.y - h * 0.5f;
    // x0, y0 is a starting corner and w, h are signed extents; a negative h runs downward.
    struct Band {
        float x0, y0, w, h;
    };
    // Above, right of, below and left of the board, each inset by a tenth of the board's length.
    const Band bands[4] = {
        {left - cw * 0.5f + w * 0.1f, top + ch * 0.5f + m, w * 0.8f, ch - m},
        {right + cw * 0.5f, top - h * 0.1f, m - cw, -h * 0.8f},
        {left - cw * 0.5f + w * 0.1f, bottom - ch * 0.5f, w * 0.8f, ch - m},
        {left - cw * 0.5f - m, top - h * 0.1f, m - cw, -h * 0.8f},
    };

    while (!loose.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(loose.size()));
        GameObject* piece = loose[index];
        // Every pass removes one piece, even one that is then skipped, so the loop ends.
        loose.erase(loose.begin() + index);
        Transform* t = piece->transform();
        if (!all && t->parent() != node) continue;

        const Band& band = bands[engine::Random::Range(0, 4)];
        t->SetParent(node, true);
        const Vector3 q = t->position();
        const float f1 = engine::Random::value();
        const float f2 = engine::Random::value();
        const Vector3 target = node->position() + (-node->right()) * (band.x0 + f1 * band.w) +
                               node->up() * (band.y0 + f2 * band.h) - Vector3(p.x, p.y, 0.0f);
        // Stores the destination rather than the current position, because the tween has yet to
        // carry the piece there.
        originScatterPosition[piece->name()] = target;
        t->SetPosition(q);
        engine::Tweens::Move(t, target, duration);
    }
}

void PiecesContainer::RotatePieces() {
    // Hidden pieces and those already in their cell keep their angle.
    for (GameObject* piece : pieces)
        if (piece->activeSelf() && !IsPlaced(piece)) RotateSinglePiece(piece, true, false);
}

// Turns about the piece's origin, which is a corner, then shifts the piece to make up for the
// swing. The shift is looked up from the angle before (b) and after (e).
void PiecesContainer::RotateSinglePiece(GameObject* piece, bool isInit, bool isHint) {
    const float a = CellHeight();
    Transform* t = piece->transform();
    const int b = static_cast<int>(t->localEulerAngles().z);
    static constexpr int kInitTurns[] = {90, 180, 270};
    // A first turn is never zero, so an upright piece always ends up turned. A hint turns back by
    // the current angle, and a plain call adds a quarter turn.
    const int c = isInit ? kInitTurns[engine::Random::Range(0, 3)] : (isHint ? -b : 90);
    t->Rotate({0.0f, 0.0f, static_cast<float>(c)});
    const int e = static_cast<int>(t->localEulerAngles().z);

    // Moves the origin so the body stays over the same spot; the four quarter turns add up to
    // nothing, so a piece turned full circle is exactly where it started.
    std::optional<Vector2> offset;
    // With cell height a, the turns 0-90-180-270-0 shift by (a, 0), (0, -a), (-a, 0) and (0, a),
    // which sum to zero. A starting angle off the quarter turns gets no shift.
    if (b == 0 || b == 360) {
        if (e == 90) offset = Vector2(a, 0);
        else if (e == 180 || e == -180) offset = Vector2(a, -a);
        else if (e == 270) offset = Vector2(0, -a);
    } else if (b == 90) {
        if (e == 90) offset = Vector2(-a, 0);
        else if (e == 180 || e == -180) offset = Vector2(0, -a);
        else if (e == 270) offset = Vector2(-a, -a);
        else offset = Vector2(-a, 0);
    } else if (b == 180 || b == -180) {
        if (e == 90) offset = Vector2(0, a);
        else if (e == 180 || e == -180) offset = Vector2(-a, a);
        else if (e == 270 || e == -90) offset = Vector2(-a, 0);
        else offset = Vector2(-a, a);
    } else if (b == 270 || b == -90) {
        if (e == 90) offset = Vector2(a, a);
        else if (e == 180 || e == -180) offset = Vector2(a, 0);
        else offset = Vector2(0, a);
    }
    if (offset) t->SetPosition(t->position() + Vector3(offset->x, offset->y, 0.0f));
}

void PiecesContainer::PushPieceToUI(bool useAnim, float time) {
    if (listView == nullptr) return;
    Transform* node = transform();
    // Counts down because pushing a piece may take it out of this node, and the indexes still to
    // visit then stay valid.
    for (int i = node->childCount() - 1; i >= 0; --i) {
        Transform* child = node->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (Piece* piece = child->GetComponent<Piece>()) listView->Push(piece, useAnim, time);
    }
    listView->Shuffle();
}

// The list is emptied first, since ScatterPieces(false) passes over any loose piece whose parent
// is not this node.
void PiecesContainer::PopPieceByUI() {
    if (listView != nullptr) listView->PopAll();
    ScatterPieces(false);
}

}  // namespace jigsaw
