#pragma once
// The volume fades the audio controller uses for music. The target volume is passed on as given
// (the source keeps its volume within 0..1 itself).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tweener.h"

namespace engine {
class AudioSource;
}

namespace jigsaw {

class SoundExtensions {
public:
    /// Gives `source` the clip, then as the next overload.
    static std::shared_ptr<engine::Tweener<float>> PlayWithFadeIn(engine::AudioSource* source,
                                                                  std::shared_ptr<engine::AudioClip> clip,
                                                                  float volume, float duration);
    /// Starts `source` and tweens its volume from 0 to `volume` over `duration` seconds.
    static std::shared_ptr<engine::Tweener<float>> PlayWithFadeIn(engine::AudioSource* source, float volume,
                                                                  float duration);
    /// Tweens the volume from its current value to `volume` over `duration` seconds; the source
    /// keeps playing.
    static std::shared_ptr<engine::Tweener<float>> StopWithFadeOut(engine::AudioSource* source, float volume,
                                                                   float duration);
};

}  // namespace jigsaw
