#pragma once
// The process-wide audio player: one source for background music and one for sound effects,
// sounds found by name in a list set up with the scene, and the music and sound-effect switches of
// the game options obeyed before every play.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/WeakRef.h"

namespace jigsaw {

class AudioController : public Core::MonoSingleton<AudioController> {
public:
    /// One named clip of the list.
    struct SoundInfo {
        std::string id = "";
        std::shared_ptr<engine::AudioClip> audioClip;
        float clipVolume = 1;
    };

    /// Seconds of the music fades.
    static constexpr float MUSIC_FADE_TIME = 3.0f;

    engine::WeakRef<engine::AudioSource> backgroundMusic;
    engine::WeakRef<engine::AudioSource> soundEffect;
    /// Set up with the scene; nothing plays on it.
    engine::WeakRef<engine::AudioSource> specialEffect;
    std::vector<SoundInfo> soundInfos;
    /// Filled only by RecordCacheAudioClip; lookups do not read it.
    std::map<std::string, std::shared_ptr<engine::AudioClip>> cacheAudioClips;

    AudioController() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    /// With sound effects on, plays the named clip once on soundEffect at its clipVolume. An
    /// unknown name plays nothing (and says so in the debug log).
    void PlaySound(const std::string& name);
    /// Plays `clip` once over whatever `source` plays, at `volume`; no clip or no source: nothing.
    void PlaySound(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip, float volume);
    /// The named clip as music at its clipVolume; an unknown name does nothing.
    void PlayBackgroundMusic(const std::string& name, bool isFadeIn);
    /// Mutes the music source when music is off (it still plays, so switching music on is heard at
    /// once). With fade-in the clip starts from the beginning, even when it was playing, and its
    /// volume rises from 0 to `soundValue` over 3 seconds. Without, the volume becomes `soundValue`
    /// and only another clip is started; the playing one goes on.
    void PlayBackgroundMusic(const std::shared_ptr<engine::AudioClip>& clip, float soundValue, bool isFadeIn);
    /// Pauses the music: a later play continues where it stopped (video adverts).
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    /// With music on, continues the music (or, without a music source, plays GameBackground with
    /// fade-in); with music off it stays paused.
    void ResumeBackgroundMusic();
    void MuteBackgroundMusic(bool muted);
    /// Fades the music to 0 over 3 seconds; it keeps playing.
    void BackgroundMusicFadeDown();
    /// Stops the effects and stores 0 under "game_music_on" (the sound-effects switch) in the
    /// engine's preference store; the options in memory keep their value until the next start.
    void StopSoundEffect();
    void PauseSoundEffect();
    /// The listener's volume: 0 when muted, else 1.
    void MuteSound(bool muted);
    /// The first entry of the list with this id (exact, case-sensitive), or none.
    std::optional<SoundInfo> GetAudioClip(const std::string& name) const;
    std::optional<SoundInfo> TryGetCacheAudioClip(const std::string& name) const;
    /// Adds the pair to cacheAudioClips; a name already there throws std::invalid_argument.
    void RecordCacheAudioClip(const std::string& name, std::shared_ptr<engine::AudioClip> clip);

protected:
    AudioController(const AudioController& other);
    /// Becomes the instance, empties the cache and, with music on, starts the music source with the
    /// clip it was given.
    void Awake() override;
};

}  // namespace jigsaw
