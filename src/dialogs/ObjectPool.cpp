/*
 * Hands out copies of a template and takes them back for reuse. Each copy carries a marker
 * component that knows its pool and whether it is waiting there; taking one out searches for a
 * waiting marker and makes a new copy only if none is found. Returning works from the marker
 * alone, so it needs no pool instance. Markers reach the pool through a shared handle that the
 * destructor empties, which lets copies outlive the pool.
 */
#include "dialogs/ObjectPool.h"

#include "dialogs/PoolObject.h"
#include "engine/core/Debug.h"
#include "engine/ui/CanvasGroup.h"

namespace jigsaw {

using engine::GameObject;
using engine::Transform;

ObjectPool::ObjectPool(GameObject* objectTemplate, int initialSize, Transform* parent,
                       PoolBehaviour poolBehaviour)
    : objectTemplate(objectTemplate),
      parent(parent),
      poolBehaviour(poolBehaviour),
      handle_(std::make_shared<ObjectPool*>(this)) {
    for (int i = 0; i < initialSize; ++i) MakeObject();
}

// The markers share ownership of the handle but not of the pool. Emptying it tells the remaining
// copies that their pool is gone; the copies themselves are not destroyed here.
ObjectPool::~ObjectPool() {
    *handle_ = nullptr;
}

// The container takes its parent's layer if it has a parent, and is switched off so that what
// waits under it is not shown.
Transform* ObjectPool::CreatePoolContainer(Transform* containerParent, const std::string& name) {
    GameObject* container = GameObject::Create(name, containerParent);
    if (containerParent != nullptr) container->SetLayer(containerParent->gameObject()->layer());
    container->SetActive(false);
    return container->transform();
}

PoolObject* ObjectPool::MakeObject() {
    const GameObject* original = objectTemplate.get();
    if (original == nullptr) return nullptr;
    GameObject* copy = GameObject::Instantiate(original, parent.get(), false);
    auto* marker = copy->AddComponent<PoolObject>();
    marker->SetPool(handle_);
    if (poolBehaviour == PoolBehaviour::FadeGroup) {
        auto* group = copy->GetComponent<engine::ui::CanvasGroup>();
        marker->canvasGroup = group != nullptr ? group : copy->AddComponent<engine::ui::CanvasGroup>();
    }
    poolObjects.emplace_back(marker);
    // The ordinary return path parents, hides and marks the new copy as waiting. It depends on the
    // steps above: without the handle the copy would be refused with a warning and never marked,
    // and without the fade group there would be nothing to make transparent.
    ReturnObjectToPool(copy);
    return marker;
}

void ObjectPool::Show(PoolObject& object) const {
    if (poolBehaviour == PoolBehaviour::FadeGroup) {
        if (engine::ui::CanvasGroup* group = object.canvasGroup.get()) {
            group->SetAlpha(1);
            group->interactable = true;
            group->blocksRaycasts = true;
        }
    } else {
        object.gameObject()->SetActive(true);
    }
    object.isInPool = false;
}

void ObjectPool::Hide(PoolObject& object, PoolBehaviour behaviour) {
    if (behaviour == PoolBehaviour::FadeGroup) {
        if (engine::ui::CanvasGroup* group = object.canvasGroup.get()) {
            group->SetAlpha(0);
            group->interactable = false;
            group->blocksRaycasts = false;
        }
    } else {
        object.gameObject()->SetActive(false);
    }
}

GameObject* ObjectPool::GetObject(bool& instantiated) {
    instantiated = false;
    PoolObject* found = nullptr;
    // Objects destroyed from outside read empty and are passed over.
    for (const auto& entry : poolObjects) {
        PoolObject* object = entry.get();
        // An object can be marked for destruction and still exist for a while; handing it out
        // would give the caller something about to vanish.
        if (object != nullptr && object->isInPool && !object->destroyRequested()) {
            found = object;
            break;
        }
    }
    // With 2 objects made and both in use, the search finds nothing and a third is made, which
    // stays in the pool's list for later reuse. `instantiated` remains false if the template is
    // gone.
    if (found == nullptr) {
        found = MakeObject();
        if (found == nullptr) return nullptr;
        instantiated = true;
    }
    Show(*found);
    return found->gameObject();
}

GameObject* ObjectPool::GetObject(Transform* newParent, bool& instantiated) {
    GameObject* object = GetObject(instantiated);
    if (object != nullptr) object->transform()->SetParent(newParent, false);
    return object;
}

GameObject* ObjectPool::GetObject() {
    bool instantiated = false;
    return GetObject(instantiated);
}

GameObject* ObjectPool::GetObject(Transform* newParent) {
    bool instantiated = false;
    return GetObject(newParent, instantiated);
}

void ObjectPool::ReturnObjectToPool(GameObject* object) {
    if (object == nullptr) return;
    auto* marker = object->GetComponent<PoolObject>();
    ObjectPool* owner = marker != nullptr ? marker->pool() : nullptr;
    if (owner == nullptr) {
        engine::Debug::LogWarning("[ObjectPool] " + object->name() + " does not belong to any pool");
        return;
    }
    // The marker's own pool decides the parent and the way of hiding, so an object goes back to
    // where it came from whichever pool's code is calling.
    object->transform()->SetParent(owner->parent.get(), false);
    Hide(*marker, owner->poolBehaviour);
    marker->isInPool = true;
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (const auto& entry : poolObjects) {
        if (PoolObject* object = entry.get()) ReturnObjectToPool(object->gameObject());
    }
}

void ObjectPool::DestroyAllObjects() {
    for (const auto& entry : poolObjects) {
        if (PoolObject* object = entry.get()) engine::Object::Destroy(object->gameObject());
    }
    // Forgetting the entries at once means the next request starts from the template again.
    poolObjects.clear();
}

}  // namespace jigsaw
