#include "engine/app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameInputSource.h"
#include "engine/app/FrameTimeLog.h"
#include "engine/app/QuitSignals.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/FrameDemand.h"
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

// A held finger or button: what it does next (a hold, a drag) may not wait for the next event.
bool PointerHeld() {
    return Input::touchCount() > 0 || Input::GetMouseButton(0) || Input::GetMouseButton(1) ||
           Input::GetMouseButton(2);
}

}  // namespace

FrameLoop::FrameLoop(FrameBackend& backend) : backend_(backend), audioClock_(Time::unscaledTime()) {}

void FrameLoop::Step() {
    Time::BeginFrame();
    FrameDemand::Clear();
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
    inputArrived_ = events.arrived;
    Application::onFrameStart().Invoke();

    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    RoutineScheduler::RunDue();
    TweenManager::Main().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    Lifecycle::RunLateUpdates();
    // After every change of the frame (tweens included), so that the device hears it this frame.
    // By the clock rather than the frame's step: sounds play on through a still window's wait.
    AudioMixer::Update(
        static_cast<float>(Time::unscaledTime() - std::exchange(audioClock_, Time::unscaledTime())));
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
    for (const std::function<void()>& work : std::exchange(afterNextFrame_, {})) work();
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
        WaitWhileStill(maxFrames);
    }
    Lifecycle::BroadcastApplicationQuit();
    PlayerPrefs::Save();
    return frames;
}

std::optional<double> FrameLoop::SecondsUntilNeeded() const {
    const bool busy = inputArrived_ || FrameDemand::requested() || TweenManager::Main().HasWork() ||
                      Lifecycle::HasPendingWork() || PointerHeld() ||
                      std::any_of(sources_.begin(), sources_.end(),
                                  [](const FrameInputSource* source) { return source->Pending(); });
    if (busy) return 0.0;
    std::optional<double> wait = RoutineScheduler::SecondsUntilDue();
    if (const std::optional<double> at = FrameDemand::earliest()) {
        const double untilAt = std::max(0.0, *at - Time::unscaledTime());
        wait = wait ? std::min(*wait, untilAt) : untilAt;
    }
    return wait;
}

void FrameLoop::WaitWhileStill(std::int64_t maxFrames) {
    // Stepped runs and runs of a set number of frames step every frame, the same every time.
    if (Time::fixedStep() > 0 || maxFrames > 0) return;
    // Time's real clock, which tests may drive by hand.
    const double start = Time::realtimeSinceStartup();
    const std::optional<double> needed = SecondsUntilNeeded();
    if (needed && *needed <= 0) return;
    ++idleWaits_;
    Time::NoteIdleWait();
    // In slices, so that a quit signal is seen soon even when nothing else comes.
    constexpr double kSlice = 0.25;
    for (;;) {
        if (platformQuit_ || Application::quitRequested() || QuitSignals::Raised()) return;
        const double waited = Time::realtimeSinceStartup() - start;
        const double left = needed ? *needed - waited : kSlice;
        if (left <= 0) return;
        if (backend_.WaitForEvents(std::min(left, kSlice))) return;
    }
}

}  // namespace engine
