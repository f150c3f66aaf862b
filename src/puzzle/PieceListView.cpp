/*
 * Keeps the row of tray slots in step with the pieces that wait in it. Pieces enter through
 * PushAll, which picks an index from the pointer, makes a slot there and lets the piece move
 * itself in. They leave through PopByUI, after which the emptied slot is discarded. The edge
 * filter takes pieces out the same way but lists them in hiddenPieceList, from which they are
 * later pushed back. Pointer events on the strip are passed on to listeners, and the slots use the
 * exit event to release a dragged piece.
 */
#include "puzzle/PieceListView.h"

#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/Piece.h"
#include "puzzle/PiecesContainer.h"
#include "puzzle/TrayRules.h"

namespace jigsaw {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

Piece* PieceOf(Transform* slot) {
    return slot->gameObject()->GetComponentInChildren<Piece>(true);
}

}  // namespace

// The first touch wins over the mouse. Without an interface camera the raw screen point is
// returned, so the result is then in pixels and not in world units.
Vector3 PieceListView::PointerWorldPoint() {
    const Vector3 screen = engine::Input::touchCount() > 0 ? Vector3(engine::Input::GetTouch(0).position)
                                                           : engine::Input::mousePosition();
    GameCamera* camera = GameCamera::Instance();
    if (camera == nullptr || camera->uiCamera() == nullptr) return screen;
    return camera->uiCamera()->ScreenToWorldPoint(screen);
}

// Callers take the piece out first, since whatever still hangs under the slot goes with it.
// Detaching also shifts the indices of the slots behind it, so loops over the row collect their
// slots and discard them afterwards.
void PieceListView::DiscardSlot(GameObject* slot) {
    slot->transform()->SetParent(nullptr, true);
    slot->SetActive(false);
    engine::Object::Destroy(slot);
}

int PieceListView::slotCount() const {
    return content != nullptr ? content->transform()->childCount() : 0;
}

// Needs both `content` and `itemTemplate`. The copy is activated explicitly, so the template
// itself may stay inactive.
GameObject* PieceListView::NewSlot(int index) {
    GameObject* slot = engine::Object::Instantiate(itemTemplate, content->transform());
    slot->SetActive(true);
    slot->transform()->SetSiblingIndex(index);
    return slot;
}

// A slot without a RectTransform counts as having no width.
SlotExtent PieceListView::Extent(Transform* slot) {
    const auto* rect = dynamic_cast<engine::ui::RectTransform*>(slot);
    return {slot->position().x, rect != nullptr ? rect->rect().width : 0.0f};
}

std::vector<SlotExtent> PieceListView::MeasureRow() const {
    Transform* row = content->transform();
    std::vector<SlotExtent> slots;
    slots.reserve(static_cast<size_t>(row->childCount()));
    for (int i = 0; i < row->childCount(); ++i) slots.push_back(Extent(row->GetChild(i)));
    return slots;
}

void PieceListView::Push(Piece* g, bool useAnim, float time) {
    PushAll({g}, useAnim, time);
}

void PieceListView::PushAll(const std::vector<Piece*>& pieces, bool useAnim, float time) {
    if (content == nullptr || itemTemplate == nullptr) return;
    // Read once for the whole batch, so all its pieces aim at the same place in the strip.
    const float x = PointerWorldPoint().x;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    // The row is laid out again only at the end of the frame, so a new slot stays where it was
    // made: its extent can join the list instead of measuring the row again.
    std::vector<SlotExtent> slots = MeasureRow();
    for (Piece* g : pieces) {
        if (g == nullptr) continue;
        const int index = TrayRules::InsertionIndex(x, slots, screenWidth);
        GameObject* slot = NewSlot(index);
        // The same index as in the row keeps the list and the row's children aligned for the next
        // piece: inserting at 1 among three slots moves the old 1 and 2 to 2 and 3 in both.
        slots.insert(slots.begin() + index, Extent(slot->transform()));
        // In the tray every piece stands alone; it comes out again as a single piece.
        if (GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance())
            op->Disconnect(g->gameObject());
        // Comes after Disconnect because the push remembers the piece's parent, position and
        // scale, which should be those of the single piece. The slot already has its index, which
        // the slide's starting point depends on.
        g->PushToUI(slot->transform(), useAnim, time);
    }
}

void PieceListView::Shuffle() {
    if (content == nullptr) return;
    Transform* row = content->transform();
    const int n = row->childCount();
    // A uniform order of the slots (Fisher-Yates), taken by the row at once.
    std::vector<Transform*> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = row->GetChild(i);
    // Range excludes its upper bound, so slot i may also swap with itself, which a uniform order
    // needs. With four slots i runs 3, 2, 1 and the choices are 4 x 3 x 2 = 24, one for each
    // possible order.
    for (int i = n - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(engine::Random::Range(0, i + 1))]);
    row->SetChildOrder(order);
}

