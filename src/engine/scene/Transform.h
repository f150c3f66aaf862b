#pragma once
// Placement of a game object: position, rotation and scale relative to its parent, the world values
// they add up to, and the object's place among its siblings. Every game object has exactly one.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    /// In 0 to 360 on each axis.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// The world scale, read along the object's own axes (exact unless a parent is scaled unevenly
    /// and turned against its child).
    Vector3 lossyScale() const;

    /// The object's axes in the world.
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    /// Cached: worked out again only after this transform or one above it changed.
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    /// Local to world and back: points take position, rotation and scale; directions only the
    /// rotation; vectors rotation and scale.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    /// Moves by `translation`, read in the object's own axes (Self) or in the world's.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    /// Turns by Euler angles about the object's own axes (Self) or the world's.
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);

    Transform* parent() const { return parent_; }
    /// Moves this object under `parent` (nullptr: a root of its scene), as the last child. With
    /// `worldPositionStays` the world placement is kept and the local values change; without it the
    /// local values are kept. Refused (and logged) when `parent` is this object or lies below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The topmost ancestor (this transform for a root).
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws std::out_of_range for an index outside 0 to childCount() - 1.
    Transform* GetChild(int index) const;
    /// The descendant at a path of child names separated by '/', each part matching a direct child
    /// of the one before; nullptr when any part is missing.
    Transform* Find(std::string_view path) const;
    /// Index among the siblings (roots are siblings within their scene).
    int GetSiblingIndex() const;
    /// Moves among the siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Puts the children in `order`, which must hold each of them once; anything else is refused.
    void SetChildOrder(const std::vector<Transform*>& order);
    /// Turns every child into a root, keeping their world placement.
    void DetachChildren();
    /// Bumped whenever a child comes, goes, moves among its siblings or is switched on or off:
    /// whoever keeps something worked out from the children compares it instead of walking them.
    std::uint64_t childrenVersion() const { return childrenVersion_; }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Transform(*this));
    }

protected:
    /// Copies the placement only; the copy has no parent and no children.
    Transform(const Transform& other);

    /// Called when AddComponent replaces `previous` (the object's transform so far) by this one:
    /// takes over placement, parent, sibling place and children. Derived transforms extend it.
    virtual void TakeOver(Transform& previous);
    /// After any change of this transform's local position, rotation or scale. (Derived transforms
    /// change the placement through the setters, which keep the cached world matrices right.)
    virtual void OnTransformChanged() {}
    /// After the parent changed (the local values may have changed with it).
    virtual void OnParentChanged() {}

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Object;
    friend class Scene;

    std::vector<Transform*>& SiblingList() const;
    // Takes `t` out of a list of siblings.
    static void Leave(std::vector<Transform*>& siblings, const Transform* t);
    // Marks the cached world matrices of this subtree stale and tells the derived transform.
    void Changed();
    void MarkWorldDirty();
    // Records `scene` as the scene of this object and everything below it.
    void MoveToScene(Scene* scene);
    // The local scale that gives `worldVectors` (this transform's world images of the unit axes)
    // under the given parent and local rotation.
    static Vector3 ScaleFor(const Transform* parent, Quaternion localRotation, const Vector3 (&worldAxes)[3]);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t childrenVersion_ = 0;
    mutable Matrix4x4 worldMatrix_;
    mutable bool worldDirty_ = true;
};

}  // namespace engine
