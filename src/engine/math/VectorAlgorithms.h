#pragma once
// The length- and angle-based operations that Vector2 and Vector3 share, written once for any
// vector with Dot, magnitude, sqrMagnitude and scaling.
#include <algorithm>
#include <cmath>

namespace engine::detail {

template <typename V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
    const V to = target - current;
    const float distance = to.magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + to / distance * maxDistanceDelta;
}

template <typename V>
V ClampMagnitude(V v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

/// Degrees, 0..180; 0 when either vector has no direction.
template <typename V>
float Angle(V from, V to) {
    const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths < 1e-15f) return 0.0f;
    // Clamped: rounding can push the cosine of parallel vectors just past 1.
    const float cosine = std::clamp(V::Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * (180.0f / 3.14159265358979323846f);
}

}  // namespace engine::detail
