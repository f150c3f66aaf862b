#include "engine/input/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::OnEnable() {
    Fit();
    Collider::OnEnable();
}

void BoxCollider::Fit() const {
    if (fitted_ || !gameObject()) return;
    fitted_ = true;
    if (const MeshFilter* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh()) {
        const Mesh& mesh = *filter->sharedMesh();
        if (mesh.vertexCount() > 0) {
            center_ = mesh.bounds().center;
            size_ = mesh.bounds().size;
        }
    }
}

bool BoxCollider::Intersect(const Ray& ray, float& distance, Vector3& normal) const {
    // Slab test in the box's own space. The ray is carried over as point plus parameter times
    // direction, and an affine map keeps the parameter, so the local entry parameter is the world
    // distance along the (unit) world ray.
    Fit();
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    const Vector3 half = size_ * 0.5f;
    const Vector3 lo = center_ - half, hi = center_ + half;

    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float oa = o[axis], da = d[axis];
        const float a = std::fmin(lo[axis], hi[axis]), b = std::fmax(lo[axis], hi[axis]);
        if (std::fabs(da) < 1e-12f) {
            if (oa < a || oa > b) return false;
            continue;
        }
        float t0 = (a - oa) / da, t1 = (b - oa) / da;
        float sign = -1.0f;  // entering through the low face: outward normal points down the axis
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tNear) {
            tNear = t0;
            entryAxis = axis;
            entrySign = sign;
        }
        tFar = std::fmin(tFar, t1);
        if (tNear > tFar) return false;
    }
    // No finite entry (a ray parallel to every axis inside the box) or an origin inside the box.
    if (entryAxis < 0 || tNear < 0.0f) return false;

    Vector3 localNormal = Vector3::zero();
    localNormal[entryAxis] = entrySign;
    // Normals go through the inverse transpose so that uneven scale keeps them perpendicular.
    const Matrix4x4 toWorldNormal = toLocal.transpose();
    normal = toWorldNormal.MultiplyVector(localNormal).normalized();
    distance = tNear;
    return true;
}

}  // namespace engine
