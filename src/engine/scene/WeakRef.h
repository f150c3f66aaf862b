#pragma once
// A reference to a scene object that reads empty once the object is destroyed, for holders that
// may outlive what they point at (dialog stacks, caches, tweens on a transform).
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) { Reset(object); }
    /// From a reference to a derived type (or any type the pointer converts to).
    template <typename U>
    requires std::is_convertible_v<U*, T*> WeakRef(const WeakRef<U>& other)
        : anchor_(other.anchor_), object_(other.object_) {}

    WeakRef& operator=(T* object) {
        Reset(object);
        return *this;
    }

    /// The object, or nullptr once it is destroyed (or when none was set).
    T* get() const { return anchor_ && anchor_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const WeakRef& ref, std::nullptr_t) { return ref.get() == nullptr; }
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.get() == b.get(); }
    friend bool operator==(const WeakRef& ref, const T* object) { return ref.get() == object; }

private:
    template <typename U>
    friend class WeakRef;

    void Reset(T* object) {
        object_ = object;
        if (object == nullptr) {
            anchor_.reset();
        } else if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
            anchor_ = static_cast<const Object*>(object)->anchor();
        } else {
            // An interface a component implements: find the object behind it.
            const auto* base = dynamic_cast<const Object*>(object);
            anchor_ = base != nullptr ? base->anchor() : nullptr;
            if (base == nullptr) object_ = nullptr;
        }
    }

    std::shared_ptr<const Object::Anchor> anchor_;
    T* object_ = nullptr;
};

}  // namespace engine
