#pragma once
// Base of the shapes a ray can hit. A live collider (enabled, on an active object) takes part in
// Physics ray casts; a single collider can also be cast against directly, live or not.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/input/RaycastHit.h"
#include "engine/math/Ray.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Collider : public Behaviour {
public:
    /// The nearest entry of `ray` into this shape within `maxDistance`. A ray that starts inside
    /// the shape does not hit it (it never enters it).
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;

    /// Every live collider, in no particular order.
    static const std::vector<Collider*>& all();

protected:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other) {}
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;

    /// The shape's own test: the ray parameter of the entry point and the outward normal, both in
    /// world space. False on a miss or when the origin lies inside.
    virtual bool Intersect(const Ray& ray, float& distance, Vector3& normal) const = 0;

private:
    void Unregister();
    // Position in the list of live colliders, -1 when not listed; makes removal O(1).
    int listIndex_ = -1;
};

}  // namespace engine
