/*
 * Plays music and sound effects through separate sources, following the player's switches. A name
 * is looked up in soundInfos, and the clip and volume found there go to the overload that does the
 * playing. A request for music while music is off still sets the clip going, but muted; a named
 * sound effect is dropped instead. The sources are held weakly, so their pointers are fetched anew
 * at each use.
 */
#include "services/AudioController.h"

#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/scene/CloneMap.h"
#include "services/SoundConstants.h"
#include "services/SoundExtensions.h"
#include "storage/CGamePrefs.h"
#include "storage/GameOptions.h"

namespace jigsaw {

namespace {
// The sound-effects switch is stored under this key (the music switch is "game_bgm_on").
constexpr const char* kSoundEffectsKey = "game_music_on";
}  // namespace

// cacheAudioClips is left out, so a copy starts with an empty cache. The clips in soundInfos are
// shared with the original, not duplicated.
AudioController::AudioController(const AudioController& other)
    : Core::MonoSingleton<AudioController>(other),
      backgroundMusic(other.backgroundMusic),
      soundEffect(other.soundEffect),
      specialEffect(other.specialEffect),
      soundInfos(other.soundInfos) {}

std::unique_ptr<engine::Component> AudioController::Clone() const {
    return std::unique_ptr<engine::Component>(new AudioController(*this));
}

// The copy constructor took the source references as they stood; here they go through the map so
// that a clone can refer to its own sources.
void AudioController::OnCloned(const engine::CloneMap& map) {
    backgroundMusic = map.Map(backgroundMusic);
    soundEffect = map.Map(soundEffect);
    specialEffect = map.Map(specialEffect);
}

void AudioController::Awake() {
    MonoSingleton::Awake();
    cacheAudioClips.clear();
    // With music off the source is not started here; ResumeBackgroundMusic can start it once music
    // is on.
    if (!GameOptions::Instance().IsMusicOn()) return;
    if (engine::AudioSource* music = backgroundMusic.get()) {
        music->Play();
        music->UnPause();
    }
}

void AudioController::PlaySound(const std::string& name) {
    // Tested before the lookup, so an unknown name is logged only while effects are on.
    if (!GameOptions::Instance().IsSoundEffectsOn()) return;
    const std::optional<SoundInfo> info = TryGetCacheAudioClip(name);
    if (!info) {
        engine::Debug::LogWarning("No sound named " + name);
        return;
    }
    PlaySound(soundEffect.get(), info->audioClip, info->clipVolume);
}

void AudioController::PlaySound(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                                float volume) {
    if (source == nullptr || !clip) return;
    source->PlayOneShot(clip, volume);
}

void AudioController::PlayBackgroundMusic(const std::string& name, bool isFadeIn) {
    const std::optional<SoundInfo> info = TryGetCacheAudioClip(name);
    // Returns before the mute state or the current clip is touched, so an unknown name leaves the
    // music as it was.
    if (!info) return;
    PlayBackgroundMusic(info->audioClip, info->clipVolume, isFadeIn);
}

void AudioController::PlayBackgroundMusic(const std::shared_ptr<engine::AudioClip>& clip, float soundValue,
                                          bool isFadeIn) {
    // Sets the mute state before either path below starts a clip, so nothing is heard while music
    // is off.
    MuteBackgroundMusic(!GameOptions::Instance().IsMusicOn());
    engine::AudioSource* music = backgroundMusic.get();
    if (music == nullptr) return;
    if (isFadeIn) {
        SoundExtensions::PlayWithFadeIn(music, clip, soundValue, MUSIC_FADE_TIME);
        return;
    }
    music->SetVolume(soundValue);
    // Asking for the clip already set changes only the volume, so the music does not jump back to
    // its start.
    if (music->clip() != clip) {
        music->SetClip(clip);
        music->Play();
    }
}

void AudioController::StopBackgroundMusic() {
    PauseBackgroundMusic();
}

void AudioController::PauseBackgroundMusic() {
    if (engine::AudioSource* music = backgroundMusic.get()) music->Pause();
}

void AudioController::ResumeBackgroundMusic() {
    if (!GameOptions::Instance().IsMusicOn()) return;
    if (engine::AudioSource* music = backgroundMusic.get())
        music->Play();
    else
        PlayBackgroundMusic(SoundConstants::GameBGM, true);
}

void AudioController::MuteBackgroundMusic(bool muted) {
    engine::AudioSource* music = backgroundMusic.get();
    if (music != nullptr && music->mute() != muted) music->SetMute(muted);
}

void AudioController::BackgroundMusicFadeDown() {
    SoundExtensions::StopWithFadeOut(backgroundMusic.get(), 0.0f, MUSIC_FADE_TIME);
}

void AudioController::StopSoundEffect() {
    if (engine::AudioSource* effects = soundEffect.get()) effects->Stop();
    CGamePrefs::SetInt(kSoundEffectsKey, 0);
}

void AudioController::PauseSoundEffect() {
    if (engine::AudioSource* effects = soundEffect.get()) effects->Pause();
}

// Acts on the listener, so the music source's own mute flag and volume stay as they were.
void AudioController::MuteSound(bool muted) {
    engine::AudioListener::SetVolume(muted ? 0.0f : 1.0f);
}

std::optional<AudioController::SoundInfo> AudioController::GetAudioClip(const std::string& name) const {
    return TryGetCacheAudioClip(name);
}

std::optional<AudioController::SoundInfo> AudioController::TryGetCacheAudioClip(
    const std::string& name) const {
    // The entry is returned by value: the caller's copy shares the clip, but a change to its
    // volume does not reach the list.
    for (const SoundInfo& info : soundInfos)
        if (info.id == name) return info;
    return std::nullopt;
}

void AudioController::RecordCacheAudioClip(const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
    // emplace leaves an existing entry untouched, so a refused name keeps its first clip. Awake
    // empties the map.
    if (!cacheAudioClips.emplace(name, std::move(clip)).second)
        throw std::invalid_argument("An audio clip is already recorded under " + name);
}

}  // namespace jigsaw
