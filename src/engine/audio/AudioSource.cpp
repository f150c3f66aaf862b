/*
 * Keeps a record for each voice of its position and of what the device was last told, and sends
 * the device only the differences. Play and PlayOneShot create voices and sync them at once;
 * setters such as SetVolume only store a value for a later sync. AudioMixer::Update then calls
 * Advance, Sync and EndPass in that order, so time is counted before new state goes out. The
 * source is on the mixer's list only while it has voices, so code that adds or removes one must
 * finish with UpdateRegistration.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// Only settings are copied. Voices, position, pause and registration keep their defaults, so a
// clone starts silent; a copied voice would share its device id with the original.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      ignoreListenerPause_(other.ignoreListenerPause_),
      ignoreListenerVolume_(other.ignoreListenerVolume_) {}

AudioSource::~AudioSource() {
    // The device may still be mixing these voices; it must let go of them before the clips go.
    if (main_) EndVoice(*main_);
    for (Voice& voice : oneShots_) EndVoice(voice);
    // The mixer keeps a raw pointer to this source and would call into freed memory if it stayed
    // listed.
    if (registered_) AudioMixer::Unregister(this);
}

std::unique_ptr<Component> AudioSource::Clone() const {
    return std::unique_ptr<Component>(new AudioSource(*this));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    EndMain();
    clip_ = std::move(clip);
    time_ = 0;
    UpdateRegistration();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // Resuming needs both a pause and a main voice. A source paused while idle falls through and
    // starts afresh at time_.
    if (paused_ && main_) {
        paused_ = false;
        Sync();
        return;
    }
    paused_ = false;
    // Read before EndMain, which empties main_. After SetTime(2) on an idle source this gives 2;
    // while the clip is already playing it gives 0, a restart.
    const double start = main_ ? 0.0 : time_;
    EndMain();
    time_ = 0;
    if (clip_) main_ = NewVoice(clip_, std::clamp(start, 0.0, static_cast<double>(clip_->length())), 1.0f);
    UpdateRegistration();
    Sync();
}

void AudioSource::Pause() {
    // Set even without voices: a one-shot added during the pause is kept at position 0 and reaches
    // the device only after the hold ends.
    paused_ = true;
    Sync();
}

void AudioSource::UnPause() {
    paused_ = false;
    Sync();
}

void AudioSource::Stop() {
    EndMain();
    for (Voice& voice : oneShots_) EndVoice(voice);
    oneShots_.clear();
    paused_ = false;
    time_ = 0;
    UpdateRegistration();
}

bool AudioSource::isPlaying() const {
    return !paused_ && (main_.has_value() || !oneShots_.empty());
}

float AudioSource::time() const {
    return static_cast<float>(main_ ? main_->position : time_);
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* clip = main_ ? main_->clip.get() : clip_.get();
    const double length = clip != nullptr ? clip->length() : 0.0;
    const double position = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (!main_) {
        time_ = position;
        return;
    }
    main_->position = position;
    // The device cannot seek a voice: it starts again at the new place.
    if (main_->onDevice) {
        AudioDevice::Current().Stop(main_->id);
        // Clearing the flag makes the Sync below call Start with the same id and the new position,
        // or leaves that to a later sync if the source is held.
        main_->onDevice = false;
    }
    Sync();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    oneShots_.push_back(NewVoice(clip, 0.0, volumeScale));
    UpdateRegistration();
    SyncVoice(oneShots_.back(), false);
}

bool AudioSource::isHeld() const {
    return paused_ || (AudioListener::pause() && !ignoreListenerPause_);
}

float AudioSource::EffectiveVolume(float volumeScale) const {
    if (mute_) return 0.0f;
    // The clamp comes before the listener's share: volume 0.5 with scale 3 gives 1.5, cut to 1,
    // and a listener at 0.5 then makes it 0.5.
    const float own = std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
    return ignoreListenerVolume_ ? own : own * AudioListener::volume();
}

void AudioSource::OnDisable() {
    Stop();
}

AudioSource::Voice AudioSource::NewVoice(std::shared_ptr<AudioClip> clip, double position,
                                         float volumeScale) {
    Voice voice;
    voice.id = AudioMixer::NextVoiceId();
    voice.clip = std::move(clip);
    voice.position = position;
    voice.volumeScale = volumeScale;
    return voice;
}

void AudioSource::EndVoice(Voice& voice) {
    if (voice.onDevice) AudioDevice::Current().Stop(voice.id);
    voice.onDevice = false;
}

void AudioSource::EndMain() {
    if (!main_) return;
    EndVoice(*main_);
    main_.reset();
}

void AudioSource::Advance(double seconds) {
    // Only what the device played through the frame moves on: not a voice that started during it,
    // nor one that was held or not yet on the device.
    auto step = [seconds](Voice& voice) {
        if (!voice.fresh && voice.onDevice && !voice.sentPaused) voice.position += seconds;
    };
    if (main_) {
        step(*main_);
        const double length = main_->clip->length();
        if (main_->position >= length) {
            if (loop_ && length > 0) {
                // The overshoot is kept so that the loop stays in time: position 2.1 in a clip of
                // 2 seconds becomes 0.1. A clip of length 0 never gets here, as fmod by zero gives
                // NaN; it ends even when looping.
                main_->position = std::fmod(main_->position, length);
                // Looping was switched on while the device plays the clip once: it starts again,
                // looping, where the engine's position now is.
                if (main_->onDevice && !main_->deviceLoops) {
                    AudioDevice::Current().Stop(main_->id);
                    main_->onDevice = false;
                }
            } else {
                // Also the way out when looping was switched off during play: the device may still
                // be looping the voice, and the Stop sent by EndVoice is what ends it.
                EndMain();
                time_ = 0;
            }
        }
    }
    for (std::size_t i = 0; i < oneShots_.size();) {
        Voice& voice = oneShots_[i];
        step(voice);
        if (voice.position >= voice.clip->length()) {
            EndVoice(voice);
            // The next voice slides into index i, so i stays put; the reference `voice` must not
            // be used after this.
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // May take this source off the list that AudioMixer::Update is walking, which that loop allows
    // for. The Sync and EndPass that follow then find no voices.
    UpdateRegistration();
}

void AudioSource::Sync() {
    if (main_) SyncVoice(*main_, loop_);
    for (Voice& voice : oneShots_) SyncVoice(voice, false);
}

void AudioSource::EndPass() {
    // Whatever the device has now, it plays through the whole of the next frame.
    if (main_) main_->fresh = false;
    for (Voice& voice : oneShots_) voice.fresh = false;
}

void AudioSource::SyncVoice(Voice& voice, bool loops) {
    AudioDevice& device = AudioDevice::Current();
    // Nothing but the pause is sent while held. Volume changes made meanwhile are caught by the
    // comparison with sentVolume once the hold ends.
    if (isHeld()) {
        if (voice.onDevice && !voice.sentPaused) {
            device.SetPaused(voice.id, true);
            voice.sentPaused = true;
        }
        return;
    }
    const float volume = EffectiveVolume(voice.volumeScale);
    if (!voice.onDevice) {
        // Voices reach the device only once they are to be heard, so a held voice never starts
        // with a blip.
        device.Start(voice.id, voice.clip, voice.position, loops, volume);
        // A voice started before the frame's Update is skipped by that Advance. One started by
        // Update's own Sync has the mark cleared by EndPass straight away, so the next frame
        // counts in full.
        voice.fresh = true;
        voice.onDevice = true;
        voice.deviceLoops = loops;
        voice.sentPaused = false;
        voice.sentVolume = volume;
        return;
    }
    if (voice.sentPaused) {
        device.SetPaused(voice.id, false);
        voice.sentPaused = false;
    }
    if (volume != voice.sentVolume) {
        device.SetVolume(voice.id, volume);
        voice.sentVolume = volume;
    }
}

void AudioSource::UpdateRegistration() {
    const bool wanted = voiceCount() > 0;
    // registered_ mirrors the mixer's list, so repeated calls cost nothing and the list is
    // searched only when the first voice appears or the last one goes.
    if (wanted == registered_) return;
    registered_ = wanted;
    if (wanted)
        AudioMixer::Register(this);
    else
        AudioMixer::Unregister(this);
}

void AudioSource::DetachFromDevice(AudioDevice& device) {
    auto detach = [&device](Voice& voice) {
        // Uses the device passed in, not EndVoice: AudioDevice::SetCurrent has already installed
        // the new one, so Current() would stop the wrong voice. Positions stay, and the next Sync
        // starts from them.
        if (voice.onDevice) device.Stop(voice.id);
        voice.onDevice = false;
    };
    if (main_) detach(*main_);
    for (Voice& voice : oneShots_) detach(voice);
}

}  // namespace engine
