#pragma once
// Base of everything that lives in a scene (game objects and their components): a name, an id,
// destruction (deferred to the end of the frame, or at once) and copying of object trees.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class CloneMap;
class Component;
class GameObject;
class Prefab;
class Transform;

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    /// A game object's name; a component answers its game object's name.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    /// Unique among all objects made in this process; never reused.
    std::int64_t GetInstanceID() const { return id_; }
    /// True once Destroy was called on this object or on an object that takes it along.
    bool destroyRequested() const;

    /// Destroys `object` at the end of the current frame (after rendering). Destroying a game object
    /// takes its components and children along; a transform cannot be destroyed on its own.
    /// nullptr and repeated calls are ignored.
    static void Destroy(Object* object);
    /// Destroys at once: OnDisable and OnDestroy run now, and weak references read empty on return.
    static void DestroyImmediate(Object* object);
    /// Keeps the root of `object`'s tree alive across scene loads.
    static void DontDestroyOnLoad(Object* object);

    /// A copy of `original`'s tree (components copied through their Clone). With a parent it keeps
    /// the original's local placement under the parent, or its world placement when
    /// `worldPositionStays`; without one it becomes a root at the original's world placement.
    /// The copy's components wake only once the whole tree is built.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    /// A fresh tree from a prefab's factory, placed under `parent` at its local placement.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    /// Copies the tree of the component's game object and answers the copy of that component.
    /// (Defined with GameObject.)
    template <typename T>
    requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

    /// What weak references watch: alive until the object is really gone.
    struct Anchor {
        bool alive = true;
    };
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

protected:
    explicit Object(std::string name = {});
    /// A copy gets its own id and anchor; only the name is taken over.
    Object(const Object& other);
    /// True while the object is being torn down (its OnDisable and OnDestroy are running).
    bool isBeingDestroyed() const { return destroying_; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Transform;

    static Object* InstantiateComponent(const Object* original, Transform* parent, bool worldPositionStays);
    // Copies `original`'s tree, detached and asleep, recording every pair in `map`.
    static GameObject* CopyTree(const GameObject& original, CloneMap& map);
    static GameObject* InstantiateInto(const GameObject* original, Transform* parent, bool worldPositionStays,
                                       CloneMap& map);

    std::string name_;
    std::int64_t id_;
    std::shared_ptr<Anchor> anchor_;
    // Set by Destroy on the object itself; a component also reads its game object's request.
    bool destroyRequested_ = false;
    // Set while DestroyImmediate tears the object down, so that re-entrant calls leave it alone.
    bool destroying_ = false;
};

}  // namespace engine
