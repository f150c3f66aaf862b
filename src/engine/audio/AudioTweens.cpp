/*
 * Builds a volume tween whose getter and setter reach the source through a WeakRef, so a tween
 * that outlives its source reads `to` and writes nothing instead of following a dangling pointer.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Tweens.h"

namespace engine {

std::shared_ptr<Tweener<float>> AudioTweens::Fade(AudioSource* source, float to, float duration) {
    WeakRef<AudioSource> ref(source);
    auto tween = Tweens::To<float>(
        [ref, to]() {
            AudioSource* s = ref.get();
            return s != nullptr ? s->volume() : to;
        },
        [ref](float volume) {
            if (AudioSource* s = ref.get()) s->SetVolume(volume);
        },
        to, duration);
    tween->SetTarget(source);
    return tween;
}

}  // namespace engine
