#include "services/ScoreUpdater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "services/Timer.h"

namespace {

using jigsaw::ScoreUpdater;
using jigsaw::Timer;
using services_test::FrameFixture;

// What a counter reported, in order: "p30" for a progress value, "c100" for completion.
struct Report {
    std::vector<std::string> lines;
    ScoreUpdater::Callback Progress() {
        return [this](std::int32_t value) { lines.push_back("p" + std::to_string(value)); };
    }
    ScoreUpdater::Callback Completion() {
        return [this](std::int32_t value) { lines.push_back("c" + std::to_string(value)); };
    }
};

using Lines = std::vector<std::string>;

// Counters driven by hand: every Update follows a frame of `step` real seconds.
class ScoreUpdaterTest : public FrameFixture {
protected:
    // Longer than the interval, so every update is due.
    static constexpr float kDueStep = 0.04f;

    void UpdateAfterFrames(ScoreUpdater& counter, int updates, float step = kDueStep) {
        for (int i = 0; i < updates; ++i) {
            engine::Time::BeginFrame(step);
            counter.Update();
        }
    }
    Report report;
};

TEST_F(ScoreUpdaterTest, CountsUpInGrowingStepsAndCompletesOneUpdateLater) {
    struct Case {
        std::int32_t from, to;
        Lines expected;
    };
    const Case cases[] = {
        {0, 100, {"p30", "p60", "p90", "p100", "c100"}},
        {0, 29, {"p29", "c29"}},
        {-20, 20, {"p10", "p20", "c20"}},
        {100, 100, {"c100"}},  // already there: completes on the first update, nothing shown
        {500, 100, {"c100"}},  // beyond it: reports the target, not where it stood
    };
    for (const auto& c : cases) {
        Report seen;
        ScoreUpdater counter(c.from, c.to, seen.Progress(), seen.Completion());
        UpdateAfterFrames(counter, static_cast<int>(c.expected.size()) + 3);
        EXPECT_EQ(seen.lines, c.expected) << c.from << " to " << c.to;
        EXPECT_TRUE(counter.IsCompleted());
        EXPECT_EQ(counter.CurrentValue(), std::max(c.from, c.to));
    }
}

TEST_F(ScoreUpdaterTest, StepsOnlyOnceAnIntervalOfRealTimeHasPassed) {
    ScoreUpdater counter(0, 100, report.Progress(), report.Completion());
    // 0.01 s frames: the first step is due after the fourth (0.04 s > 0.0333 s).
    UpdateAfterFrames(counter, 3, 0.01f);
    EXPECT_TRUE(report.lines.empty());
    UpdateAfterFrames(counter, 1, 0.01f);
    EXPECT_EQ(report.lines, Lines{"p30"});
}

TEST_F(ScoreUpdaterTest, ALongFrameStillMakesOneStepPerUpdate) {
    ScoreUpdater counter(0, 1'000'000, report.Progress(), nullptr);
    UpdateAfterFrames(counter, 1, 1.0f);  // thirty intervals at once
    EXPECT_EQ(report.lines, Lines{"p333330"});
    // The missed intervals are made up one per update, even with frames far shorter than one.
    UpdateAfterFrames(counter, 3, 0.001f);
    EXPECT_EQ(report.lines, (Lines{"p333330", "p366660", "p399990", "p433320"}));
}

TEST_F(ScoreUpdaterTest, TheWholeThirtyTwoBitRangeCountsThroughWithoutOverflow) {
    constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> values;
    ScoreUpdater counter(
        kLow, kHigh, [&](std::int32_t v) { values.push_back(v); }, report.Completion());
    for (int i = 0; i < 10'000 && !counter.IsCompleted(); ++i) UpdateAfterFrames(counter, 1);
    ASSERT_TRUE(counter.IsCompleted());
    EXPECT_EQ(values.back(), kHigh);
    for (size_t i = 1; i < values.size(); ++i) ASSERT_GT(values[i], values[i - 1]);
    EXPECT_EQ(report.lines, Lines{"c" + std::to_string(kHigh)});
}

TEST_F(ScoreUpdaterTest, CompleteEndsItOnceWithOrWithoutTheCompletion) {
    struct Case {
        bool callsCompletion;
        Lines expected;
    };
    for (const auto& c : {Case{false, {"p30"}}, Case{true, {"p30", "c100"}}}) {
        Report seen;
        ScoreUpdater counter(0, 100, seen.Progress(), seen.Completion());
        UpdateAfterFrames(counter, 1);
        counter.Complete(c.callsCompletion);
        counter.Complete(true);  // already completed: ignored
        UpdateAfterFrames(counter, 5);
        EXPECT_EQ(seen.lines, c.expected) << c.callsCompletion;
        EXPECT_TRUE(counter.IsCompleted());
        EXPECT_EQ(counter.CurrentValue(), 30);
    }
}

TEST_F(ScoreUpdaterTest, CountersWithoutCallbacksStillFinish) {
    ScoreUpdater counter(0, 50, nullptr, nullptr);
    UpdateAfterFrames(counter, 4);
    EXPECT_TRUE(counter.IsCompleted());
    EXPECT_EQ(counter.CurrentValue(), 50);
}

// The counter driven by its routine in the frame loop.
class ScheduledScoreUpdater : public FrameFixture {};

TEST_F(ScheduledScoreUpdater, StepsAtTheEndOfFramesAndItsRoutineEndsWithIt) {
    Report report;
    owner->onUpdate = [&] { report.lines.push_back("frame"); };
    std::shared_ptr<ScoreUpdater> counter =
        Timer::ScheduleScoreUpdater(0, 100, report.Progress(), report.Completion(), *owner);
    // 1/60 s frames: a step is due every second frame.
    Frames(10);
    EXPECT_EQ(report.lines, (Lines{"frame", "frame", "p30", "frame", "frame", "p60", "frame", "frame", "p90",
                                   "frame", "frame", "p100", "frame", "c100", "frame"}));
    EXPECT_TRUE(counter->IsCompleted());
    EXPECT_EQ(engine::RoutineScheduler::runningCount(), 0);
}

TEST_F(ScheduledScoreUpdater, EndedEarlyItStopsCountingAndItsRoutineEnds) {
    Report report;
    std::shared_ptr<ScoreUpdater> counter =
        Timer::ScheduleScoreUpdater(0, 100, report.Progress(), report.Completion(), *owner);
    Frames(4);
    ASSERT_EQ(report.lines, (Lines{"p30", "p60"}));
    counter->Complete(false);
    Frames(10);
    EXPECT_EQ(report.lines, (Lines{"p30", "p60"}));
    EXPECT_EQ(engine::RoutineScheduler::runningCount(), 0);
}

}  // namespace
