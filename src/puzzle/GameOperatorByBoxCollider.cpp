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

GameOperatorByBoxCollider::GameOperatorByBoxCollider()
    : clock(&Foundation::TimeUtil::GetCurrentUnixTimeStampMil) {}

engine::Vector2 GameOperatorByBoxCollider::size() const {
    return jigsawPuzzle != nullptr ? jigsawPuzzle->size() : engine::Vector2(0, 0);
}

int GameOperatorByBoxCollider::pieceCount() const {
    return static_cast<int>(size().x * size().y);
}

int GameOperatorByBoxCollider::piecesPlaced() const {
    return puzzleContainer != nullptr ? puzzleContainer->transform()->childCount() : 0;
}

float GameOperatorByBoxCollider::puzzleProgress() const {
    const int count = pieceCount();
    return count > 0 ? static_cast<float>(piecesPlaced() / count * 100) : 0.0f;
}

Vector3 GameOperatorByBoxCollider::PiecePosition(Vector3 pos) const {
    return piecesContainer->PiecePosition(pos);
}

Vector3 GameOperatorByBoxCollider::TargetOf(GameObject* piece) const {
    const auto found = piecesContainer->piecePositions.find(piece->name());
    const GridPosition cell = found != piecesContainer->piecePositions.end() ? found->second : GridPosition();
    return PiecePosition({cell.x, cell.y, 0.0f});
}

Vector3 GameOperatorByBoxCollider::CellVector() const {
    const Vector3 s = transform()->localScale();
    const engine::Vector2 n = size();
    return {s.x / n.x, s.y / n.y, 0.0f};
}

bool GameOperatorByBoxCollider::IsUpright(const GameObject* piece) {
    return SnapRules::IsUpright(piece->transform()->localEulerAngles().z);
}

const GameOperatorByBoxCollider::PieceList* GameOperatorByBoxCollider::GroupOf(GameObject* piece) const {
    const auto found = connectedPieces.find(piece);
    return found != connectedPieces.end() ? &found->second : nullptr;
}

void GameOperatorByBoxCollider::Start() {
    if (listView != nullptr) {
        listView->onPointerEnter.Add(this, &GameOperatorByBoxCollider::OnEnterListView);
        subscribed_ = true;
    }
}

void GameOperatorByBoxCollider::OnDestroy() {
    if (subscribed_ && listView != nullptr)
        listView->onPointerEnter.Remove(this, &GameOperatorByBoxCollider::OnEnterListView);
}

bool GameOperatorByBoxCollider::UpdateEvent() {
    if (engine::Input::GetMouseButtonDown(1) && !engine::Input::GetMouseButton(0)) return RightClickTurn();
    return engine::Input::GetMouseButton(0) ? OnPressed() : OnRelease();
}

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
    const float maxDistance =
        2.0f * Vector3::Distance(camera->transform()->position(), transform()->position());
    GameObject* piece = TopPieceAt(ray, maxDistance);
    if (piece == nullptr) return false;
    activePiece = piece;
    jigsawPuzzle->ActivatePiece(piece);
    if (const PieceList* group = GroupOf(piece))
        for (GameObject* member : PieceList(*group)) jigsawPuzzle->ActivatePiece(member);
    TriggerPieceRotate(piece);
    clickTime = 0;
    return OnRelease();
}

bool GameOperatorByBoxCollider::OnRelease() {
    if (activePiece != nullptr && SnapRules::IsTap(clock(), clickTime)) {
        // A short press is a tap: the piece turns and stays held, so the release steps run on
        // the next frame for the turned piece.
        clickTime = 0;
        if (TriggerPieceRotate(activePiece)) return false;
    }
    dragging = false;
    if (activePiece == nullptr) return false;

    activePoint = Vector3::zero();
    jigsawPuzzle->DeactivatePiece(activePiece);
    if (const PieceList* group = GroupOf(activePiece))
        for (GameObject* member : PieceList(*group)) jigsawPuzzle->DeactivatePiece(member);
    ++puzzleMoves;

    if (PieceInPlace() && IsUpright(activePiece)) return PutToCorrectPos(false, false);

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
    if (events != nullptr && events->IsPointerOverGameObject(touch.fingerId)) {
        dragging = false;
        activePiece = nullptr;
        return false;
    }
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
            const Vector3 d = hit.point - activePoint;
            activePiece->transform()->SetPosition(activePiece->transform()->position() + d);
            if (const PieceList* group = GroupOf(activePiece))
                for (GameObject* member : *group)
                    member->transform()->SetPosition(member->transform()->position() + d);
            activePoint = hit.point;
        }
        return false;
    }

    activePiece = TopPieceAt(ray, maxDistance);
    if (hits_.empty()) return false;
    if (activePiece != nullptr) {
        jigsawPuzzle->ActivatePiece(activePiece);
        if (const PieceList* group = GroupOf(activePiece))
            for (GameObject* member : PieceList(*group)) jigsawPuzzle->ActivatePiece(member);
    }
    dragging = true;
    clickTime = clock();
    return false;
}

