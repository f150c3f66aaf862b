#pragma once
// The frame loop. Every frame runs in this order: time; other input sources (a play script); platform
// events into Input; the frame-start
// callbacks (host messages); Start of new behaviours; Update; routines due; tweens (scaled ones by the time
// scale, real-time ones by unscaled time); LateUpdate; audio (positions and volumes); rendering; end-of-frame
// routines; deferred destruction and a pending scene load; presenting.
#include <cstdint>
#include <vector>

namespace engine {

class FrameBackend;
class FrameInputSource;
class FrameTimeLog;

class FrameLoop {
public:
    explicit FrameLoop(FrameBackend& backend) : backend_(backend) {}

    /// Asked for input before every frame's platform events; must outlive the loop's frames.
    void AddInputSource(FrameInputSource& source) { sources_.push_back(&source); }
    /// Each frame's durations go there from now on (none: not measured).
    void SetFrameTimeLog(FrameTimeLog* log) { frameTimes_ = log; }

    /// One frame.
    void Step();
    /// Frames until the application, the platform or a quit signal (QuitSignals) asks to quit, or
    /// `maxFrames` have run (0: no limit); then OnApplicationQuit. Answers the number of frames run. The
    /// preference store is saved after the pause and the quit notifications have been handled.
    std::int64_t Run(std::int64_t maxFrames = 0);

private:
    FrameBackend& backend_;
    bool platformQuit_ = false;
    std::vector<FrameInputSource*> sources_;
    FrameTimeLog* frameTimes_ = nullptr;
};

}  // namespace engine
