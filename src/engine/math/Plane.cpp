/*
 * Solves the plane's equation for the distance along a ray.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float along = Vector3::Dot(ray.direction, normal);
    // A ray lying within the plane also counts as parallel.
    if (std::fabs(along) < 1e-12f) return std::nullopt;
    const float enter = (-Vector3::Dot(ray.origin, normal) - distance) / along;
    if (enter < 0.0f) return std::nullopt;
    return enter;
}

}  // namespace engine
