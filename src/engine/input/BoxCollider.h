#pragma once
// A box in its object's own axes, given by centre and size; it turns, scales (also unevenly) and
// moves with the object's transform. Added to an object with a mesh, it starts out fitted to the
// mesh's bounds, otherwise as the unit cube.
#include "engine/input/Collider.h"
#include "engine/math/Vector3.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vector3 center, Vector3 size) : center_(center), size_(size), fitted_(true) {}

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new BoxCollider(*this)); }

protected:
    BoxCollider(const BoxCollider& other)
        : Collider(other), center_(other.center_), size_(other.size_), fitted_(other.fitted_) {}
    void Awake() override;
    bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
    // Set once the box has its shape, so that a copy or an explicit size is not refitted.
    bool fitted_ = false;
};

}  // namespace engine
