#pragma once
// The tween of a source's volume: AudioTweens::Fade(source, 0, 3) runs like any other tween (ease,
// delay, sequences) and is aimed at the source, so Tweens::Kill(source) stops it. Once the source
// is destroyed the tween does nothing.
#include <memory>

#include "engine/tween/Tweener.h"

namespace engine {

class AudioSource;

class AudioTweens {
public:
    /// The source's volume from its value when the tween starts to `to` over `duration` seconds.
    static std::shared_ptr<Tweener<float>> Fade(AudioSource* source, float to, float duration);
};

}  // namespace engine
