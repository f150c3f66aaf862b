#pragma once
// Base of everything attached to a game object. Components are made by GameObject::AddComponent,
// owned by their game object and destroyed with it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class CloneMap;
class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    bool CompareTag(std::string_view tag) const;

    /// The same lookups as on the game object.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// A copy of this component for Instantiate: derived classes answer a copy of their own type.
    /// nullptr (the default) means the component is not copied with its object.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// Called on the copy after a whole tree was copied, before it wakes: point references into the
    /// copied tree at their copies here.
    virtual void OnCloned(const CloneMap& map) { (void)map; }

    /// Bits a higher layer sets on its component types so that a walk over every component of
    /// every node each frame can tell them apart without a cast (the interface's drawing walk);
    /// 0 for most components.
    std::uint8_t roleBits() const { return roleBits_; }

protected:
    Component() = default;
    /// Copies nothing of the original's place in the scene: the copy starts detached and asleep.
    Component(const Component& other) : Object(other), roleBits_(other.roleBits_) {}
    void AddRoleBits(std::uint8_t bits) { roleBits_ |= bits; }

    enum class Kind : std::uint8_t { Plain, Behaviour, Mono };
    void SetKind(Kind kind) { kind_ = kind; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Object;
    friend class Transform;

    GameObject* gameObject_ = nullptr;
    Kind kind_ = Kind::Plain;
    std::uint8_t roleBits_ = 0;
    bool awoken_ = false;   // Awake ran: the object was active in the hierarchy once
    bool live_ = false;     // OnEnable ran, and OnDisable not since
    bool started_ = false;  // Start ran
    int updateSlot_ = -1;   // place in the update list while live
};

}  // namespace engine

// The template members need the game object; pulling it in here lets either header come first.
#include "engine/scene/GameObject.h"
