#pragma once
// A value between a minimum and a maximum chosen by dragging a handle (or pressing the track):
// optionally in whole numbers; every change of the value calls onValueChanged.
#include "engine/core/Event.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;

    Direction direction = Direction::LeftToRight;
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const { return value_; }
    /// Clamps (and rounds, with whole numbers); calls onValueChanged when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    /// The filled part of the track, stretched from the start to the value.
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    /// The handle, placed at the value within its parent's rectangle.
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Slider(*this));
    }

protected:
    Slider(const Slider& other);
    void OnCloned(const CloneMap& map) override;
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    /// The rectangle the handle moves in (or the fill grows in).
    RectTransform* TrackRect() const;
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    WeakRef<RectTransform> fillRect_;
    WeakRef<RectTransform> handleRect_;
    // Where on the handle the press landed, so that the handle does not jump under the finger.
    Vector2 offset_;
};

}  // namespace engine::ui
