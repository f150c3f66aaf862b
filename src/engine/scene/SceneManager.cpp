#include "engine/scene/SceneManager.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

namespace {

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::optional<std::string> pending;
};

SceneState& S() {
    static SceneState state;
    return state;
}

void DestroyRoots(Scene& scene) {
    // A few passes, for roots that OnDestroy makes meanwhile; a root already being torn down (an
    // unload from inside its own OnDestroy) stays for its teardown to finish.
    for (int pass = 0; pass < 4 && scene.rootCount() > 0; ++pass) {
        std::vector<WeakRef<GameObject>> roots;
        for (GameObject* root : scene.GetRootGameObjects()) roots.emplace_back(root);
        for (const WeakRef<GameObject>& root : roots) Object::DestroyImmediate(root.get());
    }
}

}  // namespace

// Scenes live for the whole process: objects point at theirs.
Scene& SceneManager::GetActiveScene() {
    static Scene* active = new Scene("Untitled");
    return *active;
}

Scene& SceneManager::GetPersistentScene() {
    static Scene* persistent = new Scene("DontDestroyOnLoad");
    return *persistent;
}

void SceneManager::RegisterScene(std::string name, Builder build) {
    S().builders[std::move(name)] = std::move(build);
}

bool SceneManager::HasScene(std::string_view name) {
    return S().builders.contains(name);
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Debug::LogError("No scene named '" + std::string(name) + "' is registered");
        return false;
    }
    S().pending = std::string(name);
    return true;
}

void SceneManager::ApplyPendingLoad() {
    SceneState& s = S();
    if (!s.pending) return;
    const std::string name = *std::exchange(s.pending, std::nullopt);
    Scene& active = GetActiveScene();
    DestroyRoots(active);
    active.name_ = name;
    const auto found = s.builders.find(name);
    if (found == s.builders.end() || !found->second) return;
    // The whole scene is built before any of it wakes, as a loaded scene would be.
    Lifecycle::Hold hold;
    const Builder build = found->second;
    build();
}

void SceneManager::UnloadAll() {
    S().pending.reset();
    DestroyRoots(GetActiveScene());
    DestroyRoots(GetPersistentScene());
    GetActiveScene().name_ = "Untitled";
    RoutineScheduler::Clear();
    Lifecycle::Clear();
}

}  // namespace engine
