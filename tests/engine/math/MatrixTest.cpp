/*
 * Pins down how 4x4 matrices are built, combined, inverted and taken apart again. Points and
 * vectors are pushed through matrices made from a position, a rotation and a scale, and compared
 * with results worked out by hand. Other tests go the other way, reading scale and rotation back
 * from a finished matrix. Together they fix the conventions calling code relies on: column
 * vectors, translation in the last column, and column-major storage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 3, 4});
    // (1,0,0) scaled to (2,0,0), turned to (0,2,0), moved to (1,4,3).
    EXPECT_EQ(m.MultiplyPoint(Vector3(1, 0, 0)), Vector3(1, 4, 3));
    // A vector skips the move: (0,1,0) is scaled to (0,3,0) and a quarter turn about z takes it to
    // (-3,0,0).
    EXPECT_EQ(m.MultiplyVector(Vector3(0, 1, 0)), Vector3(-3, 0, 0));
    EXPECT_EQ(m.lossyScale(), Vector3(2, 3, 4));
}

TEST(Matrix4x4, InverseRoundTrips) {
    // The cases cover uneven scale with rotation, a mirrored axis with a negative determinant, and
    // a projection whose axes have very different scales.
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS({5, -2, 1}, Quaternion::Euler(30, 60, 90), {1, 2, 0.5f}),
        Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(0, 180, 0), {-1, 1, 1}),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.3f, 1000),
    };
    for (const Matrix4x4& m : cases) {
        EXPECT_TRUE((m * m.inverse()).isIdentity()) << m * m.inverse();
        const Vector3 p{0.7f, -1.2f, 3.3f};
        const Vector3 back = m.inverse().MultiplyPoint(m.MultiplyPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
        // Depth gets a looser bound because the projection squeezes about 1000 units into 2.
        // Undoing it multiplies z by roughly 500, and the rounding error with it.
        EXPECT_NEAR(back.z, p.z, 1e-3f);
    }
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // Scaling y by 0 loses the height for good, so no inverse exists. The result is the zero
    // matrix, which callers can test for, rather than infinities.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_TRUE(flat.inverse() == Matrix4x4::zero());
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipSpace) {
    // The near plane at 1 maps to -1 and the far plane at 11 to 1, so the middle depth, 6, lands
    // on 0.
    const Matrix4x4 m = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
    EXPECT_EQ(m.MultiplyPoint({-4, -3, 1}), Vector3(-1, -1, -1));
    EXPECT_EQ(m.MultiplyPoint({4, 3, 11}), Vector3(1, 1, 1));
    EXPECT_EQ(m.MultiplyPoint({0, 0, 6}), Vector3(0, 0, 0));
}

TEST(Matrix4x4, DeterminantOfScaleIsTheVolume) {
    // The volume factor is 2 * 3 * 4 = 24; turning and moving do not change it.
    EXPECT_FLOAT_EQ(Matrix4x4::TRS({3, 3, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4, MirroredScaleAndRotationComeBackOut) {
    const Quaternion q = Quaternion::Euler(20, 40, 60);
    const Matrix4x4 plain = Matrix4x4::TRS({1, 2, 3}, q, {2, 3, 4});
    EXPECT_TRUE(plain.rotation() == q) << plain.rotation();
    // No rotation can mirror, so the minus sign must come back in the scale. If it leaked into the
    // rotation, rebuilding the matrix from its parts would give another result.
    const Matrix4x4 mirrored = Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {-2, 1, 1});
    EXPECT_EQ(mirrored.lossyScale(), Vector3(-2, 1, 1));
    EXPECT_TRUE(mirrored.rotation() == Quaternion::identity()) << mirrored.rotation();
    EXPECT_FLOAT_EQ(mirrored.determinant(), -2.0f);
}

TEST(Matrix4x4, PointsMoveAndVectorsDoNot) {
    // The scale acts first here: 1 * 2 + 5 = 7 for the point, while the vector gets just the
    // scale.
    const Matrix4x4 m = Matrix4x4::Translate({5, 0, 0}) * Matrix4x4::Scale({2, 2, 2});
    EXPECT_EQ(m.MultiplyPoint3x4({1, 1, 1}), Vector3(7, 2, 2));
    EXPECT_EQ(m.MultiplyPoint({1, 1, 1}), Vector3(7, 2, 2));
    EXPECT_EQ(m.MultiplyVector({1, 1, 1}), Vector3(2, 2, 2));
    // The product applies the right-hand matrix first.
    const Matrix4x4 other = Matrix4x4::Scale({2, 2, 2}) * Matrix4x4::Translate({5, 0, 0});
    // Moving first means the offset is scaled as well: (1 + 5) * 2 = 12.
    EXPECT_EQ(other.MultiplyPoint({1, 1, 1}), Vector3(12, 2, 2));
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    // With the bottom-right element at 2, w comes out as 2 and the full multiply halves the point.
    // The 3x4 form leaves out that division, so it suits matrices whose last row is 0, 0, 0, 1.
    m(3, 3) = 2;
    EXPECT_EQ(m.MultiplyPoint({2, 4, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(m.MultiplyPoint3x4({2, 4, 6}), Vector3(2, 4, 6));
}

TEST(Matrix4x4, ElementsRowsColumnsAndBadIndices) {
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 3) = 9;  // row 0, column 3: the x translation
    EXPECT_EQ(m.GetColumn(3), engine::Vector4(9, 0, 0, 1));
    EXPECT_EQ(m.GetRow(0), engine::Vector4(1, 0, 0, 9));
    // The flat index is column * 4 + row, so column 3, row 0 is 12.
    EXPECT_FLOAT_EQ(m[12], 9);  // column-major index
    EXPECT_EQ(m.transpose().GetRow(3), engine::Vector4(9, 0, 0, 1));
    m.SetRow(1, {1, 2, 3, 4});
    EXPECT_FLOAT_EQ(m(1, 2), 3);
    // Row and column are checked separately from the flat index, and negative values are refused
    // as well as those past the end.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m(0, -1), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m[-1], std::out_of_range);
    // A default-built matrix is all zeros, not the identity, so it collapses points until it is
    // assigned.
    EXPECT_TRUE(Matrix4x4() == Matrix4x4::zero());
    EXPECT_FALSE(Matrix4x4::identity() == Matrix4x4::zero());
}
