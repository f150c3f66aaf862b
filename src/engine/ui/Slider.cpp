/*
 * Maps a pointer position to a value in a range and shows the value through the anchors of the
 * fill and the handle. A press on the track or a drag becomes a fraction in UpdateDrag and passes
 * through SetNormalizedValue to Set, which limits, shows and announces it. reversed() flips the
 * fraction both when the pointer is read and when the visuals are placed, and the two must agree
 * or the handle would run away from the finger.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Listeners of onValueChanged are not copied, so a copy starts with none.
Slider::Slider(const Slider& other)
    : Selectable(other),
      direction(other.direction),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_) {}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    fillRect_ = map.Map(fillRect_);
    handleRect_ = map.Map(handleRect_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The bounds are sorted first because std::clamp requires low not above high, while the
    // minimum may be set above the maximum.
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    if (v == value_) {
        // An unchanged value can still need new anchors: 5 in 0 to 10 sits at 0.5, but at 0.25
        // once the maximum is 20.
        UpdateVisuals();
        return;
    }
    value_ = v;
    // The visuals are updated before listeners run, so a listener finds value and handle in step.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

// Runs the present value through Set again, so a value of 2 becomes 3, and listeners are told,
// when the minimum rises to 3 in a range up to 10.
void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it counts as the start. A descending range works: 7
    // from 10 to 0 gives 0.3.
    if (maxValue_ == minValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = WeakRef<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = WeakRef<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 min = fill->anchorMin(), max = fill->anchorMax();
        // Only the slider's own axis is changed. At 0.25 the fill spans 0 to 0.25, or 0.75 to 1
        // when reversed.
        min[a] = reversed() ? 1 - t : 0;
        max[a] = reversed() ? 1 : t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 min = handle->anchorMin(), max = handle->anchorMax();
        min[a] = max[a] = reversed() ? 1 - t : t;
        handle->SetAnchors(min, max);
    }
}

// The handle's parent comes first because the handle's anchors are fractions of that rectangle.
// Null when the chosen transform is no RectTransform, and UpdateDrag then does nothing.
RectTransform* Slider::TrackRect() const {
    if (RectTransform* handle = handleRect_.get()) return dynamic_cast<RectTransform*>(handle->parent());
    if (RectTransform* fill = fillRect_.get()) return dynamic_cast<RectTransform*>(fill->parent());
    return dynamic_cast<RectTransform*>(transform());
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect_.get();
    if (handle != nullptr &&
        Canvas::RectangleContainsScreenPoint(*handle, eventData.position, eventData.pressEventCamera())) {
        // Pressed on the handle: keep the grip point under the finger.
        Vector2 local;
        if (Canvas::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                       eventData.pressEventCamera(), local)) {
            // UpdateDrag subtracts this grip offset from later positions. The press itself leaves
            // the value alone.
            offset_ = local - handle->rect().center();
        }
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // A slider follows the finger at once.
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* track = TrackRect();
    if (track == nullptr) return;
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPointInRectangle(*track, eventData.position, eventData.pressEventCamera(),
                                                    local))
        return;
    const Rect r = track->rect();
    const int a = axis();
    const float size = r.size()[a];
    if (size <= 0) return;
    // With a track starting at -100 and 200 long, a pointer at 0 gripped 10 past the handle's
    // centre gives (0 - 10 + 100) / 200 = 0.45, or 0.55 when reversed.
    float t = std::clamp((local[a] - offset_[a] - r.position()[a]) / size, 0.0f, 1.0f);
    if (reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

}  // namespace engine::ui
