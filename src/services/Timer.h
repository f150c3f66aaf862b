#pragma once
// Runs a task later on a component's behalf: after a delay in game time or in real time, or at the
// end of the current frame. The waiting routine belongs to the owner and ends, without running the
// task, when the owner is deactivated or destroyed first.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/time/Routine.h"
#include "services/ScoreUpdater.h"

namespace engine {
class MonoBehaviour;
}

namespace jigsaw {

class Timer {
public:
    using Task = std::function<void()>;

    /// Runs `task` once after `delay` seconds of game time, which stands still while the time scale
    /// is 0 (as during a video advert). Stop it early with owner.StopRoutine(handle). An owner that
    /// is not live starts nothing and answers an empty handle.
    static engine::RoutineHandle Schedule(float delay, Task task, engine::MonoBehaviour& owner);
    /// The same with `delay` seconds of real time, whatever the time scale.
    static engine::RoutineHandle ScheduleRealtime(float delay, Task task, engine::MonoBehaviour& owner);
    /// Runs `task` once at the end of the current frame, after rendering.
    static engine::RoutineHandle ScheduleEndOfFrame(Task task, engine::MonoBehaviour& owner);
    /// Starts a counter from `from` to `to` that steps at most once per frame, at the end of the
    /// frame; the caller may end it early through the answer.
    static std::shared_ptr<ScoreUpdater> ScheduleScoreUpdater(std::int32_t from, std::int32_t to,
                                                              ScoreUpdater::Callback onProgress,
                                                              ScoreUpdater::Callback onComplete,
                                                              engine::MonoBehaviour& owner);
};

}  // namespace jigsaw
