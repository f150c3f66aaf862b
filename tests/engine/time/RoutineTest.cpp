/*
 * Exercises coroutine routines that are owned by a behaviour and resumed frame by frame. A test
 * starts a routine through its owner, advances the frames with RunFrames, and reads what happened
 * from a Probe it shares with the routine or from the captured debug log. The tables run their
 * rows in one scene fixture, so each row ends by unloading the scenes, and rows that check frame
 * numbers reset the clock first. Together the tests fix when a wait ends, what ends a routine, and
 * how far a failure spreads.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/WeakRef.h"
#include "engine/support/SceneTest.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"

using engine::GameObject;
using engine::Object;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using namespace enginetest;

using RoutineTest = SceneTest;

namespace {

class Owner : public engine::MonoBehaviour {};

// Held by shared_ptr on both sides, so the test can still read it after the routine and its owner
// are gone.
struct Probe {
    // -1 means not resumed yet; the wait table uses the same value for a row that is expected to
    // keep waiting.
    std::int64_t resumedAt = -1;
    int ticks = 0;
    bool after = false;
    std::vector<std::string> log;
};

// A coroutine moves its parameters into its own frame, so the wait and the probe stay alive while
// it is suspended.
Routine ResumeAfter(engine::detail::WaitAwaiter wait, std::shared_ptr<Probe> probe) {
    co_await std::move(wait);
    probe->resumedAt = Time::frameCount();
}

// Never finishes by itself, so ticks counts the frames it was resumed in, and it stops only when
// something outside ends it. Starting it adds no tick, because the first wait comes before the
// first increment.
Routine TickEveryFrame(std::shared_ptr<Probe> probe) {
    for (;;) {
        co_await engine::NextFrame();
        ++probe->ticks;
    }
}

Owner* MakeOwner(const char* name = "owner", engine::Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Owner>();
}

// Collects the debug log's lines for the length of a test.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The listener keeps a pointer to this object, so the capture must stay where it was
        // built, and the destructor has to drop the listener before the lines are gone.
        engine::Debug::SetListener([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Debug::SetListener({}); }
    bool Has(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(RoutineTest, EachWaitResumesInTheFrameItsConditionComes) {
    // Started before the first frame; frames are 1/60 s. -1: still waiting after 200 frames.
    struct Case {
        const char* what;
        // A factory and not a ready wait, so that each row builds its wait after the clock and the
        // time scale have been set for it.
        std::function<engine::detail::WaitAwaiter()> wait;
        float timeScale;
        // Half a second is 30 frames of 1/60 s. At half speed each frame adds only 1/120 s of
        // scaled time, so the same wait takes 60.
        std::int64_t frame;
    };
    const Case cases[] = {
        {"next frame", [] { return engine::NextFrame(); }, 1, 1},
        {"half a second", [] { return engine::WaitForSeconds(0.5f); }, 1, 30},
        {"half a second at half speed", [] { return engine::WaitForSeconds(0.5f); }, 0.5f, 60},
        {"half a second while time stands still", [] { return engine::WaitForSeconds(0.5f); }, 0, -1},
        {"no seconds still waits a frame", [] { return engine::WaitForSeconds(0); }, 1, 1},
        {"half a real second while time stands still", [] { return engine::WaitForSecondsRealtime(0.5f); }, 0,
         30},
        {"end of this frame", [] { return engine::WaitForEndOfFrame(); }, 1, 1},
        {"until the fifth frame", [] { return engine::WaitUntil([] { return Time::frameCount() >= 5; }); }, 1,
         5},
        {"while before the seventh", [] { return engine::WaitWhile([] { return Time::frameCount() < 7; }); },
         1, 7},
    };
    for (const Case& c : cases) {
        // Puts the frame count back to 0, since the expected frame numbers are counted from the
        // start of the row.
        Time::Reset(1.0f / 60.0f);
        Time::SetTimeScale(c.timeScale);
        auto probe = std::make_shared<Probe>();
        RoutineHandle handle = MakeOwner()->StartRoutine(ResumeAfter(c.wait(), probe));
        EXPECT_TRUE(handle.IsRunning()) << c.what;
        // Stops at the first resume; the limit of 200 frames ends the row whose wait never comes
        // due.
        for (int i = 0; i < 200 && probe->resumedAt < 0; ++i) RunFrames();
        EXPECT_EQ(probe->resumedAt, c.frame) << c.what;
        EXPECT_EQ(handle.IsRunning(), c.frame < 0) << c.what;
        // Takes the owner away together with a routine that is still waiting, so nothing carries
        // over into the next row.
        engine::SceneManager::UnloadAll();
    }
}

// The second wait is made while the end of frame 1 is being handled. If it were served in that
// same pass, the log would read "end of 1" twice.
TEST_F(RoutineTest, EndOfFrameWaitsFromInsideTheEndOfFrameStepGoToTheNextFrame) {
    struct Frames {
        // A static function taking parameters and not a capturing lambda: captures live in the
        // closure object, not in the coroutine frame, and are lost if the closure goes before the
        // routine resumes.
        static Routine Twice(std::shared_ptr<Probe> probe) {
            co_await engine::WaitForEndOfFrame();
            probe->log.push_back("end of " + std::to_string(Time::frameCount()));
            co_await engine::WaitForEndOfFrame();
            probe->log.push_back("end of " + std::to_string(Time::frameCount()));
        }
    };
    auto probe = std::make_shared<Probe>();
    MakeOwner()->StartRoutine(Frames::Twice(probe));
    RunFrames(3);
    EXPECT_EQ(probe->log, (Lines{"end of 1", "end of 2"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerAndDoNotComeBack) {
    // Each row stops a ticking routine after three frames. A deferred destroy lets the owner live
    // through one more frame, so the routine ticks once more; a foreign stop changes nothing.
    struct Case {
        const char* what;
        std::function<void(Owner& owner, Owner& stranger, const RoutineHandle& handle)> stop;
        // Empty in the rows that leave nothing to switch back on.
        std::function<void(Owner& owner)> revive;
        // Ticks seen in the five frames after the stop: 0 when it works at once, 1 for a deferred
        // destroy, 5 when the routine is untouched.
        int extraTicks;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"owner disabled", [](Owner& o, Owner&, const RoutineHandle&) { o.SetEnabled(false); },
         [](Owner& o) { o.SetEnabled(true); }, 0, false},
        {"owner's object deactivated",
         [](Owner& o, Owner&, const RoutineHandle&) { o.gameObject()->SetActive(false); },
         [](Owner& o) { o.gameObject()->SetActive(true); }, 0, false},
        {"a parent deactivated",
         [](Owner& o, Owner&, const RoutineHandle&) {
             o.transform()->parent()->gameObject()->SetActive(false);
         },
         [](Owner& o) { o.transform()->parent()->gameObject()->SetActive(true); }, 0, false},
        {"owner's object destroyed",
         [](Owner& o, Owner&, const RoutineHandle&) { Object::Destroy(o.gameObject()); }, nullptr, 1, false},
        {"owner destroyed alone", [](Owner& o, Owner&, const RoutineHandle&) { Object::Destroy(&o); },
         nullptr, 1, false},
        {"owner destroyed at once",
         [](Owner& o, Owner&, const RoutineHandle&) { Object::DestroyImmediate(&o); }, nullptr, 0, false},
        {"handle stopped", [](Owner&, Owner&, const RoutineHandle& h) { h.Stop(); }, nullptr, 0, false},
        {"stopped through the owner", [](Owner& o, Owner&, const RoutineHandle& h) { o.StopRoutine(h); },
         nullptr, 0, false},
        {"all of the owner's stopped", [](Owner& o, Owner&, const RoutineHandle&) { o.StopAllRoutines(); },
         nullptr, 0, false},
        {"stopped through another behaviour",
         [](Owner&, Owner& s, const RoutineHandle& h) { s.StopRoutine(h); }, nullptr, 5, true},
        {"another behaviour's routines stopped",
         [](Owner&, Owner& s, const RoutineHandle&) { s.StopAllRoutines(); }, nullptr, 5, true},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        Owner* owner = MakeOwner("owner", parent->transform());
        Owner* stranger = MakeOwner("stranger");
        // Some rows destroy the owner, after which the raw pointer must not be used; the weak
        // reference turns false instead.
        engine::WeakRef<Owner> ownerRef = owner;
        auto probe = std::make_shared<Probe>();
        const RoutineHandle handle = owner->StartRoutine(TickEveryFrame(probe));
        RunFrames(3);
        ASSERT_EQ(probe->ticks, 3) << c.what;
        c.stop(*owner, *stranger, handle);
        RunFrames(5);
        EXPECT_EQ(probe->ticks, 3 + c.extraTicks) << c.what;
        EXPECT_EQ(handle.IsRunning(), c.keepsRunning) << c.what;
        // The rows with a revive step all have no extra ticks, so the count must still be the 3
        // from before the stop.
        if (c.revive && ownerRef) {
            c.revive(*ownerRef);
            RunFrames(3);
            EXPECT_EQ(probe->ticks, 3) << c.what << ": a stopped routine stays stopped";
        }
        engine::SceneManager::UnloadAll();
        // Holds for the rows whose routine kept running too: unloading the scene ends it with its
        // owner.
        EXPECT_EQ(engine::RoutineScheduler::runningCount(), 0) << c.what;
    }
}

namespace {

// Throws only after its wait, so the failure comes up while a frame is resuming the routine and
// not inside StartRoutine.
Routine Child(std::shared_ptr<Probe> probe, bool fail) {
    probe->log.push_back("child starts in " + std::to_string(Time::frameCount()));
    co_await engine::NextFrame();
    if (fail) throw std::runtime_error("the piece was lost");
    probe->log.push_back("child ends in " + std::to_string(Time::frameCount()));
}

// Awaiting the child runs it at once, in frame 0, and its end in frame 1 resumes the parent in
// that same frame. The parent's own wait then ends in frame 2; a frame lost on the way back up
// would make it 3.
Routine Parent(std::shared_ptr<Probe> probe, bool fail, bool catches) {
    probe->log.push_back("parent starts");
    if (catches) {
        try {
            co_await Child(probe, fail);
        } catch (const std::runtime_error& e) {
            probe->log.push_back(std::string("caught: ") + e.what());
        }
    } else {
        co_await Child(probe, fail);
    }
    co_await engine::NextFrame();
    probe->log.push_back("parent ends in " + std::to_string(Time::frameCount()));
}

}  // namespace

TEST_F(RoutineTest, AwaitedRoutinesRunInsideTheirCallerAndPassTheirFailuresUp) {
    struct Case {
        const char* what;
        bool fail, catches;
        Lines log;
        // Whether the failure reaches the debug log, which happens only when no routine up the
        // chain catches it.
        bool logged;
    };
    const Case cases[] = {
        {"child ends normally",
         false,
         false,
         {"parent starts", "child starts in 0", "child ends in 1", "parent ends in 2"},
         false},
        {"child fails, nobody catches", true, false, {"parent starts", "child starts in 0"}, true},
        {"child fails, parent catches",
         true,
         true,
         {"parent starts", "child starts in 0", "caught: the piece was lost", "parent ends in 2"},
         false},
    };
    for (const Case& c : cases) {
        Time::Reset(1.0f / 60.0f);
        LogCapture capture;
        auto probe = std::make_shared<Probe>();
        auto other = std::make_shared<Probe>();
        Owner* owner = MakeOwner("board");
        const RoutineHandle handle = owner->StartRoutine(Parent(probe, c.fail, c.catches));
        // Shares the owner with the routine that may fail in frame 1, and must still tick in all 4
        // frames.
        owner->StartRoutine(TickEveryFrame(other));
        RunFrames(4);
        EXPECT_EQ(probe->log, c.log) << c.what;
        EXPECT_FALSE(handle.IsRunning()) << c.what;
        EXPECT_EQ(capture.Has("Routine of 'board' failed: the piece was lost"), c.logged) << c.what;
        EXPECT_EQ(other->ticks, 4) << c.what << ": the owner's other routines go on";
        engine::SceneManager::UnloadAll();
    }
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnerWhileRunning) {
    struct Doom {
        static Routine Run(GameObject* self, std::shared_ptr<Probe> probe) {
            co_await engine::NextFrame();
            // From here on self must not be touched. The routine is still executing, so its frame,
            // which holds the probe, has to last until the next wait.
            Object::DestroyImmediate(self);
            probe->log.push_back("went on to its next wait");
            co_await engine::NextFrame();
            probe->after = true;
        }
    };
    auto probe = std::make_shared<Probe>();
    Owner* owner = MakeOwner();
    const RoutineHandle handle = owner->StartRoutine(Doom::Run(owner->gameObject(), probe));
    RunFrames(3);
    EXPECT_EQ(probe->log, (Lines{"went on to its next wait"}));
    // The second wait is never resumed, because the owner that the routine belonged to is gone.
    EXPECT_FALSE(probe->after);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine::RoutineScheduler::runningCount(), 0);
}

TEST_F(RoutineTest, StartingRunsAtOnceUpToTheFirstWaitAndNeedsALiveOwner) {
    struct Steps {
        static Routine NoWait(std::shared_ptr<Probe> probe) {
            probe->after = true;
            // Makes this function a coroutine although it never waits; without a co_ keyword it
            // would be a plain function that returns no Routine.
            co_return;
        }
    };
    auto probe = std::make_shared<Probe>();
    Owner* live = MakeOwner("live");
    const RoutineHandle done = live->StartRoutine(Steps::NoWait(probe));
    EXPECT_TRUE(probe->after) << "ran before StartRoutine returned";
    EXPECT_FALSE(done.IsRunning());

    LogCapture capture;
    auto idle = std::make_shared<Probe>();
    Owner* off = MakeOwner("off");
    off->SetEnabled(false);
    // NoWait sets its flag as soon as it runs, so a flag still false shows that the body was not
    // entered at all.
    const RoutineHandle refused = off->StartRoutine(Steps::NoWait(idle));
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_FALSE(idle->after);
    EXPECT_TRUE(capture.Has("'off' is inactive"));
    EXPECT_FALSE(RoutineHandle().IsRunning());
    RoutineHandle().Stop();  // an empty handle stops nothing and does not fail
}

TEST_F(RoutineTest, AFailingConditionEndsItsRoutineOnly) {
    LogCapture capture;
    auto probe = std::make_shared<Probe>();
    auto other = std::make_shared<Probe>();
    Owner* owner = MakeOwner("waiter");
    const RoutineHandle failing = owner->StartRoutine(
        ResumeAfter(engine::WaitUntil([]() -> bool { throw std::runtime_error("no board"); }), probe));
    owner->StartRoutine(TickEveryFrame(other));
    RunFrames(3);
    EXPECT_FALSE(failing.IsRunning());
    // The routine ends without its body being resumed, so the line after the wait never runs.
    EXPECT_EQ(probe->resumedAt, -1);
    EXPECT_TRUE(capture.Has("Routine condition of 'waiter' failed: no board"));
    EXPECT_EQ(other->ticks, 3);
}
