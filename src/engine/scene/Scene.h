#pragma once
// One loaded scene: the root objects in their order. The objects kept by DontDestroyOnLoad live in
// a scene of their own, "DontDestroyOnLoad".
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    const std::string& name() const { return name_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    /// The roots in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const;

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Object;
    friend class SceneManager;
    friend class Transform;

    explicit Scene(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<Transform*> roots_;
};

}  // namespace engine
