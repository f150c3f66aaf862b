#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    // The centre moves as a point; each half-extent spreads over the axes by the matrix's absolute values.
    const Vector3 c = m.MultiplyPoint3x4(center);
    const Vector3 e = extents();
    Vector3 half;
    for (int row = 0; row < 3; ++row) {
        half[row] = std::fabs(m(row, 0)) * e.x + std::fabs(m(row, 1)) * e.y + std::fabs(m(row, 2)) * e.z;
    }
    return {c, half * 2.0f};
}

}  // namespace engine
