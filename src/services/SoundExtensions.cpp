#include "services/SoundExtensions.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/tween/Tweens.h"

namespace jigsaw {

namespace {

// A new fade replaces the one running on the source: two fades writing one volume would leave it
// to whichever ends last, so a fade-in started during a fade-down would end in silence.
std::shared_ptr<engine::Tweener<float>> Fade(engine::AudioSource* source, float volume, float duration) {
    engine::Tweens::Kill(source);
    return engine::AudioTweens::Fade(source, volume, duration);
}

}  // namespace

std::shared_ptr<engine::Tweener<float>> SoundExtensions::PlayWithFadeIn(
    engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip, float volume, float duration) {
    if (source == nullptr) return nullptr;
    source->SetClip(std::move(clip));
    return PlayWithFadeIn(source, volume, duration);
}

std::shared_ptr<engine::Tweener<float>> SoundExtensions::PlayWithFadeIn(engine::AudioSource* source,
                                                                        float volume, float duration) {
    if (source == nullptr) return nullptr;
    source->Play();
    return Fade(source, volume, duration)->From(0.0f);
}

std::shared_ptr<engine::Tweener<float>> SoundExtensions::StopWithFadeOut(engine::AudioSource* source,
                                                                         float volume, float duration) {
    if (source == nullptr) return nullptr;
    return Fade(source, volume, duration);
}

}  // namespace jigsaw