bool GameOperatorByBoxCollider::PieceInPlace() const {
    Vector3 delta = TargetOf(activePiece) - activePiece->transform()->position();
    delta.z = 0;
    return SnapRules::Within(SnapRules::ErrorPercent(delta.magnitude(), CellVector().magnitude()),
                             placePrecision);
}

std::optional<GameOperatorByBoxCollider::PieceList> GameOperatorByBoxCollider::CheckNeighbors() const {
    if (!IsUpright(activePiece)) return std::nullopt;
    const auto cellFound = piecesContainer->neighborGridLookup.find(activePiece);
    if (cellFound == piecesContainer->neighborGridLookup.end()) return std::nullopt;
    const int a = static_cast<int>(cellFound->second.x);
    const int b = static_cast<int>(cellFound->second.y);
    const int n = static_cast<int>(size().x);
    const PieceList* own = GroupOf(activePiece);
    auto inOwnGroup = [own](GameObject* p) {
        return own != nullptr && std::find(own->begin(), own->end(), p) != own->end();
    };

    PieceList candidates;
    const auto& grid = piecesContainer->neighborGrid;
    auto consider = [&](int x, int y) {
        GameObject* p = grid[x][y];
        if (p != nullptr && !inOwnGroup(p)) candidates.push_back(p);
    };
    if (a > 1) consider(a - 1, b);
    if (a < n) consider(a + 1, b);
    if (b > 1) consider(a, b - 1);
    if (b < n) consider(a, b + 1);
    if (candidates.empty()) {
        engine::Debug::Log("no neighbors");
        return std::nullopt;
    }

    const Vector3 held = activePiece->transform()->position();
    GameObject* nearest = candidates.front();
    float best = Vector3::Distance(nearest->transform()->position(), held);
    for (GameObject* c : candidates) {
        const float d = Vector3::Distance(c->transform()->position(), held);
        if (d < best) {
            best = d;
            nearest = c;
        }
    }
    const Vector3 actual = nearest->transform()->position() - held;
    const Vector3 expected = TargetOf(nearest) - TargetOf(activePiece);
    const float e = SnapRules::ErrorPercent((actual - expected).magnitude(), CellVector().magnitude());
    engine::Debug::Log(std::to_string(e) + " : " + std::to_string(placePrecision));
    if (!SnapRules::Within(e, placePrecision)) return std::nullopt;
    if (!IsUpright(nearest)) return PieceList{};
    PieceList joined{nearest};
    if (const PieceList* group = GroupOf(nearest)) joined.insert(joined.end(), group->begin(), group->end());
    return joined;
}

void GameOperatorByBoxCollider::Connect(PieceList list) {
    for (GameObject* p : list) engine::Debug::Log("n: " + p->name());
    list.push_back(activePiece);
    if (const PieceList* own = GroupOf(activePiece)) {
        const PieceList members = *own;
        list.insert(list.end(), members.begin(), members.end());
    }
    for (GameObject* p : list) {
        PieceList others;
        others.reserve(list.size() - 1);
        for (GameObject* q : list)
            if (q != p) others.push_back(q);
        connectedPieces[p] = std::move(others);
    }
    list.erase(std::remove(list.begin(), list.end(), activePiece), list.end());
    const Vector3 held = activePiece->transform()->position();
    const Vector3 heldTarget = TargetOf(activePiece);
    for (GameObject* p : list) p->transform()->SetPosition(held + (TargetOf(p) - heldTarget));
    jigsawPuzzle->SnappedOutside(activePiece, list);
}

bool GameOperatorByBoxCollider::PutToCorrectPos(bool isHint, bool isPreset) {
    auto sequence = engine::Tweens::NewSequence();
    GameObject* held = activePiece;
    if (!IsUpright(held)) piecesContainer->RotateSinglePiece(held, false, true);
    engine::Transform* placedParent = puzzleContainer->transform();
    if (isHint)
        sequence->Append(engine::Tweens::Move(held->transform(), TargetOf(held), 0.2f));
    else
        held->transform()->SetPosition(TargetOf(held));
    held->transform()->SetParent(placedParent, true);
    jigsawPuzzle->PiecePlaced(held, isPreset);
    jigsawPuzzle->RecordPlacedPiece(held);

    if (const auto found = connectedPieces.find(held); found != connectedPieces.end()) {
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
    if (activePiece == nullptr) return;
    if (listView == nullptr) return;
    listView->Push(activePiece->GetComponent<Piece>(), true, 0.3f);
    activePiece = nullptr;
    dragging = false;
}

}  // namespace jigsaw
