/*
 * Builds, caches and lays out the pieces of a puzzle. Init stores the picture and level and runs
 * CreatePieces, which retires the old build through Clear, takes names from PieceNaming, reuses or
 * instantiates a piece for each, places it with InitPiece and bakes the lot. Scattering, turning
 * and the moves to and from the tray then work on that build. The tables keyed by name depend on a
 * piece keeping its name while it is in the build, and piecesLookup outlives builds so that hidden
 * pieces can come back.
 */
#include "puzzle/PiecesContainer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/input/BoxCollider.h"
#include "engine/math/Random.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshAtlasBaker.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/JigsawMain.h"
#include "puzzle/JigsawPuzzle.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PieceNaming.h"
#include "puzzle/PieceTurns.h"
#include "puzzle/PuzzleGrid.h"

namespace jigsaw {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

Vector2 PiecesContainer::size() const {
    return jigsawPuzzle != nullptr ? jigsawPuzzle->size() : Vector2(0, 0);
}

std::string PiecesContainer::GetType(GridPosition pos) const {
    return PuzzleGrid::GetType(pos, size().x);
}

void PiecesContainer::ResetGrid() {
    // A negative size would wrap to a huge count when cast to size_t, hence the floor at 0. The
    // extra row and column let cells be indexed from 1: n = 3 gives a 4 x 4 table.
    const int n = std::max(0, static_cast<int>(size().x));
    neighborGrid.assign(static_cast<size_t>(n) + 1,
                        std::vector<GameObject*>(static_cast<size_t>(n) + 1, nullptr));
}

void PiecesContainer::Init(std::shared_ptr<engine::Texture2D> img, std::shared_ptr<LevelData> data) {
    image = std::move(img);
    levelData = std::move(data);
    // CreatePieces may return before its own reset, on a bad key or a grid of one cell; the grid
    // is then empty instead of still listing the last build's pieces.
    ResetGrid();
    CreatePieces();
}

void PiecesContainer::CreatePieces() {
    const Vector2 gridSize = size();
    // Tested before Clear, so a call that cannot build leaves the current pieces alone.
    if (!PieceNaming::IsValidKey(topLeftPiece) || gridSize.x <= 1 || gridSize.y <= 1) return;
    // Must come before the names are built: it deactivates the old pieces, and the callback below
    // counts only active ones as taken. Otherwise 11TL-1 would still be in use and a rebuild would
    // go on to 11TL-2 and a new object.
    Clear();
    ResetGrid();
    neighborGridLookup.clear();
    const int n = static_cast<int>(gridSize.x);
    pieces.reserve(static_cast<size_t>(n) * n);

    // Names already taken by an active object are skipped; a hidden cached object under a name
    // is reused, so a rebuild of the same size makes no new objects.
    const std::vector<std::string> names =
        PieceNaming::BuildNames(topLeftPiece, n, [this](const std::string& name) {
            const auto found = piecesLookup.find(name);
            return found != piecesLookup.end() && found->second->activeSelf();
        });
    size_t next = 0;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const GridPosition pos(static_cast<float>(x), static_cast<float>(y));
            const std::string& name = names[next++];
            GameObject* piece = nullptr;
            if (const auto found = piecesLookup.find(name); found != piecesLookup.end()) {
                piece = found->second;
                piece->SetName(name);
                InitPiece(piece, pos);
                pieces.push_back(piece);
                // Shown only after InitPiece, so that a reused piece does not appear with the
                // place and picture of its former build.
                piece->SetActive(true);
            } else {
                // The template key is the name's prefix up to the type.
                piece = CreateNewPiece(name.substr(0, 2), pos, GetType(pos));
                piece->SetName(name);
                InitPiece(piece, pos);
                piecesLookup[name] = piece;
                pieces.push_back(piece);
            }
            // The two tables are each other's inverse, cell to piece and piece to cell, and have
            // to be changed together. The grid is indexed by x first, then y.
            neighborGrid[x][y] = piece;
            neighborGridLookup[piece] = pos;
        }
    }
    // Comes last because InitPiece gives each piece its material and picture mapping, which the
    // bake needs.
    BakePieces();
}

void PiecesContainer::BakePieces() {
    // Each piece then draws as one rectangle, and the pieces of one atlas page in one device call;
    // pieces replayed with the same picture and cut keep their bakes.
    std::vector<engine::MeshRenderer*> renderers;
    renderers.reserve(pieces.size());
    // A piece made without a template has no mesh renderer and is left out.
    for (GameObject* piece : pieces)
        if (auto* renderer = piece->GetComponent<engine::MeshRenderer>()) renderers.push_back(renderer);
    engine::MeshAtlasBaker::Bake(renderers);
}

