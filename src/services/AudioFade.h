#pragma once
// One music channel played over two sources, for fades and cross-fades: the main source plays,
// the auxiliary one takes the old clip out while the new one comes in. Fade targets are kept
// within 0..1.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace jigsaw {

class AudioFade : public engine::MonoBehaviour {
public:
    static constexpr float defaultFadeTime = 0.25f;

    engine::WeakRef<engine::AudioSource> mainAudio;
    engine::WeakRef<engine::AudioSource> auxiliaryAudio;
    float soundVolume = 1;
    float auxiliaryAudioVolume = 0;
    bool loop = true;
    bool isFading = false;
    std::shared_ptr<engine::Sequence> fadeSeq;
    std::shared_ptr<engine::Sequence> crossFadeSeq;

    AudioFade() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    /// Swaps the sources' roles: `clip` starts on the new main source and rises to soundVolume over
    /// `mainFadeTime`, while the old one falls to auxiliaryAudioVolume over `auxiliaryFadeTime`. The
    /// second ease is the one the whole cross-fade runs with.
    void CrossFade(std::shared_ptr<engine::AudioClip> clip, float mainFadeTime = defaultFadeTime,
                   float auxiliaryFadeTime = defaultFadeTime,
                   engine::Ease mainFadeEase = engine::Ease::OutQuad,
                   engine::Ease auxiliaryFadeEase = engine::Ease::OutQuad);
    /// Only when the main source has a clip already: `clip` starts from silence and rises to
    /// soundVolume over `time`.
    void FadeByClip(std::shared_ptr<engine::AudioClip> clip, float time = defaultFadeTime,
                    engine::Ease ease = engine::Ease::OutQuad);
    /// The main source's volume to soundVolume over `time`, when it has a clip.
    void FadeOnly(float time = defaultFadeTime, engine::Ease ease = engine::Ease::OutQuad);
    void PlayWithoutFade(std::shared_ptr<engine::AudioClip> clip);
    /// Ends a running fade, stops the main source and puts its volume back to soundVolume.
    void Stop();
    void StopAuxiliaryAudio();
    void Pause();
    void Resume();
    /// The mute state of the main source.
    bool IsMute() const;

protected:
    AudioFade(const AudioFade& other);
    void Awake() override;
    void OnDestroy() override;

private:
    // Kills both sequences without completing them and starts two empty ones.
    void ResetSequences();
    void DoFade(float time, engine::Ease ease);
    // Clears isFading when `sequence` completes, unless this component is gone by then.
    void ClearFadingOnComplete(const std::shared_ptr<engine::Sequence>& sequence);
};

}  // namespace jigsaw
