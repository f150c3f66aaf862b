/*
 * Once per frame, after the frame's ordinary updates, compares the controller's held piece and its
 * turn with what was last lifted, and on a change rests the old set before lifting the new one.
 */
#include "puzzle/HeldPieceShadow.h"

#include "engine/scene/GameObject.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/PieceLook.h"

namespace jigsaw {

namespace {

int TurnOf(const engine::GameObject* piece) {
    return static_cast<int>(piece->transform()->localEulerAngles().z);
}

}  // namespace

void HeldPieceShadow::LateUpdate() {
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    engine::GameObject* held = op != nullptr ? op->activePiece : nullptr;
    // Only a loose piece on the board floats; a placed one lies flat and a tray one has its card.
    if (held != nullptr && !PieceLook::IsLooseOnBoard(held)) held = nullptr;
    if (held == held_ && (held == nullptr || TurnOf(held) == heldTurn_)) return;
    // Must come before anything is added: it rests the pieces still in shown_ and empties the
    // list, so the new set starts clean.
    Show(false);
    held_ = held;
    if (held == nullptr) return;
    heldTurn_ = TurnOf(held);
    shown_.push_back(held);
    // A group's entry leaves out its own key, so the held piece was added separately and nothing
    // is lifted twice.
    if (const auto found = op->connectedPieces.find(held); found != op->connectedPieces.end())
        shown_.insert(shown_.end(), found->second.begin(), found->second.end());
    Show(true);
}

void HeldPieceShadow::Show(bool visible) {
    for (engine::GameObject* piece : shown_) {
        if (visible)
            PieceLook::Lift(piece);
        else
            PieceLook::Rest(piece);
    }
    if (!visible) shown_.clear();
}

}  // namespace jigsaw
