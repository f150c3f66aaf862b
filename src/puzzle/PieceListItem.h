#pragma once
// One tray slot's drag handling: a mostly sideways drag scrolls the strip, a mostly vertical one
// pulls the slot and hands its piece to the board once it leaves the strip.
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"

namespace jigsaw {

class PieceListView;

class PieceListItem : public engine::MonoBehaviour,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
public:
    PieceListView* view = nullptr;
    /// Drags on this slot scroll the strip (the resting state).
    bool move = true;
    /// Slot position minus the pointer's world point at the start of a slot drag.
    engine::Vector3 offset;

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;
    /// The pointer left the strip: the slot being dragged hands its piece to the board.
    void PieceOutToUI(const engine::ui::PointerEventData& eventData);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PieceListItem>(*this);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Pop();
    engine::Transform* Slot() const;
};

}  // namespace jigsaw
