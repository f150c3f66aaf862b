/*
 * Wraps each task in a coroutine and hands it to the owner, which drives it. The delayed and
 * end-of-frame routines wait once and then call the task unless it is empty. The score counter
 * instead loops, with caller and routine sharing one ScoreUpdater.
 */
#include "services/Timer.h"

#include <utility>

#include "engine/scene/MonoBehaviour.h"

namespace jigsaw {
namespace {

// The routines take everything by value: a coroutine's parameters live in its frame, whereas a
// lambda's captures would be gone after the first wait.
engine::Routine RunAfter(float delay, Timer::Task task) {
    co_await engine::WaitForSeconds(delay);
    if (task) task();
}

engine::Routine RunAfterRealtime(float delay, Timer::Task task) {
    co_await engine::WaitForSecondsRealtime(delay);
    if (task) task();
}

engine::Routine RunAtEndOfFrame(Timer::Task task) {
    co_await engine::WaitForEndOfFrame();
    if (task) task();
}

// The routine's own shared reference keeps the counter alive when the caller drops the answer. If
// the caller completes it during the wait, the following Update returns at once and the loop ends.
engine::Routine Count(std::shared_ptr<ScoreUpdater> counter) {
    while (!counter->IsCompleted()) {
        co_await engine::WaitForEndOfFrame();
        counter->Update();
    }
}

}  // namespace

engine::RoutineHandle Timer::Schedule(float delay, Task task, engine::MonoBehaviour& owner) {
    return owner.StartRoutine(RunAfter(delay, std::move(task)));
}

engine::RoutineHandle Timer::ScheduleRealtime(float delay, Task task, engine::MonoBehaviour& owner) {
    return owner.StartRoutine(RunAfterRealtime(delay, std::move(task)));
}

engine::RoutineHandle Timer::ScheduleEndOfFrame(Task task, engine::MonoBehaviour& owner) {
    return owner.StartRoutine(RunAtEndOfFrame(std::move(task)));
}

std::shared_ptr<ScoreUpdater> Timer::ScheduleScoreUpdater(std::int32_t from, std::int32_t to,
                                                          ScoreUpdater::Callback onProgress,
                                                          ScoreUpdater::Callback onComplete,
                                                          engine::MonoBehaviour& owner) {
    auto counter = std::make_shared<ScoreUpdater>(from, to, std::move(onProgress), std::move(onComplete));
    // The pointer is copied rather than moved because it is still returned below.
    owner.StartRoutine(Count(counter));
    return counter;
}

}  // namespace jigsaw
