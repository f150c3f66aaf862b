#pragma once
// Small value types shared by the layout components: padding and the nine alignment anchors.

namespace engine::ui {

/// Padding on each side of a container, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Where an anchor puts leftover room along one axis: 0 leading (left or top), 0.5 centre,
/// 1 trailing (right or bottom).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    const int index = static_cast<int>(anchor);
    return axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

}  // namespace engine::ui
