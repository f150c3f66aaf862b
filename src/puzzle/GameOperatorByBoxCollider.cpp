/*
 * Runs the picking up, dragging, turning, joining and placing of the board's pieces from polled
 * input. UpdateEvent sends a frame to OnPressed, OnRelease or RightClickTurn, and a true result
 * means the last piece has just been placed. activePiece links the frames: a press sets it, later
 * pressed frames move it, and the release turns, places or joins it. connectedPieces maps a
 * grouped piece to the other members without itself, so group loops treat the held piece
 * separately. Placed pieces move under puzzleContainer, whose child count gives the progress.
 */
#include "puzzle/GameOperatorByBoxCollider.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/EventDispatcherExtension.h"
#include "core/Reg.h"
#include "core/TimeUtil.h"
#include "engine/core/Debug.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "puzzle/JigsawMain.h"
#include "puzzle/JigsawPuzzle.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"
#include "puzzle/SnapRules.h"

namespace jigsaw {

using engine::GameObject;
using engine::Vector3;

// The time source is a replaceable callable; the press time and the tap test both read it, so they
// stay comparable.
GameOperatorByBoxCollider::GameOperatorByBoxCollider()
    : clock(&Foundation::TimeUtil::GetCurrentUnixTimeStampMil) {}

engine::Vector2 GameOperatorByBoxCollider::size() const {
    return jigsawPuzzle != nullptr ? jigsawPuzzle->size() : engine::Vector2(0, 0);
}

// Without a puzzle the size is 0 by 0, so the count is 0 and puzzleProgress answers 0 instead of
// dividing by it.
int GameOperatorByBoxCollider::pieceCount() const {
    return static_cast<int>(size().x * size().y);
}

// Counts direct children, so anything else put under puzzleContainer would count as a placed
// piece.
int GameOperatorByBoxCollider::piecesPlaced() const {
    return puzzleContainer != nullptr ? puzzleContainer->transform()->childCount() : 0;
}

// With 16 pieces, 15 placed gives 15 / 16 = 0 in whole numbers, and 16 placed gives 1 * 100.
// PutToCorrectPos compares the result with exactly 100, which is sound because it comes from an
// integer.
float GameOperatorByBoxCollider::puzzleProgress() const {
    const int count = pieceCount();
    if (count <= 0) return 0.0f;
    // Whole numbers on purpose: the value reads 0 until every piece is placed, then 100.
    const int percent = piecesPlaced() / count * 100;
    return static_cast<float>(percent);
}

Vector3 GameOperatorByBoxCollider::PiecePosition(Vector3 pos) const {
    return piecesContainer->PiecePosition(pos);
}

// The cell is looked up by the object's name, so renaming a piece would lose its target. An
// unknown name falls back to a default GridPosition.
Vector3 GameOperatorByBoxCollider::TargetOf(GameObject* piece) const {
    const auto found = piecesContainer->piecePositions.find(piece->name());
    const GridPosition cell = found != piecesContainer->piecePositions.end() ? found->second : GridPosition();
    return PiecePosition({cell.x, cell.y, 0.0f});
}

// Spans one cell from corner to corner. A board scaled 4 by 4 and cut 4 by 4 gives (1, 1, 0),
// whose length of about 1.41 is what both snap tests measure errors against. The size must not be
// zero here.
Vector3 GameOperatorByBoxCollider::CellVector() const {
    const Vector3 s = transform()->localScale();
    const engine::Vector2 n = size();
    return {s.x / n.x, s.y / n.y, 0.0f};
}

Vector3 GameOperatorByBoxCollider::Flat(Vector3 v) {
    return {v.x, v.y, 0.0f};
}

bool GameOperatorByBoxCollider::IsUpright(const GameObject* piece) {
    return SnapRules::IsUpright(piece->transform()->localEulerAngles().z);
}

// The result points into connectedPieces and is good only until that entry is changed or erased,
// so callers that alter groups copy the list first. Null means the piece is on its own.
const GameOperatorByBoxCollider::PieceList* GameOperatorByBoxCollider::GroupOf(GameObject* piece) const {
    const auto found = connectedPieces.find(piece);
    return found != connectedPieces.end() ? &found->second : nullptr;
}

void GameOperatorByBoxCollider::Start() {
    if (listView != nullptr) {
        listView->onPointerEnter.Add(this, &GameOperatorByBoxCollider::OnEnterListView);
        // Remembers that the handler was really added, so OnDestroy removes only a subscription
        // made here.
        subscribed_ = true;
    }
}

void GameOperatorByBoxCollider::OnDestroy() {
    if (subscribed_ && listView != nullptr)
        listView->onPointerEnter.Remove(this, &GameOperatorByBoxCollider::OnEnterListView);
}

bool GameOperatorByBoxCollider::UpdateEvent() {
    if (engine::Input::GetMouseButtonDown(1) && !engine::Input::GetMouseButton(0)) return RightClickTurn();
    // OnRelease therefore runs on each frame with the left button up, not just on the one where it
    // was let go, and must do nothing when no piece is held.
    return engine::Input::GetMouseButton(0) ? OnPressed() : OnRelease();
}

// Besides the answer it leaves two results behind: hits_ holds what the ray met, which OnPressed
// checks, and activePoint moves to the ray's point on the board plane. Only direct children of
// piecesContainer qualify, so pieces already moved under puzzleContainer cannot be picked up
// again.
GameObject* GameOperatorByBoxCollider::TopPieceAt(const engine::Ray& ray, float maxDistance) {
    hits_.clear();
    engine::Physics::RaycastNonAlloc(ray, hits_, maxDistance, engine::LayerMask::Bit(main->layerMask));
    engine::Transform* node = piecesContainer->transform();
    GameObject* top = nullptr;
    for (const engine::RaycastHit& hit : hits_) {
        GameObject* object = hit.collider->gameObject();
        if (object == puzzlePlane) {
            activePoint = hit.point;
        } else if (object->transform()->parent() == node) {
            // The topmost piece (smallest world z) wins; on a tie the earlier hit stays.
            if (top == nullptr || top->transform()->position().z > object->transform()->position().z)
                top = object;
        }
    }
    return top;
}

bool GameOperatorByBoxCollider::RightClickTurn() {
    // A desktop shortcut for the tap: the same pick-up, quarter turn and release, in one frame.
    if (activePiece != nullptr || dragging || !jigsawPuzzle->rotate()) return false;
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (events != nullptr && events->IsPointerOverGameObject()) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // Twice the distance from camera to board lets the ray pass well beyond the board: 10 units
    // away gives a ray of 20.
    const float maxDistance =
        2.0f * Vector3::Distance(camera->transform()->position(), transform()->position());
    GameObject* piece = TopPieceAt(ray, maxDistance);
    if (piece == nullptr) return false;
    activePiece = piece;
    jigsawPuzzle->ActivatePiece(piece);
    if (const PieceList* group = GroupOf(piece))
        for (GameObject* member : PieceList(*group)) jigsawPuzzle->ActivatePiece(member);
    TriggerPieceRotate(piece);
    // Cleared as OnRelease does after a tap, so the call below goes on to placing and joining
    // instead of turning the piece a second time.
    clickTime = 0;
    return OnRelease();
}

bool GameOperatorByBoxCollider::OnRelease() {
    if (activePiece != nullptr && SnapRules::IsTap(clock(), clickTime)) {
        // A short press is a tap: the piece turns and stays held, so the release steps run on
        // the next frame for the turned piece.
        clickTime = 0;
        // When the puzzle does not allow turning this answers false, and the tap carries on as an
        // ordinary release in the same frame.
        if (TriggerPieceRotate(activePiece)) return false;
    }
    // Cleared before the check for a held piece, so a press that met only the bare board ends here
    // too.
    dragging = false;
    if (activePiece == nullptr) return false;

    activePoint = Vector3::zero();
    jigsawPuzzle->DeactivatePiece(activePiece);
    if (const PieceList* group = GroupOf(activePiece))
        for (GameObject* member : PieceList(*group)) jigsawPuzzle->DeactivatePiece(member);
    // Each release of a held piece counts once, whether it lands, joins or misses. A tap that
    // turns the piece returned above on its first frame, so it is counted only when the release
    // steps run.
    ++puzzleMoves;

    // Placing comes before joining, so a piece over its own cell goes there even with loose
    // neighbours close by. A turned piece is not placed, however near it lies.
    if (PieceInPlace() && IsUpright(activePiece)) return PutToCorrectPos(false, false);

    // Reached on the first move only if that move did not place the piece.
    if (puzzleMoves == 1 && jigsawPuzzle->rotate()) {
        std::vector<std::any> value{Core::Events::EGuideType::Piece_Rotate, activePiece};
        // The guide's listener may be gone or may hold on to the piece; the piece outlives it.
        Core::EventDispatcherExtension::DispatchEvent(
            Core::Reg::EventDispatcher(), Core::Events::AppEventType::GUIDE_TRIGGER, std::move(value));
    }
    if (std::optional<PieceList> neighbours = CheckNeighbors(); neighbours && outsideSnapping)
        Connect(std::move(*neighbours));
    activePiece = nullptr;
    return false;
}

bool GameOperatorByBoxCollider::OnPressed() {
    if (engine::Input::touchCount() < 1) return false;
    const engine::Touch touch = engine::Input::GetTouch(0);
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // Moving onto the interface lets go of the piece without the release steps: no move is
    // counted, and nothing is placed or joined.
    if (events != nullptr && events->IsPointerOverGameObject(touch.fingerId)) {
        dragging = false;
        activePiece = nullptr;
        return false;
    }
    // The finger is chosen while no drag is under way and then stays fixed, so a different first
    // touch cannot take over and make the piece jump.
    if (!dragging) dragTouch = touch;
    if (touch.fingerId != dragTouch.fingerId) return false;

    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    const engine::Ray ray = camera->ScreenPointToRay(touch.position);
    const float maxDistance =
        2.0f * Vector3::Distance(camera->transform()->position(), transform()->position());

    if (activePiece != nullptr) {
        auto* plane = puzzlePlane != nullptr ? puzzlePlane->GetComponent<engine::Collider>() : nullptr;
        engine::RaycastHit hit;
        if (plane != nullptr && plane->Raycast(ray, hit, maxDistance)) {
            // Along the board only: a piece's depth is its place in the stack, and a grab point
            // handed over by the tray lies off the plane.
            const Vector3 d = Flat(hit.point - activePoint);
            // The piece moves by the change since the last frame, which keeps the spot first
            // gripped under the finger. With activePoint at (1, 1) and a new hit at (1.3, 0.9),
            // the piece and its group shift by (0.3, -0.1).
            activePiece->transform()->SetPosition(activePiece->transform()->position() + d);
            if (const PieceList* group = GroupOf(activePiece))
                for (GameObject* member : *group)
                    member->transform()->SetPosition(member->transform()->position() + d);
            // Updated only when the ray meets the plane; after a miss the next hit makes up the
            // whole distance.
            activePoint = hit.point;
        }
        return false;
    }

    // Tried on each pressed frame while nothing is held, so a press that began on bare board picks
    // up a piece once it slides over one. clickTime then starts from that moment.
    activePiece = TopPieceAt(ray, maxDistance);
    if (hits_.empty()) return false;
    if (activePiece != nullptr) {
        jigsawPuzzle->ActivatePiece(activePiece);
        // Members are activated after the held piece, each going to the end of the stacking order.
        // The loop walks a copy of the group so that it does not depend on the map entry during
        // the calls.
        if (const PieceList* group = GroupOf(activePiece))
            for (GameObject* member : PieceList(*group)) jigsawPuzzle->ActivatePiece(member);
    }
    dragging = true;
    clickTime = clock();
    return false;
}

// Depth is left out because it only reflects the stacking order. The rest is judged against a
// cell's diagonal, the same yardstick CheckNeighbors uses.
bool GameOperatorByBoxCollider::PieceInPlace() const {
    Vector3 delta = TargetOf(activePiece) - activePiece->transform()->position();
    delta.z = 0;
    return SnapRules::Within(SnapRules::ErrorPercent(delta.magnitude(), CellVector().magnitude()),
                             placePrecision);
}

std::optional<GameOperatorByBoxCollider::PieceList> GameOperatorByBoxCollider::CheckNeighbors() const {
    if (!IsUpright(activePiece)) return std::nullopt;
    // The held piece and its group are one body: a neighbour of any member can be joined, the
    // held piece's own neighbours first.
    PieceList body{activePiece};
    if (const PieceList* own = GroupOf(activePiece)) body.insert(body.end(), own->begin(), own->end());
    auto inBody = [&body](GameObject* p) { return std::find(body.begin(), body.end(), p) != body.end(); };

    struct Candidate {
        GameObject* member;
        GameObject* neighbour;
    };
    std::vector<Candidate> candidates;
    const auto& grid = piecesContainer->neighborGrid;
    engine::Transform* board = piecesContainer->transform();
    // Cells are numbered 1 to n on both axes, and the four bounds checks below keep the grid
    // lookups in that range. With n = 4, a member in cell (1, 4) looks only at (2, 4) and (1, 3).
    const int n = static_cast<int>(size().x);
    for (GameObject* member : body) {
        const auto cellFound = piecesContainer->neighborGridLookup.find(member);
        if (cellFound == piecesContainer->neighborGridLookup.end()) continue;
        const int a = static_cast<int>(cellFound->second.x);
        const int b = static_cast<int>(cellFound->second.y);
        // Only a neighbour lying loose and shown on the board can be joined: one in the tray has
        // a place on the interface, not on the board, and a placed one would have taken this
        // piece into its cell already.
        auto consider = [&](int x, int y) {
            GameObject* p = grid[x][y];
            if (p != nullptr && !inBody(p) && p->activeInHierarchy() && p->transform()->parent() == board)
                candidates.push_back({member, p});
        };
        if (a > 1) consider(a - 1, b);
        if (a < n) consider(a + 1, b);
        if (b > 1) consider(a, b - 1);
        if (b < n) consider(a, b + 1);
    }
    if (candidates.empty()) {
        engine::Debug::Log("no neighbors");
        return std::nullopt;
    }

    // Distances along the board: depth only orders the stack.
    auto gap = [](const Candidate& c) {
        return Vector3::Distance(Flat(c.neighbour->transform()->position()),
                                 Flat(c.member->transform()->position()));
    };
    // Only the closest pair is tested for a fit. The strict comparison keeps the earlier candidate
    // on a tie, which favours the held piece's own neighbours. The pointer stays valid because
    // candidates no longer grows.
    const Candidate* nearest = &candidates.front();
    for (const Candidate& c : candidates)
        if (gap(c) < gap(*nearest)) nearest = &c;
    // Offsets are compared rather than distances, so a neighbour on the wrong side fails. If (1,
    // 0) is expected, an actual (1.1, 0.05) is off by about 0.11, while (-1, 0) is off by 2
    // although it is just as far away.
    const Vector3 actual =
        Flat(nearest->neighbour->transform()->position() - nearest->member->transform()->position());
    const Vector3 expected = Flat(TargetOf(nearest->neighbour) - TargetOf(nearest->member));
    const float e = SnapRules::ErrorPercent((actual - expected).magnitude(), CellVector().magnitude());
    engine::Debug::Log(std::to_string(e) + " : " + std::to_string(placePrecision));
    if (!SnapRules::Within(e, placePrecision)) return std::nullopt;
    if (!IsUpright(nearest->neighbour)) return PieceList{};
    // The neighbour goes first and its group follows; Connect takes the first entry as its fixed
    // anchor.
    PieceList joined{nearest->neighbour};
    if (const PieceList* group = GroupOf(nearest->neighbour))
        joined.insert(joined.end(), group->begin(), group->end());
    return joined;
}

// Merges two groups by giving each piece a fresh list of all the others. If A, already joined with
// B, is dropped beside C, the list is C, A, B, and the entries become C: A, B; A: C, B; B: C, A.
void GameOperatorByBoxCollider::Connect(PieceList list) {
    for (GameObject* p : list) engine::Debug::Log("n: " + p->name());
    PieceList moving{activePiece};
    // Copied out now, because the loop below overwrites the very entry that own points to.
    if (const PieceList* own = GroupOf(activePiece)) moving.insert(moving.end(), own->begin(), own->end());
    list.insert(list.end(), moving.begin(), moving.end());
    for (GameObject* p : list) {
        PieceList others;
        others.reserve(list.size() - 1);
        for (GameObject* q : list)
            if (q != p) others.push_back(q);
        connectedPieces[p] = std::move(others);
    }
    // The group that lay still keeps its place and the dropped piece's group lines up with it,
    // the way a piece settles into its cell: nothing the player did not touch moves.
    GameObject* anchor = list.front();
    const Vector3 anchorAt = anchor->transform()->position();
    const Vector3 anchorTarget = TargetOf(anchor);
    // Each moved piece takes the anchor's position plus the difference between their targets. An
    // anchor lying at (3, 2) with target (1, 1) puts a piece with target (2, 1) at (4, 2). Its own
    // depth is kept, so the stacking does not change.
    for (GameObject* p : moving) {
        const Vector3 at = anchorAt + (TargetOf(p) - anchorTarget);
        p->transform()->SetPosition({at.x, at.y, p->transform()->position().z});
    }
    // SnappedOutside gets the dropped piece separately, so it is taken out of the chain. This
    // waits until the anchor has been read from the front of the list.
    list.erase(std::remove(list.begin(), list.end(), activePiece), list.end());
    jigsawPuzzle->SnappedOutside(activePiece, list);
}

// Places the held piece and its whole group, and answers true when that completes the puzzle. With
// isHint the pieces glide to their cells in 0.2 seconds, otherwise they are set there at once.
// isPreset is only passed on to PiecePlaced.
bool GameOperatorByBoxCollider::PutToCorrectPos(bool isHint, bool isPreset) {
    auto sequence = engine::Tweens::NewSequence();
    GameObject* held = activePiece;
    // OnRelease has already made sure of an upright piece; this covers a call made with a turned
    // one.
    if (!IsUpright(held)) piecesContainer->RotateSinglePiece(held, false, true);
    engine::Transform* placedParent = puzzleContainer->transform();
    if (isHint)
        sequence->Append(engine::Tweens::Move(held->transform(), TargetOf(held), 0.2f));
    else
        held->transform()->SetPosition(TargetOf(held));
    // The parent changes before PiecePlaced, which sets a local depth that must refer to the new
    // parent, and before the progress check, which counts this parent's children.
    held->transform()->SetParent(placedParent, true);
    jigsawPuzzle->PiecePlaced(held, isPreset);
    jigsawPuzzle->RecordPlacedPiece(held);

    if (const auto found = connectedPieces.find(held); found != connectedPieces.end()) {
        // A copy, since the groups' entries are erased while their members are being placed.
        // Connect lined the members up with one another, so when one is in its cell the others
        // belong in theirs.
        const PieceList members = found->second;
        for (GameObject* m : members) {
            if (isHint)
                sequence->Join(engine::Tweens::Move(m->transform(), TargetOf(m), 0.2f));
            else
                m->transform()->SetPosition(TargetOf(m));
            m->transform()->SetParent(placedParent, true);
            jigsawPuzzle->PiecePlaced(m, isPreset);
            jigsawPuzzle->RecordPlacedPiece(m);
            connectedPieces.erase(m);
        }
        connectedPieces.erase(held);
    }
    if (puzzleProgress() == 100.0f) return true;
    activePiece = nullptr;
    return false;
}

bool GameOperatorByBoxCollider::TriggerPieceRotate(GameObject* piece) {
    if (piece == nullptr || !jigsawPuzzle->rotate()) return false;
    const PieceList* group = GroupOf(piece);
    const PieceList members = group != nullptr ? *group : PieceList{};
    // For the turn the members hang under the piece, so they swing around it as one rigid body.
    // Afterwards they return to piecesContainer, where TopPieceAt and CheckNeighbors look for
    // loose pieces.
    for (GameObject* m : members) m->transform()->SetParent(piece->transform(), true);
    piecesContainer->RotateSinglePiece(piece, false, false);
    for (GameObject* m : members) m->transform()->SetParent(piecesContainer->transform(), true);
    return true;
}

void GameOperatorByBoxCollider::Reset() {
    connectedPieces.clear();
    activePiece = nullptr;
}

void GameOperatorByBoxCollider::OnEnterListView(const engine::ui::PointerEventData&) {
    // The event also comes when the pointer enters the tray with nothing held, and then there is
    // nothing to hand over.
    if (activePiece == nullptr) return;
    if (listView == nullptr) return;
    // A group is one body: it goes into the tray whole, each piece into a slot of its own.
    std::vector<Piece*> body{activePiece->GetComponent<Piece>()};
    if (const PieceList* group = GroupOf(activePiece))
        for (GameObject* member : *group) body.push_back(member->GetComponent<Piece>());
    listView->PushAll(body, true, 0.3f);
    // The tray has the pieces now; clearing the hold keeps the coming release from treating them
    // as dropped on the board.
    activePiece = nullptr;
    dragging = false;
}

// Takes one piece out of its group and leaves the others joined: from A, B, C, removing A leaves B
// and C listing each other. From a pair, the partner's list becomes empty and its entry goes too,
// so GroupOf answers null for a single piece. The piece's own entry is erased last because the
// loop is reading its list.
void GameOperatorByBoxCollider::Disconnect(GameObject* piece) {
    const auto found = connectedPieces.find(piece);
    if (found == connectedPieces.end()) return;
    for (GameObject* member : found->second) {
        const auto entry = connectedPieces.find(member);
        if (entry == connectedPieces.end()) continue;
        PieceList& others = entry->second;
        others.erase(std::remove(others.begin(), others.end(), piece), others.end());
        if (others.empty()) connectedPieces.erase(entry);
    }
    connectedPieces.erase(piece);
}

}  // namespace jigsaw
