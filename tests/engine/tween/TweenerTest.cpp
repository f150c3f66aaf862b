/*
 * Checks a single tween from creation to kill: its values over time, delay, relative and from
 * settings, loops, callbacks, pausing and restarting. Most tests run a linear tween from 0 to 10
 * over one second, so 0.25 s means 2.5. Callbacks write into a log or a counter, which shows both
 * their order and that they do not repeat. Tweens that would stay active after their checks are
 * killed inside the table loops, because they refer to variables of that iteration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

using TweenerTest = TweenTest;

TEST_F(TweenerTest, DrivesValueToEndAndCompletesOnceThenKillsItself) {
    float x = 0;
    std::vector<std::string> log;
    auto tween = Linear(x, 10, 1)
                     ->OnStart([&] { log.push_back("start"); })
                     ->OnComplete([&] { log.push_back("complete"); })
                     ->OnKill([&] { log.push_back("kill"); });
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (float value : expected) {
        Step(0.25f);
        EXPECT_FLOAT_EQ(x, value);
    }
    // Four more frames after the end: a callback that fired again would show up in the log.
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenerTest, DefaultEaseIsOutQuadAndAStepPastTheEndLandsOnIt) {
    float x = 0;
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1);
    // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, so 7.5 where a linear tween would have
    // 5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 7.5f);
    Step(3.0f);
    EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(TweenerTest, StartValueIsReadWhenTheDelayEndsNotWhenMade) {
    float x = 0;
    bool started = false;
    Linear(x, 10, 1)->SetDelay(0.5f)->OnStart([&] { started = true; });
    x = 4;  // moved by someone else before the tween begins
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_FALSE(started);
    // The total is 0.75 s, of which the delay takes 0.5. The start is read as 4, so the value is 4
    // + 6 * 0.25 = 5.5.
    Step(0.5f);  // 0.25 s into the tween
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(x, 4 + 6 * 0.25f);
}

TEST_F(TweenerTest, RelativeAndFromChangeWhereTheTweenRuns) {
    float x = 3;
    // The end is an offset here: 3 + 2 = 5. Once started, the tween reports the absolute end.
    auto relative = Linear(x, 2, 1)->SetRelative();
    Step(1);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(relative->endValue(), 5);

    float volume = 0.8f;
    // From replaces the start and keeps 0.6 as the end, so halfway is 0.3 and the old 0.8 plays no
    // part.
    Linear(volume, 0.6f, 1)->From(0);
    EXPECT_FLOAT_EQ(volume, 0) << "From sets its value at once";
    Step(0.5f);
    EXPECT_FLOAT_EQ(volume, 0.3f);
}

TEST_F(TweenerTest, LoopTypesTable) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        // Yoyo runs odd-numbered passes forwards and even ones back: at 1.25 s it is 10 - 2.5 =
        // 7.5, and two passes end at 0. Incremental starts each pass where the last ended, giving
        // 10 + 2.5 = 12.5.
        std::vector<std::pair<float, float>> timeAndValue;  // absolute time, expected value
        bool completes;
    };
    const Case cases[] = {
        {"restart", 3, LoopType::Restart, {{0.25f, 2.5f}, {1.25f, 2.5f}, {2.25f, 2.5f}, {3.0f, 10}}, true},
        {"yoyo odd", 3, LoopType::Yoyo, {{0.25f, 2.5f}, {1.25f, 7.5f}, {2.25f, 2.5f}, {3.0f, 10}}, true},
        {"yoyo even ends at start", 2, LoopType::Yoyo, {{0.25f, 2.5f}, {1.25f, 7.5f}, {2.0f, 0}}, true},
        {"incremental",
         3,
         LoopType::Incremental,
         {{0.25f, 2.5f}, {1.25f, 12.5f}, {2.25f, 22.5f}, {3.0f, 30}},
         true},
        {"endless restart", -1, LoopType::Restart, {{0.25f, 2.5f}, {100.25f, 2.5f}}, false},
        {"endless yoyo", -1, LoopType::Yoyo, {{0.25f, 2.5f}, {101.25f, 7.5f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 0;
        int completions = 0;
        auto tween = Linear(x, 10, 1)->SetLoops(c.loops, c.type)->OnComplete([&] { ++completions; });
        float now = 0;
        for (const auto& [time, value] : c.timeAndValue) {
            // The endless yoyo goes from 0.25 s to 101.25 s in this one step. After 101 full
            // passes it is on a backward one, hence 7.5.
            Step(time - now);  // one step, however many loops it crosses
            now = time;
            EXPECT_NEAR(x, value, 1e-4f) << "at " << time;
        }
        // Runs well past the end, so a finished tween that completed twice would be caught.
        Step(5);
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        EXPECT_EQ(tween->IsActive(), !c.completes);
        // Needed for the endless rows, whose tweens still point at this iteration's x and
        // completions.
        tween->Kill();
    }
}

TEST_F(TweenerTest, ColourTweensEveryChannelAndLandsExactlyOnTheEnd) {
    Color tint{0.2f, 0.4f, 1.0f, 0.0f};
    const Color end{1.0f, 0.0f, 0.5f, 1.0f};
    Tweens::To([&] { return tint; }, [&](Color c) { tint = c; }, end, 1)->SetEase(Ease::Linear);
    // Each channel has its own distance and direction: red goes from 0.2 to 1 and is at 0.6, green
    // from 0.4 to 0 and is at 0.2.
    Step(0.5f);
    EXPECT_FLOAT_EQ(tint.r, 0.6f);
    EXPECT_FLOAT_EQ(tint.g, 0.2f);
    EXPECT_FLOAT_EQ(tint.b, 0.75f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    Step(0.5f);
    // Compares whole colours with ==, without the per-channel tolerance used halfway.
    EXPECT_EQ(tint, end);
}

TEST_F(TweenerTest, ZeroDurationCompletesOnItsFirstFrame) {
    float x = 0;
    bool completed = false;
    // With no duration there is no elapsed share to work out: the first update, however short,
    // lands on the end and completes.
    Linear(x, 7, 0)->OnComplete([&] { completed = true; });
    Step(0.016f);
    EXPECT_FLOAT_EQ(x, 7);
    EXPECT_TRUE(completed);
}

TEST_F(TweenerTest, KillAndCompleteCallbackRules) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the actions capture nothing.
        void (*act)(Tween&);
        bool autoKill;
        float expectedValue;
        std::vector<std::string> expectedLog;
        bool activeAfter;
    };
    const Case cases[] = {
        {"kill leaves the value", [](Tween& t) { t.Kill(); }, true, 2.5f, {"kill"}, false},
        {"kill completing jumps to the end",
         [](Tween& t) { t.Kill(true); },
         true,
         10,
         {"complete", "kill"},
         false},
        {"complete auto-kills", [](Tween& t) { t.Complete(); }, true, 10, {"complete", "kill"}, false},
        {"complete without auto-kill stays", [](Tween& t) { t.Complete(); }, false, 10, {"complete"}, true},
        {"second kill does nothing",
         [](Tween& t) {
             t.Kill();
             t.Kill(true);
         },
         true,
         2.5f,
         {"kill"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 0;
        std::vector<std::string> log;
        auto tween = Linear(x, 10, 1)
                         ->SetAutoKill(c.autoKill)
                         ->OnComplete([&] { log.push_back("complete"); })
                         ->OnKill([&] { log.push_back("kill"); });
        // Brings x to 2.5 before the action, so staying put and jumping to 10 can be told apart.
        Step(0.25f);
        c.act(*tween);
        // Two more seconds would carry a tween that was still running to 10 and add to the log.
        Step(0.25f, 8);
        EXPECT_FLOAT_EQ(x, c.expectedValue);
        EXPECT_EQ(log, c.expectedLog);
        EXPECT_EQ(tween->IsActive(), c.activeAfter);
        // Ends the row without auto-kill. The log has been compared by now, so the extra entry
        // does no harm.
        tween->Kill();
    }
}

TEST_F(TweenerTest, KillingAnEndlessLoopCompletingFiresNoCompletion) {
    float x = 0;
    std::vector<std::string> log;
    auto tween = Linear(x, 10, 1)->SetLoops(-1)->OnComplete([&] { log.push_back("complete"); })->OnKill([&] {
        log.push_back("kill");
    });
    Step(0.5f);
    // An endless loop has no end to jump to, so the value stays at 5 and only the kill is
    // reported.
    tween->Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    EXPECT_FLOAT_EQ(x, 5);
}

TEST_F(TweenerTest, PausePlayAndRestart) {
    float x = 0;
    int starts = 0;
    // Without this the tween would be killed on completion and could not be restarted below.
    auto tween = Linear(x, 10, 1)->SetAutoKill(false)->SetDelay(0.5f)->OnStart([&] { ++starts; });
    // The delay takes half of this second, which leaves 0.5 s of movement.
    Step(1);
    EXPECT_FLOAT_EQ(x, 5);
    tween->Pause();
    EXPECT_FALSE(tween->IsPlaying());
    Step(1);
    EXPECT_FLOAT_EQ(x, 5);
    tween->Play();
    Step(2);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_TRUE(tween->IsComplete());

    tween->Restart();
    EXPECT_FLOAT_EQ(x, 0) << "restart shows the start value at once";
    EXPECT_TRUE(tween->IsPlaying());
    Step(0.75f);  // the delay runs again
    EXPECT_FLOAT_EQ(x, 2.5f);
    // A restart replays the delay and the movement but does not report a second start.
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace engine::testing