void PieceListView::PopAll() {
    if (content == nullptr) return;
    Transform* row = content->transform();
    std::vector<GameObject*> emptied;
    // Popping leaves the row's own children alone, so the indices hold during the loop. Discarding
    // slot 0 here would move slot 1 to index 0 and the loop would step over it. Slots without a
    // piece stay in the row.
    for (int i = 0; i < row->childCount(); ++i) {
        Transform* slot = row->GetChild(i);
        if (Piece* piece = PieceOf(slot)) {
            piece->PopByUI({0.0f, -1.0f, 0.0f});
            emptied.push_back(slot->gameObject());
        }
    }
    for (GameObject* slot : emptied) DiscardSlot(slot);
}

// Null also when the chosen slot holds no piece. The piece is only released at the place where it
// was showing; putting it into its cell is left to the caller.
GameObject* PieceListView::HintOne() {
    const int n = slotCount();
    if (n == 0) return nullptr;
    Transform* slot = content->transform()->GetChild(engine::Random::Range(0, n));
    Piece* piece = PieceOf(slot);
    if (piece == nullptr) return nullptr;
    piece->PopByUI(piece->transform()->position());
    DiscardSlot(slot->gameObject());
    return piece->gameObject();
}

void PieceListView::OnlyShowEdge(bool isHidden) {
    if (content == nullptr) return;
    PiecesContainer* container = PiecesContainer::Instance();
    if (isHidden) {
        hiddenPieceList.clear();
        // One number serves for columns and rows, since the grid is square.
        const float n = container != nullptr ? container->size().x : 0.0f;
        Transform* row = content->transform();
        std::vector<GameObject*> emptied;
        for (int i = 0; i < row->childCount(); ++i) {
            Transform* slot = row->GetChild(i);
            Piece* piece = PieceOf(slot);
            if (piece == nullptr || container == nullptr) continue;
            const auto found = container->piecePositions.find(piece->gameObject()->name());
            // A piece whose name has no known cell stays in the strip.
            if (found == container->piecePositions.end()) continue;
            const GridPosition p = found->second;
            // Cells count from 1, so with n = 8 the piece of cell (8, 3) stays and that of (2, 7)
            // is hidden.
            if (p.x == 1 || p.y == 1 || p.x == n || p.y == n) continue;
            piece->gameObject()->SetActive(false);
            piece->PopByUI(piece->transform()->position());
            // The key is the index in the full row, because no slot is discarded until the loop is
            // over.
            hiddenPieceList[i] = piece;
            emptied.push_back(slot->gameObject());
        }
        for (GameObject* slot : emptied) DiscardSlot(slot);
        return;
    }
    if (hiddenPieceList.empty()) return;
    // Ascending old indices, so an unchanged strip gets its former order back.
    for (const auto& [index, piece] : hiddenPieceList) {
        // Only pieces still waiting on the board's node come back; one placed meanwhile stays.
        if (container != nullptr && piece->transform()->parent() != container->transform()) continue;
        GameObject* slot = engine::Object::Instantiate(itemTemplate, content->transform());
        slot->SetActive(true);
        piece->gameObject()->SetActive(true);
        // Pushing again also renews the remembered board placement, so the piece can be popped
        // later like any other.
        piece->PushToUI(slot->transform(), false, 0.3f);
        // With a, b, c in the strip and a and c hidden, the list holds 0 and 2 and the strip only
        // b. Putting a at 0 gives a, b, and then c at 2 gives a, b, c.
        slot->transform()->SetSiblingIndex(index);
    }
    // Entries passed over above are dropped too, so a second call with false does nothing.
    hiddenPieceList.clear();
}

// Has to run before the filter is lifted, or a hinted piece still under the container would be
// pulled back into the strip. The entries are raw pointers that are followed here, so the listed
// pieces must still exist.
void PieceListView::ForgetHidden(const engine::GameObject* piece) {
    std::erase_if(hiddenPieceList,
                  [piece](const auto& entry) { return entry.second->gameObject() == piece; });
}

void PieceListView::OnPointerEnter(engine::ui::PointerEventData& eventData) {
    if (onPointerEnter.HasListeners()) onPointerEnter.Invoke(eventData);
}

// During a slot drag this is what makes PieceListItem release its piece before the finger is
// lifted.
void PieceListView::OnPointerExit(engine::ui::PointerEventData& eventData) {
    if (onPointerExit.HasListeners()) onPointerExit.Invoke(eventData);
}

}  // namespace jigsaw
