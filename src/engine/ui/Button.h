#pragma once
// A pressable control: a tap that starts and ends on it (without turning into a drag) calls onClick.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Button(*this));
    }

protected:
    // A copy gets no callbacks: they were wired to the original's receivers.
    Button(const Button& other) : Selectable(other) {}
};

}  // namespace engine::ui
