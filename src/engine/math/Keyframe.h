#pragma once
// One key of an animation curve: a value at a time, with the curve's slopes arriving and leaving.

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// Slope (value per unit time) with which the curve arrives at this key.
    float inTangent = 0.0f;
    /// Slope with which the curve leaves this key; an infinite one holds the value until the next key.
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

}  // namespace engine
