/*
 * Resizes the object's own rectangle, one axis at a time, to the minimum or preferred size its
 * layout reports, and asks for a layout rebuild when enabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::OnEnable() {
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::SetLayout(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (rect == nullptr || fit == FitMode::Unconstrained) return;
    const LayoutSizes sizes = LayoutUtility::GetSizes(*rect, axis);
    // The axis number is cast directly, so the values of RectTransform::Axis must match it: 0 is
    // horizontal.
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis),
                                    fit == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace engine::ui
