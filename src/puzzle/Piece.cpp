/*
 * Carries a piece between the board and a tray slot and answers where its body lies. PushToUI
 * remembers the board parent, world position and local scale before hanging the piece under a
 * slot; PopByUI puts that parent, depth and scale back, so it relies on an earlier push. The turn
 * offsets come from PieceTurns, because a turned piece shows its body shifted from its position.
 */
#include "puzzle/Piece.h"

#include <cmath>
#include <optional>

#include "engine/render/LayerMask.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/PieceLook.h"
#include "puzzle/PieceTurns.h"
#include "puzzle/PiecesContainer.h"

namespace jigsaw {

using engine::Vector2;
using engine::Vector3;

engine::Rect Piece::rect() const {
    const Vector3 p = transform()->position();
    return engine::Rect::MinMaxRect(p.x - 0.5f, p.y - 0.5f, p.x + 0.5f, p.y + 0.5f);
}

// The cell height is the drop from row 1 to row 2 of column 1, so a PiecesContainer must exist at
// the first call. Zero or less counts as not yet measured, which is how ForgetW forces a new
// measurement.
float Piece::W() {
    if (m_w <= 0) {
        PiecesContainer* container = PiecesContainer::Instance();
        m_w = container->PiecePosition({1, 1, 0}).y - container->PiecePosition({1, 2, 0}).y;
    }
    return m_w;
}

void Piece::Adsorption() {
    // Set before the tween has run, so Ready() already answers true while the piece is still
    // sliding.
    ready_ = true;
    engine::Tweens::Move(transform(), Vector3(target_.x, target_.y, 0.0f), 0.2f);
}

Vector2 Piece::OffsetByRotate(const engine::Transform* trans, float v) {
    const Vector3 up = trans->up();
    const PlaneShift offset = PieceTurns::SlotOffset(up.x, up.y, v);
    return {offset.x, offset.y};
}

void Piece::PushToUI(engine::Transform* slot, bool useAnim, float time) {
    engine::Transform* t = transform();
    // Tweens stop before the board placement is remembered: a settle into place ends by putting
    // back the scale the piece rests at, and that is the scale to come back with.
    engine::Tweens::Kill(t);
    // Each push overwrites these three, so they describe only the latest stay on the board.
    parent = t->parent();
    position = t->position();
    scale = t->localScale();
    const float ws = t->lossyScale().x;

    t->SetParent(slot, true);
    // Carries the piece's on-screen size over to the slot, so the grow animation starts from
    // the size the player saw.
    const float factor = (ws / t->localScale().x) / slot->lossyScale().x;
    // Whatever local scale the reparenting left, the x scale becomes ws divided by the slot's
    // world scale: 0.5 in a slot of scale 0.01 gives 50.
    t->SetLocalScale(t->localScale() * factor);
    PieceLook::Rest(gameObject());

    const Vector2 offset = OffsetByRotate(t, 125.0f);
    const Vector3 rest(offset.x, offset.y, -0.1f);
    const Vector3 full(3000.0f, 3000.0f, 3000.0f);
    if (useAnim) {
        Vector3 start = t->localPosition();
        const auto* slotRect = dynamic_cast<const engine::ui::RectTransform*>(slot);
        const float slotWidth = slotRect != nullptr ? slotRect->rect().width : 0.0f;
        // The slide starts further left the later the slot stands in the row: index 3 with a width
        // of 200 shifts the start by 600. The slot must therefore have its sibling index before
        // the push.
        start.x -= slotWidth * static_cast<float>(slot->GetSiblingIndex());
        start.z = -0.1f;
        t->SetLocalPosition(start);
        engine::Tweens::LocalMove(t, rest, time);
        engine::Tweens::Scale(t, full, time);
    } else {
        t->SetLocalPosition(rest);
        t->SetLocalScale(full);
    }
    gameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
}

Vector2 Piece::PopByUI(Vector3 pos) {
    engine::Transform* t = transform();
    t->SetParent(parent, true);
    t->SetPosition({pos.x, pos.y, position.z});
    // The remembered scale is relative to the board parent, so it is written only once that parent
    // is back.
    t->SetLocalScale(scale);
    engine::Tweens::Kill(t);
    gameObject()->SetLayer(engine::LayerMask::NameToLayer("DragPiece"));
    PieceLook::Rest(gameObject());
    return OffsetByRotate(t, 1.0f);
}

Vector3 Piece::GetCenterPosition() {
    const float h = W() * 0.5f;
    const int angle = static_cast<int>(transform()->localEulerAngles().z);
    const std::optional<PlaneShift> offset = PieceTurns::CentreOffset(angle, h);
    // A turn without a known centre offset answers the zero vector, not the piece's own position.
    if (!offset) return Vector3::zero();
    return transform()->position() + Vector3(offset->x, offset->y, 0);
}

}  // namespace jigsaw
