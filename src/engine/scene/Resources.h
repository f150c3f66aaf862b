#pragma once
// The packaged resources, by path ("Dialogs/SettingDialog"): prefabs and any other asset the
// content registers. Loaders run on first use and their result is kept.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Prefab.h"

namespace engine {

class Resources {
public:
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>()>;

    /// Registers (or replaces) the asset at `path`, made by `loader` when first loaded.
    template <typename T>
    static void Register(std::string path, Loader<T> loader) {
        Put(std::move(path), typeid(T),
            [loader = std::move(loader)]() -> std::shared_ptr<void> { return loader(); });
    }
    /// Registers a prefab under `path`; the prefab is named after the last part of the path.
    static void RegisterPrefab(std::string path, Prefab::Factory factory);

    /// The asset at `path` if it exists and is a T; nullptr otherwise.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Get(path, typeid(T)));
    }
    static bool Exists(std::string_view path);
    /// Every registered path starting with `prefix`, sorted.
    static std::vector<std::string> Paths(std::string_view prefix = {});
    static void Unregister(std::string_view path);

private:
    static void Put(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> loader);
    static std::shared_ptr<void> Get(std::string_view path, std::type_index type);
};

}  // namespace engine
