/*
 * Keeps keyframes sorted by time and interpolates between them. Constructors and factories go
 * through SetKeys, which sorts and drops repeated times; AddKey and MoveKey keep that order and
 * refuse a time already taken. Evaluate relies on both rules, for its binary search and for
 * dividing by the gap between two keys.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    SetKeys(std::vector<Keyframe>(keys));
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Two keys at one time would leave a segment of zero length to divide by.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // std::unique keeps the first of each run of equal times, and the stable sort has left those
    // in the order the caller gave them.
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With both inner tangents equal to this slope the cubic collapses to a line: from (0, 0) to
    // (2, 4) the slope is 2, and Evaluate(1) gives 2.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Zero tangents leave just the value terms of the cubic: from (0, 0) to (1, 1), time 0.25
    // gives 0.15625.
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN reads as the start too
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key later than `time`; the segment runs from the key before it.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // The two guards above leave `time` strictly between the first and last keys, so `next` is
    // neither begin() nor end() and the key before it exists.
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float span = k1.time - k0.time;
    // Tangents are value per unit of time, but the cubic runs over s from 0 to 1, so they are
    // scaled by the segment's length.
    const float m0 = k0.outTangent * span;
    const float m1 = k1.inTangent * span;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;  // a stepped segment
    const float s = (time - k0.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value +
           (s3 - s2) * m1;
}

int AnimationCurve::IndexOf(float time) const {
    // The match is exact, so times that differ in the last bit count as separate keys.
    for (int i = 0; i < length(); ++i)
        if (keys_[i].time == time) return i;
    return -1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (IndexOf(key.time) >= 0) return -1;
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    const auto inserted = keys_.insert(at, key);  // may reallocate: take begin() only afterwards
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    if (index <= 0 || index >= length() - 1) return index;  // -1, or an end key: stays flat
    const Keyframe& before = keys_[index - 1];
    const Keyframe& after = keys_[index + 1];
    // Between (0, 0) and (4, 8) the new key gets slope 2, whatever its own value. The neighbours
    // keep their tangents, even a former end key that now lies inside the curve.
    const float slope = (after.value - before.value) / (after.time - before.time);
    keys_[index].inTangent = slope;
    keys_[index].outTangent = slope;
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    const int clash = IndexOf(key.time);
    // Tested before the erase, so a refused move loses no key. A clash with `index` itself is
    // allowed: that key is only changing its value or tangents.
    if (clash >= 0 && clash != index) return -1;
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys_.erase(keys_.begin() + index);
}

// The reference points into keys_, so adding or removing keys can invalidate it.
const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keys_[index];
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= length())
        throw std::out_of_range("AnimationCurve key index " + std::to_string(index) + " out of range");
}

}  // namespace engine
