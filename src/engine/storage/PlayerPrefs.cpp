#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/storage/DataPath.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Instance() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    // Made on first use so that the data folder is the one in force by then.
    auto& store = Instance();
    if (!store) store = std::make_unique<PreferenceStore>(DataPath::Get() / "PlayerPrefs.json");
    return *store;
}

void PlayerPrefs::Reload() {
    Instance().reset();
}

}  // namespace engine
