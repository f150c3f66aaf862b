#pragma once
// Measures elapsed time on a monotonic clock, unaffected by changes of the device's wall clock.
// The clock can be replaced (tests).
#include <chrono>
#include <functional>

namespace engine {

class Stopwatch {
public:
    /// Monotonic time since some fixed point.
    using Source = std::function<std::chrono::nanoseconds()>;

    /// Stopped, at zero. An empty source means std::chrono::steady_clock.
    explicit Stopwatch(Source source = {});

    void Start();
    /// Keeps the elapsed time.
    void Stop();
    /// Zero, and running.
    void Restart();
    bool isRunning() const { return running_; }
    /// Seconds measured so far, with fraction.
    double ElapsedSeconds() const;

private:
    std::chrono::nanoseconds Now() const;

    Source source_;
    bool running_ = false;
    std::chrono::nanoseconds startedAt_{0};
    std::chrono::nanoseconds banked_{0};
};

}  // namespace engine
