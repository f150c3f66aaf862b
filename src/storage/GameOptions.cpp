/*
 * Holds four switches in memory and passes each real change on to the place it was read from:
 * CGamePrefs, KVStorage or the platform host. One shared instance is built on demand and can be
 * dropped to force a fresh read.
 */
#include "storage/GameOptions.h"

#include <memory>

#include "core/Reg.h"
#include "storage/CGamePrefs.h"
#include "storage/KVStorage.h"

namespace jigsaw {
namespace {

// The sound-effects switch lives under "game_music_on"; the audio controller writes that key too.
constexpr const char* kMusicKey = "game_bgm_on";
constexpr const char* kSoundEffectsKey = "game_music_on";
constexpr const char* kVibrateKey = "vibrate_switch";

}  // namespace

namespace {

std::unique_ptr<GameOptions>& Current() {
    static std::unique_ptr<GameOptions> options;
    return options;
}

}  // namespace

GameOptions& GameOptions::Instance() {
    auto& options = Current();
    // The host is taken from Reg at this moment and kept by reference, so it must outlive the
    // options.
    if (!options) options = std::make_unique<GameOptions>(Core::Reg::PlatformAPI());
    return *options;
}

// References obtained from Instance() earlier dangle after this.
void GameOptions::Forget() {
    Current().reset();
}

GameOptions::GameOptions(IPlatformAPI& host)
    : host_(host),
      isMusicOn(CGamePrefs::GetInt(kMusicKey, 1) == 1),
      isSoundEffectsOn(CGamePrefs::GetInt(kSoundEffectsKey, 1) == 1),
      _isVibrateOn(KVStorage::GetBool(kVibrateKey, true)),
      _isNotificationOn(host.IsNotificationOn()) {}

void GameOptions::SetIsMusicOn(bool value) {
    // Skipping equal values also means that switching music on while its key is absent leaves the
    // key absent.
    if (value == isMusicOn) return;
    isMusicOn = value;
    CGamePrefs::SetInt(kMusicKey, value ? 1 : 0);
}

void GameOptions::SetIsSoundEffectsOn(bool value) {
    if (value == isSoundEffectsOn) return;
    isSoundEffectsOn = value;
    CGamePrefs::SetInt(kSoundEffectsKey, value ? 1 : 0);
}

void GameOptions::SetIsVibrateOn(bool value) {
    if (value == _isVibrateOn) return;
    _isVibrateOn = value;
    KVStorage::SetBool(kVibrateKey, value);
    KVStorage::Flush();
}

void GameOptions::SetIsNotificationOn(bool value) {
    if (value == _isNotificationOn) return;
    _isNotificationOn = value;
    // No copy goes to either store; the constructor asks the host again next time.
    host_.SetIsNotificationOn(value);
}

}  // namespace jigsaw
