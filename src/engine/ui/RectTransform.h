#pragma once
// The placement of an interface element: a rectangle anchored to its parent's rectangle. The
// anchors are fractions of the parent's rectangle, the pivot the fraction of this rectangle that
// sits at the anchored position; when the parent's rectangle changes (a window resize reaching
// the canvas), every child keeps its anchored position and offsets and is placed again.
#include <array>
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InterfaceRole.h"

namespace engine::ui {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { AddRoleBits(InterfaceRole::kRectTransform); }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    /// Both anchors at once, so that no intermediate rectangle is laid out.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    /// The pivot's offset from the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    /// The size beyond what the anchors span (the plain size when both anchors coincide).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    /// Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// The rectangle in this transform's own space (the pivot at the origin).
    Rect rect() const;
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Pins the rectangle to one edge of the parent at `inset` from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Anchors (0,0)-(1,1) with zero offsets: fills the parent.
    void Stretch();

    /// World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// Whether a world point, seen along this transform's normal, falls inside the rectangle.
    bool ContainsWorldPoint(Vector3 worldPoint) const;
    /// Bumped on every change of size or anchors (not of position): layouts compare it.
    std::uint64_t dimensionsVersion() const { return dimensionsVersion_; }
    /// Bumped whenever a child's dimensions version is: a layout compares it instead of walking
    /// its children.
    std::uint64_t childrenDimensionsVersion() const { return childrenDimensionsVersion_; }
    /// Bumped whenever a child's local position, rotation, scale or dimensions change: where the
    /// children lie within this rectangle is kept between frames against it.
    std::uint64_t childrenPlacementVersion() const { return childrenPlacementVersion_; }

    std::unique_ptr<Component> Clone() const override;

protected:
    RectTransform(const RectTransform& other);
    void TakeOver(Transform& previous) override;
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 SizeIn(const Rect& parentRect) const;
    // Applies a change of anchors, pivot or size while keeping the anchored position, and
    // places the children again when the rectangle changed.
    template <typename Change>
    void Reshape(Change change);
    // Puts the pivot at the anchored position within the current parent.
    void ApplyAnchoredPosition();
    // Re-places the children when this rectangle differs from the one they were placed in.
    void PlaceChildrenIfResized();
    // The parent's rectangle, when it has one.
    RectTransform* ParentRectTransform() const;
    void DimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The anchored position is the truth; the local position follows it. A local position
    // set from outside (a tween, a drag) is noticed by differing from the last one applied.
    Vector2 anchoredPosition_;
    Vector2 appliedLocal_;
    // The rectangle the children were last placed in.
    Rect placedRect_{-50, -50, 100, 100};
    std::uint64_t dimensionsVersion_ = 0;
    std::uint64_t childrenDimensionsVersion_ = 0;
    std::uint64_t childrenPlacementVersion_ = 0;
};

}  // namespace engine::ui
