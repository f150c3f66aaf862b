#include "engine/input/Collider.h"

#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<Collider*>& Live() {
    static std::vector<Collider*> colliders;
    return colliders;
}
}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Collider::~Collider() { Unregister(); }

const std::vector<Collider*>& Collider::all() { return Live(); }

void Collider::OnEnable() {
    if (listIndex_ >= 0) return;
    listIndex_ = static_cast<int>(Live().size());
    Live().push_back(this);
}

void Collider::OnDisable() { Unregister(); }

void Collider::Unregister() {
    if (listIndex_ < 0) return;
    auto& live = Live();
    Collider* last = live.back();
    live[listIndex_] = last;
    last->listIndex_ = listIndex_;
    live.pop_back();
    listIndex_ = -1;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    float distance = 0.0f;
    Vector3 normal;
    if (!Intersect(ray, distance, normal) || distance > maxDistance) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

}  // namespace engine
