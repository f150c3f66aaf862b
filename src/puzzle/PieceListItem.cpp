/*
 * Decides for each drag on a tray slot whether it scrolls the strip or pulls the slot. OnBeginDrag
 * makes that choice once and stores it in `move`, and the later drag events follow it. A pulled
 * slot gives up its piece either when the pointer leaves the strip or when it is released far
 * enough out. Both ways end in Pop, which puts the piece on the board, makes it the operator's
 * active piece and discards the slot.
 */
#include "puzzle/PieceListItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/JigsawPuzzle.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "puzzle/TrayRules.h"

namespace jigsaw {

using engine::Vector3;

// The whole slot is moved and discarded, not just the object that receives the drag; that object
// stands in for the slot when it has no parent.
engine::Transform* PieceListItem::Slot() const {
    engine::Transform* own = transform();
    return own->parent() != nullptr ? own->parent() : own;
}

void PieceListItem::Awake() {
    // `view` has to be set before Awake runs, otherwise this slot never hears the pointer leave
    // the strip.
    if (view != nullptr) view->onPointerExit.Add(this, &PieceListItem::PieceOutToUI);
    // A clone copies `move` from its source, so the resting state is set again here.
    move = true;
}

// The listener is a raw pointer to this component, so it has to leave the event before the
// component goes.
void PieceListItem::OnDestroy() {
    if (view != nullptr) view->onPointerExit.Remove(this, &PieceListItem::PieceOutToUI);
}

void PieceListItem::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    if (TrayRules::ScrollsStrip(eventData.delta.x, eventData.delta.y)) {
        move = true;
        if (view != nullptr && view->scrollRect != nullptr) view->scrollRect->OnBeginDrag(eventData);
        return;
    }
    move = false;
    // Keeps the slot at a fixed distance from the pointer: a slot at x 2.0 grabbed at 1.5 stores
    // 0.5, and a pointer moved to 1.8 puts it at 2.3.
    offset = Slot()->position() - PieceListView::PointerWorldPoint();
}

void PieceListItem::OnDrag(engine::ui::PointerEventData& eventData) {
    if (move) {
        if (view != nullptr && view->scrollRect != nullptr) view->scrollRect->OnDrag(eventData);
        return;
    }
    engine::Transform* slot = Slot();
    const Vector3 point = PieceListView::PointerWorldPoint() + offset;
    slot->SetPosition({point.x, point.y, slot->position().z});
}

void PieceListItem::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (move) {
        if (view != nullptr && view->scrollRect != nullptr) view->scrollRect->OnEndDrag(eventData);
    } else {
        engine::Transform* slot = Slot();
        const auto* rect = dynamic_cast<engine::ui::RectTransform*>(slot);
        const float height = rect != nullptr ? rect->rect().height : 0.0f;
        // Pop discards the slot above this component, but the destruction waits for the end of the
        // frame, so the members used below still exist.
        if (TrayRules::PulledOut(slot->localPosition().y, height)) Pop();
        // A slot that was not pulled far enough goes back to its place in the row.
        if (view != nullptr && view->content != nullptr)
            engine::ui::LayoutRebuilder::MarkLayoutForRebuild(
                dynamic_cast<engine::ui::RectTransform*>(view->content->transform()));
    }
    move = true;
}

// Every slot with a view listens to the same event; `move` is false only for a slot that is being
// pulled, so the others ignore it.
void PieceListItem::PieceOutToUI(const engine::ui::PointerEventData&) {
    if (!move) Pop();
}

void PieceListItem::Pop() {
    // Reset first, so that a further pointer exit during the same drag does not pop again, even
    // when the slot turns out to hold no piece.
    move = true;
    const Vector3 p = PieceListView::PointerWorldPoint();
    engine::Transform* slot = Slot();
    Piece* piece = slot->gameObject()->GetComponentInChildren<Piece>(true);
    if (piece == nullptr) return;
    const engine::Vector2 r = piece->PopByUI(p);

    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    engine::GameObject* object = piece->gameObject();
    op->activePiece = object;
    if (op->jigsawPuzzle != nullptr) op->jigsawPuzzle->ActivatePiece(object);
    // The grab point sits inside the body whatever the turn, so the piece comes out under the
    // finger and follows it from the next frame on.
    const float l = piece->transform()->lossyScale().x;
    // With l = 10 and r = (0, 0) the point lies 0.15 right of and 0.15 below the piece's position;
    // an r of (1, 0) moves it 0.3 to the left. l is read after PopByUI, so it is the board scale,
    // not the tray's.
    op->activePoint =
        piece->transform()->position() + l * 0.015f * Vector3(1, -1, 0) + l * -0.03f * Vector3(r.x, r.y, 0);

    // The piece has left the slot by now; one still inside would be destroyed along with it.
    PieceListView::DiscardSlot(slot->gameObject());
    if (view != nullptr && view->content != nullptr) view->content->SetEnabled(true);
}

}  // namespace jigsaw
