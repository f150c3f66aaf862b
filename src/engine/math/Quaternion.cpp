#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Sine and cosine of an angle in degrees, exact at the quarter turns so that Euler(0, 0, 90) and
// friends carry no stray 1e-17 terms into later arithmetic.
void SinCosDegrees(double degrees, double& s, double& c) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    if (r == 0.0) {
        s = 0.0, c = 1.0;
    } else if (r == 90.0) {
        s = 1.0, c = 0.0;
    } else if (r == 180.0) {
        s = 0.0, c = -1.0;
    } else if (r == 270.0) {
        s = -1.0, c = 0.0;
    } else {
        s = std::sin(r * kDegToRad);
        c = std::cos(r * kDegToRad);
    }
}

// Degrees into [0, 360), with values within a thousandth of a whole degree snapped to it: float
// noise after a few quarter turns must not turn 90 into 89.99998 (game code truncates angles).
float ReadBackDegrees(double radians) {
    double d = std::fmod(radians * kRadToDeg, 360.0);
    if (d < 0.0) d += 360.0;
    const double whole = std::round(d);
    if (std::fabs(d - whole) < 1e-3) d = whole;
    if (d >= 360.0) d -= 360.0;
    const float result = static_cast<float>(d) + 0.0f;  // + 0 turns -0 into 0
    return result >= 360.0f ? 0.0f : result;
}

struct Quat {
    double x, y, z, w;
};

Quat Normalised(Quaternion q) {
    const double n = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    if (n < 1e-30) return {0, 0, 0, 1};
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quaternion ToFloat(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    double sx, cx, sy, cy, sz, cz;
    SinCosDegrees(x * 0.5, sx, cx);
    SinCosDegrees(y * 0.5, sy, cy);
    SinCosDegrees(z * 0.5, sz, cz);
    // qy * qx * qz: z is applied first, then x, then y.
    // (sx, 0, 0, cx) * (0, 0, sz, cz)
    const double qxzX = sx * cz;
    const double qxzY = -sx * sz;
    const double qxzZ = cx * sz;
    const double qxzW = cx * cz;
    // (0,sy,0,cy) * (qxzX, qxzY, qxzZ, qxzW)
    const double rx = cy * qxzX + sy * qxzZ;
    const double ry = cy * qxzY + sy * qxzW;
    const double rz = cy * qxzZ - sy * qxzX;
    const double rw = cy * qxzW - sy * qxzY;
    return ToFloat(rx, ry, rz, rw);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const double n = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (n < 1e-12) return identity();
    double s, c;
    SinCosDegrees(angle * 0.5, s, c);
    return ToFloat(axis.x / n * s, axis.y / n * s, axis.z / n * s, c);
}

Quaternion Quaternion::FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // The largest of w, x, y, z is recovered first, from the trace, so the division is well conditioned.
    const double m00 = right.x, m10 = right.y, m20 = right.z;
    const double m01 = up.x, m11 = up.y, m21 = up.z;
    const double m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    double x, y, z, w;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s, x = (m21 - m12) / s, y = (m02 - m20) / s, z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s, x = 0.25 * s, y = (m01 + m10) / s, z = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s, x = (m01 + m10) / s, y = 0.25 * s, z = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s, x = (m02 + m20) / s, y = (m12 + m21) / s, z = 0.25 * s;
    }
    return Normalize(ToFloat(x, y, z, w));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    const Vector3 r = Vector3::Cross(upwards, f);
    // Looking along `upwards` leaves no plane to keep up in: take the shortest turn instead.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    const Vector3 right = r.normalized();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any axis square to them.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    if (n <= 0.0f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const Quat n = Normalised(q);
    return ToFloat(n.x, n.y, n.z, n.w);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quat p = Normalised(a), q = Normalised(b);
    const double d = std::min(1.0, std::fabs(p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w));
    return static_cast<float>(2.0 * std::acos(d) * kRadToDeg);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    const Quat p = Normalised(a);
    Quat q = Normalised(b);
    double d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    if (d < 0.0) {  // the other sign of b is the shorter way round
        q = {-q.x, -q.y, -q.z, -q.w};
        d = -d;
    }
    double wa, wb;
    if (d > 0.9995) {
        // Nearly the same rotation: the sine below would vanish, and a straight line is as good.
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(std::min(d, 1.0));
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize(
        ToFloat(wa * p.x + wb * q.x, wa * p.y + wb * q.y, wa * p.z + wb * q.z, wa * p.w + wb * q.w));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Vector3 Quaternion::eulerAngles() const {
    // Read from the rotation matrix R = Ry * Rx * Rz, in double so that the snapping below sees
    // only the noise of the float quaternion itself.
    const Quat q = Normalised(*this);
    const double r00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double r02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double r10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double r11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double r12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double r20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double r22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

    // Row 1 of R is (cos x sin z, cos x cos z, -sin x); column 2 is cos x (sin y, ., cos y).
    const double cosX = std::hypot(r10, r11);
    const double ax = std::atan2(-r12, cosX);
    if (cosX > 1e-9)
        return {ReadBackDegrees(ax), ReadBackDegrees(std::atan2(r02, r22)),
                ReadBackDegrees(std::atan2(r10, r11))};
    // Straight up or down (gimbal lock) z turns about the same axis as y: put it all in y.
    return {ReadBackDegrees(ax), ReadBackDegrees(std::atan2(-r20, r00)), 0.0f};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w (u x v) + 2 u x (u x v), u the vector part: the sandwich product expanded.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

bool operator==(Quaternion a, Quaternion b) {
    const double na = double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z + double(a.w) * a.w;
    const double nb = double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z + double(b.w) * b.w;
    if (na == 0.0 || nb == 0.0) return na == nb;
    const double d = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    return std::fabs(d) / std::sqrt(na * nb) > 1.0 - 1e-6;
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
