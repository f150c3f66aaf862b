#include "storage/GameStores.h"

#include "engine/storage/PlayerPrefs.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

void GameStores::SaveAll() {
    GameProgressManager::Instance().SavePlayedData();
    engine::PlayerPrefs::Save();
}

}  // namespace jigsaw
