#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// An idle wait ends with input; the frame that handles it is as long as one at 60 frames a second.
constexpr float kFrameAfterIdle = 1.0f / 60.0f;

struct State {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // Sums are kept in double so that thousands of 1/60 steps do not drift.
    double time = 0;
    double unscaledTime = 0;
    double steppedRealtime = 0;
    std::int64_t frameCount = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    float fixedStep = 0;
    double (*now)() = &SteadySeconds;
    double start = SteadySeconds();
    double lastFrame = start;
    bool clockStarted = false;
    bool idleWait = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

float Time::deltaTime() {
    return S().deltaTime;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(S().time);
}
float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
std::int64_t Time::frameCount() {
    return S().frameCount;
}
float Time::timeScale() {
    return S().timeScale;
}
void Time::SetTimeScale(float scale) {
    S().timeScale = scale > 0 ? scale : 0;
}
float Time::maximumDeltaTime() {
    return S().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    S().maximumDeltaTime = std::max(seconds, 0.001f);
}
float Time::fixedStep() {
    return S().fixedStep;
}

float Time::realtimeSinceStartup() {
    const State& s = S();
    if (s.fixedStep > 0) return static_cast<float>(s.steppedRealtime);
    return static_cast<float>(s.now() - s.start);
}

void Time::SetFixedStep(float seconds) {
    State& s = S();
    s.fixedStep = seconds > 0 ? seconds : 0;
    // Real frame lengths are measured from now on, not from before the switch.
    s.lastFrame = s.now();
    s.clockStarted = s.fixedStep == 0 && s.frameCount > 0;
}

void Time::BeginFrame() {
    State& s = S();
    if (s.fixedStep > 0) {
        BeginFrame(s.fixedStep);
        return;
    }
    const double now = s.now();
    const float elapsed = s.clockStarted ? static_cast<float>(now - s.lastFrame) : 0.0f;
    s.lastFrame = now;
    s.clockStarted = true;
    if (!std::exchange(s.idleWait, false)) {
        BeginFrame(elapsed);
        return;
    }
    // The wait is no stall: the clocks take all of it, only the frame's own step is short.
    const float waited = std::max(0.0f, elapsed - kFrameAfterIdle);
    s.unscaledTime += waited;
    s.time += static_cast<double>(waited) * s.timeScale;
    s.steppedRealtime += waited;
    BeginFrame(elapsed - waited);
}

void Time::NoteIdleWait() {
    S().idleWait = true;
}

void Time::SetClock(double (*secondsNow)()) {
    State& s = S();
    s.now = secondsNow != nullptr ? secondsNow : &SteadySeconds;
    s.start = s.now();
    s.lastFrame = s.start;
    s.clockStarted = false;
}

void Time::BeginFrame(float unscaledSeconds) {
    State& s = S();
    const float step = std::max(unscaledSeconds, 0.0f);
    ++s.frameCount;
    s.unscaledDeltaTime = step;
    s.deltaTime = std::min(step, s.maximumDeltaTime) * s.timeScale;
    s.unscaledTime += step;
    s.time += s.deltaTime;
    s.steppedRealtime += step;
}

void Time::Reset(float fixedStep) {
    S() = State{};
    S().fixedStep = fixedStep > 0 ? fixedStep : 0;
}

}  // namespace engine
