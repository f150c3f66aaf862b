#pragma once
// Where tweens are made: the generic getter/setter tween, sequences, the shortcuts of
// ShortcutTweens, and control of every running tween (kill by target, kill all). Everything made
// here runs in TweenManager::Main().
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/ShortcutTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Tweens : public ShortcutTweens {
public:
    /// Tweens a value read by `getter` (when the tween starts) to `endValue` over `duration` seconds,
    /// writing it through `setter` every step.
    template <typename T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                          float duration) {
        auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
        TweenManager::Main().Add(tween);
        return tween;
    }

    /// An empty sequence, ready to be built; it starts playing in the next frame.
    static std::shared_ptr<Sequence> NewSequence();

    /// Stops every tween running on `target`; with `complete` they jump to their ends first.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();
};

}  // namespace engine
