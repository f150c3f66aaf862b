/*
 * Answers for a component through its game object, so renaming a component renames the object.
 * While detached, it uses its own Object name, has no transform and matches no tag.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ != nullptr ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ != nullptr && gameObject_->CompareTag(tag);
}

}  // namespace engine
