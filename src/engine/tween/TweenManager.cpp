#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine {

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    return manager;
}

TweenManager::~TweenManager() {
    // Tweens held elsewhere outlive the manager: they must not reach back into it.
    for (const std::shared_ptr<Tween>& tween : tweens_) {
        tween->manager_ = nullptr;
        tween->ForEachNested([](Tween& nested) { nested.manager_ = nullptr; });
    }
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween || tween->manager_ != nullptr) return;
    tween->manager_ = this;
    tween->serial_ = ++added_;
    Index(*tween);
    tweens_.push_back(std::move(tween));
}

void TweenManager::Index(Tween& tween) {
    if (tween.target_ == nullptr) return;
    std::vector<Tween*>& onTarget = byTarget_[tween.target_];
    tween.targetSlot_ = onTarget.size();
    onTarget.push_back(&tween);
}

void TweenManager::Unindex(Tween& tween) {
    if (tween.target_ == nullptr) return;
    const auto found = byTarget_.find(tween.target_);
    if (found == byTarget_.end()) return;
    std::vector<Tween*>& onTarget = found->second;
    const std::size_t slot = tween.targetSlot_;
    if (slot >= onTarget.size() || onTarget[slot] != &tween) return;
    // The last one takes the leaving one's place: removal costs the same however many there are.
    onTarget[slot] = onTarget.back();
    onTarget[slot]->targetSlot_ = slot;
    onTarget.pop_back();
    if (onTarget.empty()) byTarget_.erase(found);
}

void TweenManager::Forget(Tween& tween) {
    const auto forget = [this](Tween& t) {
        Unindex(t);
        t.manager_ = nullptr;
    };
    tween.ForEachNested(forget);
    forget(tween);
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
    std::erase_if(tweens_, [this](const std::shared_ptr<Tween>& tween) {
        if (tween->killed_) {
            Forget(*tween);
            tween->ReleaseResources();
            return true;
        }
        return tween->nested_;
    });
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    const auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return 0;
    // The top-level tweens that hold a tween on the target, in the order they were added, held
    // alive: a kill's callbacks may make, kill and let go of tweens.
    std::vector<std::shared_ptr<Tween>> tops;
    for (Tween* tween : found->second) {
        Tween* top = tween;
        while (top->parent_ != nullptr) top = top->parent_;
        if (!top->killed_) tops.push_back(top->shared_from_this());
    }
    std::sort(tops.begin(), tops.end(), [](const auto& a, const auto& b) { return a->serial_ < b->serial_; });
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    int killed = 0;
    for (const std::shared_ptr<Tween>& top : tops) {
        if (top->killed_) continue;
        if (top->target_ == target) {
            top->Kill(complete);
            ++killed;
        } else {
            killed += top->KillNestedByTarget(target, complete);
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
