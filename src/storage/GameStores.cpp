#include "storage/GameStores.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecurePrefs.h"
#include "storage/GameOptions.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

void GameStores::SaveAll() {
    GameProgressManager::Instance().SavePlayedData();
    engine::PlayerPrefs::Save();
}

void GameStores::ForgetAll() {
    GameProgressManager& progress = GameProgressManager::Instance();
    progress.allData.reset();
    progress.operating = false;
    engine::PlayerPrefs::Reload();
    engine::SecurePrefs::Reload();
    GameOptions::Forget();
}

}  // namespace jigsaw
