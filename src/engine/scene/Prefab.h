#pragma once
// A named factory of object trees: what a scene editor's template is. Object::Instantiate builds a
// fresh copy; its components wake once the whole tree is built.
#include <functional>
#include <string>

namespace engine {

class GameObject;

class Prefab {
public:
    /// Builds a fresh tree (as roots of the active scene) and answers its root.
    using Factory = std::function<GameObject*()>;

    Prefab(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }

private:
    friend class Object;

    std::string name_;
    Factory factory_;
};

}  // namespace engine
