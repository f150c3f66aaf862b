#pragma once
// Sits on the rating dialog's star bar: when the finger that pressed it lifts, it tells the bus
// (WHERE_OR_NOT_FIRST_CLICKED), and the rating dialog decides on the stars chosen.
#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"

namespace jigsaw {

class ReturnPictureIndex : public engine::MonoBehaviour, public engine::ui::IPointerUpHandler {
public:
    ReturnPictureIndex() = default;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new ReturnPictureIndex(*this));
    }

protected:
    ReturnPictureIndex(const ReturnPictureIndex& other) = default;
};

}  // namespace jigsaw
