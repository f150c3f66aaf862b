/*
 * Keeps one table from path to loader and result. Registering stores only the loader; the first
 * Get of the right type runs it and keeps what it made, which later calls share.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> loader;
    std::shared_ptr<void> loaded;
};

// Built on first use, so registrations made during static initialisation find it ready.
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

}  // namespace

void Resources::Put(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> loader) {
    // Replacing an entry also drops its kept result, so the next load runs the new loader.
    Table().insert_or_assign(std::move(path), Entry{type, std::move(loader), nullptr});
}

void Resources::RegisterPrefab(std::string path, Prefab::Factory factory) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto prefab = std::make_shared<Prefab>(std::move(name), std::move(factory));
    Register<Prefab>(std::move(path), [prefab] { return prefab; });
}

std::shared_ptr<void> Resources::Get(std::string_view path, std::type_index type) {
    auto& table = Table();
    const auto found = table.find(path);
    // The type must match exactly, not merely be a base; the static cast in Load relies on this.
    if (found == table.end() || found->second.type != type) return nullptr;
    Entry& entry = found->second;
    if (!entry.loaded && entry.loader) {
        try {
            // After an exception or a null result nothing is kept, and the next call tries again.
            entry.loaded = entry.loader();
        } catch (const std::exception& e) {
            Debug::LogError("Loading resource '" + std::string(path) + "' failed: " + e.what());
        }
    }
    return entry.loaded;
}

bool Resources::Exists(std::string_view path) {
    return Table().contains(path);
}

std::vector<std::string> Resources::Paths(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Table()) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

void Resources::Unregister(std::string_view path) {
    auto& table = Table();
    if (const auto found = table.find(path); found != table.end()) table.erase(found);
}

}  // namespace engine
