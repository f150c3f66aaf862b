#pragma once
// Makes the objects that live for the whole process, once: a second load of the first scene
// finds them made and makes no second set.
#include <memory>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Prefab.h"

namespace jigsaw {

class DontDestroyLoader : public engine::MonoBehaviour {
public:
    /// True once the persistent objects have been made in this process.
    static bool isLoaded;
    /// The templates to copy once and keep; empty entries are skipped.
    std::vector<std::shared_ptr<engine::Prefab>> templateObjects;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new DontDestroyLoader(*this));
    }
    DontDestroyLoader() = default;

protected:
    DontDestroyLoader(const DontDestroyLoader& other) = default;
    void Awake() override;
};

}  // namespace jigsaw
