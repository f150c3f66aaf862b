/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a rectangle,
 * and carries a change of the rectangle down the tree. Setters that alter the shape go through
 * Reshape, which bumps the version counters, re-applies the anchored position and then places the
 * children, recursing only below children whose own rectangle changed. Moves made from outside
 * come back through OnTransformChanged, which works the anchored position out in reverse. Two
 * cached values steer this: appliedLocal_ separates own moves from foreign ones, and placedRect_
 * stops the recursion.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

// The three version counters are left out, so a copy counts from zero and its versions can't be
// compared with the source's.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      appliedLocal_(other.appliedLocal_),
      placedRect_(other.placedRect_) {}

std::unique_ptr<Component> RectTransform::Clone() const {
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<Component>(new RectTransform(*this));
}

void RectTransform::TakeOver(Transform& previous) {
    // Runs first because the code below reads localPosition_.
    Transform::TakeOver(previous);
    if (auto* rect = dynamic_cast<RectTransform*>(&previous)) {
        anchorMin_ = rect->anchorMin_;
        anchorMax_ = rect->anchorMax_;
        pivot_ = rect->pivot_;
        sizeDelta_ = rect->sizeDelta_;
        anchoredPosition_ = rect->anchoredPosition_;
    } else {
        // A plain transform turned into a rect one: its position becomes the anchored one.
        anchoredPosition_ = Vector2(localPosition_) - AnchorReference(ParentRect());
    }
    appliedLocal_ = Vector2(localPosition_);
    // With the current position and rectangle recorded as applied, the next change check doesn't
    // mistake the takeover for a move or a resize.
    placedRect_ = rect();
}

RectTransform* RectTransform::ParentRectTransform() const {
    // By role bits rather than a cast: every rectangle asks this of its parent, up the tree.
    Transform* p = parent();
    return p != nullptr && (p->roleBits() & InterfaceRole::kRectTransform) != 0
               ? static_cast<RectTransform*>(p)
               : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parentRect = ParentRectTransform();
    return parentRect != nullptr ? parentRect->rect() : Rect{};
}

// Tells layouts that the size or anchors changed. The parent's placement counter rises too, since
// a resized child covers a different part of it even if its pivot stays put.
void RectTransform::DimensionsChanged() {
    ++dimensionsVersion_;
    if (RectTransform* p = ParentRectTransform()) {
        ++p->childrenDimensionsVersion_;
        ++p->childrenPlacementVersion_;
    }
}

Vector2 RectTransform::SizeIn(const Rect& parentRect) const {
    return parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// The reference point lies between the anchors at the pivot's fraction. With a parent from x =
// -200 and 400 wide, anchors 0 and 1 and pivot 0.25, it is -200 + 400 * 0.25 = -100.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.position() + parentRect.size() * anchor;
}

Rect RectTransform::rect() const {
    // Anchors that coincide give the size on their own, without the parent's rectangle (which
    // would be worked out up the tree): every cell of a long row is asked this in every pass.
    const bool pinned = anchorMin_.x == anchorMax_.x && anchorMin_.y == anchorMax_.y;
    const Vector2 size = pinned ? sizeDelta_ : SizeIn(ParentRect());
    // The origin is the pivot, so the lower-left corner is at minus pivot times size: size 100
    // with pivot 0.5 starts at -50. A pivot change therefore changes the rectangle even at the
    // same size.
    return Rect(-(pivot_ * size), size);
}

Vector2 RectTransform::anchoredPosition() const {
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    ApplyAnchoredPosition();
}

void RectTransform::ApplyAnchoredPosition() {
    const Vector2 local = AnchorReference(ParentRect()) + anchoredPosition_;
    // Stored before the move, so that OnTransformChanged finds the two equal and leaves
    // anchoredPosition_ alone instead of deriving it again with rounding.
    appliedLocal_ = local;
    SetLocalPosition({local.x, local.y, localPosition_.z});
}

void RectTransform::OnTransformChanged() {
    // Comes before the early return, because a rotation, a scale or a change of z leaves x and y
    // equal but still alters where this child lies.
    if (RectTransform* p = ParentRectTransform()) ++p->childrenPlacementVersion_;
    const Vector2 local(localPosition_);
    if (local == appliedLocal_) return;
    appliedLocal_ = local;
    anchoredPosition_ = local - AnchorReference(ParentRect());
}

void RectTransform::OnParentChanged() {
    // A re-parent that kept the local position keeps the anchored one, so that an element
    // built elsewhere and then attached lays itself out in its new parent.
    if (Vector2(localPosition_) == appliedLocal_)
        ApplyAnchoredPosition();
    else
        OnTransformChanged();
    // Stretched anchors take their size from the parent, so a new parent can resize this rectangle
    // and its children with it.
    PlaceChildrenIfResized();
}

// The change must come first, as the later steps compute from the new values. The children go
// last, since they are placed against the final rectangle.
template <typename Change>
void RectTransform::Reshape(Change change) {
    change();
    DimensionsChanged();
    ApplyAnchoredPosition();
    PlaceChildrenIfResized();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Reshape([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Reshape([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    Reshape([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    // Writing the same size again would otherwise bump the versions and make layouts that compare
    // them see a change.
    if (value == sizeDelta_) return;
    Reshape([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vector2::one() - pivot_);
}

// Moves the lower-left corner and keeps the upper-right one. With size 100, pivot 0.5 and anchored
// position 0, going from -50 to -30 gives a change of 20: the position becomes 10 and the size 80,
// so the corners are at -30 and 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    anchoredPosition_ += change * (Vector2::one() - pivot_);
    Reshape([&] { sizeDelta_ -= change; });
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    anchoredPosition_ += change * pivot_;
    Reshape([&] { sizeDelta_ += change; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    // Subtracts what the anchors already span: for a size of 300 in a parent 400 wide with anchors
    // 0 and 1, the delta is -100.
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // The inset is measured to the near edge but the position to the pivot. For the right edge
    // with inset 10, size 100 and pivot 0.5 it is -10 - 50 = -60, which puts the right side 10
    // inside the parent.
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    // The fields are already written, so the empty change only triggers the counters and the
    // placing.
    Reshape([] {});
}

void RectTransform::Stretch() {
    anchoredPosition_ = Vector2::zero();
    Reshape([&] {
        anchorMin_ = Vector2::zero();
        anchorMax_ = Vector2::one();
        sizeDelta_ = Vector2::zero();
    });
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

bool RectTransform::ContainsWorldPoint(Vector3 worldPoint) const {
    const Vector3 local = InverseTransformPoint(worldPoint);
    const Rect r = rect();
    // Inclusive on every edge so that a point exactly on a shared border hits the element.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

// Children that aren't rectangles are skipped together with what lies below them.
void RectTransform::PlaceChildrenIfResized() {
    const Rect current = rect();
    if (current == placedRect_) return;
    placedRect_ = current;
    for (int i = 0; i < childCount(); ++i) {
        Transform* t = GetChild(i);
        if ((t->roleBits() & InterfaceRole::kRectTransform) != 0) {
            auto* child = static_cast<RectTransform*>(t);
            child->ApplyAnchoredPosition();
            // Must precede the recursive call, which overwrites the child's placedRect_ and would
            // hide the resize from this test. A child with coinciding anchors keeps its size, so
            // its versions stay as they are.
            if (!(child->rect() == child->placedRect_)) child->DimensionsChanged();
            child->PlaceChildrenIfResized();
        }
    }
}

}  // namespace engine::ui
