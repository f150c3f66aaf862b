#pragma once
// A component that plays clips: one main clip (looping or not) with a position that can be paused
// and read, plus any number of overlapping one-shots. Volume, mute and pause apply to all of them;
// the listener's volume and pause apply unless the source ignores them. The state is kept here and
// advanced by AudioMixer every frame; the device only hears about it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;
    std::unique_ptr<Component> Clone() const override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Takes another clip (or the same one again): the main clip stops and the position goes back
    /// to 0. One-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// 0..1; values outside are clamped. Takes effect on the device by the end of the frame.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    /// Also changes a main clip that is playing: it runs on past its end, or stops there.
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool ignore) { ignoreListenerVolume_ = ignore; }

    /// Plays the main clip. After Pause it continues where it was held; while it plays it starts
    /// again from the beginning; otherwise it starts at `time()`. A source that is disabled or on an
    /// inactive object, or that has no clip, plays nothing.
    void Play();
    /// Holds the main clip and the one-shots where they are.
    void Pause();
    void UnPause();
    /// Ends the main clip and every one-shot; the position goes back to 0.
    void Stop();
    /// True while the main clip or a one-shot plays and the source is not paused (a pause of the
    /// listener does not count: the source is still playing, only held).
    bool isPlaying() const;
    /// Seconds into the main clip (the position it will start at when it is not playing).
    float time() const;
    /// Moves the main clip's position, clamped to the clip's length.
    void SetTime(float seconds);
    /// Plays `clip` once over whatever plays, at volume() * volumeScale; it does not change clip().
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    /// Voices this source has now: the main clip's and the one-shots' (tests, statistics).
    int voiceCount() const { return (main_ ? 1 : 0) + static_cast<int>(oneShots_.size()); }
    /// Whether the listener's pause or the source's own pause holds it now.
    bool isHeld() const;
    /// The volume the device is given for the main clip (or for a one-shot of scale 1): mute,
    /// volume and, unless ignored, the listener's volume.
    float EffectiveVolume(float volumeScale = 1.0f) const;

protected:
    AudioSource(const AudioSource& other);
    void OnDisable() override;

private:
    friend class AudioMixer;

    struct Voice {
        AudioDevice::VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
        bool fresh = false;  // started on the device during this frame: its time is not counted
        bool onDevice = false;
        bool deviceLoops = false;
        bool sentPaused = false;
        float sentVolume = -1;
    };

    Voice NewVoice(std::shared_ptr<AudioClip> clip, double position, float volumeScale);
    void EndVoice(Voice& voice);
    void EndMain();
    // One frame of `seconds`; voices that reach their end finish.
    void Advance(double seconds);
    // Tells the device what changed.
    void Sync();
    // Closes the frame's audio pass.
    void EndPass();
    void SyncVoice(Voice& voice, bool loops);
    void UpdateRegistration();
    // Leaves the device behind: the voices are started again on the next one.
    void DetachFromDevice(AudioDevice& device);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;
    bool paused_ = false;
    double time_ = 0;  // position of the main clip while it does not play
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool registered_ = false;
};

}  // namespace engine
