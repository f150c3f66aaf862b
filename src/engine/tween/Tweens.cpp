/*
 * Forwards sequence creation and tween control to TweenManager::Main(); a new sequence is
 * registered there before it is handed back, so it runs without further calls.
 */
#include "engine/tween/Tweens.h"

namespace engine {

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Main().Add(sequence);
    return sequence;
}

int Tweens::Kill(const void* target, bool complete) {
    return TweenManager::Main().Kill(target, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Main().KillAll(complete);
}

int Tweens::ActiveCount() {
    return TweenManager::Main().ActiveCount();
}

}  // namespace engine