GameObject* PiecesContainer::CreateNewPiece(const std::string& key, GridPosition pos,
                                            const std::string& pType) {
    // Null when main is not set as well as when the template is missing; both end in the bare
    // piece below.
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
    // Counts only pieces made here, so a rebuild that finds all its names in the cache leaves it
    // unchanged.
    ++createdPieceCount_;
    return piece;
}

void PiecesContainer::InitPiece(GameObject* puzzlePiece, GridPosition pos) {
    Transform* t = puzzlePiece->transform();
    Transform* node = transform();
    const float n = size().x;
    const Vector3 s = node->localScale();
    const std::array<float, 3> scale = BoardLayout::PieceScale(n, s.x, s.y, s.z, spacing);
    // Scale is set while the piece has no parent, so it counts as world scale and is not
    // multiplied by that of the cache or board. Setting the rotation also undoes any turn a reused
    // piece kept from its last build.
    t->SetParent(nullptr, true);
    t->SetLocalScale({scale[0], scale[1], scale[2]});
    t->SetRotation(node->rotation());
    t->SetParent(node, true);
    t->SetPosition(PiecePosition({pos.x, pos.y, 0.0f}));
    // Keyed by name, so the caller has to name the piece before calling this.
    piecePositions[puzzlePiece->name()] = pos;
    if (Piece* piece = puzzlePiece->GetComponent<Piece>()) piece->ForgetW();

    auto* renderer = puzzlePiece->GetComponent<engine::MeshRenderer>();
    if (renderer != nullptr && main != nullptr && main->scatteredPieces != nullptr) {
        // Each piece gets its own copy of the material, because texture scale and offset differ
        // from cell to cell; writing them into the shared one would give all pieces the same part
        // of the picture.
        auto material = std::make_shared<engine::Material>(*main->scatteredPieces);
        material->SetMainTexture(image);
        const TextureMapping mapping = BoardLayout::PictureMapping(pos.x, pos.y, n);
        material->SetMainTextureScale({mapping.scaleU, mapping.scaleV});
        material->SetMainTextureOffset({mapping.offsetU, mapping.offsetV});
        renderer->SetMaterial(material);
    }
}

Vector3 PiecesContainer::PiecePosition(Vector3 pos) const {
    // Measured from the node's parent when there is one, and along its right and up axes, so cells
    // follow a board that is moved, scaled or rotated.
    const Transform* p = transform()->parent() != nullptr ? transform()->parent() : transform();
    const Vector3 scale = p->localScale();
    const BoardAxes along = BoardLayout::CellOrigin(pos.x, pos.y, size().x, scale.x, scale.y, spacing);
    return p->position() + along.r * p->right() + along.u * p->up();
}

void PiecesContainer::Clear() {
    const int dragLayer = engine::LayerMask::NameToLayer("DragPiece");
    for (GameObject* piece : pieces) {
        piecePositions.erase(piece->name());
        originScatterPosition.erase(piece->name());
        // A cached piece must not be moved later by a tween of the build it left (a scatter, a
        // hint), or it would jump away when the next build reuses it.
        engine::Tweens::Kill(piece->transform());
        piece->SetActive(false);
        piece->SetLayer(dragLayer);
        // Read before the piece is moved to the cache, since afterwards the link to its tray slot
        // is gone. A RectTransform as former parent marks such a slot; a null parent fails the
        // cast and is skipped.
        Transform* former = piece->transform()->parent();
        piece->transform()->SetParent(pieceCache != nullptr ? pieceCache->transform() : nullptr, true);
        if (dynamic_cast<engine::ui::RectTransform*>(former) != nullptr)
            PieceListView::DiscardSlot(former->gameObject());
    }
    pieces.clear();
}

bool PiecesContainer::IsPlaced(GameObject* piece) const {
    if (levelData == nullptr) return false;
    const auto found = piecePositions.find(piece->name());
    if (found == piecePositions.end()) return false;
    const auto& placed = levelData->placedPieces;
    // Compares grid cells, not names: the level record lists placed cells. A piece without an
    // entry in piecePositions, or a missing record, counts as loose.
    return std::find(placed.begin(), placed.end(), found->second) != placed.end();
}

