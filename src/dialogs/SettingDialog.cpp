/*
 * Shows two switches kept in GameOptions as pairs of on and off pictures. A press flips the stored
 * option, saves the preferences, then runs the same Apply method that Show uses, so the pictures
 * follow the stored value and the dialog holds no copy of it. The other buttons hand over to the
 * rating dialog or the platform interface.
 */
#include "dialogs/SettingDialog.h"

#include "core/Reg.h"
#include "dialogs/RateUsDialog.h"
#include "engine/scene/CloneMap.h"
#include "services/AudioController.h"
#include "storage/CGamePrefs.h"
#include "storage/GameOptions.h"

namespace jigsaw {

namespace {

// With isOn true, `on` is activated and `off` deactivated; a missing picture is skipped and the
// other still switches.
void ShowPair(const engine::WeakRef<engine::GameObject>& on, const engine::WeakRef<engine::GameObject>& off,
              bool isOn) {
    if (engine::GameObject* picture = on.get()) picture->SetActive(isOn);
    if (engine::GameObject* picture = off.get()) picture->SetActive(!isOn);
}

}  // namespace

// A new picture reference must be copied here and mapped in OnCloned, or it starts empty in a
// clone.
SettingDialog::SettingDialog(const SettingDialog& other)
    : DialogT(other),
      musicOn(other.musicOn),
      musicOff(other.musicOff),
      effectOn(other.effectOn),
      effectOff(other.effectOff) {}

void SettingDialog::OnCloned(const engine::CloneMap& map) {
    Dialog::OnCloned(map);
    musicOn = map.Map(musicOn);
    musicOff = map.Map(musicOff);
    effectOn = map.Map(effectOn);
    effectOff = map.Map(effectOff);
}

void SettingDialog::Show() {
    Dialog::Show();
    ApplyMusicState();
    ApplyEffectsState();
}

void SettingDialog::MusicOnClick() {
    GameOptions& options = GameOptions::Instance();
    options.SetIsMusicOn(!options.IsMusicOn());
    // A switch the player set is written at once, so that it holds even if the game is killed.
    CGamePrefs::Save();
    ApplyMusicState();
}

void SettingDialog::SoundOnClick() {
    GameOptions& options = GameOptions::Instance();
    options.SetIsSoundEffectsOn(!options.IsSoundEffectsOn());
    CGamePrefs::Save();
    ApplyEffectsState();
}

void SettingDialog::ApplyMusicState() {
    const bool on = GameOptions::Instance().IsMusicOn();
    // The option says on but the controller takes mute, hence the negation. Without a controller
    // the pictures still update.
    if (AudioController* audio = AudioController::Instance()) audio->MuteBackgroundMusic(!on);
    ShowPair(musicOn, musicOff, on);
}

// The audio controller reads the switch itself before every sound.
void SettingDialog::ApplyEffectsState() {
    ShowPair(effectOn, effectOff, GameOptions::Instance().IsSoundEffectsOn());
}

void SettingDialog::OnRateUsClick() {
    RateUsDialog::ShowDialog("setting");
}

void SettingDialog::OnFeedbackClick() {
    Core::Reg::PlatformAPI().ContactUs();
}

void SettingDialog::OnShareClick() {
    Core::Reg::PlatformAPI().ShareGame();
}

}  // namespace jigsaw
