#pragma once
// Marks an object made by an ObjectPool: which pool it belongs to and whether it waits in it.
#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/CanvasGroup.h"

namespace jigsaw {

class ObjectPool;

class PoolObject : public engine::MonoBehaviour {
public:
    PoolObject() = default;

    bool isInPool = false;
    /// The fade group that hides the object in the FadeGroup mode.
    engine::WeakRef<engine::ui::CanvasGroup> canvasGroup;

    /// The owning pool; nullptr once the pool is gone.
    ObjectPool* pool() const;
    void SetPool(const std::shared_ptr<ObjectPool*>& handle) { pool_ = handle; }

    // A copy of a pooled object belongs to no pool: the component is not copied.

private:
    // The pool can go before its objects (they are destroyed at the end of the frame).
    std::weak_ptr<ObjectPool*> pool_;
};

}  // namespace jigsaw