float PiecesContainer::CellHeight() const {
    // The world distance between the origins of rows 1 and 2, so it follows the board's scale and
    // spacing.
    return PiecePosition({1, 1, 0}).y - PiecePosition({1, 2, 0}).y;
}

void PiecesContainer::PresetPlacedPieces(GameObject* piece) {
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    // PutToCorrectPos takes no piece, so the piece is handed over through activePiece first. The
    // operator must already exist when this is called.
    op->activePiece = piece;
    op->PutToCorrectPos(false, true);
}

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
    const std::array<ScatterBand, 4> bands = BoardLayout::ScatterBands(p.x, p.y, w, h, n);

    while (!loose.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(loose.size()));
        GameObject* piece = loose[index];
        // The last one takes its place: a draw without replacement that costs the same however
        // many pieces are left (Fisher-Yates).
        loose[index] = loose.back();
        loose.pop_back();
        Transform* t = piece->transform();
        // A partial scatter leaves alone the pieces that hang elsewhere, such as in a tray slot; a
        // full one pulls them onto the board.
        if (!all && t->parent() != node) continue;
        // A piece hidden by the edge filter waits where it was until the filter shows it again.
        if (!all && !piece->activeSelf()) continue;

        const ScatterBand& band = bands[static_cast<size_t>(engine::Random::Range(0, 4))];
        t->SetParent(node, true);
        const Vector3 q = t->position();
        const float f1 = engine::Random::value();
        const float f2 = engine::Random::value();
        // The board's x and y cancel out: node->position() minus (p.x, p.y, 0) leaves (0, 0, p.z).
        // The target is thus the band point laid along the board's axes, at the board's own depth.
        const Vector3 target = node->position() + (-node->right()) * band.X(f1) + node->up() * band.Y(f2) -
                               Vector3(p.x, p.y, 0.0f);
        originScatterPosition[piece->name()] = target;
        t->SetPosition(q);
        engine::Tweens::Move(t, target, duration);
    }
}

void PiecesContainer::RotatePieces() {
    for (GameObject* piece : pieces)
        if (piece->activeSelf() && !IsPlaced(piece)) RotateSinglePiece(piece, true, false);
}

void PiecesContainer::RotateSinglePiece(GameObject* piece, bool isInit, bool isHint) {
    const float a = CellHeight();
    Transform* t = piece->transform();
    const int b = static_cast<int>(t->localEulerAngles().z);
    static constexpr int kInitTurns[] = {90, 180, 270};
    // The first turn is never 0, so no upright piece stays upright at the start. A hint turns back
    // by the current angle, and isInit wins if both flags are set. For a hint at 90, c is -90 and
    // the shift (-a, 0) undoes the (a, 0) of the turn from 0 to 90.
    const int c = isInit ? kInitTurns[engine::Random::Range(0, 3)] : (isHint ? -b : 90);
    t->Rotate({0.0f, 0.0f, static_cast<float>(c)});
    // Read back instead of computed as b + c, so that the angle is in the range TurnShift expects:
    // 270 plus 90 is a return to the start, with shift (0, a).
    const int e = static_cast<int>(t->localEulerAngles().z);

    // Moves the origin so the body stays over the same spot; the four quarter turns add up to
    // nothing, so a piece turned full circle is exactly where it started.
    if (const std::optional<PlaneShift> shift = PieceTurns::TurnShift(b, e, a))
        t->SetPosition(t->position() + Vector3(shift->x, shift->y, 0.0f));
}

void PiecesContainer::PushPieceToUI(bool useAnim, float time) {
    if (listView == nullptr) return;
    Transform* node = transform();
    // Gathered first and handed over in one go, so the child list is not walked while the tray
    // takes pieces out of it. Hidden children and those without a Piece stay on the board.
    std::vector<Piece*> loose;
    loose.reserve(static_cast<size_t>(node->childCount()));
    for (int i = node->childCount() - 1; i >= 0; --i) {
        Transform* child = node->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (Piece* piece = child->GetComponent<Piece>()) loose.push_back(piece);
    }
    listView->PushAll(loose, useAnim, time);
    listView->Shuffle();
}

void PiecesContainer::PopPieceByUI() {
    // Has to come before the scatter: ScatterPieces(false) moves only active pieces whose parent
    // is the board, so those still in the tray would be passed over.
    if (listView != nullptr) listView->PopAll();
    ScatterPieces(false);
}

}  // namespace jigsaw
