#pragma once
// The piece tray: the horizontally scrolling strip at the bottom of the game screen that holds
// the pieces not yet on the board, one slot per piece.
#include <map>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "puzzle/TrayRules.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {
class ScrollRect;
class LayoutGroup;
class PointerEventData;
}  // namespace engine::ui

namespace jigsaw {

class Piece;

class PieceListView : public Core::MonoSingleton<PieceListView>,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler {
public:
    engine::ui::ScrollRect* scrollRect = nullptr;
    /// The row that holds the slots, in display order.
    engine::ui::LayoutGroup* content = nullptr;
    /// Slot template instanced for every piece pushed in.
    engine::GameObject* itemTemplate = nullptr;
    engine::Event<const engine::ui::PointerEventData&> onPointerEnter;
    engine::Event<const engine::ui::PointerEventData&> onPointerExit;
    /// Pieces taken out by the edge filter, by the slot index they had.
    std::map<int, Piece*> hiddenPieceList;

    /// Puts a piece into the strip at the pointer's place.
    void Push(Piece* g, bool useAnim, float time);
    /// Push for each piece in order, within one frame: the same slots in the same places as
    /// pushing them one by one, with the row measured once instead of once per piece.
    void PushAll(const std::vector<Piece*>& pieces, bool useAnim, float time);
    /// Empties the strip onto the board (each piece at world (0, -1)).
    void PopAll();
    /// Takes one random piece out for a hint; null when the strip is empty.
    engine::GameObject* HintOne();
    /// True hides every non-edge piece of the strip, false brings them back where they were.
    void OnlyShowEdge(bool isHidden);
    /// The edge filter no longer restores `piece` to the strip (it was taken for a hint).
    void ForgetHidden(const engine::GameObject* piece);
    /// Gives the slots a uniformly random order.
    void Shuffle();
    /// Slots in display order.
    int slotCount() const;

    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

    /// The pointer's world point through the interface camera.
    static engine::Vector3 PointerWorldPoint();
    /// Takes a slot out of the row at once and destroys it at the end of the frame, so that
    /// everything later in the same frame counts only the slots that remain.
    static void DiscardSlot(engine::GameObject* slot);

private:
    engine::GameObject* NewSlot(int index);
    std::vector<SlotExtent> MeasureRow() const;
    static SlotExtent Extent(engine::Transform* slot);
};

}  // namespace jigsaw
