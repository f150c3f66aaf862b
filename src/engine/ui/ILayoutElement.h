#pragma once
// What a component can tell the layout about the room its element wants. Several components of
// one element may answer; the one of highest priority with a value set (not negative) wins.
// Components that implement either interface add InterfaceRole::kLayout to their role bits, so
// that layout passes over long rows find them without a cast per component.
#include "engine/ui/InterfaceRole.h"
#include "engine/ui/LinearLayout.h"

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Min, preferred and flexible size along an axis (0 horizontal, 1 vertical); a negative
    /// value means "no opinion".
    virtual LayoutSizes LayoutSizesAlong(int axis) const = 0;
    virtual int layoutPriority() const { return 0; }
};

/// A component that sets the sizes or positions of rectangles during a layout pass.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// Works out what this controller needs from its children's answers (children first).
    virtual void CalculateLayoutInput(int axis) { (void)axis; }
    /// Applies the layout along one axis (parents first).
    virtual void SetLayout(int axis) = 0;
    /// Controllers that size their own rectangle run before those that place children.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace engine::ui
