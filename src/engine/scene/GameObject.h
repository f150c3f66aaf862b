#pragma once
// A node of the scene: a name, an active flag, a layer and a tag, a transform and the components
// attached to it. Made by Create (or Instantiate), destroyed by Object::Destroy.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    /// A new active object with a plain transform, a root of the active scene or a child of
    /// `parent` at its origin.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// The first object active in the hierarchy with that name, in any loaded scene; a name with
    /// '/' is a path from a root ("Canvas/Panel/Button"). nullptr when there is none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active, and so are all its ancestors.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object; its subtree's behaviours get OnEnable or OnDisable as they become live or stop.
    void SetActive(bool active);

    /// Render and pick layer, 0 to 31.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// Attaches a new T made from `args`. Awake and OnEnable run at once when the object is active.
    /// A T derived from Transform replaces the object's transform in place (placement, parent,
    /// sibling place and children carry over).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    /// Every component in the order added; the transform is first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component of type T (or implementing T) on this object, or nullptr.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// This object first, then its descendants depth-first; inactive objects are skipped unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors. An object inactive in the hierarchy finds nothing
    /// unless inactive ones are asked for.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

private:
    friend class Lifecycle;
    friend class Object;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    explicit GameObject(std::string name);

    // Visits components until `visit` answers true.
    using Visitor = bool (*)(Component& component, void* context);
    void VisitInChildren(bool includeInactive, Visitor visit, void* context) const;
    void VisitInParents(bool includeInactive, Visitor visit, void* context) const;
    Component* Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // The root of a teardown in progress (Object::DestroyImmediate is running on it).
    bool tearingDown_ = false;
};

namespace detail {
// Casts to T when the component is one; interfaces a component implements count too.
template <typename T>
T* ComponentAs(Component& component) {
    return dynamic_cast<T*>(&component);
}
template <typename T>
bool CollectInto(Component& component, void* context) {
    if (T* found = ComponentAs<T>(component)) static_cast<std::vector<T*>*>(context)->push_back(found);
    return false;
}
template <typename T>
bool FirstInto(Component& component, void* context) {
    T* found = ComponentAs<T>(component);
    if (found != nullptr) *static_cast<T**>(context) = found;
    return found != nullptr;
}
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        T* made = new T(std::forward<Args>(args)...);
        ReplaceTransform(std::unique_ptr<Transform>(made));
        return made;
    } else {
        T* made = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(made));
        return made;
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (T* found = detail::ComponentAs<T>(*component)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (T* one = detail::ComponentAs<T>(*component)) found.push_back(one);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitInChildren(includeInactive, &detail::FirstInto<T>, &found);
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitInChildren(includeInactive, &detail::CollectInto<T>, &found);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitInParents(includeInactive, &detail::FirstInto<T>, &found);
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    VisitInParents(includeInactive, &detail::CollectInto<T>, &found);
    return found;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <typename T>
requires std::is_base_of_v<Component, T> T* Object::Instantiate(const T* original, Transform* parent,
                                                                bool worldPositionStays) {
    return static_cast<T*>(InstantiateComponent(original, parent, worldPositionStays));
}

}  // namespace engine

// Callers of the game object nearly always reach for its transform too.
#include "engine/scene/Transform.h"
