#pragma once
// An axis-aligned box given by centre and size (mesh bounds, renderer bounds).
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 size;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    void SetMinMax(Vector3 min, Vector3 max) {
        center = (min + max) * 0.5f;
        size = max - min;
    }
    /// Grows the box to hold the point.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// The axis-aligned box around this box carried through `matrix`.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

}  // namespace engine
