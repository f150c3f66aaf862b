#pragma once
// Keeps copies of one template object for reuse: objects are taken out (shown) and returned
// (hidden, under the pool's parent) instead of being made and destroyed again.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

namespace jigsaw {

class PoolObject;

class ObjectPool {
public:
    /// How an object is hidden while it waits in the pool.
    enum class PoolBehaviour {
        /// Deactivated.
        ActiveState = 0,
        /// Stays active; its fade group is transparent, takes no input and blocks no touches.
        FadeGroup = 1,
    };

    /// Makes `initialSize` objects at once.
    ObjectPool(engine::GameObject* objectTemplate, int initialSize, engine::Transform* parent,
               PoolBehaviour poolBehaviour);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    engine::WeakRef<engine::GameObject> objectTemplate;
    /// Every object the pool made, in order of making.
    std::vector<engine::WeakRef<PoolObject>> poolObjects;
    /// Where pooled objects wait.
    engine::WeakRef<engine::Transform> parent;
    PoolBehaviour poolBehaviour;

    /// A new inactive object named `name` under `containerParent`; answers its node.
    static engine::Transform* CreatePoolContainer(engine::Transform* containerParent,
                                                  const std::string& name);

    /// The first object waiting in the pool, or a new one (then `instantiated` is set), shown.
    /// nullptr only when the template is gone and nothing waits.
    engine::GameObject* GetObject(bool& instantiated);
    /// The same, then moved under `parent` keeping its local placement.
    engine::GameObject* GetObject(engine::Transform* parent, bool& instantiated);
    engine::GameObject* GetObject();
    engine::GameObject* GetObject(engine::Transform* parent);
    /// A component of the object taken out.
    template <typename T>
    T* GetObject(engine::Transform* parent, bool& instantiated) {
        engine::GameObject* go = GetObject(parent, instantiated);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }
    template <typename T>
    T* GetObject(engine::Transform* parent) {
        bool instantiated = false;
        return GetObject<T>(parent, instantiated);
    }

    /// Puts `object` back under its pool's parent, hidden. An object of no pool is left alone
    /// with a warning.
    static void ReturnObjectToPool(engine::GameObject* object);
    void ReturnAllObjectsToPool();
    /// Destroys every object the pool made and forgets them.
    void DestroyAllObjects();

private:
    PoolObject* MakeObject();
    void Show(PoolObject& object) const;
    static void Hide(PoolObject& object, PoolBehaviour behaviour);

    // What the pool's objects hold instead of a plain pointer: reads empty once the pool is gone.
    std::shared_ptr<ObjectPool*> handle_;
};

}  // namespace jigsaw
