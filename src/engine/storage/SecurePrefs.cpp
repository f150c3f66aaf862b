/*
 * Builds one encrypted store on demand and hands out references to it. Reload destroys that store,
 * so a reference taken from Store() before it must not be used afterwards.
 */
#include "engine/storage/SecurePrefs.h"

#include "engine/storage/DataPath.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Instance() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

PreferenceStore& SecurePrefs::Store() {
    auto& store = Instance();
    if (!store) {
        std::filesystem::path folder = DataPath::Get();
        store = std::make_unique<PreferenceStore>(folder / "SecurePrefs.dat",
                                                  std::make_unique<FileCipher>(folder / "SecurePrefs.key"));
    }
    return *store;
}

void SecurePrefs::Reload() {
    Instance().reset();
}

}  // namespace engine
