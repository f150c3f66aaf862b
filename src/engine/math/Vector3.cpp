/*
 * Binds the shared vector templates to three components and adds signed angles, projection and
 * text output.
 */
#include "engine/math/Vector3.h"

#include <ostream>

#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return detail::ClampMagnitude(v, maxLength);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return detail::Angle(from, to);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis only picks the sign; the size stays the full angle. Right to up is +90 about
    // forward, -90 about back.
    const float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    // Avoids dividing by zero; ProjectOnPlane then returns `v` unchanged.
    if (sqr < 1e-30f) return zero();
    // Dividing by the squared length spares onNormal from being unit length: (3, 4, 0) on (2, 0,
    // 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
