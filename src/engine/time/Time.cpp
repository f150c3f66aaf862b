#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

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
    Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = start;
    bool clockStarted = false;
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
    return std::chrono::duration<float>(Clock::now() - s.start).count();
}

void Time::SetFixedStep(float seconds) {
    State& s = S();
    s.fixedStep = seconds > 0 ? seconds : 0;
    // Real frame lengths are measured from now on, not from before the switch.
    s.lastFrame = Clock::now();
    s.clockStarted = s.fixedStep == 0 && s.frameCount > 0;
}

void Time::BeginFrame() {
    State& s = S();
    if (s.fixedStep > 0) {
        BeginFrame(s.fixedStep);
        return;
    }
    const Clock::time_point now = Clock::now();
    const float elapsed = s.clockStarted ? std::chrono::duration<float>(now - s.lastFrame).count() : 0.0f;
    s.lastFrame = now;
    s.clockStarted = true;
    BeginFrame(elapsed);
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
