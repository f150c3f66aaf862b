/*
 * Gives objects their identity, destroys them and copies whole trees. Destroy only marks and
 * queues, while DestroyImmediate goes straight to the teardown in Lifecycle. Copies of existing
 * objects go through InstantiateInto: CopyTree builds a detached tree and fills a CloneMap, the
 * root gets its placement, scene and parent, the components are handed the map, and
 * Lifecycle::Refresh settles the active states. A Hold spans these steps so that no script wakes
 * in a half-built tree.
 */
#include "engine/scene/Object.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeName.h"

namespace engine {

namespace {

// Ids start at 1, so 0 is never an object's id.
std::int64_t nextId = 1;

}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextId++), anchor_(std::make_shared<Anchor>()) {}

// Both destruction flags start out false, so the copy of an object already queued for destruction
// is not queued itself.
Object::Object(const Object& other)
    : name_(other.name_), id_(nextId++), anchor_(std::make_shared<Anchor>()) {}

Object::~Object() {
    // Whoever shares the anchor may outlive the object and reads false from here on.
    anchor_->alive = false;
}

bool Object::destroyRequested() const {
    if (destroyRequested_) return true;
    const Transform* t = nullptr;
    if (const auto* go = dynamic_cast<const GameObject*>(this))
        t = go->transform();
    else if (const auto* c = dynamic_cast<const Component*>(this); c != nullptr && c->gameObject() != nullptr)
        t = c->transform();
    // Ancestors count too, since destroying one takes its subtree along: with A queued, its
    // grandchild C answers true although C's own flag is unset.
    for (; t != nullptr; t = t->parent()) {
        if (t->gameObject()->destroyRequested_) return true;
    }
    return false;
}

void Object::Destroy(Object* object) {
    // Only the object's own flags are looked at, so a child can still be queued after its parent.
    if (object == nullptr || object->destroyRequested_ || object->destroying_) return;
    if (const auto* t = dynamic_cast<const Transform*>(object)) {
        Debug::LogWarning("The transform of '" + t->name() + "' cannot be destroyed on its own");
        return;
    }
    object->destroyRequested_ = true;
    Lifecycle::Queue(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        Lifecycle::Teardown(*go);
    else if (auto* component = dynamic_cast<Component*>(object))
        Lifecycle::Teardown(*component);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    }
    if (go == nullptr) return;
    // A scene lists only roots, so the whole tree moves even when a deep child or a component was
    // passed.
    GameObject* root = go->transform()->root()->gameObject();
    Scene& persistent = SceneManager::GetPersistentScene();
    // A second call must not list the root twice.
    if (root->scene_ == &persistent) return;
    if (root->scene_ != nullptr) std::erase(root->scene_->roots_, root->transform());
    persistent.roots_.push_back(root->transform());
    root->transform()->MoveToScene(&persistent);
}

