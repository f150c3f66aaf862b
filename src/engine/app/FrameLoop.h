#pragma once
// The frame loop. Every frame runs in this order: time; other input sources (a play script); platform
// events into Input; the frame-start
// callbacks (host messages); Start of new behaviours; Update; routines due; tweens (scaled ones by the time
// scale, real-time ones by unscaled time); LateUpdate; audio (positions and volumes); rendering; end-of-frame
// routines; deferred destruction and a pending scene load; presenting; work left for after it.
// On the real clock a still window costs nothing: after a frame in which no input came and after
// which nothing moves (no tween, routine, new object, held pointer, FrameDemand), Run draws no
// frame and waits for the platform's next event or the next timer's moment.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class FrameBackend;
class FrameInputSource;
class FrameTimeLog;

class FrameLoop {
public:
    explicit FrameLoop(FrameBackend& backend);

    /// Asked for input before every frame's platform events; must outlive the loop's frames.
    void AddInputSource(FrameInputSource& source) { sources_.push_back(&source); }
    /// Each frame's durations go there from now on (none: not measured).
    void SetFrameTimeLog(FrameTimeLog* log) { frameTimes_ = log; }

    /// Runs `work` once, right after the next frame has been presented: slow starts that need
    /// not hold up the first picture (a sound output).
    void AfterNextFrame(std::function<void()> work) { afterNextFrame_.push_back(std::move(work)); }

    /// One frame.
    void Step();
    /// Frames until the application, the platform or a quit signal (QuitSignals) asks to quit, or
    /// `maxFrames` have run (0: no limit); then OnApplicationQuit. Answers the number of frames run. The
    /// preference store is saved after the pause and the quit notifications have been handled.
    std::int64_t Run(std::int64_t maxFrames = 0);

    /// Frames Run has left out since the loop was made, waiting in a still window (the benchmarks
    /// and tests count them).
    std::int64_t idleWaits() const { return idleWaits_; }

private:
    /// How long the game can do without a frame after this one: 0 when it needs the next frame,
    /// none when nothing but input can change it.
    std::optional<double> SecondsUntilNeeded() const;
    /// Waits while nothing needs a frame: until an event, the next timer's moment or a quit signal.
    void WaitWhileStill(std::int64_t maxFrames);

    FrameBackend& backend_;
    bool platformQuit_ = false;
    std::vector<FrameInputSource*> sources_;
    FrameTimeLog* frameTimes_ = nullptr;
    bool inputArrived_ = false;
    double audioClock_ = 0;
    std::int64_t idleWaits_ = 0;
    std::vector<std::function<void()>> afterNextFrame_;
};

}  // namespace engine
