/*
 * Answers the scene's roots as a separate list, which stays intact while roots come and go.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const Transform* t : roots_) roots.push_back(t->gameObject());
    return roots;
}

}  // namespace engine
