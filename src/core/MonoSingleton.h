#pragma once
// Base of scene components of which one instance is reached from everywhere: each one that wakes
// becomes its class's Instance, replacing the one before.
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"

namespace Core {

template <typename T>
class MonoSingleton : public engine::MonoBehaviour {
public:
    /// The component that woke last; nullptr before any did, and once it is destroyed (nothing
    /// else clears it: a destroyed instance is not replaced by an older one).
    static T* Instance() { return instance_.get(); }

protected:
    /// Derived classes with their own Awake call this first.
    void Awake() override { instance_ = static_cast<T*>(this); }

private:
    // Weak, so that a destroyed instance reads as none instead of dangling.
    static inline engine::WeakRef<T> instance_;
};

}  // namespace Core
