#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(EaseCurve ease, double duration) : ease_(std::move(ease)), duration_(std::max(0.0, duration)) {}

Tween::~Tween() {
    if (manager_ != nullptr) manager_->Unindex(*this);
}

Tween::LoopPoint Tween::LoopAt(double active) const {
    if (duration_ <= 0) return {IsInfinite() ? 0 : loops_ - 1, 0.0};
    if (!IsInfinite() && active >= loops_ * duration_) return {loops_ - 1, duration_};
    auto loop = static_cast<std::int64_t>(std::floor(active / duration_));
    double position = active - static_cast<double>(loop) * duration_;
    // Rounding can leave the position a hair outside its loop; keep loop boundaries exact.
    if (position >= duration_) {
        ++loop;
        position = 0;
    }
    return {loop, std::max(0.0, position)};
}

double Tween::FullDuration() const {
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return delay_ + loops_ * duration_;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) CompleteNow();
    if (killed_) return;  // completing may have killed it already (auto-kill or a callback)
    killed_ = true;
    playing_ = false;
    if (onKill_) onKill_();
    KillNested();
}

void Tween::Complete() {
    if (nested_) return;
    CompleteNow();
}

void Tween::CompleteNow() {
    if (killed_ || IsInfinite()) return;
    GotoElapsed(FullDuration(), true);
}

void Tween::Pause() {
    if (!nested_) playing_ = false;
}

void Tween::Play() {
    if (!nested_ && !killed_) playing_ = true;
}

void Tween::Restart() {
    if (killed_ || nested_) return;
    if (started_) GotoElapsed(0, false);
    elapsed_ = 0;
    completed_ = false;
    playing_ = true;
    rewound_ = started_;
}

void Tween::ReleaseResources() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

int Tween::KillNestedByTarget(const void*, bool) {
    return 0;
}

void Tween::ForEachNested(const std::function<void(Tween&)>&) {}

void Tween::Aim(const void* target) {
    if (target == target_) return;
    if (manager_ != nullptr) manager_->Unindex(*this);
    target_ = target;
    if (manager_ != nullptr) manager_->Index(*this);
}

void Tween::Update(double delta) {
    if (killed_ || !playing_ || completed_) return;
    GotoElapsed(elapsed_ + delta, true);
}

// Every callback may kill this tween (or create and kill others), so each one is followed by a check.
void Tween::GotoElapsed(double elapsed, bool fireCallbacks) {
    if (killed_) return;
    const double previous = elapsed_;
    elapsed_ = elapsed;
    if (elapsed < delay_) {
        // Back inside the delay: a started tween shows its start again.
        if (started_) Render(std::max(0.0, previous - delay_), 0, false, fireCallbacks);
        completed_ = false;
        return;
    }
    const bool first = !started_;
    if (first) {
        started_ = true;
        Startup();
        if (fireCallbacks && onStart_) {
            onStart_();
            if (killed_) return;
        }
    }
    // After a restart the timeline plays from its very start again, callbacks at time 0 included.
    const bool fromStart = first || rewound_;
    rewound_ = false;
    const double active = elapsed - delay_;
    Render(fromStart ? 0 : std::max(0.0, previous - delay_), active, fromStart, fireCallbacks);
    if (killed_) return;
    if (fireCallbacks && onUpdate_) {
        onUpdate_();
        if (killed_) return;
    }
    const bool done = !IsInfinite() && active >= loops_ * duration_;
    if (!done || !fireCallbacks) {
        // A rewind never counts as completing; the next forward pass will.
        completed_ = false;
        return;
    }
    if (completed_) return;
    completed_ = true;
    if (onComplete_) {
        onComplete_();
        if (killed_) return;
    }
    if (autoKill_ && !nested_ && completed_) Kill();
}

}  // namespace engine
