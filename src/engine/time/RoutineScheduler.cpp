/*
 * Drives coroutines across frames through one shared list of states. Start runs a routine to its
 * first wait, where the awaiter notes in the state what it waits for and which coroutine frame to
 * resume. RunDue and RunEndOfFrame then walk the list and resume what has come due, and a nested
 * routine shares the state of the one awaiting it. Finishing marks a state and destroys its
 * coroutine; Compact removes marked states from the list later, when no pass is walking it.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/Time.h"

namespace engine {

struct RoutineState {
    WeakRef<MonoBehaviour> owner;
    // The outermost coroutine, owned by this state. Nested ones belong to Routine objects, so
    // destroying this frame takes them along.
    Routine::Handle top;
    // The innermost routine frame: what resumes next.
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::NextFrame;
    // Frame in which the wait began (for an end-of-frame wait: the frame whose end it waits for).
    std::int64_t frame = 0;
    float until = 0;
    std::function<bool()> condition;
    // True while the coroutine is on the call stack; its frame must not be destroyed then, so a
    // stop only sets `stopped` and Resume does the rest.
    bool running = false;
    bool stopped = false;
    bool finished = false;

    ~RoutineState() {
        if (top) top.destroy();
    }
};

namespace {

// Float sums of 1/60 steps land a hair short of round numbers; this much counts as arrived.
constexpr float kTimeSlack = 1e-5f;

struct SchedulerState {
    std::vector<std::shared_ptr<RoutineState>> routines;
    // Passes now walking `routines` by index; above 0, Compact leaves the list alone so that no
    // entry shifts under them.
    int passDepth = 0;
    bool inEndOfFrame = false;
    // The last frame whose end-of-frame step has begun.
    std::int64_t endOfFrameBegun = -1;
};

SchedulerState& S() {
    static SchedulerState state;
    return state;
}

}  // namespace

// Lets the routine's frames go. Not while it runs: a routine that stops itself ends when it next waits.
void RoutineScheduler::Finish(RoutineState& state) {
    // A second call does nothing, which keeps the owner's count from dropping twice for one
    // routine.
    if (state.finished) return;
    state.finished = true;
    if (state.top) {
        // The handle is cleared before the destroy because destructors in the frame may call back
        // into the scheduler, and must find nothing left to destroy.
        Routine::Handle top = std::exchange(state.top, {});
        top.destroy();
    }
    state.condition = nullptr;
    if (MonoBehaviour* owner = state.owner.get()) owner->routineCount_ -= 1;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->running = true;
    // Resumes the innermost routine. If that one ends, its parent goes on within this same call,
    // so control returns here only at the next wait or at the end of the outermost routine.
    state->leaf.resume();
    state->running = false;
    if (state->top && state->top.done()) {
        // An exception from a nested routine arrives here too, unless a parent caught it at its
        // co_await. After a stop it is dropped without a log entry.
        if (std::exception_ptr error = state->top.promise().error; error && !state->stopped) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            const MonoBehaviour* owner = state->owner.get();
            Debug::LogError("Routine of '" + (owner ? owner->name() : std::string("(destroyed)")) +
                            "' failed: " + what);
        }
        Finish(*state);
    } else if (state->stopped) {
        Finish(*state);
    }
}

namespace {

void Compact() {
    SchedulerState& s = S();
    if (s.passDepth > 0) return;
    std::erase_if(s.routines, [](const std::shared_ptr<RoutineState>& r) { return r->finished; });
}

bool IsDue(RoutineState& state, std::int64_t frame) {
    // A wait never ends in the frame it began: one begun in frame 10 is due in frame 11 at the
    // earliest, even for zero seconds or a condition that already holds.
    if (frame <= state.frame) return false;
    switch (state.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // With `until` at 1.0, a clock at 0.999995 counts as arrived instead of costing
            // another frame.
            return Time::time() + kTimeSlack >= state.until;
        case WaitKind::SecondsRealtime:
            return Time::realtimeSinceStartup() + kTimeSlack >= state.until;
        case WaitKind::Until:
            return !state.condition || state.condition();
        case WaitKind::EndOfFrame:
            // These are resumed by RunEndOfFrame alone.
            return false;
    }
    return false;
}

}  // namespace

void detail::WaitAwaiter::await_suspend(Routine::Handle routine) {
    // Set by Start for the outermost routine and by NestedAwaiter for an inner one; it must be in
    // place before the first wait.
    RoutineState* state = routine.promise().state;
    const SchedulerState& s = S();
    const std::int64_t frame = Time::frameCount();
    state->leaf = routine;
    state->kind = kind;
    state->frame = frame;
    state->condition = std::move(condition);
    switch (kind) {
        case WaitKind::Seconds:
            state->until = Time::time() + static_cast<float>(seconds);
            break;
        case WaitKind::SecondsRealtime:
            state->until = Time::realtimeSinceStartup() + static_cast<float>(seconds);
            break;
        case WaitKind::EndOfFrame:
            // Asked for during Update of frame 7, the wait ends after rendering frame 7. Asked for
            // once that frame's step has begun, it is set to 8, so a loop of such waits runs once
            // per frame rather than again in the same one.
            state->frame = (s.inEndOfFrame || s.endOfFrameBegun == frame) ? frame + 1 : frame;
            break;
        default:
            break;
    }
}

std::coroutine_handle<> detail::NestedAwaiter::await_suspend(Routine::Handle parent) noexcept {
    RoutineState* state = parent.promise().state;
    // The child has only been created and is still suspended at its start. Sharing the state lets
    // its waits be scheduled as the parent's.
    child.promise().state = state;
    child.promise().parent = parent;
    state->leaf = child;
    // Returning the handle switches straight to the child, so it starts at once without spending a
    // frame.
    return child;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.parent) {
        // The parent becomes the frame to resume, and its await_resume rethrows the error the
        // child kept.
        promise.state->leaf = promise.parent;
        return promise.parent;
    }
    // The outermost routine has no parent, so control goes back to Resume, which sees done() and
    // destroys the frame.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->finished && !state->stopped;
}

void RoutineHandle::Stop() const {
    RoutineScheduler::Stop(*this, nullptr);
}

RoutineHandle RoutineScheduler::Start(MonoBehaviour& owner, Routine routine) {
    // Takes the frame out of the parameter, whose destructor would otherwise destroy it when Start
    // returns.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->top = handle;
    state->leaf = handle;
    handle.promise().state = state.get();
    S().routines.push_back(state);
    owner.routineCount_ += 1;
    // The first stretch runs before Start returns, so a routine without waits has already ended
    // and its handle reports not running.
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const MonoBehaviour* owner) {
    const auto state = handle.state_.lock();
    if (!state || state->finished) return;
    // A null `owner` may stop any routine; otherwise a handle belonging to another owner is
    // ignored.
    if (owner != nullptr && state->owner.get() != owner) return;
    state->stopped = true;
    if (!state->running) Finish(*state);
    Compact();
}

void RoutineScheduler::StopAll(MonoBehaviour& owner) {
    if (owner.routineCount_ <= 0) return;
    // By index: finishing a routine destroys its frames, whose destructors may start or stop others.
    auto& routines = S().routines;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        const std::shared_ptr<RoutineState> state = routines[i];
        if (state->finished || state->owner.get() != &owner) continue;
        state->stopped = true;
        if (!state->running) Finish(*state);
    }
    Compact();
}

void RoutineScheduler::RunDue() {
    SchedulerState& s = S();
    const std::int64_t frame = Time::frameCount();
    ++s.passDepth;
    // The count is taken up front, so routines started during the pass are left for a later one.
    // The second bound in the loop matters when a routine calls Clear and empties the list.
    const std::size_t count = s.routines.size();
    for (std::size_t i = 0; i < count && i < s.routines.size(); ++i) {
        const std::shared_ptr<RoutineState> state = s.routines[i];
        // A routine can be running here if it started this pass itself; resuming it again would be
        // undefined behaviour.
        if (state->finished || state->stopped || state->running) continue;
        bool due = false;
        try {
            due = IsDue(*state, frame);
        } catch (const std::exception& e) {
            const MonoBehaviour* owner = state->owner.get();
            Debug::LogError("Routine condition of '" + (owner ? owner->name() : std::string("(destroyed)")) +
                            "' failed: " + e.what());
            // A condition that throws ends its routine; otherwise it would be asked again and
            // could fail in each frame.
            state->stopped = true;
            Finish(*state);
        }
        if (due) Resume(state);
    }
    --s.passDepth;
    Compact();
}

void RoutineScheduler::RunEndOfFrame() {
    SchedulerState& s = S();
    const std::int64_t frame = Time::frameCount();
    s.inEndOfFrame = true;
    // Stays set after the step, so a wait begun later in this frame still goes to the next one.
    s.endOfFrameBegun = frame;
    ++s.passDepth;
    const std::size_t count = s.routines.size();
    for (std::size_t i = 0; i < count && i < s.routines.size(); ++i) {
        const std::shared_ptr<RoutineState> state = s.routines[i];
        if (state->finished || state->stopped || state->running) continue;
        if (state->kind == WaitKind::EndOfFrame && state->frame <= frame) Resume(state);
    }
    --s.passDepth;
    s.inEndOfFrame = false;
    Compact();
}

std::optional<double> RoutineScheduler::SecondsUntilDue() {
    std::optional<double> soonest;
    const auto consider = [&soonest](double seconds) {
        seconds = std::max(0.0, seconds);
        soonest = soonest ? std::min(*soonest, seconds) : seconds;
    };
    for (const auto& r : S().routines) {
        if (r->finished || r->stopped) continue;
        switch (r->kind) {
            case WaitKind::Seconds:
                // Scaled time left is turned into real time: 2 seconds left at scale 0.5 take 4.
                // At scale 0 the wait cannot end, so it asks for nothing.
                if (Time::timeScale() > 0) consider((r->until - Time::time()) / Time::timeScale());
                break;
            case WaitKind::SecondsRealtime:
                consider(r->until - Time::realtimeSinceStartup());
                break;
            default:
                return 0.0;
        }
    }
    return soonest;
}

int RoutineScheduler::runningCount() {
    return static_cast<int>(std::count_if(S().routines.begin(), S().routines.end(),
                                          [](const auto& r) { return !r->finished && !r->stopped; }));
}

void RoutineScheduler::Clear() {
    SchedulerState& s = S();
    std::vector<std::shared_ptr<RoutineState>> all;
    // The list is emptied first, so destructors that start or stop routines cannot disturb the
    // loop below.
    all.swap(s.routines);
    for (const auto& state : all) {
        state->stopped = true;
        if (!state->running) Finish(*state);
    }
    // Frame numbers may start over after Time::Reset, and an old one must not match a new frame.
    s.endOfFrameBegun = -1;
}

}  // namespace engine
