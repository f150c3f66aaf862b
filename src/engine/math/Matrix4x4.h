#pragma once
// A 4x4 transformation matrix acting on column vectors (p' = M p), stored column by column.
#include <array>
#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Matrix4x4 {
public:
    /// All zeros, as a default matrix is; use identity() for "no transformation".
    constexpr Matrix4x4() = default;
    /// From four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m_{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {
    }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }
    /// Scales by s, then turns by q, then moves by t.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    /// Maps the box [left, right] x [bottom, top] x [near, far] onto [-1, 1] on each axis, near to -1.
    /// The camera looks along +z, so near and far are distances ahead of it.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    /// Element at (row, col), both 0..3; other indices throw std::out_of_range.
    float& operator()(int row, int col) { return m_[Index(row, col)]; }
    float operator()(int row, int col) const { return m_[Index(row, col)]; }
    /// Element by column-major index 0..15; other indices throw std::out_of_range.
    float& operator[](int index) { return m_[Index(index % 4, index < 0 ? -1 : index / 4)]; }
    float operator[](int index) const { return m_[Index(index % 4, index < 0 ? -1 : index / 4)]; }
    Vector4 GetColumn(int col) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int col, Vector4 v);
    void SetRow(int row, Vector4 v);

    /// The inverse; a singular matrix (determinant 0) has none and gives zero().
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    /// Identity within 1e-5 on every element, so products that should cancel out count as identity.
    bool isIdentity() const;
    /// The scale of a TRS matrix: the lengths of the first three columns, x negated when the
    /// matrix mirrors (its 3x3 part has a negative determinant).
    Vector3 lossyScale() const;
    /// The rotation of a TRS matrix, with scale divided out.
    Quaternion rotation() const;

    /// Transforms a point, including the projective divide by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Transforms a point by an affine matrix (the bottom row is taken as 0 0 0 1).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// Transforms a direction: rotation and scale, no translation.
    Vector3 MultiplyVector(Vector3 v) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
    /// Column by column within the vectors' 1e-5 tolerance.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);

private:
    static int Index(int row, int col);
    std::array<float, 16> m_{};
};

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace engine
