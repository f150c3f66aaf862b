/*
 * Fades one music channel by driving the volumes of its sources with tween sequences. Awake sets
 * up the main source and two empty sequences; each new fade discards both and builds on fresh
 * ones, so it replaces the fade before it. isFading is set when a fade starts and cleared by the
 * completion callback or by the method that breaks the fade off. CrossFade trades the two source
 * references, so mainAudio refers to the source with the newest clip.
 */
#include "services/AudioFade.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioTweens.h"
#include "engine/scene/CloneMap.h"
#include "engine/tween/Tweens.h"

namespace jigsaw {

// The sequences and isFading are not copied: a clone sharing them could kill the original's fade.
// Its own sequences come from Awake.
AudioFade::AudioFade(const AudioFade& other)
    : engine::MonoBehaviour(other),
      mainAudio(other.mainAudio),
      auxiliaryAudio(other.auxiliaryAudio),
      soundVolume(other.soundVolume),
      auxiliaryAudioVolume(other.auxiliaryAudioVolume),
      loop(other.loop) {}

std::unique_ptr<engine::Component> AudioFade::Clone() const {
    return std::unique_ptr<engine::Component>(new AudioFade(*this));
}

void AudioFade::OnCloned(const engine::CloneMap& map) {
    mainAudio = map.Map(mainAudio);
    auxiliaryAudio = map.Map(auxiliaryAudio);
}

void AudioFade::Awake() {
    if (engine::AudioSource* main = mainAudio.get()) {
        main->SetIgnoreListenerPause(true);
        main->SetIgnoreListenerVolume(true);
        main->SetLoop(loop);
    }
    fadeSeq = engine::Tweens::NewSequence();
    crossFadeSeq = engine::Tweens::NewSequence();
}

// Ends the fades with the component, so they do not go on changing the sources' volumes. The
// sequences are null if Awake has not run.
void AudioFade::OnDestroy() {
    if (fadeSeq) fadeSeq->Kill();
    if (crossFadeSeq) crossFadeSeq->Kill();
}

// Killing without completing skips the callback that clears isFading, so callers set the flag
// themselves.
void AudioFade::ResetSequences() {
    if (fadeSeq) fadeSeq->Kill(false);
    if (crossFadeSeq) crossFadeSeq->Kill(false);
    fadeSeq = engine::Tweens::NewSequence();
    crossFadeSeq = engine::Tweens::NewSequence();
}

void AudioFade::ClearFadingOnComplete(const std::shared_ptr<engine::Sequence>& sequence) {
    // The callback holds a weak reference because the sequence may outlast this component.
    engine::WeakRef<AudioFade> self(this);
    sequence->OnComplete([self] {
        if (AudioFade* fade = self.get()) fade->isFading = false;
    });
}

void AudioFade::DoFade(float time, engine::Ease ease) {
    ResetSequences();
    isFading = true;
    // The target is clamped, so a soundVolume of 1.5 fades to 1.
    fadeSeq->Append(engine::AudioTweens::Fade(mainAudio.get(), std::clamp(soundVolume, 0.0f, 1.0f), time));
    fadeSeq->SetEase(ease);
    ClearFadingOnComplete(fadeSeq);
}

void AudioFade::FadeByClip(std::shared_ptr<engine::AudioClip> clip, float time, engine::Ease ease) {
    // A running fade is ended even when the check below then returns without playing the new clip.
    if (isFading) {
        ResetSequences();
        isFading = false;
    }
    engine::AudioSource* main = mainAudio.get();
    if (main == nullptr || !main->clip()) return;
    main->SetClip(std::move(clip));
    // Silenced before Play, so the new clip is not heard at the old volume before the fade takes
    // hold.
    main->SetVolume(0);
    main->Play();
    DoFade(time, ease);
}

void AudioFade::FadeOnly(float time, engine::Ease ease) {
    engine::AudioSource* main = mainAudio.get();
    if (main != nullptr && main->clip()) DoFade(time, ease);
}

void AudioFade::CrossFade(std::shared_ptr<engine::AudioClip> clip, float mainFadeTime,
                          float auxiliaryFadeTime, engine::Ease mainFadeEase,
                          engine::Ease auxiliaryFadeEase) {
    isFading = true;
    ResetSequences();
    engine::AudioSource* oldMain = mainAudio.get();
    engine::AudioSource* oldAuxiliary = auxiliaryAudio.get();
    if (oldMain == nullptr || oldAuxiliary == nullptr) {
        // No sequence will complete on this path, so the flag set above has to be cleared here.
        isFading = false;
        return;
    }
    oldAuxiliary->SetVolume(oldMain->volume());
    // With A as main and B as auxiliary, B now becomes main and starts the new clip, while A plays
    // the old one down. The pointers are fetched again because the references changed places.
    std::swap(mainAudio, auxiliaryAudio);
    engine::AudioSource* main = mainAudio.get();
    engine::AudioSource* auxiliary = auxiliaryAudio.get();
    main->SetVolume(0);
    main->SetClip(std::move(clip));
    main->Play();
    crossFadeSeq->Append(engine::AudioTweens::Fade(main, std::clamp(soundVolume, 0.0f, 1.0f), mainFadeTime));
    crossFadeSeq->SetEase(mainFadeEase);
    crossFadeSeq->Join(engine::AudioTweens::Fade(auxiliary, std::clamp(auxiliaryAudioVolume, 0.0f, 1.0f),
                                                 auxiliaryFadeTime));
    crossFadeSeq->SetEase(auxiliaryFadeEase);
    ClearFadingOnComplete(crossFadeSeq);
}

void AudioFade::PlayWithoutFade(std::shared_ptr<engine::AudioClip> clip) {
    engine::AudioSource* main = mainAudio.get();
    if (main == nullptr) return;
    main->SetClip(std::move(clip));
    main->SetVolume(soundVolume);
    main->Play();
}

void AudioFade::Stop() {
    // The fade must end before the volume is restored below, or its next step would overwrite that
    // volume.
    if (isFading) {
        ResetSequences();
        isFading = false;
    }
    engine::AudioSource* main = mainAudio.get();
    if (main == nullptr) return;
    main->Stop();
    main->SetVolume(soundVolume);
}

void AudioFade::StopAuxiliaryAudio() {
    engine::AudioSource* auxiliary = auxiliaryAudio.get();
    if (auxiliary == nullptr) return;
    auxiliary->Stop();
    auxiliary->SetVolume(0);
}

// Pauses only the main source; the auxiliary source and the sequences are not touched.
void AudioFade::Pause() {
    if (engine::AudioSource* main = mainAudio.get()) main->Pause();
}

void AudioFade::Resume() {
    if (engine::AudioSource* main = mainAudio.get()) main->UnPause();
}

// A missing main source counts as not muted.
bool AudioFade::IsMute() const {
    const engine::AudioSource* main = mainAudio.get();
    return main != nullptr && main->mute();
}

}  // namespace jigsaw
