#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

Sequence::Sequence() : TweenOptions<Sequence>(EaseCurve(Ease::Linear), 0.0) {}

bool Sequence::CanChange() const {
    if (killed_) return false;
    if (started_) {
        Debug::LogWarning("Tween: a sequence that has started cannot change its timeline");
        return false;
    }
    return true;
}

bool Sequence::CanTake(const Tween* tween) const {
    if (!CanChange()) return false;
    if (tween == nullptr || tween == this || tween->killed_ || tween->nested_ || tween->started_) {
        Debug::LogWarning("Tween: a sequence only takes a fresh tween that is in no other sequence");
        return false;
    }
    return true;
}

double Sequence::LengthInTimeline(Tween& tween) {
    // A timeline needs an end, so an endless nested tween plays its loop once.
    if (tween.IsInfinite()) tween.loops_ = 1;
    return tween.FullDuration();
}

void Sequence::Place(double start, std::shared_ptr<Tween> tween) {
    tween->nested_ = true;
    tween->parent_ = this;
    const double length = LengthInTimeline(*tween);
    const auto at = std::upper_bound(children_.begin(), children_.end(), start,
                                     [](double s, const Child& child) { return s < child.start; });
    children_.insert(at, Child{start, length, std::move(tween)});
    duration_ = std::max(duration_, start + length);
    lastPlacedStart_ = start;
}

void Sequence::ShiftEverything(double seconds) {
    for (auto& child : children_) child.start += seconds;
    for (auto& entry : callbacks_) entry.time += seconds;
    lastPlacedStart_ += seconds;
    duration_ += seconds;
}

Sequence::Pointer Sequence::Append(std::shared_ptr<Tween> tween) {
    if (CanTake(tween.get())) Place(duration_, std::move(tween));
    return Me();
}

Sequence::Pointer Sequence::Join(std::shared_ptr<Tween> tween) {
    if (CanTake(tween.get())) Place(lastPlacedStart_, std::move(tween));
    return Me();
}

Sequence::Pointer Sequence::Insert(float atPosition, std::shared_ptr<Tween> tween) {
    if (CanTake(tween.get())) Place(std::max(0.0f, atPosition), std::move(tween));
    return Me();
}

Sequence::Pointer Sequence::Prepend(std::shared_ptr<Tween> tween) {
    if (!CanTake(tween.get())) return Me();
    ShiftEverything(LengthInTimeline(*tween));
    Place(0, std::move(tween));
    return Me();
}

Sequence::Pointer Sequence::AppendInterval(float seconds) {
    if (CanChange()) duration_ += std::max(0.0f, seconds);
    return Me();
}

Sequence::Pointer Sequence::PrependInterval(float seconds) {
    if (CanChange()) ShiftEverything(std::max(0.0f, seconds));
    return Me();
}

Sequence::Pointer Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence::Pointer Sequence::InsertCallback(float atPosition, Callback callback) {
    if (!CanChange()) return Me();
    const double time = std::max(0.0f, atPosition);
    const auto at = std::upper_bound(callbacks_.begin(), callbacks_.end(), time,
                                     [](double t, const TimedCallback& entry) { return t < entry.time; });
    callbacks_.insert(at, TimedCallback{time, std::move(callback)});
    duration_ = std::max(duration_, time);
    return Me();
}

double Sequence::TimelineAt(std::int64_t loop, double position) const {
    if (duration_ <= 0) return 0;
    const double local = IsPlayingBackwards(loop) ? duration_ - position : position;
    if (!ease_.isCustom() && ease_.ease() == Ease::Linear) return local;
    // The sequence's ease bends the whole timeline; it stays within the timeline's ends.
    const double eased = duration_ * ease_.Evaluate(static_cast<float>(local / duration_));
    return std::clamp(eased, 0.0, duration_);
}

