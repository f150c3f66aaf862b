#pragma once
// Base of a configuration asset packaged with the game: the first access loads it from the
// resources at "Asset/" + the class's name, keeps it and runs its Init. A failed load is retried
// on the next access.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Resources.h"

namespace Core {

template <typename T>
class ScripTableSingleton {
public:
    virtual ~ScripTableSingleton() = default;

    /// The loaded asset, or nullptr while none can be loaded. An asset the resources have let go
    /// of (unregistered, replaced) counts as destroyed and is loaded afresh.
    static T* Instance() {
        if (std::shared_ptr<T> held = instance_.lock()) return held.get();
        std::shared_ptr<T> loaded = engine::Resources::Load<T>(ResourcePath());
        if (!loaded) return nullptr;
        instance_ = loaded;
        // Through the base, where Init is reachable whatever access the asset class gives it.
        static_cast<ScripTableSingleton&>(*loaded).Init();
        return loaded.get();
    }

    /// "Asset/" followed by the class's own name, without its namespaces.
    static std::string ResourcePath() { return "Asset/" + ShortName(); }

protected:
    /// Runs once after each successful load.
    virtual void Init() {}

private:
    static std::string ShortName() {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled != nullptr ? demangled : typeid(T).name();
        std::free(demangled);
        // Drop the namespaces: the last "::" outside template arguments.
        int depth = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (name[i] == '<') ++depth;
            if (name[i] == '>') --depth;
            if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
        }
        return name.substr(start);
    }

    // Weak: the resources own the asset; what they let go of must not be kept alive here.
    static inline std::weak_ptr<T> instance_;
};

}  // namespace Core
