#pragma once
// What every tween and sequence shares: duration, delay, loops, play state and callbacks.
// Tweens are made by `Tweens` (which hands them to the TweenManager) and advanced by the frame loop.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/EaseCurve.h"

namespace engine {

class Sequence;
class TweenManager;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Stops the tween for good. With `complete` it first jumps to its end (firing OnComplete);
    /// OnKill fires either way. Killing a sequence kills its nested tweens too.
    void Kill(bool complete = false);
    /// Jumps to the end of the last loop, firing the callbacks passed on the way and OnComplete.
    /// Does nothing for endless loops (they have no end) or for a tween nested in a sequence.
    void Complete();
    void Pause();
    void Play();
    /// Back to the start values (before the delay) and playing; OnStart does not fire again.
    void Restart();

    /// False once killed (by Kill, by kill-by-target, or automatically after completing).
    bool IsActive() const { return !killed_; }
    /// Active, not paused and not yet complete.
    bool IsPlaying() const { return !killed_ && playing_ && !completed_; }
    bool IsComplete() const { return completed_; }
    /// Seconds of one loop, delay excluded.
    float Duration() const { return static_cast<float>(duration_); }
    /// Seconds played since the start, delay included.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    float Delay() const { return static_cast<float>(delay_); }
    /// Number of loops; -1 repeats without end.
    int Loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    const EaseCurve& ease() const { return ease_; }
    /// The object this tween animates, used to kill every tween running on it; nullptr if none.
    const void* target() const { return target_; }
    bool isIndependentUpdate() const { return independentUpdate_; }
    bool autoKill() const { return autoKill_; }
    /// True once the tween was added to a sequence, which then drives it.
    bool isNested() const { return nested_; }

protected:
    Tween(EaseCurve ease, double duration);

    struct LoopPoint {
        std::int64_t loop;
        double position;  // seconds into that loop, before any yoyo mirroring
    };
    LoopPoint LoopAt(double active) const;
    bool IsInfinite() const { return loops_ < 0; }
    bool IsPlayingBackwards(std::int64_t loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    /// Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    /// Captures what the tween starts from, once, when its delay has passed.
    virtual void Startup() {}
    /// Shows the state at `active` seconds after the delay, coming from `prevActive`. `first` marks
    /// the first showing since the start or a restart; callbacks fire only with `fireCallbacks`.
    virtual void Render(double prevActive, double active, bool first, bool fireCallbacks) = 0;
    /// Drops callbacks and accessors once the manager has let go, so captured objects are freed.
    virtual void ReleaseResources();
    virtual void KillNested() {}
    /// Kills nested tweens aimed at `target`; answers how many.
    virtual int KillNestedByTarget(const void* target, bool complete);
    /// Calls `each` for every tween nested in this one, at any depth.
    virtual void ForEachNested(const std::function<void(Tween&)>& each);
    /// Aims the tween at `target`, keeping its manager's index by target up to date.
    void Aim(const void* target);

    EaseCurve ease_;
    double duration_;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool independentUpdate_ = false;
    bool autoKill_ = true;
    const void* target_ = nullptr;
    Callback onStart_, onUpdate_, onComplete_, onKill_;

private:
    friend class Sequence;
    friend class TweenManager;

    void Update(double delta);
    void GotoElapsed(double elapsed, bool fireCallbacks);
    void CompleteNow();

    // The manager that indexes this tween by target, the sequence it is nested in, its place in
    // the manager's list of tweens on its target, and when it was added (kills go in that order).
    TweenManager* manager_ = nullptr;
    Tween* parent_ = nullptr;
    std::size_t targetSlot_ = 0;
    std::uint64_t serial_ = 0;
    double elapsed_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;
    bool rewound_ = false;
};

}  // namespace engine
