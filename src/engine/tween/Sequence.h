#pragma once
// A timeline of tweens, intervals and callbacks played as one tween. Its own ease, loops and update
// mode apply to the whole timeline; nested tweens are driven by it and no longer by the manager.
// Build it before it first plays: a sequence that has started takes nothing more.
#include <memory>
#include <vector>

#include "engine/tween/TweenOptions.h"

namespace engine {

class Sequence final : public TweenOptions<Sequence> {
public:
    /// Made by Tweens::NewSequence; linear by default, so nested eases show as they are.
    Sequence();

    /// Adds `tween` at the end of the timeline.
    Pointer Append(std::shared_ptr<Tween> tween);
    /// Adds `tween` at the start time of the element appended, joined, inserted or prepended last.
    Pointer Join(std::shared_ptr<Tween> tween);
    /// Adds `tween` at `atPosition` seconds.
    Pointer Insert(float atPosition, std::shared_ptr<Tween> tween);
    /// Adds `tween` at the start and moves everything else later by its length.
    Pointer Prepend(std::shared_ptr<Tween> tween);
    Pointer AppendInterval(float seconds);
    Pointer PrependInterval(float seconds);
    Pointer AppendCallback(Callback callback);
    Pointer InsertCallback(float atPosition, Callback callback);

protected:
    void Render(double prevActive, double active, bool first, bool fireCallbacks) override;
    void ReleaseResources() override;
    void KillNested() override;
    int KillNestedByTarget(const void* target, bool complete) override;
    void ForEachNested(const std::function<void(Tween&)>& each) override;

private:
    struct Child {
        double start;
        double length;  // delay and loops included
        std::shared_ptr<Tween> tween;
    };
    struct TimedCallback {
        double time;
        Callback callback;
    };

    static double LengthInTimeline(Tween& tween);
    bool CanTake(const Tween* tween) const;
    bool CanChange() const;
    void Place(double start, std::shared_ptr<Tween> tween);
    void ShiftEverything(double seconds);
    double TimelineAt(std::int64_t loop, double position) const;
    void Sweep(double from, double to, bool includeFrom, bool fireCallbacks);
    void RenderChildren(double time, bool backwards, bool fireCallbacks);

    std::vector<Child> children_;           // ordered by start time, then by order of adding
    std::vector<TimedCallback> callbacks_;  // ordered by time, then by order of adding
    double lastPlacedStart_ = 0;
};

}  // namespace engine
