/*
 * Keeps the list of live colliders in step with enabling, disabling and destruction, and turns a
 * shape's own Intersect result into a filled RaycastHit.
 */
#include "engine/input/Collider.h"

#include "engine/render/LiveList.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
LiveList<Collider>& Live() {
    static LiveList<Collider> colliders;
    return colliders;
}
}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

Collider::~Collider() {
    // Covers a collider destroyed while still listed, which would otherwise leave a dangling
    // pointer in the list.
    Unregister();
}

const std::vector<Collider*>& Collider::all() {
    return Live().items();
}

void Collider::OnEnable() {
    Live().Add(this, listIndex_);
}

void Collider::OnDisable() {
    Unregister();
}

void Collider::Unregister() {
    Live().Remove(listIndex_);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    float distance = 0.0f;
    Vector3 normal;
    // The hit is left untouched on a miss. An entry exactly at maxDistance still counts.
    if (!Intersect(ray, distance, normal) || distance > maxDistance) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

}  // namespace engine
