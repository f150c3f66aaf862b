#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine {

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // A callback that drives the frame itself would otherwise advance every tween twice.
    if (updating_) return;
    updating_ = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{updating_};
    // By index and up to the count at the start: callbacks may add tweens, which can move the
    // vector's storage; the tweens themselves stay put, and the new ones wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (tween->nested_ || tween->killed_) continue;
        tween->Update(tween->independentUpdate_ ? unscaledDeltaTime : deltaTime);
    }
    DropFinished();
}

// Only here, outside every callback, are finished tweens let go: a tween killed from its own
// callback must not lose that callback while it is still running.
void TweenManager::DropFinished() {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
        if (tween->killed_) {
            tween->ReleaseResources();
            return true;
        }
        return tween->nested_;
    });
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (tween->killed_ || tween->nested_) continue;
        if (tween->target_ == target) {
            tween->Kill(complete);
            ++killed;
        } else {
            killed += tween->KillNestedByTarget(target, complete);
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (tween->killed_ || tween->nested_) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::HasWork() const {
    return std::any_of(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& tween) {
        return tween->killed_ || tween->nested_ || tween->IsPlaying();
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(),
        [](const std::shared_ptr<Tween>& tween) { return !tween->killed_ && !tween->nested_; }));
}

}  // namespace engine
