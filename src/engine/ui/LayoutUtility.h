#pragma once
// Reads the sizes an element asks for from all the layout answers on its game object.
#include "engine/ui/LinearLayout.h"

namespace engine::ui {

class RectTransform;

class LayoutUtility {
public:
    /// Min, preferred (never below min) and flexible size along an axis; 0 where nobody answers.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
    static float GetPreferredSize(const RectTransform& rect, int axis) {
        return GetSizes(rect, axis).preferred;
    }
    static float GetFlexibleSize(const RectTransform& rect, int axis) {
        return GetSizes(rect, axis).flexible;
    }
    /// Whether a layout element on the object asks layout groups to leave it alone.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui
