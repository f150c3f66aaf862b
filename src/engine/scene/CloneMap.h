#pragma once
// Pairs every object of a copied tree with its copy, so that a component's references into its own
// tree can be pointed at the copies (references to objects outside the tree stay as they are).
#include <unordered_map>

#include "engine/scene/WeakRef.h"

namespace engine {

class Object;

class CloneMap {
public:
    /// The copy of `original` when it belongs to the copied tree, else `original` itself.
    template <typename T>
    T* Map(T* original) const {
        if (original == nullptr) return nullptr;
        const auto found = copies_.find(static_cast<const Object*>(original));
        return found == copies_.end() ? original : static_cast<T*>(found->second);
    }
    template <typename T>
    WeakRef<T> Map(const WeakRef<T>& original) const {
        return WeakRef<T>(Map(original.get()));
    }

    /// The copy of `original`, or nullptr when it was not copied.
    Object* Find(const Object* original) const {
        const auto found = copies_.find(original);
        return found == copies_.end() ? nullptr : found->second;
    }

    void Add(const Object* original, Object* copy) { copies_[original] = copy; }
    const std::unordered_map<const Object*, Object*>& pairs() const { return copies_; }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
