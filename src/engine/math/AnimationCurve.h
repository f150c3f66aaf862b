#pragma once
// A curve through keyframes, cubic Hermite between neighbouring keys; eases and authored
// animations evaluate it. Before the first key and after the last the curve holds their values.
#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time, and of keys sharing a time the first is kept.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-curve between the two points, flat at both ends (smoothstep).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The curve's value at `time`; 0 with no keys.
    float Evaluate(float time) const;

    /// Adds a key with smooth tangents (flat at the ends, the neighbours' slope between them).
    /// Answers its index, or -1 when a key already sits at that time.
    int AddKey(float time, float value);
    /// Adds a key with its own tangents; answers its index, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    /// Replaces key `index` by `key` (which may move it in time); answers its new index. When
    /// another key already sits at key.time nothing changes and the answer is -1.
    int MoveKey(int index, const Keyframe& key);
    /// Throws std::out_of_range for an index outside 0..length()-1.
    void RemoveKey(int index);

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    /// Throws std::out_of_range for an index outside 0..length()-1.
    const Keyframe& operator[](int index) const;

private:
    int IndexOf(float time) const;
    void CheckIndex(int index) const;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
