#pragma once
// Where a ray met a collider.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    /// The world point where the ray enters the collider.
    Vector3 point;
    /// The world-space outward normal of the face the ray entered through.
    Vector3 normal;
    /// Distance along the ray from its origin to `point`, in world units.
    float distance = 0.0f;

    /// The transform of the collider's object, or null without a collider.
    Transform* transform() const;
};

}  // namespace engine
