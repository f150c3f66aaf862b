#pragma once
// A scroll view: the player drags its content inside the viewport horizontally and/or vertically;
// past the edges the content stretches like rubber and springs back on release, and a flick keeps
// moving with inertia. Every change of the content's position calls onValueChanged with the
// normalised position (0..1 on each axis, 0 left and bottom).
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollAxis.h"

namespace engine::ui {

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    using MovementType = ui::MovementType;

    ScrollRect() = default;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = WeakRef<RectTransform>(content); }
    /// The visible window; this object's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = WeakRef<RectTransform>(viewport); }
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    /// Canvas units per wheel step.
    float scrollSensitivity = 40;
    /// When positive, a wheel step scrolls this fraction of the viewport's extent instead, as
    /// desktop lists do (a third of a view a notch), whatever the window's size.
    float wheelStepOfView = 0;

    /// Content speed in canvas units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    Event<Vector2> onValueChanged;

    // The drag notifications are public so that an item inside the view can hand its drag over.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new ScrollRect(*this));
    }

protected:
    ScrollRect(const ScrollRect& other);
    void OnCloned(const CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Span {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    /// The content's and the view's extents in the viewport's space.
    Span ContentSpan() const;
    Span ViewSpan() const;
    /// The move that would bring the content, shifted by `delta`, back inside the edges.
    Vector2 CalculateOffset(Vector2 delta) const;
    ScrollAxis::Settings AxisSettings() const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
    void NotifyIfMoved();

    WeakRef<RectTransform> content_;
    WeakRef<RectTransform> viewport_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    // What onValueChanged last reported, so that it fires only on change.
    Vector2 lastPosition_;
    Span lastSpan_;
    bool hasLast_ = false;
};

}  // namespace engine::ui
