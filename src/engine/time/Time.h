#pragma once
// Frame time. The frame loop advances it once per frame: from the real clock in a window, or by a
// fixed step (headless runs and tests), so that a run is the same every time.
#include <cstdint>

namespace engine {

class Time {
public:
    /// Scaled seconds of the current frame (0 while the time scale is 0).
    static float deltaTime();
    /// Real seconds of the current frame, whatever the time scale.
    static float unscaledDeltaTime();
    /// Scaled seconds since the start, at the beginning of this frame.
    static float time();
    /// Unscaled seconds since the start, at the beginning of this frame.
    static float unscaledTime();
    /// Real seconds since the start; with a fixed step, the steps taken so far.
    static float realtimeSinceStartup();
    /// Frames begun so far (the first frame is 1).
    static std::int64_t frameCount();

    static float timeScale();
    /// Negative values count as 0.
    static void SetTimeScale(float scale);
    /// The longest frame time taken into account: a stall (a debugger, a slow load) counts as this much.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    /// With a positive step every frame lasts exactly that long and the real clock is not read;
    /// 0 goes back to the real clock.
    static void SetFixedStep(float seconds);
    static float fixedStep();

    /// Begins a frame: takes the next step (fixed, or the real time since the last frame).
    static void BeginFrame();
    /// The loop has waited for input, drawing nothing, since the last frame. The next frame's
    /// clocks move on by the whole wait, so that timers come due, but its frame time counts one
    /// ordinary frame at most, so that what the end of the wait starts plays from its beginning.
    static void NoteIdleWait();
    /// The real clock in seconds (nullptr: the system's steady clock). Tests drive it by hand;
    /// Reset goes back to the system's.
    static void SetClock(double (*secondsNow)());
    /// Begins a frame of exactly `unscaledSeconds` (tests that need uneven frames).
    static void BeginFrame(float unscaledSeconds);
    /// Back to the start: zero time and frames, time scale 1, the given fixed step, the system's
    /// clock (tests).
    static void Reset(float fixedStep = 1.0f / 60.0f);
};

}  // namespace engine
