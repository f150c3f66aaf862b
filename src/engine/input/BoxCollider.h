#pragma once
// A box in its object's own axes, given by centre and size; it turns, scales (also unevenly) and
// moves with the object's transform. Unless given a shape, it fits itself to the bounds of the
// object's mesh when it first becomes live (or is first cast against), else it is the unit cube.
#include "engine/input/Collider.h"
#include "engine/math/Vector3.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vector3 center, Vector3 size) : center_(center), size_(size), fitted_(true) {}

    Vector3 center() const {
        Fit();
        return center_;
    }
    void SetCenter(Vector3 center) {
        Fit();
        center_ = center;
    }
    Vector3 size() const {
        Fit();
        return size_;
    }
    void SetSize(Vector3 size) {
        Fit();
        size_ = size;
    }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new BoxCollider(*this));
    }

protected:
    BoxCollider(const BoxCollider& other)
        : Collider(other), center_(other.center_), size_(other.size_), fitted_(other.fitted_) {}
    void OnEnable() override;
    bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;

private:
    void Fit() const;

    // Fitting waits for the first use, since the mesh is often given after the collider is added.
    mutable Vector3 center_;
    mutable Vector3 size_ = Vector3::one();
    // Set once the box has its shape, so that a copy or an explicit size is not refitted.
    mutable bool fitted_ = false;
};

}  // namespace engine
