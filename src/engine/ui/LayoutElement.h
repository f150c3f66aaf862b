#pragma once
// Overrides the sizes an element asks of the layout, or takes it out of its group's layout.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class LayoutElement : public MonoBehaviour, public ILayoutElement {
public:
    LayoutElement() { AddRoleBits(InterfaceRole::kLayout); }
    /// The group leaves this element where it is and does not count it.
    bool ignoreLayout = false;
    /// Negative values leave the size to the element's other components.
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    LayoutSizes LayoutSizesAlong(int axis) const override {
        return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                         : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
    }
    int layoutPriority() const override { return priority; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }
};

}  // namespace engine::ui
