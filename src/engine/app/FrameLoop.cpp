#include "engine/app/FrameLoop.h"

#include "engine/app/Application.h"
#include "engine/app/FrameBackend.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void FrameLoop::Step() {
    Time::BeginFrame();
    const FrameEvents events = backend_.PollEvents();
    if (events.paused) Lifecycle::BroadcastApplicationPause(true);
    if (events.resumed) Lifecycle::BroadcastApplicationPause(false);
    if (events.quit) platformQuit_ = true;

    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    RoutineScheduler::RunDue();
    TweenManager::Main().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    Lifecycle::RunLateUpdates();
    backend_.Render();
    RoutineScheduler::RunEndOfFrame();
    Lifecycle::ProcessDestroyQueue();
    SceneManager::ApplyPendingLoad();
    backend_.Present();
}

std::int64_t FrameLoop::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    // A scene asked for before the first frame is there for it.
    SceneManager::ApplyPendingLoad();
    while (!platformQuit_ && !Application::quitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    Lifecycle::BroadcastApplicationQuit();
    return frames;
}

}  // namespace engine
