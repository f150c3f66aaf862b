#pragma once
// A half-line from `origin` along the unit vector `direction` (picking, ray casts).
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    /// `direction` is normalised, so distances along the ray are world distances.
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

std::ostream& operator<<(std::ostream& out, const Ray& r);

}  // namespace engine
