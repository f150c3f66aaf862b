/*
 * Builds scene objects, finds them by name and walks their trees for component lookups. An object
 * owns its components in one list whose front entry is its transform, and transform_ points at
 * that same entry. Parent and child links run between transforms, so the walks step from a
 * transform to its game object and back. Code that changes links, flags or components finishes the
 * change first and then calls Lifecycle, because the hooks run from there may look at the tree.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// The transform goes straight into the list without Attach, so nothing is reconciled until Create
// has linked the object and calls Refresh.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Last added goes first and the transform last: later components may lean on earlier ones.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    if (parent != nullptr) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        ++parent->childrenVersion_;
        // A child joins its parent's scene, which need not be the active one.
        go->scene_ = parent->gameObject()->scene_;
    } else {
        go->scene_ = &SceneManager::GetActiveScene();
        go->scene_->roots_.push_back(go->transform_);
    }
    // activeInHierarchy_ starts false and is worked out here, so an object made under an inactive
    // parent stays inactive.
    Lifecycle::Refresh(*go);
    return go;
}

namespace {

GameObject* FindByName(Transform* t, std::string_view name) {
    GameObject* go = t->gameObject();
    // Descendants of an inactive object are inactive too, so the whole branch is skipped.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (int i = 0; i < t->childCount(); ++i) {
        if (GameObject* found = FindByName(t->GetChild(i), name)) return found;
    }
    return nullptr;
}

GameObject* FindInScene(const Scene& scene, std::string_view name) {
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        for (GameObject* root : roots) {
            if (GameObject* found = FindByName(root->transform(), name)) return found;
        }
        return nullptr;
    }
    // "Canvas/Panel/Button" gives the root name "Canvas" and the path "Panel/Button" below it.
    // Roots may share a name, so a miss or an inactive match moves on to the next root.
    const std::string_view first = name.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name() != first) continue;
        Transform* found = root->transform()->Find(name.substr(slash + 1));
        if (found != nullptr && found->gameObject()->activeInHierarchy()) return found->gameObject();
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    if (name.starts_with('/')) name.remove_prefix(1);
    if (name.empty()) return nullptr;
    if (GameObject* found = FindInScene(SceneManager::GetActiveScene(), name)) return found;
    return FindInScene(SceneManager::GetPersistentScene(), name);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The parent's version also counts a child being switched, though its child list stays the
    // same.
    if (Transform* parent = transform_->parent_) ++parent->childrenVersion_;
    if (!isBeingDestroyed()) Lifecycle::Refresh(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("Layer " + std::to_string(layer) + " of '" + name() + "' is outside 0 to 31");
        return;
    }
    layer_ = layer;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Reconcile returns early on a component without a game object, so the owner is set first.
    // Being in the list already lets Awake find the component through GetComponent.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Lifecycle::Reconcile(*raw);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* previous = transform_;
    replacement->gameObject_ = this;
    Transform* next = replacement.get();
    // The old transform is kept alive until TakeOver has read from it. The replacement takes the
    // front slot, which keeps the transform first in the list and last to be destroyed.
    std::unique_ptr<Component> old = std::move(components_.front());
    components_.front() = std::move(replacement);
    transform_ = next;
    next->TakeOver(*previous);
    Lifecycle::Reconcile(*next);
    old.reset();
}

void GameObject::VisitInChildren(bool includeInactive, Visitor visit, void* context) const {
    if (!includeInactive && !activeInHierarchy_) return;
    struct Walk {
        // Answers true once a visitor has asked to stop, which ends the loops at every level
        // above.
        static bool Run(const GameObject& go, bool includeInactive, Visitor visit, void* context) {
            if (!includeInactive && !go.activeInHierarchy_) return false;
            for (const auto& c : go.components_) {
                if (visit(*c, context)) return true;
            }
            const Transform* t = go.transform_;
            for (int i = 0; i < t->childCount(); ++i) {
                if (Run(*t->GetChild(i)->gameObject(), includeInactive, visit, context)) return true;
            }
            return false;
        }
    };
    Walk::Run(*this, includeInactive, visit, context);
}

void GameObject::VisitInParents(bool includeInactive, Visitor visit, void* context) const {
    // One check is enough, since an object active in the hierarchy has only active ancestors.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject()->components_) {
            if (visit(*c, context)) return;
        }
    }
}

}  // namespace engine
