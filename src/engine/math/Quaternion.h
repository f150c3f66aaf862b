#pragma once
// A rotation. Positive angles follow the left-hand rule (about z, +x turns toward +y); Euler
// angles are applied z first, then x, then y, and read back in [0, 360).
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    /// Turns by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    /// `angle` degrees about `axis` (normalised here; a zero axis gives identity).
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// The rotation that turns forward into `forward` and keeps up as close to `upwards` as it can.
    /// A zero `forward` gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    /// The shortest rotation that turns direction `from` into direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// The rotation whose matrix has these columns (an orthonormal, right-handed-by-Cross basis).
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    /// Spherical interpolation along the shorter arc; t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation along the shorter arc; t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// Turns `from` toward `to` by at most `maxDegreesDelta`.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    /// Euler angles (x, y, z) in [0, 360) that rebuild this rotation through `Euler`. Values within
    /// a thousandth of a degree of a whole degree are snapped to it, so that rotations built from
    /// quarter turns read back as exact whole numbers.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 angles) { *this = Euler(angles); }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    /// `a` applied after `b`.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    /// `v` turned by `q`.
    friend Vector3 operator*(Quaternion q, Vector3 v);
    /// The same rotation (within about 0.16 degrees), whichever sign the two quaternions carry.
    friend bool operator==(Quaternion a, Quaternion b);
};

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace engine
