#pragma once
// The player's switches (music, sound effects, vibration, notifications): read once at first use,
// then served from memory; each change is stored at once.
#include "platform/IPlatformAPI.h"

namespace jigsaw {

class GameOptions {
public:
    /// The process's options, read on first use from the stores and from Reg's host.
    static GameOptions& Instance();
    /// Drops the process's options; the next Instance() reads the switches again.
    static void Forget();

    /// Reads the four switches now: music from "game_bgm_on" and sound effects from "game_music_on"
    /// (engine store, on unless the integer is other than 1), vibration from the encrypted store's
    /// "vibrate_switch" (default on), notifications from `host`.
    explicit GameOptions(IPlatformAPI& host);

    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundEffectsOn() const { return isSoundEffectsOn; }
    bool IsVibrateOn() const { return _isVibrateOn; }
    bool IsNotificationOn() const { return _isNotificationOn; }

    /// Each setter does nothing when the value is unchanged; otherwise it keeps the value and
    /// stores it: music and sound effects as engine store integers 1/0 (saved with the store),
    /// vibration in the encrypted store followed by a flush, notifications with the host only.
    void SetIsMusicOn(bool value);
    void SetIsSoundEffectsOn(bool value);
    void SetIsVibrateOn(bool value);
    void SetIsNotificationOn(bool value);

private:
    IPlatformAPI& host_;
    bool isMusicOn;
    bool isSoundEffectsOn;
    bool _isVibrateOn;
    bool _isNotificationOn;
};

}  // namespace jigsaw