// Plays loop by loop from the previous point to the new one, so that every loop passed fires its
// callbacks in order. A step across many loops plays the first, the last full one and the final
// part only, which keeps a huge step (a long pause in real time) from stalling the frame.
void Sequence::Render(double prevActive, double active, bool first, bool fireCallbacks) {
    const LoopPoint from = first ? LoopPoint{0, 0.0} : LoopAt(prevActive);
    const LoopPoint to = LoopAt(active);
    const bool forwards =
        first || to.loop > from.loop || (to.loop == from.loop && to.position >= from.position);
    const std::int64_t step = forwards ? 1 : -1;
    const bool yoyo = loopType_ == LoopType::Yoyo;
    for (std::int64_t loop = from.loop;; loop += step) {
        const bool isFrom = loop == from.loop;
        const bool isTo = loop == to.loop;
        const double begin = isFrom ? from.position : (forwards ? 0 : duration_);
        const double end = isTo ? to.position : (forwards ? duration_ : 0);
        // Restarting loops jump back to the other end of the timeline; yoyo loops turn around there.
        if (!isFrom && !yoyo) RenderChildren(forwards ? 0 : duration_, forwards, false);
        // The callbacks at a loop's start fire when that loop starts, except where a yoyo turns
        // around (they fired as the previous loop ended).
        const bool includeFrom = forwards && (isFrom ? first : !yoyo);
        Sweep(TimelineAt(loop, begin), TimelineAt(loop, end), includeFrom, fireCallbacks);
        if (killed_ || isTo) return;
        if (isFrom && (to.loop - loop) * step > 2) loop = to.loop - 2 * step;
    }
}

void Sequence::Sweep(double from, double to, bool includeFrom, bool fireCallbacks) {
    const bool forwards = to >= from;
    const auto due = [&](double time) {
        if (time == from) return includeFrom;
        return forwards ? (time > from && time <= to) : (time < from && time >= to);
    };
    const auto fire = [&](TimedCallback& entry) {
        if (!due(entry.time)) return;
        RenderChildren(entry.time, !forwards, fireCallbacks);
        if (killed_ || !fireCallbacks || !entry.callback) return;
        entry.callback();
    };
    // Indexes, not iterators: a callback may not add entries, but it may kill this sequence.
    if (forwards) {
        for (std::size_t i = 0; i < callbacks_.size() && callbacks_[i].time <= to && !killed_; ++i)
            fire(callbacks_[i]);
    } else {
        for (std::size_t i = callbacks_.size(); i-- > 0 && !killed_;) fire(callbacks_[i]);
    }
    if (!killed_) RenderChildren(to, !forwards, fireCallbacks);
}

// Forwards, children play in timeline order so that the later of two tweens on one value wins;
// backwards, in reverse order so that the earliest start value is the one left showing.
void Sequence::RenderChildren(double time, bool backwards, bool fireCallbacks) {
    const std::size_t count = children_.size();
    for (std::size_t n = 0; n < count && !killed_; ++n) {
        Child& child = children_[backwards ? count - 1 - n : n];
        Tween& tween = *child.tween;
        if (tween.killed_) continue;
        if (!tween.started_ && (time < child.start || !fireCallbacks)) continue;
        const double local = std::clamp(time - child.start, 0.0, child.length);
        const bool unchanged = tween.started_ && local == tween.elapsed_;
        if (unchanged && (tween.completed_ || local < child.length)) continue;
        tween.GotoElapsed(local, fireCallbacks);
    }
}

void Sequence::ForEachNested(const std::function<void(Tween&)>& each) {
    for (auto& child : children_) {
        each(*child.tween);
        child.tween->ForEachNested(each);
    }
}

void Sequence::ReleaseResources() {
    TweenOptions<Sequence>::ReleaseResources();
    for (auto& child : children_) child.tween->ReleaseResources();
    children_.clear();
    callbacks_.clear();
}

void Sequence::KillNested() {
    for (auto& child : children_) child.tween->Kill();
}

int Sequence::KillNestedByTarget(const void* target, bool complete) {
    int killed = 0;
    for (auto& child : children_) {
        Tween& tween = *child.tween;
        if (tween.killed_) continue;
        if (tween.target_ == target) {
            // A nested tween completes on its own: it jumps to its end value and then stops.
            if (complete) tween.GotoElapsed(child.length, true);
            tween.Kill();
            ++killed;
        } else {
            killed += tween.KillNestedByTarget(target, complete);
        }
    }
    return killed;
}

}  // namespace engine
