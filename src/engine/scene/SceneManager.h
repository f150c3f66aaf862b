#pragma once
// Scenes by name: each is built by a registered function. Loading replaces the active scene at the
// end of the frame; objects kept by DontDestroyOnLoad survive it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
public:
    /// Builds the objects of a scene; they land in the scene being loaded.
    using Builder = std::function<void()>;

    /// Registers (or replaces) the builder of a scene.
    static void RegisterScene(std::string name, Builder build);
    static bool HasScene(std::string_view name);

    static Scene& GetActiveScene();
    /// The scene of the objects kept across loads.
    static Scene& GetPersistentScene();

    /// Asks for `name` to replace the active scene at the end of this frame. Unknown names are logged
    /// and answer false; a second request in the same frame replaces the first.
    static bool LoadScene(std::string_view name);
    /// Carries out a pending load now: destroys the active scene's objects, then builds the new
    /// ones (they wake once the whole scene is built). The frame loop calls it at the end of a frame.
    static void ApplyPendingLoad();
    /// Destroys the objects of every scene, persistent ones too, and leaves an empty active scene.
    static void UnloadAll();

private:
    friend class Object;
};

}  // namespace engine
