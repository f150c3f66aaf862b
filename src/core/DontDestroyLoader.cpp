/*
 * On waking, the first loader of the process copies its templates and marks each copy to outlive
 * scene loads.
 */
#include "core/DontDestroyLoader.h"

#include "engine/scene/GameObject.h"

namespace jigsaw {

bool DontDestroyLoader::isLoaded = false;

void DontDestroyLoader::Awake() {
    if (isLoaded) return;
    // Set before copying, so a loader woken meanwhile returns at once.
    isLoaded = true;
    for (const auto& prefab : templateObjects) {
        if (prefab == nullptr) continue;
        engine::GameObject* copy = engine::Object::Instantiate(*prefab);
        if (copy == nullptr) continue;
        copy->SetName(prefab->name());
        engine::Object::DontDestroyOnLoad(copy);
    }
}

}  // namespace jigsaw
