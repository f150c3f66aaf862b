/*
 * Builds, inverts, takes apart and applies 4x4 transforms held as sixteen floats in column order.
 * Element, row and column access goes through one checked index, while inversion, products and the
 * affine transforms read the array directly, so both paths depend on the same layout. The builders
 * put translation in the fourth column, where the point transforms add it and the direction
 * transform leaves it out. Taking a matrix apart runs in order: scale and mirroring come from the
 * first three columns, and rotation then divides that scale out before handing the columns on as a
 * basis.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

// Row 1, column 3 maps to slot 13. Slots 12 to 14 therefore hold the translation, which the
// functions using raw indices rely on.
int Matrix4x4::Index(int row, int col) {
    if (row < 0 || row > 3 || col < 0 || col > 3) throw std::out_of_range("Matrix4x4 index out of range");
    return col * 4 + row;
}

// Scaling the columns of the rotation gives the product R * S without a matrix multiply, and
// writing t as the last column applies the move after both.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    const Matrix4x4 r = Rotate(q);
    return {r.GetColumn(0) * s.x, r.GetColumn(1) * s.y, r.GetColumn(2) * s.z, {t.x, t.y, t.z, 1}};
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {t.x, t.y, t.z, 1}};
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // The formula below yields a pure rotation only for a unit quaternion; any other length would
    // leak scale or shear into the matrix.
    const Quaternion n = q.normalized();
    const float x = n.x, y = n.y, z = n.z, w = n.w;
    return {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0},
            {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0},
            {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0},
            {0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    return {{s.x, 0, 0, 0}, {0, s.y, 0, 0}, {0, 0, s.z, 0}, {0, 0, 0, 1}};
}

// Each axis gets a scale and an offset. With zNear 1 and zFar 11 they are 0.2 and -1.2, so z = 1
// lands on -1 and z = 11 on 1. The two bounds of an axis must differ, since their difference is
// the divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity();
    m(0, 0) = 2.0f / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(2, 2) = 2.0f / (zFar - zNear);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Vector4 Matrix4x4::GetColumn(int col) const {
    return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
}

Vector4 Matrix4x4::GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

// A bad column throws on the first write, so the matrix is left unchanged.
void Matrix4x4::SetColumn(int col, Vector4 v) {
    for (int row = 0; row < 4; ++row) (*this)(row, col) = v[row];
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    for (int col = 0; col < 4; ++col) (*this)(row, col) = v[col];
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactors in double: ortho and far-plane matrices mix values three orders of magnitude
    // apart, and float cofactors would lose the small ones.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m_[i];
    double inv[16];
    // Each entry is a signed 3x3 minor already placed in transposed position (the adjugate), so
    // dividing by the determinant is all that remains.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing the four cofactors just computed for the inverse's
    // first row.
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Only an exact zero counts as singular, as Scale(1, 1, 0) gives; a tiny determinant is still
    // divided by. Infinite or NaN input also ends here.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result.m_[i] = static_cast<float>(inv[i] / det);
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) t(col, row) = (*this)(row, col);
    return t;
}

float Matrix4x4::determinant() const {
    // Laplace expansion along the first row, in double for the same reason as inverse().
    auto at = [this](int r, int c) { return double((*this)(r, c)); };
    // Determinant of rows 1 to 3 without one column: skipping column 1 leaves c = {0, 2, 3}.
    auto minor3 = [&](int skipCol) {
        int c[3], k = 0;
        for (int i = 0; i < 4; ++i)
            if (i != skipCol) c[k++] = i;
        return at(1, c[0]) * (at(2, c[1]) * at(3, c[2]) - at(2, c[2]) * at(3, c[1])) -
               at(1, c[1]) * (at(2, c[0]) * at(3, c[2]) - at(2, c[2]) * at(3, c[0])) +
               at(1, c[2]) * (at(2, c[0]) * at(3, c[1]) - at(2, c[1]) * at(3, c[0]));
    };
    double det = 0.0;
    for (int col = 0; col < 4; ++col) det += (col % 2 == 0 ? 1.0 : -1.0) * at(0, col) * minor3(col);
    return static_cast<float>(det);
}

bool Matrix4x4::isIdentity() const {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (std::fabs((*this)(row, col) - (row == col ? 1.0f : 0.0f)) > 1e-5f) return false;
    return true;
}

// Lengths carry no sign, and the matrix cannot tell which axis was flipped, so x takes it: a scale
// of (1, -2, 3) reads back as (-1, 2, 3).
Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
    const float mirror = Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f ? -1.0f : 1.0f;
    return {c0.magnitude() * mirror, c1.magnitude(), c2.magnitude()};
}

// Dividing by the signed x scale turns a mirrored basis back into a right-handed one, which a
// quaternion can represent. The result thus belongs with lossyScale(). A zero scale leaves its
// column undivided to avoid NaN.
Quaternion Matrix4x4::rotation() const {
    const Vector3 s = lossyScale();
    auto column = [&](int i, float scale) {
        const Vector3 c = GetColumn(i);
        return scale != 0.0f ? c / scale : c;
    };
    return Quaternion::FromBasis(column(0, s.x), column(1, s.y), column(2, s.z));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    // A result of (2, 4, 6, 2) becomes (1, 2, 3). When w is 0 the coordinates are returned
    // undivided.
    const float w = r.w != 0.0f ? 1.0f / r.w : 1.0f;
    return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const auto& m = m_;
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Slots 12 to 14 are left out, so moving the transform does not alter the result, though scale
// still changes its length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const auto& m = m_;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// With column vectors, a * b applies b first and then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m_[k * 4 + row] * b.m_[col * 4 + k];
            r.m_[col * 4 + row] = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    const auto& e = m.m_;
    return {e[0] * v.x + e[4] * v.y + e[8] * v.z + e[12] * v.w,
            e[1] * v.x + e[5] * v.y + e[9] * v.z + e[13] * v.w,
            e[2] * v.x + e[6] * v.y + e[10] * v.z + e[14] * v.w,
            e[3] * v.x + e[7] * v.y + e[11] * v.z + e[15] * v.w};
}

// Being tolerant, this equality is not transitive: small differences can add up along a chain of
// equal matrices.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int col = 0; col < 4; ++col)
        if (!(a.GetColumn(col) == b.GetColumn(col))) return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    // Prints row by row, unlike the storage order, so translation shows up as the right-hand
    // column.
    for (int row = 0; row < 4; ++row) {
        out << (row == 0 ? "[" : " ");
        for (int col = 0; col < 4; ++col) out << m(row, col) << (col < 3 ? ", " : "");
        out << (row == 3 ? "]" : ";\n");
    }
    return out;
}

}  // namespace engine
