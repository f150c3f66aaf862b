/*
 * Runs a puzzle from cutting the board to reporting it solved. SetJigsaw builds preview, pieces
 * and pick plane, then starts the clock and sets puzzleMode to 1; from then on Update passes each
 * frame to the drag controller until a release completes the board. A hint places its piece
 * outside that path, yet ends in the same ReportSolved. A changed size, a changed top-left shape
 * or a restart request leads back to SetJigsaw through TryReCut. Played time is shared between
 * these steps through timing_, puzzleTicks and playedBefore_.
 */
#include "puzzle/JigsawPuzzle.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveFactory.h"
#include "engine/tween/Tweens.h"
#include "puzzle/BoardFrame.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/JigsawMain.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"

namespace jigsaw {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Milliseconds on a steady clock, so changing the device's time does not disturb them; only the
// difference between two readings has a meaning.
std::int64_t JigsawPuzzle::SystemTicks() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

engine::Vector2 JigsawPuzzle::size() const {
    // The record may come from a damaged or hand-edited file; never build beyond the finest cut.
    const std::int32_t side = levelData != nullptr ? std::clamp(levelData->size, 0, LevelData::kMaxSize) : 0;
    // The board is square, so one number serves for columns and rows; a missing record or a
    // negative size gives 0 by 0.
    const float n = static_cast<float>(side);
    return {n, n};
}

void JigsawPuzzle::Start() {
    if (main == nullptr) return;
    main->GetBasePieces();
    // A name with no matching child falls back to "11", the base that GetBasePieces registers.
    if (main->GetBase(topLeftPiece) == nullptr) topLeftPiece = "11";
    if (levelData != nullptr) SetJigsaw();
}

void JigsawPuzzle::Update() {
    TrackPlayedTime();
    // A cut size of zero means there are no cells, so neither a re-cut nor input is handled.
    if (checkSize == engine::Vector2(0, 0)) return;
    TryReCut();
    if (puzzleMode == 1 && GameOperatorByBoxCollider::Instance()->UpdateEvent()) ReportSolved();
}

void JigsawPuzzle::ReportSolved() {
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    const std::int64_t elapsed = ticks() - puzzleTicks;
    // Has to run while timing_ is still true, because it returns early otherwise and the record
    // would miss the time since the last update.
    TrackPlayedTime();
    timing_ = false;
    // The whole time spent on the puzzle, over every visit, not only this one.
    const double seconds =
        levelData != nullptr ? levelData->playedTime : static_cast<double>(elapsed) / 1000.0;
    // With 120 s from earlier visits and 65.9 s in this one, 185.9 is reported as 185.
    const double wholeSeconds = std::floor(seconds);  // the remainder is dropped on purpose
    PuzzleSolved(op->puzzleMoves, static_cast<float>(wholeSeconds));
    // Leaving mode 1 stops Update from passing input to the controller; the next SetJigsaw sets it
    // back to 1.
    ++puzzleMode;
}

void JigsawPuzzle::TrackPlayedTime() {
    if (!timing_ || levelData == nullptr) return;
    // The total is computed afresh from the visit's start instead of being added to, so repeated
    // calls count nothing twice. With playedBefore_ at 120, puzzleTicks at 5000 and a reading of
    // 12500, it becomes 127.5.
    levelData->playedTime = playedBefore_ + static_cast<double>(ticks() - puzzleTicks) / 1000.0;
}

void JigsawPuzzle::Restart() {
    // Without this flag TryReCut would return at once, since size and shape are unchanged.
    restarting = true;
    TryReCut();
}

void JigsawPuzzle::TryReCut() {
    if (size() == checkSize && topLeftPiece == checkTopLeftPiece && !restarting) return;
    restarting = false;
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    // A piece may still be held when the board is re-cut; the controller lets go of it first, so
    // that it does not carry a piece of the old cut into the new one.
    if (op != nullptr && op->activePiece != nullptr) {
        DeactivatePiece(op->activePiece);
        op->activePiece = nullptr;
    }
    SetJigsaw();
}

void JigsawPuzzle::SetJigsaw() {
    ResetEdgeFilter();
    if (BoardFrame* frame = GetComponent<BoardFrame>()) frame->Frame(size().x);
    // Remembering what this cut was made from keeps TryReCut from cutting again on the next frame.
    checkSize = size();
    checkTopLeftPiece = topLeftPiece;
    SetSample();
    SetPieces(false);
    SetPlane();
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    op->puzzlePlane = puzzlePlane;
    if (rotate()) piecesContainer->RotatePieces();
    piecesContainer->ScatterPieces(true);
    piecesContainer->PushPieceToUI(false, 0.3f);
    op->puzzleMoves = 0;
    // The clock starts after the build, so building costs the player no time. Whatever the record
    // already holds becomes the base that this visit's time is added to.
    puzzleTicks = ticks();
    playedBefore_ = levelData != nullptr ? levelData->playedTime : 0;
    timing_ = true;
    restarting = false;
    PuzzleStart();
    puzzleMode = 1;
}

void JigsawPuzzle::SetSample() {
    if (sampleImage != nullptr) engine::Object::Destroy(sampleImage);
    Transform* node = transform();
    sampleImage = engine::PrimitiveFactory::CreateCube("sampleImage");
    Transform* t = sampleImage->transform();
    t->SetParent(node, false);
    t->SetLocalScale({1.0f, 1.0f, 0.0001f});
    t->SetRotation(node->rotation());
    // Set back against the node's forward axis, while SetPlane moves the pick plane along it, so
    // the two lie on opposite sides of the node.
    t->SetPosition(node->position() - 0.2f * node->forward());

    const bool mystery = levelData != nullptr && levelData->cateId == -2;
    auto* renderer = sampleImage->GetComponent<engine::MeshRenderer>();
    const auto& source = mystery ? main->sampleImageColored : main->sampleImage;
    if (renderer != nullptr && source != nullptr) {
        // A copy takes the picture, which leaves the shared material on main unchanged.
        auto material = std::make_shared<engine::Material>(*source);
        material->SetMainTexture(image);
        material->SetMainTextureOffset({0.0f, 0.0f});
        renderer->SetMaterial(material);
    }
    sampleImage->SetActive(false);
    sampleImage->SetLayer(engine::LayerMask::NameToLayer("NoLight"));
    if (mystery) {
        GameObject* mask = engine::Object::Instantiate(sampleImage, t);
        mask->SetName("sampleImageMask");
        mask->transform()->SetLocalPosition(Vector3::zero());
        mask->transform()->SetLocalScale(Vector3::one());
        if (auto* maskRenderer = mask->GetComponent<engine::MeshRenderer>(); maskRenderer != nullptr)
            maskRenderer->SetMaterial(main->sampleImageMask);
        // The mask is cloned from a preview that was just switched off, so its own flag is turned
        // on here and showing or hiding is left to the preview.
        mask->SetActive(true);
    }
}

void JigsawPuzzle::CreateContainers() {
    Transform* node = transform();
    // The piece container is required, since it is dereferenced while this list is built; the
    // other two may be null.
    for (GameObject* container : {piecesContainer->gameObject(), puzzleContainer, pieceCache}) {
        if (container == nullptr) continue;
        Transform* t = container->transform();
        t->SetParent(node, true);
        t->SetRotation(node->rotation());
        t->SetLocalScale(node->localScale());
        t->SetPosition(node->position());
    }
}

void JigsawPuzzle::SetPieces(bool) {
    CreateContainers();
    piecesContainer->Init(image, levelData);
}

void JigsawPuzzle::SetPlane() {
    Transform* node = transform();
    // Created on the first cut and reused by later ones.
    if (puzzlePlane == nullptr) puzzlePlane = engine::PrimitiveFactory::CreateCube("puzzlePlane");
    Transform* t = puzzlePlane->transform();
    t->SetParent(node, true);
    t->SetRotation(node->rotation());
    t->SetLocalScale({10.0f, 10.0f, 0.0001f});
    // Half the node's depth plus a small gap: a depth scale of 1 puts the plane 0.5004 along the
    // forward axis.
    t->SetPosition(node->position() + node->forward() * (node->localScale().z * 0.5f + 0.0004f));
    puzzlePlane->SetLayer(main->layerMask);
    // The plane is needed for ray casts and not for display, so its renderer goes. On a reused
    // plane it is already gone, hence the null test.
    if (auto* renderer = puzzlePlane->GetComponent<engine::MeshRenderer>(); renderer != nullptr)
        engine::Object::DestroyImmediate(renderer);
}

void JigsawPuzzle::RecordPlacedPiece(GameObject* piece) {
    if (levelData == nullptr) return;
    // Pieces are matched to their target cells by object name; a piece whose name is not in the
    // map is not recorded.
    const auto found = piecesContainer->piecePositions.find(piece->name());
    if (found != piecesContainer->piecePositions.end()) levelData->RecordPlacedPiece(found->second);
}

std::vector<GameObject*> JigsawPuzzle::GetPlacedNeighbor(GameObject* piece) const {
    std::vector<GameObject*> neighbours;
    const auto& positions = piecesContainer->piecePositions;
    const auto own = positions.find(piece->name());
    if (own == positions.end() || puzzleContainer == nullptr) return neighbours;
    const GridPosition p = own->second;
    Transform* placed = puzzleContainer->transform();
    for (int i = 0; i < placed->childCount(); ++i) {
        GameObject* other = placed->GetChild(i)->gameObject();
        const auto found = positions.find(other->name());
        if (found == positions.end()) continue;
        // Target cells are compared, not positions on the board. For a piece of cell (3,2), placed
        // pieces of (2,2) or (3,3) count, but (4,3) does not, and neither does the piece itself.
        if (AreNeighbours(found->second, p)) neighbours.push_back(other);
    }
    return neighbours;
}

void JigsawPuzzle::OnHintClick() {
    if (piecesContainer == nullptr) return;
    if (GameCamera* camera = GameCamera::Instance()) camera->Reset();
    PieceListView* tray = piecesContainer->listView;
    // A piece the edge filter hid is not among those the player sees, so the hint takes a shown
    // one: the first loose piece shown on the board, else one from the tray. Only when every
    // piece left is hidden does it take one of those, and the filter lets go of it.
    GameObject* piece = FirstLooseChild(true);
    if (piece == nullptr && tray != nullptr) piece = tray->HintOne();
    if (piece == nullptr) piece = FirstLooseChild(false);
    if (piece == nullptr) return;
    if (tray != nullptr) tray->ForgetHidden(piece);
    piece->SetActive(true);
    DoHint(piece);
}

GameObject* JigsawPuzzle::FirstLooseChild(bool shown) const {
    Transform* node = piecesContainer->transform();
    for (int i = 0; i < node->childCount(); ++i) {
        GameObject* child = node->GetChild(i)->gameObject();
        // Passing false looks for a hidden piece; it does not mean that visibility is ignored.
        if (child->activeSelf() == shown) return child;
    }
    return nullptr;
}

void JigsawPuzzle::DoHint(GameObject* piece) {
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    // PutToCorrectPos works on the controller's activePiece, so the hinted piece has to take that
    // place first.
    op->activePiece = piece;
    op->PutToCorrectPos(true, false);
    PiecePlaced(piece, false);
    // Update reports a win only after a release, so a hint that places the last piece must report
    // it here. Progress is either 0 or 100, with nothing between.
    if (op->puzzleProgress() >= 100.0f) ReportSolved();
}

void JigsawPuzzle::OnPreviewClick() {
    if (sampleImage != nullptr) sampleImage->SetActive(!sampleImage->activeSelf());
}

bool JigsawPuzzle::IsPreviewing() const {
    return sampleImage != nullptr && sampleImage->activeSelf();
}

void JigsawPuzzle::OnClearClick() {
    if (piecesContainer == nullptr) return;
    Transform* node = piecesContainer->transform();
    for (int i = 0; i < node->childCount(); ++i) {
        Transform* child = node->GetChild(i);
        // A piece hidden by the edge filter waits where it was until the filter shows it again.
        if (!child->gameObject()->activeSelf()) continue;
        // Only loose pieces are children of this node, so placed ones stay put; a piece with no
        // stored scatter position is left where it is.
        const auto found = piecesContainer->originScatterPosition.find(child->gameObject()->name());
        if (found != piecesContainer->originScatterPosition.end())
            engine::Tweens::Move(child, found->second, 0.2f);
    }
}

bool JigsawPuzzle::IsEdgePiece(GameObject* piece) const {
    const auto found = piecesContainer->piecePositions.find(piece->name());
    // A piece with no known cell counts as an edge piece, so the filter never hides it.
    if (found == piecesContainer->piecePositions.end()) return true;
    const float n = size().x;
    const GridPosition p = found->second;
    // On a 5 by 5 board (1,3) and (4,5) are on the edge, while (2,4) is not.
    return p.x == 1 || p.y == 1 || p.x == n || p.y == n;
}

bool JigsawPuzzle::JoinedToEdge(GameObject* piece) const {
    const GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    if (op == nullptr) return false;
    const auto group = op->connectedPieces.find(piece);
    // The entry lists the other members without the piece itself, which OnlyShowEdge has already
    // tested.
    return group != op->connectedPieces.end() &&
           std::any_of(group->second.begin(), group->second.end(),
                       [this](GameObject* m) { return IsEdgePiece(m); });
}

bool JigsawPuzzle::OnlyShowEdge() {
    // The state being switched to; IsOnlyEdge itself flips at the end, once board and tray have
    // both been given the new state.
    const bool hide = !IsOnlyEdge;
    Transform* node = piecesContainer->transform();
    for (int i = 0; i < node->childCount(); ++i) {
        GameObject* child = node->GetChild(i)->gameObject();
        if (IsEdgePiece(child)) continue;
        // A group is one body: interior pieces joined to an edge piece stay with it.
        if (hide && JoinedToEdge(child)) continue;
        // Switching the filter off reactivates the interior pieces here, whether or not they are
        // joined to an edge.
        child->SetActive(!hide);
    }
    if (piecesContainer->listView != nullptr) piecesContainer->listView->OnlyShowEdge(hide);
    IsOnlyEdge = !IsOnlyEdge;
    return IsOnlyEdge;
}

void JigsawPuzzle::ResetEdgeFilter() {
    // The filter belongs to one puzzle: the next starts with every piece shown.
    IsOnlyEdge = false;
    if (piecesContainer != nullptr && piecesContainer->listView != nullptr)
        piecesContainer->listView->hiddenPieceList.clear();
}

void JigsawPuzzle::OnOutsidePiece() {
    piecesContainer->PopPieceByUI();
}

void JigsawPuzzle::OnInsidePieceClick() {
    piecesContainer->PushPieceToUI(true, 0.8f);
}

void JigsawPuzzle::Reset() {
    // Saves the time before timing stops; after that the record's time stands still until
    // SetJigsaw starts a new count.
    TrackPlayedTime();
    timing_ = false;
    // The controller is reset before the pieces it may still refer to are cleared.
    GameOperatorByBoxCollider::Instance()->Reset();
    piecesContainer->Clear();
    ResetEdgeFilter();
}

}  // namespace jigsaw
