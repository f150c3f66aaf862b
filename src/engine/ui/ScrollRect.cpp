/*
 * Scrolls a content rectangle inside a viewport by setting its anchored position, with the
 * arithmetic per axis left to ScrollAxis. Edges are compared in the viewport's space: ContentSpan
 * and ViewSpan measure there, and CalculateOffset gives the correction that dragging, the wheel
 * and free motion all use. While a drag lasts, OnDrag places the content and LateUpdate only
 * estimates its speed; after release LateUpdate moves it with that speed. Each LateUpdate with
 * content ends in NotifyIfMoved, which records the position for the next frame's speed estimate
 * and reports changes to listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Only settings and references are copied: the clone starts with no velocity, drag, last report or
// onValueChanged listeners. Its content and viewport still refer to the source's objects until
// OnCloned maps them.
ScrollRect::ScrollRect(const ScrollRect& other)
    : MonoBehaviour(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      wheelStepOfView(other.wheelStepOfView),
      content_(other.content_),
      viewport_(other.viewport_) {}

void ScrollRect::OnCloned(const CloneMap& map) {
    content_ = map.Map(content_);
    viewport_ = map.Map(viewport_);
}

// The result is null when no viewport is set and this object's own transform isn't a rectangle, so
// callers check it.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

ScrollAxis::Settings ScrollRect::AxisSettings() const {
    return {movementType, elasticity, inertia, decelerationRate};
}

void ScrollRect::OnEnable() {
    // Makes the next NotifyIfMoved record a fresh baseline without calling the listeners.
    hasLast_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::OnDisable() {
    // After being disabled in mid-drag, the view ignores further OnDrag calls until a new
    // OnBeginDrag.
    dragging_ = false;
    velocity_ = Vector2::zero();
}

ScrollRect::Span ScrollRect::ViewSpan() const {
    const RectTransform* view = viewport();
    if (view == nullptr) return {};
    const Rect r = view->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

// Takes the box around all four corners, so content that is scaled or rotated relative to the
// viewport is still measured by its full extent.
ScrollRect::Span ScrollRect::ContentSpan() const {
    const RectTransform* view = viewport();
    const RectTransform* c = content_.get();
    if (view == nullptr || c == nullptr) return {};
    const auto corners = c->GetWorldCorners();
    Span span;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = view->InverseTransformPoint(corners[i]);
        const Vector2 q(p.x, p.y);
        // The first corner seeds both ends; starting from zero would wrongly stretch the span to
        // include the viewport's origin.
        span.min = i == 0 ? q : Vector2(std::min(span.min.x, q.x), std::min(span.min.y, q.y));
        span.max = i == 0 ? q : Vector2(std::max(span.max.x, q.x), std::max(span.max.y, q.y));
    }
    return span;
}

// For a view from -100 to 100 and tall content whose top would land at 80 after `delta`, the
// vertical offset is 20, the move that closes the gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    if (movementType == MovementType::Unrestricted) return Vector2::zero();
    const Span content = ContentSpan();
    const Span view = ViewSpan();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisEnabled(axis)) continue;
        // A short vertical list keeps its top edge at the top of the view; a short row its left edge.
        offset[axis] = ScrollAxis::Offset(content.min[axis] + delta[axis], content.max[axis] + delta[axis],
                                          view.min[axis], view.max[axis], axis == 1);
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (c == nullptr) return;
    Vector2 current = c->anchoredPosition();
    // A locked axis keeps its current value whatever the caller worked out for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) c->SetAnchoredPosition(position);
}

// Stops coasting content before any drag begins. Content held past an edge can still spring back
// until OnBeginDrag sets dragging_.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (!isActiveAndEnabled() || view == nullptr || content_.get() == nullptr) return;
    if (!Canvas::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(),
                                                    pointerStartLocal_)) {
        return;
    }
    contentStartPosition_ = content_->anchoredPosition();
    // Set only once both starting points are known, since OnDrag measures from them. If the
    // pointer can't be converted, no drag starts.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    RectTransform* c = content_.get();
    if (!dragging_ || !isActiveAndEnabled() || view == nullptr || c == nullptr) return;
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(),
                                                    local))
        return;
    // Measured from the start of the drag, not from the last frame: the shown position may already
    // be compressed by the rubber band, and adding to it would compress the pull again and again.
    const Vector2 wanted = contentStartPosition_ + (local - pointerStartLocal_);
    // CalculateOffset expects a shift from where the content is now, hence the difference.
    const Vector2 offset = CalculateOffset(wanted - c->anchoredPosition());
    const Span view_ = ViewSpan();
    const ScrollAxis::Settings settings = AxisSettings();
    Vector2 position = wanted;
    for (int axis = 0; axis < 2; ++axis) {
        // In elastic mode, a pull 100 past the edge of a view 200 long shows as about 43: (1 - 1 /
        // (100 * 0.55 / 200 + 1)) * 200.
        position[axis] =
            ScrollAxis::DraggedPosition(settings, wanted[axis], offset[axis], view_.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, and LateUpdate carries the flick on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = content_.get();
    if (!isActiveAndEnabled() || c == nullptr) return;
    Vector2 delta = eventData.delta;
    // A view that scrolls one way only takes either wheel direction for it.
    if (vertical && !horizontal) {
        // The stronger direction wins: a delta of (3, 1) on a vertical view scrolls by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Turning the wheel away shows what lies above (or to the left).
    Vector2 step(scrollSensitivity, scrollSensitivity);
    // Replaces scrollSensitivity: a fraction of 0.25 in a view 600 high moves 150 units per step.
    if (wheelStepOfView > 0) step = ViewSpan().size() * wheelStepOfView;
    Vector2 position = c->anchoredPosition();
    position += Vector2(-delta.x * step.x, -delta.y * step.y);
    // A wheel never stretches the content past its ends: there is no finger to let go of it.
    position += CalculateOffset(position - c->anchoredPosition());
    // Otherwise an earlier flick would go on moving the content after the wheel step.
    velocity_ = Vector2::zero();
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (c == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (!(offset == Vector2::zero()) || !(velocity_ == Vector2::zero()))) {
        const ScrollAxis::Settings settings = AxisSettings();
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!AxisEnabled(axis)) {
                // A speed left on a locked axis would never decay, and the check below would go on
                // requesting frames.
                velocity_[axis] = 0;
                continue;
            }
            float v = velocity_[axis];
            position[axis] = ScrollAxis::ReleasedStep(settings, position[axis], offset[axis], v, dt);
            velocity_[axis] = v;
        }
        // Coasting or springing back moves the list with no input; a list held off its edge that
        // no longer moves (one that cannot scroll back) is at rest.
        if (!(position == c->anchoredPosition()) || !(velocity_ == Vector2::zero())) FrameDemand::Request();
        // Comes after the check above, which needs the content's old position to tell whether this
        // frame moves it.
        SetContentAnchoredPosition(position);
    }
    // Must run before NotifyIfMoved overwrites lastPosition_. With a frame of 0.02 s and a move of
    // 10 units from rest, the frame speed is 500 and a fifth of it is taken, giving 100. Holding
    // the pointer still lowers the estimate in the same way, so a pause before release weakens the
    // flick.
    if (dragging_ && inertia && hasLast_) {
        const Vector2 now = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            velocity_[axis] = ScrollAxis::TrackVelocity(velocity_[axis], lastPosition_[axis], now[axis], dt);
        }
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content_.get();
    if (c == nullptr) return;
    const Vector2 position = c->anchoredPosition();
    const Span span = ContentSpan();
    // The span is compared as well as the position, because content that grows or shrinks changes
    // the normalised position without being moved.
    const bool moved = !hasLast_ || !(position == lastPosition_) || !(span.min == lastSpan_.min) ||
                       !(span.max == lastSpan_.max);
    const bool first = !hasLast_;
    lastPosition_ = position;
    lastSpan_ = span;
    hasLast_ = true;
    // The new state is stored before this call, so a listener that moves the content again is
    // reported in a later LateUpdate rather than lost.
    if (moved && !first) onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    const Span content = ContentSpan();
    const Span view = ViewSpan();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.size()[axis] - view.size()[axis];
        // Content that fits the view has nothing to scroll and would divide by zero or a negative
        // length, so the result is just 1 or 0.
        if (hidden <= 0.0001f) {
            result[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
            continue;
        }
        // With content from -500 to 100 and a view from -100 to 100, 400 is hidden and the result
        // is (-100 + 500) / 400 = 1, the top.
        result[axis] = (view.min[axis] - content.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content_.get();
    if (c == nullptr) return;
    const Span content = ContentSpan();
    const Span view = ViewSpan();
    const float hidden = content.size()[axis] - view.size()[axis];
    // The inverse of normalizedPosition: with the same spans, a value of 0.5 wants the content's
    // lower end at -100 - 200 = -300, a move of 200 up. The value isn't clamped, so one outside
    // 0..1 puts scrollable content past an edge.
    const float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    position[axis] += wantedMin - content.min[axis];
    // The setter moves the content whichever axes the player may drag.
    if (!(position == c->anchoredPosition())) c->SetAnchoredPosition(position);
    // Keeps an earlier flick from carrying the content away from the position just set.
    velocity_[axis] = 0;
}

}  // namespace engine::ui
