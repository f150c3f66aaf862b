/*
 * Checks how the static frame clock turns frame lengths into scaled, unscaled and real time.
 * Frames are fed in by hand or taken from a fixed step, so the sums are predictable; only the last
 * test lets the real clock run, and there it checks order and not amounts.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"

using engine::Time;

namespace {

// The clock is shared by everything in the process, so each test starts from a known step and
// leaves the 1/60 s step behind.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(0.02f); }
    void TearDown() override { Time::Reset(1.0f / 60.0f); }
};

}  // namespace

TEST_F(TimeTest, FramesAddUpByScaledAndRealTime) {
    // Each row: time scale, then the frame length handed to the frame; what the frame reports.
    struct Case {
        float scale, step;
        float delta, unscaled;
    };
    const Case cases[] = {
        {1, 0.02f, 0.02f, 0.02f},        {2, 0.02f, 0.04f, 0.02f}, {0, 0.02f, 0, 0.02f},
        {-1, 0.02f, 0, 0.02f},                              // a negative scale counts as 0
        {1, 2.0f, 1.0f / 3.0f, 2.0f},                       // a stall counts as the longest frame
        {0.5f, 2.0f, 1.0f / 6.0f, 2.0f}, {1, -1.0f, 0, 0},  // a clock going backwards counts as no time
    };
    float time = 0, unscaled = 0;
    std::int64_t frame = 0;
    for (const Case& c : cases) {
        Time::SetTimeScale(c.scale);
        // The limit applies before the scale and to scaled time only: a 2 s step at scale 0.5
        // gives 1/3 * 0.5 = 1/6 s, while the unscaled delta stays 2 s.
        Time::BeginFrame(c.step);
        time += c.delta;
        unscaled += c.unscaled;
        ++frame;
        EXPECT_NEAR(Time::deltaTime(), c.delta, 1e-6f) << c.scale << " " << c.step;
        EXPECT_NEAR(Time::unscaledDeltaTime(), c.unscaled, 1e-6f) << c.scale << " " << c.step;
        EXPECT_NEAR(Time::time(), time, 1e-5f);
        EXPECT_NEAR(Time::unscaledTime(), unscaled, 1e-5f);
        EXPECT_EQ(Time::frameCount(), frame);
    }
    EXPECT_GE(Time::timeScale(), 0.0f);
}

TEST_F(TimeTest, AFixedStepMakesRealTimeTheStepsTaken) {
    // 50 steps of 0.02 s make 1 s, however long the loop really takes.
    for (int i = 0; i < 50; ++i) Time::BeginFrame();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    Time::SetTimeScale(0);
    Time::BeginFrame();
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.02f, 1e-5f) << "real time ignores the time scale";
}

TEST_F(TimeTest, TheRealClockNeverGoesBackwards) {
    // A step of 0 hands timing over to the real clock.
    Time::SetFixedStep(0);
    EXPECT_EQ(Time::fixedStep(), 0.0f);
    Time::BeginFrame();
    const float first = Time::realtimeSinceStartup();
    Time::BeginFrame();
    EXPECT_GE(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_GE(Time::realtimeSinceStartup(), first);
}
