#pragma once
// Keeps every started routine and resumes each when what it waits for has come: the frame loop
// calls RunDue after Update and RunEndOfFrame after rendering.
#include <memory>
#include <optional>

#include "engine/time/Routine.h"

namespace engine {

class MonoBehaviour;

class RoutineScheduler {
public:
    /// Runs `routine` for `owner` up to its first wait.
    static RoutineHandle Start(MonoBehaviour& owner, Routine routine);
    static void Stop(const RoutineHandle& handle, const MonoBehaviour* owner);
    static void StopAll(MonoBehaviour& owner);

    /// Resumes the routines whose next frame, time or condition has come.
    static void RunDue();
    /// Resumes the routines waiting for the end of this frame.
    static void RunEndOfFrame();
    /// How long the routines can do without a frame: 0 when one waits for the next frame, the end
    /// of a frame or a condition; the real seconds until the first timed wait is over; none when
    /// no routine waits (or only for scaled time while the time scale is 0).
    static std::optional<double> SecondsUntilDue();
    /// Routines not yet finished or stopped.
    static int runningCount();
    /// Stops everything (the scene is being torn down).
    static void Clear();

private:
    static void Resume(const std::shared_ptr<RoutineState>& state);
    static void Finish(RoutineState& state);
};

}  // namespace engine
