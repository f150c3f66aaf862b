/*
 * Supplies the visible and audible response to what the operator does with pieces. ActivatePiece
 * keeps activeSortList in order of handling and derives each piece's depth from its place there;
 * PiecePlaced takes a piece out of that order again. Placing and joining both hand their glow to
 * placementEffect_, while placing also animates the materials directly. PuzzleSolved stores the
 * result first and announces it partway through a camera zoom.
 */
#include "puzzle/GameJigsawPuzzle.h"

#include <algorithm>

#include "core/EventDispatcherExtension.h"
#include "core/Reg.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "puzzle/GameCamera.h"
#include "puzzle/PieceLook.h"
#include "puzzle/PiecesContainer.h"
#include "services/AudioController.h"

namespace jigsaw {

using engine::GameObject;

void GameJigsawPuzzle::Reset() {
    JigsawPuzzle::Reset();
    activeSortList.clear();
}

void GameJigsawPuzzle::ActivatePiece(GameObject* piece) {
    // The piece already on top keeps its depth, so repeated calls for it cost nothing.
    if (!activeSortList.empty() && activeSortList.back() == piece) return;
    activeSortList.remove(piece);
    // The stacking order is the board's: a piece that went back into the tray since it was last
    // picked up leaves it, or its depth in the slot would put it behind the slot's card.
    const engine::Transform* board = piecesContainer != nullptr ? piecesContainer->transform() : nullptr;
    activeSortList.remove_if([board](GameObject* p) { return p->transform()->parent() != board; });
    // Added after the pruning, so the piece being picked up enters the list whatever its parent is
    // at this moment.
    activeSortList.push_back(piece);
    int index = 0;
    // Depths are dealt out afresh from the front of the list: three pieces get local z 0.01, 0.02
    // and 0.03, the latest handled one the largest. Renumbering keeps the values from growing with
    // each pick-up.
    for (GameObject* p : activeSortList) {
        engine::Vector3 local = p->transform()->localPosition();
        local.z = static_cast<float>(index) * 0.01f + 0.01f;
        p->transform()->SetLocalPosition(local);
        ++index;
    }
}

namespace {

// Answers null when the piece has no renderer or material, so callers test the result before
// adding it to a sequence. The two lambdas share ownership of the material, which keeps it alive
// for as long as the tween holds them.
std::shared_ptr<engine::Tween> LightTo(GameObject* piece, float value) {
    auto* renderer = piece->GetComponent<engine::MeshRenderer>();
    std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->material() : nullptr;
    if (material == nullptr) return nullptr;
    return engine::Tweens::To<float>([material] { return material->GetFloat("_LightUp"); },
                                     [material](float v) { material->SetFloat("_LightUp", v); }, value, 0.2f)
        ->SetTarget(material.get());
}

}  // namespace

void GameJigsawPuzzle::PiecePlaced(GameObject* piece, bool isPreset) {
    // The glow rises on the piece, then passes to its placed neighbours.
    const std::vector<GameObject*> neighbours = GetPlacedNeighbor(piece);
    auto sequence = engine::Tweens::NewSequence();
    // Each step lasts 0.2 seconds: the piece rises during 0 to 0.2 and fades until 0.4, while its
    // neighbours rise from 0.2 and fade from 0.4 to 0.6. The neighbours are inserted at fixed
    // times because they run alongside the piece's own fade.
    if (auto up = LightTo(piece, 0.2f)) sequence->Append(up);
    if (auto down = LightTo(piece, 0.01f)) sequence->Append(down);
    for (GameObject* neighbour : neighbours) {
        if (auto up = LightTo(neighbour, 0.2f)) sequence->Insert(0.2f, up);
        if (auto down = LightTo(neighbour, 0.01f)) sequence->Insert(0.4f, down);
    }
    // A placed piece lies flat: no shadow.
    PieceLook::Rest(piece);
    // Restored pieces appear behind the curtain: no outline glow or settle for them.
    if (isPreset) return;
    placementEffect_.Play(piece, neighbours, PlacementEffect::kPlaced);
    if (playSound) {
        playSound("piece_down");
    } else if (AudioController* audio = AudioController::Instance()) {
        audio->PlaySound("piece_down");
    }
    // A placed piece leaves the stacking order, so later pick-ups no longer renumber it. The
    // operator has already moved it under the placed pieces' container, so local z 0 is measured
    // there.
    if (const auto found = std::find(activeSortList.begin(), activeSortList.end(), piece);
        found != activeSortList.end()) {
        activeSortList.erase(found);
        engine::Vector3 local = piece->transform()->localPosition();
        local.z = 0;
        piece->transform()->SetLocalPosition(local);
    }
}

void GameJigsawPuzzle::SnappedOutside(GameObject* piece, const std::vector<GameObject*>& chain) {
    // The chain holds the whole joined group, but only pieces in cells next to this one should
    // glow. If the piece has no recorded cell the list stays empty and the effect plays for the
    // piece alone.
    std::vector<GameObject*> beside;
    const auto& positions = piecesContainer->piecePositions;
    if (const auto own = positions.find(piece->name()); own != positions.end()) {
        for (GameObject* other : chain)
            if (const auto found = positions.find(other->name());
                found != positions.end() && AreNeighbours(found->second, own->second))
                beside.push_back(other);
    }
    placementEffect_.Play(piece, beside, PlacementEffect::kJoined);
}

void GameJigsawPuzzle::PuzzleSolved(int moves, float time) {
    // Stored before anything is dispatched, because the callback reads these members when it runs,
    // which can be 1.5 seconds later.
    _moves = moves;
    _solved = true;
    _time = time;
    GameCamera* gameCamera = GameCamera::Instance();
    engine::Camera* camera = gameCamera != nullptr ? gameCamera->camera() : nullptr;
    // The callback captures this component, so the component has to live until the zoom has
    // reached it.
    auto dispatchSolved = [this] {
        Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                      Core::Events::AppEventType::JIGSAW_SOLOVED, _moves,
                                                      _time, levelData);
    };
    if (camera == nullptr) {
        dispatchSolved();
        return;
    }
    // The size at this moment, not the resting size, so the player's own zoom comes back at the
    // end.
    const float original = camera->orthographicSize();
    auto zoomTo = [camera](float size, float duration) {
        return engine::Tweens::To<float>([camera] { return camera->orthographicSize(); },
                                         [camera](float v) { camera->SetOrthographicSize(v); }, size,
                                         duration)
            ->SetTarget(camera);
    };
    // The easing holds its own copy of the curve and does not depend on the member while the tween
    // runs.
    const engine::AnimationCurve curve = jump;
    auto sequence = engine::Tweens::NewSequence();
    // A view of size 5 goes towards 4 over 1.5 seconds along the curve, the solved event is sent,
    // and the view then returns to 5 in 0.3 seconds. The callback sits between the two moves so
    // that listeners start as the zoom in ends.
    sequence->Append(zoomTo(original * 0.8f, 1.5f)->SetEase([curve](float t) { return curve.Evaluate(t); }));
    sequence->AppendCallback(dispatchSolved);
    sequence->Append(zoomTo(original, 0.3f));
}

}  // namespace jigsaw
