#include "engine/app/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameInputSource.h"
#include "engine/app/FrameTimeLog.h"
#include "engine/app/QuitSignals.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// On the real clock a frame that was quicker than its share of a second waits for the rest, so a
// fast machine does not spin at hundreds of frames per second. Stepped runs never wait.
void WaitOutFrame(std::chrono::steady_clock::time_point frameStart) {
    const int rate = Application::targetFrameRate();
    if (rate <= 0 || Time::fixedStep() > 0) return;
    std::this_thread::sleep_until(frameStart + std::chrono::nanoseconds(1'000'000'000LL / rate));
}

double MillisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

void FrameLoop::Step() {
    Time::BeginFrame();
    for (FrameInputSource* source : sources_) source->BeforeFrame();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point updateStart = Clock::now();
    const FrameEvents events = backend_.PollEvents();
    if (events.paused) {
        Lifecycle::BroadcastApplicationPause(true);
        // A paused application may be ended without another word; keep what the handlers stored.
        PlayerPrefs::Save();
    }
    if (events.resumed) Lifecycle::BroadcastApplicationPause(false);
    if (events.focusLost) {
        Lifecycle::BroadcastApplicationFocus(false);
        PlayerPrefs::Save();
    }
    if (events.focusGained) Lifecycle::BroadcastApplicationFocus(true);
    if (events.quit) platformQuit_ = true;
    Application::onFrameStart().Invoke();

    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    RoutineScheduler::RunDue();
    TweenManager::Main().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    Lifecycle::RunLateUpdates();
    // After every change of the frame (tweens included), so that the device hears it this frame.
    AudioMixer::Update(Time::unscaledDeltaTime());
    const Clock::time_point drawStart = Clock::now();
    backend_.Render();
    const Clock::time_point drawEnd = Clock::now();
    RoutineScheduler::RunEndOfFrame();
    Lifecycle::ProcessDestroyQueue();
    SceneManager::ApplyPendingLoad();
    const Clock::time_point presentStart = Clock::now();
    backend_.Present();
    if (frameTimes_ != nullptr) {
        // End-of-frame work belongs to the update's share, not the drawing's.
        frameTimes_->Record(
            Time::frameCount(),
            MillisecondsBetween(updateStart, drawStart) + MillisecondsBetween(drawEnd, presentStart),
            MillisecondsBetween(drawStart, drawEnd), MillisecondsBetween(presentStart, Clock::now()));
    }
}

std::int64_t FrameLoop::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    // A scene asked for before the first frame is there for it.
    SceneManager::ApplyPendingLoad();
    while (!platformQuit_ && !Application::quitRequested() && !QuitSignals::Raised() &&
           (maxFrames <= 0 || frames < maxFrames)) {
        const auto frameStart = std::chrono::steady_clock::now();
        Step();
        ++frames;
        WaitOutFrame(frameStart);
    }
    Lifecycle::BroadcastApplicationQuit();
    PlayerPrefs::Save();
    return frames;
}

}  // namespace engine