GameObject* Object::CopyTree(const GameObject& original, CloneMap& map) {
    auto* copy = new GameObject(original.name());
    map.Add(&original, copy);
    copy->activeSelf_ = original.activeSelf_;
    copy->layer_ = original.layer_;
    copy->tag_ = original.tag_;

    // The transform first, of the original's own type, so that the rest attaches to the right one.
    std::unique_ptr<Component> transform = original.transform_->Clone();
    if (auto* t = dynamic_cast<Transform*>(transform.get())) {
        t->gameObject_ = copy;
        // Component 0 is the transform. The one made with the game object is destroyed by this
        // assignment, so transform_ has to be pointed at the clone right after.
        copy->components_.front() = std::move(transform);
        copy->transform_ = t;
    } else {
        copy->transform_->SetLocalPosition(original.transform_->localPosition_);
        copy->transform_->SetLocalRotation(original.transform_->localRotation_);
        copy->transform_->SetLocalScale(original.transform_->localScale_);
    }
    map.Add(original.transform_, copy->transform_);

    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& source = *original.components_[i];
        std::unique_ptr<Component> clone = source.Clone();
        if (!clone) {
            Debug::LogWarning("'" + original.name() + "': a " + TypeName(typeid(source)) +
                              " cannot be copied and is left out of the copy");
            continue;
        }
        // A class that inherits its base's Clone without overriding it ends up here: the copy has
        // the base type, is logged and still joins the tree.
        if (typeid(*clone) != typeid(source)) {
            Debug::LogError("'" + original.name() + "': copying a " + TypeName(typeid(source)) + " made a " +
                            TypeName(typeid(*clone)));
        }
        clone->gameObject_ = copy;
        map.Add(&source, clone.get());
        copy->components_.push_back(std::move(clone));
    }

    for (const Transform* child : original.transform_->children_) {
        GameObject* childCopy = CopyTree(*child->gameObject(), map);
        // Linked by hand and not through SetParent, which would put the unfinished copy into a
        // scene.
        childCopy->transform_->parent_ = copy->transform_;
        copy->transform_->children_.push_back(childCopy->transform_);
        ++copy->transform_->childrenVersion_;
    }
    return copy;
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    CloneMap map;
    return InstantiateInto(original, parent, worldPositionStays, map);
}

GameObject* Object::InstantiateInto(const GameObject* original, Transform* parent, bool worldPositionStays,
                                    CloneMap& map) {
    if (original == nullptr) return nullptr;
    Lifecycle::Hold hold;
    GameObject* copy = CopyTree(*original, map);
    copy->name_ = original->name() + "(Clone)";
    Transform* t = copy->transform_;
    const Transform* from = original->transform_;
    if (parent != nullptr && !worldPositionStays) {
        t->SetLocalPosition(from->localPosition());
        t->SetLocalRotation(from->localRotation());
        t->SetLocalScale(from->localScale());
    } else {
        // A root copy stands where the original stands in the world.
        t->SetLocalPosition(from->position());
        t->SetLocalRotation(from->rotation());
        t->SetLocalScale(from->lossyScale());
    }
    Scene* scene = &SceneManager::GetActiveScene();
    scene->roots_.push_back(t);
    t->MoveToScene(scene);
    // The copy is a root until here, so its local values are its world values. With
    // worldPositionStays, a copy at (5, 0, 0) put under an unturned, unscaled parent at (2, 0, 0)
    // gets the local position (3, 0, 0).
    if (parent != nullptr) t->SetParent(parent, worldPositionStays);
    // Waits for the complete map, so that OnCloned can look up a component anywhere in the tree.
    for (const auto& [source, made] : map.pairs()) {
        if (auto* component = dynamic_cast<Component*>(made)) component->OnCloned(map);
    }
    Lifecycle::Refresh(*copy);
    return copy;
}

Object* Object::InstantiateComponent(const Object* original, Transform* parent, bool worldPositionStays) {
    const auto* component = dynamic_cast<const Component*>(original);
    if (component == nullptr || component->gameObject() == nullptr) return nullptr;
    CloneMap map;
    if (InstantiateInto(component->gameObject(), parent, worldPositionStays, map) == nullptr) return nullptr;
    return map.Find(component);
}

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab.factory_) return nullptr;
    GameObject* root = nullptr;
    {
        Lifecycle::Hold hold;
        try {
            root = prefab.factory_();
        } catch (const std::exception& e) {
            Debug::LogError("Building prefab '" + prefab.name() + "' failed: " + e.what());
            return nullptr;
        }
        if (root == nullptr) {
            Debug::LogError("Prefab '" + prefab.name() + "' built nothing");
            return nullptr;
        }
        // Name and parent are set before the hold ends, so that Awake already sees both.
        root->SetName(prefab.name() + "(Clone)");
        if (parent != nullptr) root->transform()->SetParent(parent, false);
    }
    return root;
}

}  // namespace engine
