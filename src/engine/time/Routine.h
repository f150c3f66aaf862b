#pragma once
// Routines: C++20 coroutines that a behaviour runs across frames. A routine is a function that
// returns `Routine` and waits with co_await:
//
//     Routine Blink(GameObject* target) {
//         co_await WaitForSeconds(0.5f);       // scaled time
//         target->SetActive(false);
//         co_await WaitForSecondsRealtime(1);  // real time, even while the time scale is 0
//         co_await NextFrame();
//         co_await WaitForEndOfFrame();        // after rendering
//         co_await WaitUntil([&] { return ready; });
//         co_await Other();                    // runs another routine to its end
//     }
//
// Start it with MonoBehaviour::StartRoutine; it ends with its owner. Pass what the routine needs by
// value: a lambda's captures do not live in the routine.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class MonoBehaviour;
struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Runs `routine` inside the awaiting one; the awaiting one goes on when it ends, and an
    /// exception it throws comes out of the co_await.
    auto operator co_await() && noexcept;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

/// Identifies one started routine; stops it, or tells whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// Not finished and not stopped.
    bool IsRunning() const;
    /// Stops the routine (nothing happens if it already ended).
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class MonoBehaviour;
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<RoutineState> state_;
};

/// What a suspended routine waits for.
enum class WaitKind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until };

namespace detail {
struct WaitAwaiter {
    explicit WaitAwaiter(WaitKind k, double s = 0, std::function<bool()> c = {})
        : kind(k), seconds(s), condition(std::move(c)) {}

    WaitKind kind;
    double seconds;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the next frame, after Update.
inline detail::WaitAwaiter NextFrame() {
    return detail::WaitAwaiter(WaitKind::NextFrame);
}
/// Resumes in the first later frame by which `seconds` of scaled time have passed; it does not
/// advance while the time scale is 0.
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    return detail::WaitAwaiter(WaitKind::Seconds, seconds);
}
/// The same in real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return detail::WaitAwaiter(WaitKind::SecondsRealtime, seconds);
}
/// Resumes at the end of the current frame, after rendering (from within an end-of-frame step, the next one).
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return detail::WaitAwaiter(WaitKind::EndOfFrame);
}
/// Resumes in the first later frame in which `condition` answers true (checked once per frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return detail::WaitAwaiter(WaitKind::Until, 0, std::move(condition));
}
/// Resumes in the first later frame in which `condition` answers false.
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return detail::WaitAwaiter(WaitKind::Until, 0,
                               [condition = std::move(condition)] { return !condition(); });
}

namespace detail {
struct NestedAwaiter {
    Routine::Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume() const {
        if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
};
}  // namespace detail

inline auto Routine::operator co_await() && noexcept {
    return detail::NestedAwaiter{handle_};
}

}  // namespace engine
