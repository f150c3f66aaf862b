/*
 * Checks when tasks scheduled on an owner run, on the game clock, on the real clock and at the end
 * of a frame, and what keeps them from running. The parameterised test takes one row of a table:
 * it schedules a counting task, steps frames, disturbs the owner or the handle while the task
 * still waits, steps again and compares the count. The remaining tests cover end-of-frame order,
 * an inactive owner and empty tasks. The owner, its object, the journal and the frame stepping
 * come from FrameFixture.
 */
#include "services/Timer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FrameFixture.h"

namespace {

using jigsaw::Timer;
using services_test::FrameFixture;

enum class Clock { Game, Real };
enum class Interference { None, DeactivateObject, DisableOwner, DestroyObject, StopHandle };

struct DelayCase {
    const char* name;
    Clock clock;
    // Set before the task is scheduled and kept for the whole run, so both groups of frames pass
    // at this scale.
    float timeScale;
    Interference interference;  // applied after `framesBefore`
    int framesBefore;           // the task has not run after these frames
    int framesAfter;            // then these more frames
    bool runs;                  // whether it has run (once) by then
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DelayCase; a failing row is then printed by its name.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

// A delay of 0.09 s is 5.4 steps of 1/60 s: clearly not due after 4 steps, clearly due after 7.
constexpr float kDelay = 0.09f;

// The frame counts follow from the scale: at 4 a frame is worth 4/60 = 0.067 game seconds, so one
// frame is short of 0.09 and two are past it.
const DelayCase kDelays[] = {
    {"game time delay", Clock::Game, 1, Interference::None, 4, 3, true},
    {"game time stands still at time scale 0", Clock::Game, 0, Interference::None, 4, 60, false},
    {"game time runs ahead at time scale 4", Clock::Game, 4, Interference::None, 1, 3, true},
    {"real time delay", Clock::Real, 1, Interference::None, 4, 3, true},
    {"real time runs on at time scale 0", Clock::Real, 0, Interference::None, 4, 3, true},
    {"real time ignores a time scale of 4", Clock::Real, 4, Interference::None, 4, 3, true},
    {"owner's object deactivated before it is due", Clock::Game, 1, Interference::DeactivateObject, 2, 60,
     false},
    {"owner disabled before it is due", Clock::Game, 1, Interference::DisableOwner, 2, 60, false},
    {"owner destroyed before it is due", Clock::Game, 1, Interference::DestroyObject, 2, 60, false},
    {"stopped through its handle", Clock::Game, 1, Interference::StopHandle, 2, 60, false},
    {"real time, owner's object deactivated", Clock::Real, 0, Interference::DeactivateObject, 2, 60, false},
    {"real time, stopped through its handle", Clock::Real, 0, Interference::StopHandle, 2, 60, false},
};

class TimerDelay : public FrameFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(TimerDelay, RunsTheTaskOnceWhenDueUnlessItsOwnerStopsFirst) {
    const DelayCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    int runs = 0;
    auto task = [&runs] { ++runs; };
    engine::RoutineHandle handle = c.clock == Clock::Game ? Timer::Schedule(kDelay, task, *owner)
                                                          : Timer::ScheduleRealtime(kDelay, task, *owner);
    EXPECT_TRUE(handle.IsRunning());
    Frames(c.framesBefore);
    EXPECT_EQ(runs, 0) << "too early";

    // Deactivating and disabling are undone after one frame, so the frames that follow run with a
    // live owner and show that the task was dropped, not merely held up.
    switch (c.interference) {
        case Interference::None:
            break;
        case Interference::DeactivateObject:
            object->SetActive(false);
            Frame();
            object->SetActive(true);  // coming back does not bring the task back
            break;
        case Interference::DisableOwner:
            owner->SetEnabled(false);
            Frame();
            owner->SetEnabled(true);
            break;
        case Interference::DestroyObject:
            // From here on the test body uses only the handle and the counter, because the owner
            // goes with its object.
            engine::Object::Destroy(object);
            break;
        case Interference::StopHandle:
            owner->StopRoutine(handle);
            break;
    }
    Frames(c.framesAfter);
    EXPECT_EQ(runs, c.runs ? 1 : 0);
    Frames(30);
    EXPECT_EQ(runs, c.runs ? 1 : 0) << "a task runs at most once";
    // Only a task that is still waiting keeps its routine.
    EXPECT_EQ(handle.IsRunning(), !c.runs && c.interference == Interference::None);
}

// GoogleTest allows only letters, digits and underscores here, so "owner's object" becomes
// "owner_s_object". Names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Timer, TimerDelay, ::testing::ValuesIn(kDelays), [](const auto& info) {
    std::string name;
    for (const char* ch = info.param.name; *ch; ++ch)
        name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
    return name;
});

class TimerFrames : public FrameFixture {};

// The flag limits scheduling to the first Update, so the second frame in the journal shows that
// the task does not repeat.
TEST_F(TimerFrames, EndOfFrameTasksRunAfterRenderingOfTheSameFrame) {
    bool scheduled = false;
    owner->onUpdate = [&] {
        if (scheduled) return;
        scheduled = true;
        Timer::ScheduleEndOfFrame([this] { journal.push_back("task"); }, *owner);
    };
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Update", "LateUpdate", "Render", "task", "Update",
                                                 "LateUpdate", "Render"}));
}

TEST_F(TimerFrames, AnOwnerThatIsNotLiveStartsNothing) {
    object->SetActive(false);
    int runs = 0;
    // The delay is 0, so only the inactive owner can keep the task from running.
    engine::RoutineHandle handle = Timer::Schedule(
        0, [&runs] { ++runs; }, *owner);
    engine::RoutineHandle endOfFrame = Timer::ScheduleEndOfFrame([&runs] { ++runs; }, *owner);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(endOfFrame.IsRunning());
    object->SetActive(true);
    Frames(10);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerFrames, AnEmptyTaskIsHarmless) {
    Timer::Schedule(0, nullptr, *owner);
    Timer::ScheduleEndOfFrame(nullptr, *owner);
    Frames(3);
    EXPECT_EQ(engine::RoutineScheduler::runningCount(), 0);
}

}  // namespace
