#include "puzzle/PieceLook.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/Piece.h"
#include "puzzle/PiecesContainer.h"

namespace jigsaw {

namespace {

// Where a shadow falls, in cells on screen: down and to the right, as from a light at the top
// left. The higher a piece floats, the farther its shadow falls.
constexpr float kHeldDropX = 0.07f, kHeldDropY = -0.09f;
constexpr float kLooseDropX = 0.05f, kLooseDropY = -0.06f;
// Just behind the piece (its local +z faces the camera), above anything lower in the stack (the
// stack is 0.01 apart). Far enough behind that a 100 x 100 cut's flat pieces, drawn from ten
// units away, still sort in front of their own shadows.
constexpr float kShadowDepth = -0.003f;

// How far behind the piece its shadow lies, in the piece's own units: behind the lowest piece of
// its group, so that joined pieces cover each other's shadows and the group casts one shadow
// round its outline instead of dark seams inside it.
float ShadowDepth(engine::GameObject* piece) {
    const engine::Transform* t = piece->transform();
    const float own = t->localPosition().z;
    float lowest = own;
    if (const GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance()) {
        if (const auto found = op->connectedPieces.find(piece); found != op->connectedPieces.end())
            for (const engine::GameObject* member : found->second)
                if (member->transform()->parent() == t->parent())
                    lowest = std::min(lowest, member->transform()->localPosition().z);
    }
    const float scale = t->localScale().z;
    return (scale > 0 ? (lowest - own) / scale : 0.0f) + kShadowDepth;
}

void Show(engine::GameObject* piece, std::string_view name, bool visible, float dropX, float dropY) {
    engine::GameObject* shadow = PieceLook::Child(piece, name);
    if (shadow == nullptr) return;
    if (visible) {
        // The shadow turns with the piece's shape but falls the same way on screen whatever the
        // piece's turn, so its offset is laid out in the world and carried back into the piece.
        Piece* component = piece->GetComponent<Piece>();
        const float cell = component != nullptr ? component->W() : 0.0f;
        engine::Vector3 local =
            piece->transform()->InverseTransformVector(engine::Vector3(dropX, dropY, 0) * cell);
        local.z = ShadowDepth(piece);
        shadow->transform()->SetLocalPosition(local);
    }
    shadow->SetActive(visible);
}

}  // namespace

engine::GameObject* PieceLook::Child(engine::GameObject* piece, std::string_view name) {
    engine::Transform* t = piece->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == name) return child;
    }
    return nullptr;
}

bool PieceLook::IsLooseOnBoard(const engine::GameObject* piece) {
    const PiecesContainer* container = PiecesContainer::Instance();
    return container != nullptr && piece->transform()->parent() == container->transform();
}

void PieceLook::Lift(engine::GameObject* piece) {
    Show(piece, kLooseShadowName, false, kLooseDropX, kLooseDropY);
    Show(piece, kHeldShadowName, true, kHeldDropX, kHeldDropY);
}

void PieceLook::Rest(engine::GameObject* piece) {
    Show(piece, kHeldShadowName, false, kHeldDropX, kHeldDropY);
    Show(piece, kLooseShadowName, IsLooseOnBoard(piece), kLooseDropX, kLooseDropY);
}

}  // namespace jigsaw
