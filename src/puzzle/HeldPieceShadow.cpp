#include "puzzle/HeldPieceShadow.h"

#include "engine/scene/GameObject.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/PiecesContainer.h"

namespace jigsaw {

namespace {

engine::GameObject* ShadowOf(engine::GameObject* piece) {
    engine::Transform* t = piece->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == "shadow") return child;
    }
    return nullptr;
}

}  // namespace

void HeldPieceShadow::LateUpdate() {
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    PiecesContainer* container = PiecesContainer::Instance();
    engine::GameObject* held = op != nullptr ? op->activePiece : nullptr;
    // Only a loose piece on the board floats; a placed one lies flat and a tray one has its card.
    if (held != nullptr && (container == nullptr || held->transform()->parent() != container->transform()))
        held = nullptr;
    if (held == held_) return;
    Show(false);
    held_ = held;
    if (held == nullptr) return;
    shown_.push_back(held);
    if (const auto found = op->connectedPieces.find(held); found != op->connectedPieces.end())
        shown_.insert(shown_.end(), found->second.begin(), found->second.end());
    Show(true);
}

void HeldPieceShadow::Show(bool visible) {
    for (engine::GameObject* piece : shown_)
        if (engine::GameObject* shadow = ShadowOf(piece)) shadow->SetActive(visible);
    if (!visible) shown_.clear();
}

}  // namespace jigsaw
